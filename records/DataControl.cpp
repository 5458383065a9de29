/*
 * Keeps a record set's current row and its bound line edits in step. Each current-row change
 * rewrites every bound box, and each text change in a box is written to that box's column of the
 * current row. While the control sets a box itself, m_showing and m_showingRow mark the change so
 * it is not written back. Failures go to the window's handler or, without one, to a message.
 */
#include "records/DataControl.h"

#include "data/DataError.h"
#include "data/Books.h"
#include "platform/Messages.h"
#include "platform/Platform.h"

#include <QLineEdit>
#include <QScopedValueRollback>

DataControl::DataControl(const QString &name, const TableDef &table, QObject *parent)
    : QObject(parent), m_records(table)
{
    setObjectName(name);
    connect(&m_records, &RecordSet::currentChanged, this, &DataControl::showCurrent);
}

void DataControl::bind(QLineEdit *box, const QString &field)
{
    const int column = m_records.columnOf(field);
    m_bindings.append({box, column});
    connect(box, &QLineEdit::textChanged, this,
            [this, box, column](const QString &text) { boxChanged(box, column, text); });
}

QString DataControl::fieldOf(const QLineEdit *box) const
{
    for (const Binding &b : m_bindings)
        if (b.box == box)
            return m_records.table().fields.at(b.column).name;
    return QString();
}

void DataControl::refresh()
{
    if (m_records.isOpen())
        m_records.requery();
    else
        m_records.open(Books::connect());
}

bool DataControl::find(const QString &field, const QString &text)
{
    const int column = m_records.columnOf(field);
    const auto rowOf = [&] {
        for (int row = 0; row < m_records.count(); ++row)
            if (m_records.textAt(row, column) == text)
                return row;
        return -1;
    };
    // A closed record set is not searched first; refresh opens it and the search runs once more.
    int row = m_records.isOpen() ? rowOf() : -1;
    if (row < 0) {
        refresh();
        row = rowOf();
    }
    if (row < 0)
        return false;
    m_records.moveTo(row);
    return true;
}

void DataControl::raiseError(const DataError &error)
{
    if (m_errorHandler)
        m_errorHandler(error);
    else
        Platform::messages().show(error.description());
}

void DataControl::showCurrent()
{
    // Showing the current row ends own-texts mode, so later edits are written again.
    m_ownTexts = false;
    const bool current = m_records.hasCurrent();
    for (const Binding &b : std::as_const(m_bindings))
        show(b.box, current ? m_records.text(b.column) : QString());
}

void DataControl::showOwnTexts(const QHash<QLineEdit *, QString> &texts)
{
    m_ownTexts = true;
    for (const Binding &b : std::as_const(m_bindings))
        show(b.box, texts.value(b.box));
}

void DataControl::show(QLineEdit *box, const QString &text)
{
    // m_showingRow is true only for this setText and returns to its earlier value when show
    // returns.
    const QScopedValueRollback<bool> showing(m_showingRow, true);
    m_showing = box;
    box->setText(text);
    // QLineEdit emits textChanged only when the text differs, so m_showing is cleared here in case
    // no change came.
    m_showing = nullptr;
}

void DataControl::boxChanged(QLineEdit *box, int column, const QString &text)
{
    if (box == m_showing) {
        // This change shows the row; a window rule that changes the box again
        // while it is shown is written like any other change.
        m_showing = nullptr;
        return;
    }
    if (m_ownTexts || !m_records.isOpen() || !m_records.hasCurrent())
        return; // no row to write into: the text stays in the box only
    try {
        // A failed write goes to the error event instead of leaving the text-change handler as an
        // exception.
        m_records.setText(column, text);
    } catch (const DataError &e) {
        raiseError(e);
    }
}

/*
 * Keeps a whole table in memory as a list of rowids and one flat list of cells, row after row,
 * with a current position, and writes one row at a time back to the store. setValue or setText
 * starts editing the current row, keeping its read values and which columns changed, while addNew
 * appends a blank row. update writes the row, any move first writes what is pending, and
 * cancelUpdate puts it back. UPDATE and DELETE only touch a row that still holds every value this
 * set read. A retry after a lost answer is recognized by a key taken before the first try, or by
 * the row already holding the change. Prepared statements are kept by their SQL text, and signals
 * bracket each reset, insertion, removal and change for the views.
 */
#include "data/RecordSet.h"

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/Store.h"
#include "data/TextForms.h"
#include "data/WriteTransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>

#include <algorithm>
#include <optional>

namespace {

// The type word of the type-mismatch message; Counter reads as a whole number and Serial as text.
QString typeName(FieldType type)
{
    switch (type) {
    case FieldType::Date: return QStringLiteral("tanggal");
    case FieldType::WholeNumber:
    case FieldType::Counter: return QStringLiteral("bilangan bulat");
    case FieldType::Number: return QStringLiteral("bilangan");
    case FieldType::Text:
    case FieldType::Serial: return QStringLiteral("teks");
    }
    return QString();
}

} // namespace

RecordSet::RecordSet(const TableDef &table, QObject *parent) : QObject(parent), m_table(table)
{
}

RecordSet::~RecordSet() = default;

// The set takes the connection over; if the first load fails, the connection and its statements
// are dropped again, leaving the set closed.
void RecordSet::open(Connection connection)
{
    close();
    m_connection = std::make_unique<Connection>(std::move(connection));
    try {
        load();
    } catch (...) {
        m_statements.clear();
        m_connection.reset();
        throw;
    }
}

void RecordSet::close()
{
    // A set already closed and empty sends no reset signals.
    if (!m_connection && m_rowids.empty())
        return;
    emit aboutToReset();
    // Cached queries go before the connection whose destructor removes its database.
    m_statements.clear();
    m_connection.reset();
    m_cells.clear();
    m_rowids.clear();
    // Position -1 is also where movePrevious leaves the set before the first row.
    m_pos = -1;
    m_currentDeleted = false;
    m_mode = EditMode::None;
    m_newRowKey = 0;
    m_rawTexts.clear();
    emit wasReset();
    emit currentChanged();
}

void RecordSet::requireOpen() const
{
    if (!m_connection)
        throw DataError(DataError::StoreFailure,
                        QStringLiteral("Tabel %1 belum terbuka karena database tidak dapat dibuka.").arg(m_table.name));
}

void RecordSet::requireCurrent() const
{
    requireOpen();
    if (!hasCurrent())
        throw DataError(DataError::NoCurrentRecord,
                        QStringLiteral("Tidak ada record aktif: posisi di awal atau akhir data, atau record sudah dihapus."));
}

void RecordSet::reconnectIfLost()
{
    if (!m_connection->isLost())
        return;
    // Queries of the broken connection go first; what is pending stays.
    m_statements.clear();
    m_connection->reconnect();
}

void RecordSet::load()
{
    reconnectIfLost();
    QSqlQuery q(m_connection->database());
    q.setForwardOnly(true);
    // The query runs before any state changes or signals, so a failing SELECT leaves the old rows
    // in place; rowid comes first, hence cell c is read from result column c + 1.
    if (!q.exec(QStringLiteral("SELECT rowid, %1 FROM %2 ORDER BY rowid")
                    .arg(m_table.columnList(), TableDef::quoted(m_table.name))))
        throw m_connection->error(q.lastError(), QStringLiteral("Membaca tabel %1").arg(m_table.name));

    emit aboutToReset();
    m_cells.clear();
    m_rowids.clear();
    m_rawTexts.clear();
    m_mode = EditMode::None;
    m_newRowKey = 0;
    m_currentDeleted = false;
    const int columns = columnCount();
    while (q.next()) {
        m_rowids.push_back(q.value(0).toLongLong());
        for (int c = 0; c < columns; ++c)
            m_cells.push_back(q.value(c + 1));
    }
    const bool failed = q.lastError().isValid();
    m_pos = 0; // the first row, or the end of an empty set
    emit wasReset();
    emit currentChanged();
    // A fetch error is thrown only after the rows read so far are loaded and the set reset.
    if (failed)
        throw m_connection->error(q.lastError(), QStringLiteral("Membaca tabel %1").arg(m_table.name));
}

void RecordSet::requery()
{
    requireOpen();
    load();
}

int RecordSet::absolutePosition() const
{
    // One-based: the first row gives 1; no current row gives -1.
    return hasCurrent() ? m_pos + 1 : -1;
}

void RecordSet::writePendingBeforeMove()
{
    // A pending add or edit is saved first; if that throws, the move never happens and the edit
    // stays pending.
    if (m_mode != EditMode::None)
        update();
}

void RecordSet::setCurrent(int pos)
{
    m_pos = pos;
    m_currentDeleted = false;
    emit currentChanged();
}

void RecordSet::moveFirst()
{
    requireOpen();
    writePendingBeforeMove();
    if (count() == 0)
        throw DataError(DataError::NoCurrentRecord, QStringLiteral("Tabel %1 tidak berisi record.").arg(m_table.name));
    setCurrent(0);
}

void RecordSet::moveLast()
{
    requireOpen();
    writePendingBeforeMove();
    if (count() == 0)
        throw DataError(DataError::NoCurrentRecord, QStringLiteral("Tabel %1 tidak berisi record.").arg(m_table.name));
    setCurrent(count() - 1);
}

void RecordSet::moveNext()
{
    requireOpen();
    // At the end moveNext throws, except after a deletion. With rows 0 to 2, deleting row 1 keeps
    // the position at 1, where old row 2 now sits, and moveNext below makes that row current
    // instead of skipping it.
    if (isEof() && !m_currentDeleted)
        throw DataError(DataError::NoCurrentRecord, QStringLiteral("Sudah di akhir data tabel %1.").arg(m_table.name));
    writePendingBeforeMove();
    // After a deletion the next row has already moved into this place.
    setCurrent(m_currentDeleted ? m_pos : m_pos + 1);
}

void RecordSet::movePrevious()
{
    requireOpen();
    // From the first row movePrevious steps to -1, before the first row; only from there does it
    // throw.
    if (m_pos < 0)
        throw DataError(DataError::NoCurrentRecord, QStringLiteral("Sudah di awal data tabel %1.").arg(m_table.name));
    writePendingBeforeMove();
    setCurrent(m_pos - 1);
}

void RecordSet::moveTo(int row)
{
    requireOpen();
    if (row < 0 || row >= count())
        throw DataError(DataError::NoCurrentRecord, QStringLiteral("Record ke-%1 tidak ada.").arg(row + 1));
    // Moving to the row already current writes nothing and sends no signal.
    if (row == m_pos && !m_currentDeleted)
        return;
    writePendingBeforeMove();
    setCurrent(row);
}

void RecordSet::addNew()
{
    requireOpen();
    writePendingBeforeMove();
    const int row = count();
    emit rowAboutToBeInserted(row);
    // The new row gets the placeholder rowid 0 and null cells until update stores it.
    m_rowids.push_back(0);
    m_cells.resize(m_cells.size() + std::size_t(columnCount()));
    emit rowInserted();
    m_mode = EditMode::Adding;
    // No key yet: update takes one on its first try.
    m_newRowKey = 0;
    m_dirty.assign(std::size_t(columnCount()), false);
    m_rawTexts.clear();
    setCurrent(row);
}

void RecordSet::update()
{
    requireOpen();
    if (m_mode == EditMode::None)
        return;
    reconnectIfLost();
    // Any text that could not become a stored value blocks the whole save; the message names the
    // first such column held.
    if (!m_rawTexts.isEmpty()) {
        const int column = m_rawTexts.constBegin().key();
        const FieldDef &f = m_table.fields.at(column);
        throw DataError(DataError::TypeMismatch,
                        QStringLiteral("Teks \"%1\" tidak dapat disimpan di field %2 (%3).")
                            .arg(m_rawTexts.value(column), f.name, typeName(f.type)));
    }

    if (m_mode == EditMode::Adding && m_newRowKey != 0 && rowExists(m_newRowKey)) {
        // An earlier Simpan of this row reached the server, but its answer
        // was lost on the way: the row is saved, and is not written again.
        m_rowids[std::size_t(m_pos)] = m_newRowKey;
    } else if (m_mode == EditMode::Adding) {
        // A row that takes a serial number from the store is written in one
        // transaction with the counter that gives it.
        std::optional<WriteTransaction> transaction;
        // Held in an optional so it can be ended early, before rowExists is asked after a failed
        // INSERT.
        transaction.emplace(*m_connection, QStringLiteral("Menyimpan ke tabel %1").arg(m_table.name));
        QStringList names;
        QStringList values;
        QVariantList bound;
        const Store &store = m_connection->store();
        // The row's key is taken once, before the first try, so a later try
        // can tell whether an earlier one reached the store.
        if (m_newRowKey == 0)
            m_newRowKey = store.newRowKey(m_connection->database(), m_table);
        if (m_newRowKey != 0) {
            names << QStringLiteral("rowid");
            values << QStringLiteral("?");
            bound << m_newRowKey;
        }
        for (int c = 0; c < columnCount(); ++c) {
            const FieldDef &f = m_table.fields.at(c);
            const QVariant &v = cell(m_pos, c);
            // A null Serial column takes the store's next serial inside the same transaction.
            if (v.isNull() && f.type == FieldType::Serial) {
                names << TableDef::quoted(f.name);
                values << QStringLiteral("?");
                bound << store.nextSerial(*transaction, m_table, f);
                continue;
            }
            // Other null cells are left out of the INSERT, so the table's defaults fill them.
            if (v.isNull())
                continue;
            names << TableDef::quoted(f.name);
            values << QStringLiteral("?");
            bound << v;
        }
        const QString sql = (names.isEmpty()
                                 ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(TableDef::quoted(m_table.name))
                                 : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                       .arg(TableDef::quoted(m_table.name), names.join(QStringLiteral(", ")),
                                            values.join(QStringLiteral(", "))))
                            + store.returningRowKey();
        QSqlQuery &q = prepared(sql);
        for (int i = 0; i < bound.size(); ++i)
            q.bindValue(i, bound.at(i));
        bool written = q.exec();
        qint64 rowid = 0;
        // Without a returning clause the driver's last insert id gives the rowid; with one, the
        // returned row gives it, and a missing row counts as not written.
        if (written && store.returningRowKey().isEmpty())
            rowid = q.lastInsertId().toLongLong();
        else if (written && (written = q.next()))
            rowid = q.value(0).toLongLong();
        // The error, like the affected count further down, is read before finish() releases the
        // query.
        const QSqlError error = q.lastError();
        q.finish();
        if (!written) {
            const DataError refused = m_connection->error(error, QStringLiteral("Menyimpan ke tabel %1").arg(m_table.name));
            // The failed statement has spoilt the transaction: it goes before
            // the books are asked anything more.
            transaction.reset();
            // The key is there already: an earlier try arrived after all.
            if (refused.number() != DataError::KeyViolation || m_newRowKey == 0 || !rowExists(m_newRowKey))
                throw refused;
            rowid = m_newRowKey;
        } else {
            transaction->commit();
        }
        // The placeholder 0 is replaced by the stored rowid, which readRow below uses to reload
        // the row.
        m_rowids[std::size_t(m_pos)] = rowid;
    } else {
        QStringList sets;
        QVariantList bound;
        for (int c = 0; c < columnCount(); ++c) {
            // Only changed columns are written: changing Nama alone gives SET "Nama" = ?.
            if (!m_dirty[std::size_t(c)])
                continue;
            sets << TableDef::quoted(m_table.fields.at(c).name) + QStringLiteral(" = ?");
            bound << cell(m_pos, c);
        }
        if (!sets.isEmpty()) {
            // Optimistic: the row is written only while it still holds what
            // this record set read, so a change another program saved in
            // between is never overwritten.
            WriteTransaction transaction(*m_connection, QStringLiteral("Menyimpan ke tabel %1").arg(m_table.name));
            // Binding order matches the placeholders: the new values first, then the rowid, then
            // the read values that holds() appends.
            bound << m_rowids[std::size_t(m_pos)];
            QSqlQuery &q = prepared(QStringLiteral("UPDATE %1 SET %2 WHERE rowid = ? AND %3")
                                        .arg(TableDef::quoted(m_table.name), sets.join(QStringLiteral(", ")),
                                             holds(m_original, bound)));
            for (int i = 0; i < bound.size(); ++i)
                q.bindValue(i, bound.at(i));
            const bool written = q.exec();
            const QSqlError error = q.lastError();
            const int affected = q.numRowsAffected();
            q.finish();
            if (!written)
                throw m_connection->error(error, QStringLiteral("Menyimpan ke tabel %1").arg(m_table.name));
            const auto first = m_cells.cbegin() + std::ptrdiff_t(m_pos) * columnCount();
            // No row changed because an earlier try whose answer was lost
            // wrote this very change: it is saved.
            if (affected == 0 && !rowHolds(m_rowids[std::size_t(m_pos)], std::vector<QVariant>(first, first + columnCount()))) {
                if (rowExists(m_rowids[std::size_t(m_pos)]))
                    throw DataError(DataError::Conflict,
                                    QStringLiteral("Record ini sudah diubah di tabel %1 oleh program lain sejak dibaca. "
                                                   "Perubahan ini belum disimpan; tekan Batal untuk melihat data terbaru.")
                                        .arg(m_table.name));
                throw DataError(DataError::NoCurrentRecord,
                                QStringLiteral("Record ini sudah dihapus dari tabel %1 oleh program lain.").arg(m_table.name));
            }
            transaction.commit();
        }
    }
    m_mode = EditMode::None;
    m_newRowKey = 0;
    m_rawTexts.clear();
    // The row is read back so the cells show what the store keeps, serials and defaults included.
    readRow(m_rowids[std::size_t(m_pos)], m_pos);
    emit rowChanged(m_pos);
    emit currentChanged();
}

void RecordSet::readRow(qint64 rowid, int row)
{
    QSqlQuery &q = prepared(QStringLiteral("SELECT %1 FROM %2 WHERE rowid = ?").arg(m_table.columnList(), TableDef::quoted(m_table.name)));
    q.bindValue(0, rowid);
    if (!q.exec())
        throw m_connection->error(q.lastError(), QStringLiteral("Membaca tabel %1").arg(m_table.name));
    // A rowid no longer found leaves the cells as they were.
    if (q.next())
        for (int c = 0; c < columnCount(); ++c)
            cell(row, c) = q.value(c);
    q.finish();
}

bool RecordSet::rowExists(qint64 rowid)
{
    QSqlQuery &q = prepared(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ?").arg(TableDef::quoted(m_table.name)));
    q.bindValue(0, rowid);
    if (!q.exec())
        throw m_connection->error(q.lastError(), QStringLiteral("Membaca tabel %1").arg(m_table.name));
    const bool found = q.next();
    q.finish();
    return found;
}

bool RecordSet::rowHolds(qint64 rowid, const std::vector<QVariant> &values)
{
    QVariantList bound{rowid};
    QSqlQuery &q = prepared(QStringLiteral("SELECT 1 FROM %1 WHERE rowid = ? AND %2")
                                .arg(TableDef::quoted(m_table.name), holds(values, bound)));
    for (int i = 0; i < bound.size(); ++i)
        q.bindValue(i, bound.at(i));
    if (!q.exec())
        throw m_connection->error(q.lastError(), QStringLiteral("Membaca tabel %1").arg(m_table.name));
    const bool found = q.next();
    q.finish();
    return found;
}

QSqlQuery &RecordSet::prepared(const QString &sql)
{
    // Statements are kept per full SQL text, so each distinct column set gets its own prepared
    // query; the cache is emptied on close, on a failed open and on reconnect.
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        QSqlQuery q(m_connection->database());
        q.setForwardOnly(true);
        if (!q.prepare(sql))
            throw m_connection->error(q.lastError(), QStringLiteral("Tabel %1").arg(m_table.name));
        it = m_statements.insert(sql, q);
    }
    return *it;
}

void RecordSet::removeRow(int row)
{
    // The signals bracket the removal so views drop the same row the vectors lose.
    emit rowAboutToBeRemoved(row);
    m_rowids.erase(m_rowids.begin() + row);
    const auto first = m_cells.begin() + std::ptrdiff_t(row) * columnCount();
    m_cells.erase(first, first + columnCount());
    emit rowRemoved();
}

void RecordSet::cancelUpdate()
{
    const EditMode mode = m_mode;
    m_mode = EditMode::None;
    m_rawTexts.clear();
    if (mode == EditMode::Adding) {
        // The added row sits at the end; cancelling drops it and goes to the first row, or to the
        // end of an empty set.
        removeRow(count() - 1);
        setCurrent(0);
    } else if (mode == EditMode::Editing) {
        // The values read before editing go back into the row's cells.
        std::copy(m_original.begin(), m_original.end(), m_cells.begin() + std::ptrdiff_t(m_pos) * columnCount());
        emit rowChanged(m_pos);
        emit currentChanged();
    }
}

void RecordSet::deleteCurrent()
{
    requireCurrent();
    // A row still being added is not in the store, so deleting it only drops it here.
    if (m_mode != EditMode::Adding) {
        reconnectIfLost();
        WriteTransaction transaction(*m_connection, QStringLiteral("Menghapus dari tabel %1").arg(m_table.name));
        // Only the row as this record set read it is deleted, so a change
        // another program saved in between is never lost without a word.
        const qint64 rowid = m_rowids[std::size_t(m_pos)];
        const auto first = m_cells.cbegin() + std::ptrdiff_t(m_pos) * columnCount();
        // While editing, the comparison uses the values as read, not the edited cells.
        const std::vector<QVariant> asRead =
            m_mode == EditMode::Editing ? m_original : std::vector<QVariant>(first, first + columnCount());
        QVariantList bound{rowid};
        QSqlQuery &q = prepared(QStringLiteral("DELETE FROM %1 WHERE rowid = ? AND %2")
                                    .arg(TableDef::quoted(m_table.name), holds(asRead, bound)));
        for (int i = 0; i < bound.size(); ++i)
            q.bindValue(i, bound.at(i));
        const bool deleted = q.exec();
        const QSqlError error = q.lastError();
        const int affected = q.numRowsAffected();
        q.finish();
        if (!deleted)
            throw m_connection->error(error, QStringLiteral("Menghapus dari tabel %1").arg(m_table.name));
        // When no row matched, nothing was deleted and committing changes nothing; the check after
        // it tells a changed row from a deleted one.
        transaction.commit();
        if (affected == 0)
            showStoredInsteadOfDeleting(rowid);
    }
    m_mode = EditMode::None;
    m_newRowKey = 0;
    m_rawTexts.clear();
    removeRow(m_pos);
    m_currentDeleted = true;
    emit currentChanged();
}

void RecordSet::showStoredInsteadOfDeleting(qint64 rowid)
{
    m_mode = EditMode::None;
    m_rawTexts.clear();
    // A row still there is shown as stored and the delete is refused, so a second delete acts on
    // what the user now sees.
    if (rowExists(rowid)) {
        readRow(rowid, m_pos);
        emit rowChanged(m_pos);
        emit currentChanged();
        throw DataError(DataError::Conflict,
                        QStringLiteral("Record ini sudah diubah di tabel %1 oleh program lain sejak dibaca, jadi "
                                       "tidak dihapus. Yang tampil sekarang adalah isinya yang tersimpan; tekan Hapus "
                                       "lagi bila record ini memang mau dihapus.")
                            .arg(m_table.name));
    }
    removeRow(m_pos);
    // The position stays in range: deleting the last of three rows at position 2 leaves position
    // 1; an empty set goes to 0, its end.
    setCurrent(count() == 0 ? 0 : std::min(m_pos, count() - 1));
    throw DataError(DataError::NoCurrentRecord,
                    QStringLiteral("Record ini sudah dihapus dari tabel %1 oleh program lain.").arg(m_table.name));
}

QString RecordSet::holds(const std::vector<QVariant> &values, QVariantList &bound) const
{
    QStringList same;
    for (int c = 0; c < columnCount(); ++c) {
        // Each column is compared with the store's sameAs operator, and its read value is appended
        // to bound in the same order as the placeholders.
        same << QStringLiteral("%1 %2 ?").arg(TableDef::quoted(m_table.fields.at(c).name), m_connection->store().sameAs());
        bound << values.at(std::size_t(c));
    }
    return same.join(QStringLiteral(" AND "));
}

int RecordSet::columnOf(const QString &field) const
{
    const int c = m_table.indexOf(field);
    // A field name this table does not have is reported as a store failure.
    if (c < 0)
        throw DataError(DataError::StoreFailure,
                        QStringLiteral("Field %1 tidak ada di tabel %2.").arg(field, m_table.name));
    return c;
}

QVariant RecordSet::value(const QString &field) const
{
    const int c = columnOf(field);
    // The field name is checked before the current row, so a wrong name is reported even without a
    // current row.
    requireCurrent();
    return valueAt(m_pos, c);
}

void RecordSet::setValue(const QString &field, const QVariant &value)
{
    const int c = columnOf(field);
    requireCurrent();
    // The first change starts editing, keeping the row as read for the optimistic checks.
    if (m_mode == EditMode::None)
        startEditing();
    cell(m_pos, c) = value;
    m_dirty[std::size_t(c)] = true;
    // A proper value replaces any unconverted text pending for the column.
    m_rawTexts.remove(c);
    emit rowChanged(m_pos);
}

void RecordSet::startEditing()
{
    m_mode = EditMode::Editing;
    m_dirty.assign(std::size_t(columnCount()), false);
    const auto first = m_cells.begin() + std::ptrdiff_t(m_pos) * columnCount();
    // m_original keeps the row as read; cancelUpdate restores it, and update and deleteCurrent
    // compare the stored row with it.
    m_original.assign(first, first + columnCount());
}

QString RecordSet::text(int column) const
{
    requireCurrent();
    return textAt(m_pos, column);
}

void RecordSet::setText(int column, const QString &text)
{
    requireCurrent();
    const FieldDef &f = m_table.fields.at(column);
    if (m_mode == EditMode::None) {
        if (text == textAt(m_pos, column))
            return; // showing the row again changes nothing
        startEditing();
    }
    // When the text cannot be converted, the old cell stays and the raw text is kept, to be shown
    // back and to block update until replaced.
    const std::optional<QVariant> stored = TextForms::storedValue(f.type, text);
    if (stored) {
        cell(m_pos, column) = *stored;
        m_rawTexts.remove(column);
    } else {
        m_rawTexts.insert(column, text);
    }
    m_dirty[std::size_t(column)] = true;
    emit rowChanged(m_pos);
}

QString RecordSet::textAt(int row, int column) const
{
    // Raw texts belong to the row being edited, so they are shown only for the current row in edit
    // mode.
    if (row == m_pos && m_mode != EditMode::None) {
        const auto raw = m_rawTexts.constFind(column);
        if (raw != m_rawTexts.constEnd())
            return *raw;
    }
    return TextForms::displayText(m_table.fields.at(column).type, valueAt(row, column));
}

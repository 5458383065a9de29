#include "records/RecordWindow.h"

#include "data/DataError.h"
#include "data/RecordSetModel.h"
#include "platform/Keystrokes.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/WindowRegistry.h"
#include "records/DataControl.h"
#include "search/SearchBar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLayout>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>

namespace {
const QString duplicateLine2 = QStringLiteral("Ganti dengan yang lain!");
}

RecordWindow::RecordWindow(const Settings &settings, const QString &dataControlName,
                           const TableDef &table, QWidget *parent)
    : QWidget(parent), m_settings(settings), m_main(new DataControl(dataControlName, table, this))
{
    m_main->setErrorHandler([this](const DataError &e) { showDataError(e); });
    connect(&m_main->records(), &RecordSet::currentChanged, this, &RecordWindow::syncGrid);

    m_picButtons = new QWidget(this);
    m_picButtons->setObjectName(QStringLiteral("picButtons"));
    m_buttonLayout = new QHBoxLayout(m_picButtons);
    m_buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonLayout->setSpacing(0);
    connect(makeButton(m_picButtons, QStringLiteral("cmdAdd"), QStringLiteral("&Tambah")),
            &QPushButton::clicked, this, &RecordWindow::Tambah);
    connect(makeButton(m_picButtons, QStringLiteral("cmdUpdate"), QStringLiteral("&Simpan")),
            &QPushButton::clicked, this, &RecordWindow::Simpan);
    connect(makeButton(m_picButtons, QStringLiteral("cmdCancel"), QStringLiteral("&Batal")),
            &QPushButton::clicked, this, &RecordWindow::Batal);
    connect(makeButton(m_picButtons, QStringLiteral("cmdDelete"), QStringLiteral("&Hapus")),
            &QPushButton::clicked, this, &RecordWindow::Hapus);
    connect(makeButton(m_picButtons, QStringLiteral("cmdEdit"), QStringLiteral("&Edit")),
            &QPushButton::clicked, this, &RecordWindow::Edit);
    connect(makeButton(m_picButtons, QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh")),
            &QPushButton::clicked, this, &RecordWindow::Refresh);
    connect(makeButton(m_picButtons, QStringLiteral("cmdClose"), QStringLiteral("&Keluar")),
            &QPushButton::clicked, this, &RecordWindow::Keluar);
    button(QStringLiteral("cmdUpdate"))->setEnabled(false);
    button(QStringLiteral("cmdCancel"))->setEnabled(false);

    // The search buttons; the record search connects them.
    m_picUtility = new QWidget(this);
    m_picUtility->setObjectName(QStringLiteral("picUtility"));
    m_picUtility->setAutoFillBackground(true);
    QPalette grey = m_picUtility->palette();
    grey.setColor(QPalette::Window, grey.color(QPalette::Button));
    m_picUtility->setPalette(grey);
    auto *utility = new QHBoxLayout(m_picUtility);
    utility->setContentsMargins(2, 2, 2, 2);
    utility->setSpacing(0);
    makeButton(m_picUtility, QStringLiteral("cmdFindFirst"), QStringLiteral("Pencarian"));
    makeButton(m_picUtility, QStringLiteral("cmdFindNext"), QStringLiteral("Pencarian Berikutnya"));
    makeButton(m_picUtility, QStringLiteral("cmdView"), QStringLiteral("Hasil Pencarian"));
    makeButton(m_picUtility, QStringLiteral("cmdClearSearch"), QStringLiteral("&Hapus Pencarian"));
    new SearchBar(
        this,
        [this] {
            const SearchSetup s = searchSetup();
            return SearchBar::Setup{s.records, s.boxes, s.resultWindow};
        },
        [this] { return leavePending(); });
}

RecordWindow::~RecordWindow()
{
    // Unload leaves the ordinary mouse pointer behind.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

QPushButton *RecordWindow::makeButton(QWidget *bar, const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, bar);
    b->setObjectName(name);
    b->setAutoDefault(false);
    bar->layout()->addWidget(b);
    return b;
}

QPushButton *RecordWindow::button(const QString &name) const
{
    return findChild<QPushButton *>(name);
}

void RecordWindow::addToButtonBar(QPushButton *b, int position)
{
    b->setParent(m_picButtons);
    b->setAutoDefault(false);
    m_buttonLayout->insertWidget(position, b);
}

QLineEdit *RecordWindow::addBox(int index, QWidget *parent)
{
    auto *b = new QLineEdit(parent);
    b->setObjectName(m_settings.boxArray + QLatin1Char('_') + QString::number(index));
    b->installEventFilter(this);
    // The window opens Browsing, where no box takes the clerk's text.
    b->setReadOnly(true);
    m_boxes.insert(index, b);
    m_boxIndex.insert(b, index);
    return b;
}

QTableView *RecordWindow::addGrid(const QString &name, QWidget *parent)
{
    m_grid = new QTableView(parent);
    m_grid->setObjectName(name);
    m_grid->setModel(new RecordSetModel(&m_main->records(), m_grid));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab and Shift+Tab leave the grid for the next control of the window.
    m_grid->setTabKeyNavigation(false);
    // Fixed row heights: the grid formats only the rows it shows.
    m_grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_grid->verticalHeader()->setDefaultSectionSize(m_grid->fontMetrics().height() + 6);
    // No row numbers at the side: the header would measure a few hundred of
    // them again after every added row. A row is chosen by any of its cells.
    m_grid->verticalHeader()->hide();
    m_grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Fitting the columns to their texts looks at the first rows only.
    m_grid->horizontalHeader()->setResizeContentsPrecision(25);
    // The columns follow the rows read and saved.
    const RecordSet *records = &m_main->records();
    connect(records, &RecordSet::wasReset, this, &RecordWindow::fitColumns);
    connect(records, &RecordSet::rowInserted, this, &RecordWindow::fitColumns);
    m_grid->viewport()->installEventFilter(this);
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                if (m_syncingGrid || !current.isValid())
                    return;
                if (current.row() != m_main->records().position() && !leavePending()) {
                    syncGrid(); // the pending row stays current
                    return;
                }
                try {
                    m_main->records().moveTo(current.row());
                } catch (const DataError &e) {
                    m_main->raiseError(e);
                }
                syncGrid();
            });
    return m_grid;
}

void RecordWindow::syncGrid()
{
    if (!m_grid)
        return;
    const RecordSet &rs = m_main->records();
    m_syncingGrid = true;
    QItemSelectionModel *selection = m_grid->selectionModel();
    if (rs.hasCurrent()) {
        const int column = qMax(0, selection->currentIndex().column());
        const QModelIndex index = m_grid->model()->index(rs.position(), column);
        if (selection->currentIndex() != index)
            selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        m_grid->scrollTo(index);
    } else {
        selection->clear();
    }
    m_syncingGrid = false;
}

void RecordWindow::fill(QWidget *w, const QColor &colour)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
}

void RecordWindow::makeGrey(QWidget *w)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, p.color(QPalette::Button));
    w->setPalette(p);
}

void RecordWindow::setTabChain(const QList<QWidget *> &chain)
{
    // A picker's edit part follows the picker in the chain, where Qt keeps
    // it; putting it anywhere else breaks the chain into pieces that point
    // at widgets already gone when the window is destroyed.
    for (int i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
    // The window opens with the focus on the first control of its order.
    if (!chain.isEmpty())
        chain.first()->setFocus(Qt::OtherFocusReason);
}

void RecordWindow::loadMainData()
{
    try {
        m_main->refresh();
    } catch (const DataError &e) {
        m_main->raiseError(e);
    }
    fitGrid();
}

int RecordWindow::fitColumns()
{
    if (!m_grid)
        return 0;
    // Each column as wide as its title and the first rows' texts (a long
    // address no wider than a few words); what the grid has to spare goes
    // to the widest column.
    QHeaderView *header = m_grid->horizontalHeader();
    const int most = m_grid->fontMetrics().averageCharWidth() * 30;
    int columns = 0;
    int widest = -1;
    for (int c = 0; c < header->count(); ++c) {
        m_grid->resizeColumnToContents(c);
        if (header->sectionSize(c) > most)
            header->resizeSection(c, most);
        columns += header->sectionSize(c);
        if (widest < 0 || header->sectionSize(c) > header->sectionSize(widest))
            widest = c;
    }
    const int spare = m_grid->viewport()->width() - columns;
    if (widest >= 0 && spare > 0)
        header->resizeSection(widest, header->sectionSize(widest) + spare);
    return columns;
}

void RecordWindow::fitGrid()
{
    if (!m_grid)
        return;
    // The window widens, as far as the screen allows, until every column
    // shows beside the scroll bar.
    const int columns = fitColumns();
    layout()->activate();
    const int needed = columns + m_grid->verticalScrollBar()->sizeHint().width() + 2 * m_grid->frameWidth();
    int wanted = width() + needed - m_grid->width();
    if (const QScreen *s = screen())
        wanted = qMin(wanted, s->availableGeometry().width());
    if (wanted > width())
        resize(wanted, height());
}

QString RecordWindow::pendingRowText()
{
    return QStringLiteral("Data di jendela ini belum disimpan. Simpan atau Batal dulu, lalu coba lagi.");
}

QString RecordWindow::missingGuestText(const QString &noId)
{
    return QStringLiteral("Tamu dengan ID %1 tidak ada di daftar tamu.").arg(noId);
}

bool RecordWindow::isBrowsing() const
{
    return !button(QStringLiteral("cmdUpdate"))->isEnabled();
}

QWidget *RecordWindow::focusTarget(int index) const
{
    QLineEdit *b = box(index);
    return b && !b->isHidden() ? b : nullptr;
}

void RecordWindow::focusBox(int index)
{
    if (QWidget *target = focusTarget(index))
        target->setFocus(Qt::OtherFocusReason);
}

void RecordWindow::Kunci()
{
    m_lockMarked = true;
    applyReadOnly();
}

void RecordWindow::BukaKunci()
{
    m_lockMarked = false;
    applyReadOnly();
}

void RecordWindow::applyReadOnly()
{
    // In Browsing no box takes the clerk's text, whatever the lock range's
    // mark; in Adding and Editing the mark rules the lock range.
    const bool browsing = isBrowsing();
    for (auto b = m_boxes.constBegin(); b != m_boxes.constEnd(); ++b)
        b.value()->setReadOnly(browsing || (m_lockMarked && m_settings.lock.contains(b.key())));
}

bool RecordWindow::leavePending()
{
    if (isBrowsing())
        return true;
    Simpan();
    return isBrowsing();
}

void RecordWindow::EnablePicture(QWidget *container, bool enabled)
{
    container->setEnabled(enabled);
    const QList<QWidget *> controls = container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *control : controls)
        control->setEnabled(enabled);
}

void RecordWindow::AturTombol(bool browsing)
{
    button(QStringLiteral("cmdAdd"))->setEnabled(browsing);
    button(QStringLiteral("cmdEdit"))->setEnabled(browsing);
    button(QStringLiteral("cmdUpdate"))->setEnabled(!browsing);
    button(QStringLiteral("cmdCancel"))->setEnabled(!browsing);
    button(QStringLiteral("cmdDelete"))->setEnabled(browsing);
    button(QStringLiteral("cmdClose"))->setEnabled(browsing);
    button(QStringLiteral("cmdRefresh"))->setEnabled(browsing);
    applyReadOnly();
}

void RecordWindow::Tambah()
{
    try {
        BukaKunci();
        AturTombol(false);
        m_main->records().addNew();
        extraTambah();
        focusBox(m_settings.focusAfterTambah);
    } catch (const DataError &e) {
        Platform::messages().show(e.description());
    }
}

void RecordWindow::Edit()
{
    extraEdit();
    BukaKunci();
    EnablePicture(m_picUtility, false);
    AturTombol(false);
    focusBox(m_settings.focusAfterEdit);
    Platform::keystrokes().send(this, QStringLiteral("{Home}+{End}"));
}

void RecordWindow::Simpan()
{
    for (int i = m_settings.check.first; i <= m_settings.check.last; ++i) {
        QLineEdit *b = box(i);
        if (b && b->text().isEmpty()) {
            Platform::messages().show(QStringLiteral("Semua data harus diisi!"), QStringLiteral("Isi Semua Data"),
                                      Messages::Icon::Critical);
            focusBox(i);
            return;
        }
    }
    if (!confirmWrite())
        return;
    try {
        if (m_settings.searchBarBeforeWrite)
            EnablePicture(m_picUtility, true);
        beforeWrite();
        m_main->records().update();
        if (!m_settings.searchBarBeforeWrite)
            EnablePicture(m_picUtility, true);
        AturTombol(true);
        Kunci();
        fitColumns();
        emit booksWritten();
    } catch (const DataError &e) {
        if (e.number() == DataError::KeyViolation) {
            Platform::messages().show(m_settings.duplicateSubject + QStringLiteral(" tersebut sudah ada.\r\n")
                                          + duplicateLine2,
                                      m_settings.duplicateSubject + QStringLiteral(" Dobel?"),
                                      Messages::Icon::Critical);
            focusBox(m_settings.focusAfterDuplicate);
        } else {
            Platform::messages().show(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        }
    }
}

void RecordWindow::Batal()
{
    // The data sources run no operation in the background, so there is none
    // to stop before re-reading. The pending row is dropped before the
    // re-read, so that a re-read that fails leaves none behind.
    {
        // The grid follows the dropped row; that is no move of the clerk's.
        const QScopedValueRollback<bool> syncing(m_syncingGrid, true);
        m_main->records().cancelUpdate();
    }
    Refresh();
    AturTombol(true);
    Kunci();
    EnablePicture(m_picUtility, true);
}

void RecordWindow::Hapus()
{
    if (Platform::messages().show(QStringLiteral("Yakin record ini mau dihapus"), QStringLiteral("Hapus Record"),
                                  Messages::Icon::Question, Messages::Buttons::YesNo)
        != Messages::Answer::Yes)
        return;
    try {
        RecordSet &rs = m_main->records();
        rs.deleteCurrent();
        emit booksWritten();
        rs.moveNext();
        // Past the last record: the last one becomes current, if any is left.
        if (rs.isEof() && rs.count() > 0)
            rs.moveLast();
    } catch (const DataError &e) {
        Platform::messages().show(e.description());
    }
}

void RecordWindow::Refresh()
{
    try {
        m_main->refresh();
    } catch (const DataError &e) {
        Platform::messages().show(e.description());
    }
}

void RecordWindow::Keluar()
{
    WindowRegistry::instance().hide(this);
}

void RecordWindow::closeEvent(QCloseEvent *event)
{
    // Nothing pending is saved: the record set is closed and the program ends.
    m_main->records().close();
    event->accept();
    WindowRegistry::instance().endProgram();
}

void RecordWindow::showDataError(const DataError &error)
{
    Platform::messages().show(QStringLiteral("Data error event hit err:") + error.description());
}

bool RecordWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (m_grid && watched == m_grid->viewport() && event->type() == QEvent::Resize) {
        fitColumns();
        return QWidget::eventFilter(watched, event);
    }
    const auto found = m_boxIndex.constFind(watched);
    if (found != m_boxIndex.constEnd()) {
        const int index = *found;
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Tab moves the focus and gives the box no character.
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (!key->text().isEmpty() && !tab) {
                // Like a typed Tab, the keystroke is taken after this key's
                // own work is done.
                if (key->text() == QLatin1String("\r") && m_settings.enter.contains(index))
                    QMetaObject::invokeMethod(
                        this, [this] { Platform::keystrokes().send(this, QStringLiteral("{Tab}")); },
                        Qt::QueuedConnection);
                keyPressed(index);
            }
        } else if (event->type() == QEvent::FocusIn) {
            focusArrived(index);
        }
    }
    return QWidget::eventFilter(watched, event);
}

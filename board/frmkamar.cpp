/*
 * Runs the room board window: twenty RoomTiles, labels for strays, counts and status, and a row of
 * buttons. Baca starts a reading on a worker thread through a QFutureWatcher, and readDone puts a
 * good result into m_board and redraws it through showBoard; a failure only changes the status
 * line. m_reading and m_again allow one reading at a time, with at most one more queued behind it.
 * The chosen tile decides which buttons are enabled and whose guest CheckOut and DataTamu pass to
 * the record windows, and every printing path builds its text from m_board.
 */
#include "board/frmkamar.h"

#include "board/GuestListText.h"
#include "board/RoomTile.h"
#include "data/Books.h"
#include "data/DataError.h"
#include "data/RoomList.h"
#include "data/TextForms.h"
#include "platform/Choice.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/print/PdfFile.h"
#include "platform/print/PrintLayout.h"
#include "platform/Printer.h"
#include "platform/PrintPreview.h"
#include "platform/WindowRegistry.h"
#include "records/frmtamu.h"
#include "records/frmtransaksi.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace {
const QString kTitle = QStringLiteral("Papan Kamar");
}

frmkamar::frmkamar(QWidget *parent) : QWidget(parent), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("frmkamar"));
    setWindowTitle(kTitle);
    setAttribute(Qt::WA_DeleteOnClose);

    m_heading = new QLabel(this);
    m_heading->setObjectName(QStringLiteral("lblJudul"));
    QFont headingFont = m_heading->font();
    headingFont.setBold(true);
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.3);
    m_heading->setFont(headingFont);

    QFont tileFont(QStringLiteral("Verdana"));
    tileFont.setStyleHint(QFont::SansSerif);
    tileFont.setPointSizeF(8);
    auto *grid = new QGridLayout;
    grid->setSpacing(4);
    // Tile i goes to row i / 10, column i % 10: tile 13 sits in row 1, column 3.
    const int perRow = 10;
    for (int i = 0; i < 20; ++i) {
        auto *t = new RoomTile(this);
        t->setFont(tileFont);
        grid->addWidget(t, i / perRow, i % perRow);
        connect(t, &RoomTile::chosen, this, [this, i] { choose(i); });
        // Choosing before CheckOut lets a double click or Enter act on this tile even when another
        // tile was chosen.
        connect(t, &RoomTile::activated, this, [this, i] {
            choose(i);
            CheckOut();
        });
        m_tiles << t;
    }
    // Every tile as wide as the others, whatever its words.
    for (int c = 0; c < perRow; ++c)
        grid->setColumnStretch(c, 1);

    m_strays = new QLabel(this);
    m_strays->setObjectName(QStringLiteral("lblLuarDaftar"));
    m_strays->setWordWrap(true);
    m_strays->setTextFormat(Qt::PlainText);
    m_counts = new QLabel(this);
    m_counts->setObjectName(QStringLiteral("lblJumlah"));
    m_counts->setTextFormat(Qt::PlainText);
    QFont countsFont = m_counts->font();
    countsFont.setBold(true);
    m_counts->setFont(countsFont);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setTextFormat(Qt::PlainText);
    m_status->setWordWrap(true);

    m_buttons = new QWidget(this);
    auto *bar = new QHBoxLayout(m_buttons);
    bar->setContentsMargins(0, 0, 0, 0);
    connect(addButton(QStringLiteral("cmdCheckOut"), QStringLiteral("&Check-out")), &QPushButton::clicked, this,
            &frmkamar::CheckOut);
    connect(addButton(QStringLiteral("cmdDataTamu"), QStringLiteral("&Data Tamu")), &QPushButton::clicked, this,
            &frmkamar::DataTamu);
    connect(addButton(QStringLiteral("cmdCetak"), QStringLiteral("C&etak Daftar Tamu")), &QPushButton::clicked, this,
            &frmkamar::CetakDaftarTamu);
    connect(addButton(QStringLiteral("cmdPratinjau"), QStringLiteral("&Pratinjau Cetak...")), &QPushButton::clicked,
            this, &frmkamar::PratinjauCetak);
    connect(addButton(QStringLiteral("cmdSimpanPdf"), QStringLiteral("Simpan sebagai PD&F...")),
            &QPushButton::clicked, this, &frmkamar::SimpanPdf);
    connect(addButton(QStringLiteral("cmdRefresh"), QStringLiteral("&Refresh")), &QPushButton::clicked, this,
            &frmkamar::Baca);
    connect(addButton(QStringLiteral("cmdKeluar"), QStringLiteral("&Keluar")), &QPushButton::clicked, this,
            &QWidget::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_heading);
    layout->addLayout(grid, 1);
    layout->addWidget(m_strays);
    layout->addWidget(m_counts);
    layout->addWidget(m_status);
    layout->addWidget(m_buttons);

    m_timer->setObjectName(QStringLiteral("Timer1"));
    // 30 seconds gives an interval of 30000 ms; the timer runs only between showEvent and
    // hideEvent.
    m_timer->setInterval(refreshSeconds * 1000);
    connect(m_timer, &QTimer::timeout, this, &frmkamar::Baca);
    connect(&m_watcher, &QFutureWatcher<Outcome>::finished, this, &frmkamar::readDone);

    // Before any reading m_board has no tiles, so this fills the tiles from the room list with no
    // guests.
    showBoard();
    // Whole on a 1024 x 768 screen.
    resize(1000, 680);
}

frmkamar::~frmkamar()
{
    // A reading still running finishes before the window goes.
    m_watcher.waitForFinished();
}

QPushButton *frmkamar::addButton(const QString &name, const QString &caption)
{
    auto *b = new QPushButton(caption, m_buttons);
    b->setObjectName(name);
    b->setAutoDefault(false);
    m_buttons->layout()->addWidget(b);
    return b;
}

void frmkamar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the window reads at once rather than waiting 30 seconds for the timer.
    Baca();
    m_timer->start();
}

void frmkamar::hideEvent(QHideEvent *event)
{
    m_timer->stop();
    QWidget::hideEvent(event);
}

void frmkamar::Baca()
{
    // However many requests arrive during a reading, m_again makes only one more reading follow
    // it.
    if (m_reading) {
        m_again = true;
        return;
    }
    m_reading = true;
    m_again = false;
    m_status->setText(QStringLiteral("Membaca pembukuan..."));
    // The day is taken on this thread before the worker starts, so the reading and the board's
    // nights use the same day.
    const QDate today = Platform::clock().today();
    // The reading opens a connection of its own in the worker thread.
    m_watcher.setFuture(QtConcurrent::run([today] {
        Outcome o;
        try {
            Connection books = Books::connect();
            // A DataError becomes the outcome's error text, and the board in that outcome stays
            // default.
            o.board = RoomBoard(HouseGuests::read(books, today), today);
        } catch (const DataError &e) {
            o.error = e.description();
        }
        return o;
    }));
}

void frmkamar::readDone()
{
    // m_reading is cleared before m_again is checked, so the Baca below starts a reading instead
    // of queuing itself again.
    m_reading = false;
    const Outcome o = m_watcher.result();
    if (o.error.isEmpty()) {
        // m_read turns true on the first good reading and stays true after later failures, so
        // printing then uses the last good board.
        m_board = o.board;
        m_read = true;
        showBoard();
        m_status->setText(QStringLiteral("Dibaca pukul %1").arg(Platform::clock().now().toString(QStringLiteral("HH:mm:ss"))));
    } else {
        // Told on the board, not in a message box every half minute; the
        // last reading stays.
        m_status->setText(QStringLiteral("Pembukuan tidak dapat dibaca: %1").arg(o.error));
    }
    updateButtons();
    // boardRead is sent after a failure as well as after a success.
    emit boardRead();
    if (m_again)
        Baca();
}

void frmkamar::showBoard()
{
    // Before the first reading the heading shows the clock's day, since m_board then holds a
    // default date.
    const QDate today = m_read ? m_board.today() : Platform::clock().today();
    m_heading->setText(QStringLiteral("PAPAN KAMAR  %1").arg(TextForms::dateText(today)));
    const QList<RoomBoard::Tile> &tiles = m_board.tiles();
    for (int i = 0; i < m_tiles.size(); ++i) {
        if (i < tiles.size()) {
            m_tiles.at(i)->setTile(tiles.at(i));
        } else {
            // Before the first reading: the rooms of the list, not yet read.
            RoomBoard::Tile empty;
            empty.room = RoomList::rooms().at(i).code;
            m_tiles.at(i)->setTile(empty);
        }
        // The tooltip repeats the tile's full lines.
        m_tiles.at(i)->setToolTip(RoomTile::tileText(m_tiles.at(i)->tile()));
    }

    QStringList strays;
    // Each stray reads as room: name (check-in day), with "tanpa kamar" for an empty room and the
    // overdue words appended.
    for (const RoomBoard::Occupant &o : m_board.strays())
        strays << QStringLiteral("%1: %2 (%3)%4")
                      .arg(o.guest.room.isEmpty() ? QStringLiteral("tanpa kamar") : o.guest.room, o.guest.nama,
                           o.guest.checkin.isValid() ? TextForms::dateText(o.guest.checkin) : QStringLiteral("?"),
                           o.overdue ? QStringLiteral(", ") + RoomBoard::overdueText() : QString());
    m_strays->setVisible(!strays.isEmpty());
    m_strays->setText(QStringLiteral("Di luar daftar kamar: ") + strays.join(QStringLiteral("; ")));

    // The unread default board has no tiles, so roomsFree would give 0; before the first reading
    // all 20 tiles count as free instead.
    m_counts->setText(QStringLiteral("Tamu menginap: %1    Kamar kosong: %2    Hunian hari ini: %3 dari %4    "
                                     "Datang hari ini: %5    Pulang hari ini: %6")
                          .arg(m_board.guestsInHouse())
                          .arg(m_read ? m_board.roomsFree() : int(m_tiles.size()))
                          .arg(m_board.roomsOccupied())
                          .arg(m_tiles.size())
                          .arg(m_board.arrivals())
                          .arg(m_board.departures()));
    updateButtons();
}

void frmkamar::choose(int index)
{
    m_chosen = index;
    // Only one tile is selected at a time: every other tile is cleared.
    for (int i = 0; i < m_tiles.size(); ++i)
        m_tiles.at(i)->setSelected(i == index);
    updateButtons();
}

void frmkamar::updateButtons()
{
    // Check-out and Data Tamu need an occupied chosen tile, and the printing buttons need one good
    // reading. The buttons are found by the object names addButton gave them.
    const bool occupied = m_chosen >= 0 && !m_tiles.at(m_chosen)->tile().isFree();
    m_buttons->findChild<QPushButton *>(QStringLiteral("cmdCheckOut"))->setEnabled(occupied);
    m_buttons->findChild<QPushButton *>(QStringLiteral("cmdDataTamu"))->setEnabled(occupied);
    for (const char *name : {"cmdCetak", "cmdPratinjau", "cmdSimpanPdf"})
        m_buttons->findChild<QPushButton *>(QLatin1String(name))->setEnabled(m_read);
}

std::optional<HouseGuests::Guest> frmkamar::chosenGuest()
{
    if (m_chosen < 0)
        return std::nullopt;
    const RoomBoard::Tile &t = m_tiles.at(m_chosen)->tile();
    if (t.isFree())
        return std::nullopt;
    // A single guest is returned at once; for two or more, the clerk picks from a list of name, ID
    // and check-in day.
    if (!t.isDoubled())
        return t.occupants.first().guest;
    QStringList names;
    for (const RoomBoard::Occupant &o : t.occupants)
        names << QStringLiteral("%1 (ID %2, sejak %3)")
                     .arg(o.guest.nama, o.guest.noId,
                          o.guest.checkin.isValid() ? TextForms::dateText(o.guest.checkin) : QStringLiteral("?"));
    const int i = Platform::choice().choose(QStringLiteral("Kamar %1 terisi %2 tamu. Pilih tamunya:")
                                                .arg(t.room)
                                                .arg(t.occupants.size()),
                                            kTitle, names);
    // Any index outside the occupants list yields no guest, so nothing opens.
    if (i < 0 || i >= t.occupants.size())
        return std::nullopt;
    return t.occupants.at(i).guest;
}

namespace {
// Shows a record window and has it take up the guest.
template<typename W>
void openOn(const std::optional<HouseGuests::Guest> &guest, const QString &window, bool (W::*takeUp)(const QString &))
{
    if (!guest)
        return;
    // The window is shown from the registry by name; when it is not of type W, it is shown but not
    // given the guest.
    if (auto *w = qobject_cast<W *>(WindowRegistry::instance().show(window)))
        (w->*takeUp)(guest->noId);
}
} // namespace

void frmkamar::CheckOut()
{
    // Nothing opens when no guest is chosen or the clerk picks none.
    openOn(chosenGuest(), QStringLiteral("frmtransaksi"), &frmtransaksi::CatatKeluar);
}

void frmkamar::DataTamu()
{
    openOn(chosenGuest(), QStringLiteral("frmtamu"), &frmtamu::TampilTamu);
}

PrintedText frmkamar::guestList() const
{
    return PrintedText{GuestListText::text(m_board), GuestListText::fontFamily(), GuestListText::pointSize(), 0, {}};
}

void frmkamar::CetakDaftarTamu()
{
    printOn(PrintLayout::defaultSheet());
}

void frmkamar::printOn(const QPageLayout &sheet)
{
    // Without a default printer the clerk is told and nothing is printed.
    if (Platform::printer().defaultPrinterName().isEmpty()) {
        Platform::printer().tellNoPrinter();
        return;
    }
    if (const auto failure = Platform::printer().printText(guestList(), sheet))
        Platform::messages().show(Printer::failureText(*failure), Printer::failureTitle(), Messages::Icon::Critical);
}

void frmkamar::PratinjauCetak()
{
    // The preview paints this one layout, but its print step goes through printOn, which builds
    // the list again from m_board as it is at that moment.
    const PrintLayout layout(guestList());
    Platform::printPreview().show(
        PrintLayout::defaultSheet(),
        [&](QPagedPaintDevice &device) {
            layout.orient(device);
            layout.paint(device);
        },
        [this](const QPageLayout &sheet) { printOn(sheet); });
}

void frmkamar::SimpanPdf()
{
    const QString name = Platform::fileDialogs().saveFileName(PdfFile::dialogTitle(), PdfFile::dialogFilter(),
                                                              QStringLiteral("DaftarTamu.pdf"));
    // An empty name from the dialog means no file is written.
    if (name.isEmpty())
        return;
    if (const auto failure = PdfFile::write(name, PrintLayout(guestList()), QStringLiteral("Daftar Tamu")))
        Platform::messages().show(PdfFile::failureText(name, *failure), PdfFile::failureTitle(),
                                  Messages::Icon::Critical);
}

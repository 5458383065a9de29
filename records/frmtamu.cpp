/*
 * Registers guests in the Tamu table through eight boxes bound to adoprimaryRS, with room box 0
 * hidden behind a room picker that fills both room and price. The window opens with boxes 1 to 7
 * read-only. While adding or editing, a key in any box stamps today's date into Checkin. Simpan
 * first asks confirmWrite whether the room is free among the guests in the house, then beforeWrite
 * marks the record's Status. TampilTamu lets the room board bring a guest forward, but only while
 * browsing.
 */
#include "records/frmtamu.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/HouseGuests.h"
#include "data/RoomList.h"
#include "data/Schema.h"
#include "data/TextForms.h"
#include "platform/Clock.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "records/DataControl.h"
#include "records/ListPicker.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

namespace {

RecordWindow::Settings settings()
{
    RecordWindow::Settings s;
    s.boxArray = QStringLiteral("txtFields");
    // The lock range leaves out box 0 because it is hidden and filled by the picker. The check
    // range includes it, so Simpan requires a room.
    s.lock = {1, 7};
    s.check = {0, 7};
    s.enter = {0, 4};
    s.focusAfterTambah = 2;
    s.focusAfterEdit = 1;
    s.duplicateSubject = QStringLiteral("ID Tamu");
    // Focus index 0 after a duplicate ID lands on the room picker, through focusTarget.
    s.focusAfterDuplicate = 0;
    s.searchBarBeforeWrite = true;
    return s;
}

} // namespace

frmtamu::frmtamu(QWidget *parent)
    : RecordWindow(settings(), QStringLiteral("adoprimaryRS"), Schema::tamu(), parent)
{
    setObjectName(QStringLiteral("frmtamu"));
    setWindowTitle(QStringLiteral("PENGINAPAN RERAR MERBALUNTA KALISOR"));
    fill(this, QColor(255, 192, 192));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    fill(frame, QColor(255, 255, 192));
    auto *fields = new QGridLayout(frame);

    QFont boxFont(QStringLiteral("Verdana"));
    boxFont.setStyleHint(QFont::SansSerif);
    boxFont.setPointSizeF(8.25);
    struct Row { int index; const char *label; const char *field; int maxLength; bool grey; };
    // maxLength caps what each box accepts. Checkin and Harga are grey because keyPressed and
    // roomChosen fill them.
    const Row rows[] = {
        {2, "Nama", "Nama", 50, false},
        {1, "No KTP/KTA", "No KTP/KTA", 30, false},
        {3, "Alamat", "Alamat", 50, false},
        {6, "Kota", "Kota", 8, false},
        {5, "No Telpon", "No Telpon", 30, false},
        {4, "Checkin", "Checkin", 10, true},
        {0, "No Kamar", "NoKamar", 50, false},
        {7, "Harga", "Harga", 10, true},
    };
    int line = 0;
    for (const Row &r : rows) {
        auto *label = new QLabel(QString::fromUtf8(r.label), frame);
        label->setObjectName(QStringLiteral("lblLabels_%1").arg(r.index));
        fields->addWidget(label, line, 0);
        QLineEdit *b = addBox(r.index, frame);
        b->setFont(boxFont);
        b->setMaxLength(r.maxLength);
        if (r.grey)
            makeGrey(b);
        mainData().bind(b, QString::fromUtf8(r.field));
        if (r.index == 0) {
            // The room box is filled by the picker that takes its place.
            b->hide();
            m_rooms = new ListPicker(frame);
            m_rooms->setObjectName(QStringLiteral("Combo1"));
            makeGrey(m_rooms);
            makeGrey(m_rooms->lineEdit());
            // The picker holds one item per room code, in the order RoomList::rooms gives.
            // roomChosen looks the price up by that code.
            for (const RoomList::Room &room : RoomList::rooms())
                m_rooms->addItem(room.code);
            m_rooms->setCurrentIndex(-1);
            connect(m_rooms, &ListPicker::chosen, this, &frmtamu::roomChosen);
            fields->addWidget(m_rooms, line, 1);
        } else {
            fields->addWidget(b, line, 1);
        }
        ++line;
    }
    fields->setColumnStretch(1, 1);

    // Refresh takes part in the edit cycle but lies outside the visible bar.
    button(QStringLiteral("cmdRefresh"))->hide();

    QTableView *grid = addGrid(QStringLiteral("grdDataGrid"), this);
    grid->setMinimumHeight(160);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(picButtons());
    layout->addWidget(grid, 1);
    layout->addWidget(picUtility());

    setTabChain({grid, button(QStringLiteral("cmdClearSearch")), button(QStringLiteral("cmdView")),
                 button(QStringLiteral("cmdFindFirst")), button(QStringLiteral("cmdFindNext")),
                 button(QStringLiteral("cmdCancel")), button(QStringLiteral("cmdUpdate")),
                 button(QStringLiteral("cmdClose")), button(QStringLiteral("cmdRefresh")),
                 button(QStringLiteral("cmdDelete")), button(QStringLiteral("cmdEdit")),
                 button(QStringLiteral("cmdAdd")), box(2), box(6), box(4), box(3), box(1), box(5), m_rooms,
                 box(7)});

    resize(qMax(560, sizeHint().width()), sizeHint().height() + 120);

    // Load: boxes 1 to 7 read-only, then the table is read.
    Kunci();
    loadMainData();

    // Centred at the size the grid's columns asked for.
    if (const QScreen *screen = this->screen()) {
        // Without a screen, the window keeps its default position.
        QRect r = rect();
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
}

RecordWindow::SearchSetup frmtamu::searchSetup()
{
    return {&mainData().records(),
            {{0, QStringLiteral("NoKamar")},
             {1, QStringLiteral("No KTP/KTA")},
             {2, QStringLiteral("Nama")},
             {3, QStringLiteral("Alamat")},
             {4, QStringLiteral("Checkin")}},
            QStringLiteral("frminfo")};
}

bool frmtamu::confirmWrite()
{
    // A room already held by another guest in the house is given again only
    // when the clerk says so. A guest edited in the room stored for him is
    // given nothing.
    const QString room = box(0)->text();
    // self is the stored NoID of the current record. When it is empty, the own-room check below is
    // skipped.
    const QString self = mainData().records().text(QStringLiteral("NoID"));
    QList<HouseGuests::Guest> inHouse;
    try {
        Connection books = Books::connect();
        // The guests in the house are read from the books on each call, not taken from this
        // window's records.
        inHouse = HouseGuests::read(books);
    } catch (const DataError &e) {
        // A failed read shows the error number and description and refuses the write, so no room
        // is given without the check.
        Platform::messages().show(QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        return false;
    }
    for (const HouseGuests::Guest &g : std::as_const(inHouse))
        if (!self.isEmpty() && g.noId == self && g.room == room)
            return true;
    // If HouseGuests::inRoom finds any guest for this room, the clerk must decide; if it finds
    // none, the write goes on.
    const QList<HouseGuests::Guest> others = HouseGuests::inRoom(inHouse, room, self);
    if (others.isEmpty())
        return true;
    QStringList holders;
    // Each holder is shown as the name, with sejak and the date when the check-in is a valid date;
    // the holders are joined with dan.
    for (const HouseGuests::Guest &g : others)
        holders << (g.checkin.isValid() ? QStringLiteral("%1 sejak %2").arg(g.nama, TextForms::dateText(g.checkin))
                                        : g.nama);
    const QString text = QStringLiteral("Kamar %1 masih terisi oleh %2. Tetap simpan?")
                             .arg(room, holders.join(QStringLiteral(" dan ")));
    // No is the default answer. A No moves the focus to the room picker and writes nothing.
    if (Platform::messages().show(text, QString(), Messages::Icon::Question, Messages::Buttons::YesNoDefaultNo)
        == Messages::Answer::Yes)
        return true;
    focusBox(0);
    return false;
}

bool frmtamu::TampilTamu(const QString &noId)
{
    // A pending row is never left behind for another guest; the clerk is told to finish it.
    if (!isBrowsing()) {
        Platform::messages().show(RecordWindow::pendingRowText(), QString(), Messages::Icon::Information);
        return false;
    }
    try {
        if (mainData().find(QStringLiteral("NoID"), noId))
            return true;
    } catch (const DataError &e) {
        // A lookup failure shows only its description, while confirmWrite also shows the number.
        Platform::messages().show(e.description());
        return false;
    }
    Platform::messages().show(RecordWindow::missingGuestText(noId), QString(), Messages::Icon::Information);
    return false;
}

void frmtamu::beforeWrite()
{
    // Status is set on the record set, not through a box, so every saved guest is marked Isi.
    mainData().records().setValue(QStringLiteral("Status"), QStringLiteral("Isi"));
}

void frmtamu::keyPressed(int index)
{
    Q_UNUSED(index)
    // While browsing a key press leaves the stored check-in date alone.
    if (isBrowsing())
        return;
    // The index is ignored: a key in any box, the name included, resets Checkin to today. Editing
    // a guest therefore sets the check-in to the day of the edit.
    box(4)->setText(TextForms::dateText(Platform::clock().today()));
}

QWidget *frmtamu::focusTarget(int index) const
{
    return index == 0 ? m_rooms : RecordWindow::focusTarget(index);
}

void frmtamu::roomChosen()
{
    if (isBrowsing())
        return;
    const QString room = m_rooms->currentText();
    // A text that is not a known room code leaves room and price as they were. For a known code,
    // the price goes in first, then the room.
    if (const std::optional<int> i = RoomList::indexOf(room)) {
        box(7)->setText(QString::number(RoomList::rooms().at(*i).price));
        box(0)->setText(room);
    }
}

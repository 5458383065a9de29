/*
 * Records guest stays in the Transaksi table through two data sources. The guest column (boxes 1
 * to 7, 9 and 11) is bound to adoidentitas over the guest table and moved by a navigator. The stay
 * boxes 8, 10, 12, 13 and 14, plus nine hidden boxes holding the stay's copy of its guest, are
 * bound to adotransaksi. followGuest shows a stay's guest when the current stay changes, copyGuest
 * writes the column back into the copy, and StayComputation derives the figures that are printed
 * or saved as a PDF receipt.
 */
#include "records/frmtransaksi.h"

#include "data/DataError.h"
#include "data/Schema.h"
#include "data/TextForms.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/print/PdfFile.h"
#include "platform/print/PrintLayout.h"
#include "platform/Printer.h"
#include "records/DataControl.h"
#include "records/DataNavigator.h"
#include "records/Receipt.h"
#include "records/StayComputation.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace {

RecordWindow::Settings settings()
{
    RecordWindow::Settings s;
    s.boxArray = QStringLiteral("txtFields");
    s.lock = {1, 4};
    s.check = {1, 4};
    s.enter = {1, 4};
    s.focusAfterTambah = 1;
    s.focusAfterEdit = 1;
    s.duplicateSubject = QStringLiteral("No Transaksi");
    s.focusAfterDuplicate = 1;
    s.searchBarBeforeWrite = false;
    return s;
}

// Transfer box, field of Transaksi, and the guest box it copies.
struct Transfer
{
    const char *field;
    int from;
};
// Entry i belongs to hidden box Text(i+1). For example, Text8 holds the No Kamar field and copies
// guest box 9.
const Transfer transfers[] = {
    {"No ID", 1}, {"No KTP/KTA", 2}, {"Nama", 3}, {"Alamat", 4}, {"Kota", 5},
    {"No Telpon", 6}, {"Checkin", 7}, {"No Kamar", 9}, {"HargaSewa", 11},
};

} // namespace

frmtransaksi::frmtransaksi(QWidget *parent)
    : RecordWindow(settings(), QStringLiteral("adotransaksi"), Schema::transaksi(), parent),
      m_guests(new DataControl(QStringLiteral("adoidentitas"), Schema::tamu(), this))
{
    setObjectName(QStringLiteral("frmtransaksi"));
    setWindowTitle(QStringLiteral("PENGINAPAN RERAR MERBALUNTA KALISOR"));
    fill(this, QColor(192, 192, 255));

    auto *frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setFrameShape(QFrame::Box);
    fill(frame, QColor(255, 224, 192));
    auto *fields = new QGridLayout(frame);

    QFont boxFont(QStringLiteral("Verdana"));
    boxFont.setStyleHint(QFont::SansSerif);
    boxFont.setPointSizeF(8.25);
    struct Row { int index; const char *label; bool guest; const char *field; };
    const Row rows[] = {
        {1, "ID Tamu", true, "NoID"},
        {2, "No KTP/KTA", true, "No KTP/KTA"},
        {3, "Nama", true, "Nama"},
        {4, "Alamat", true, "Alamat"},
        {5, "Kota", true, "Kota"},
        {6, "No Telpon", true, "No Telpon"},
        {7, "Checkin", true, "Checkin"},
        {9, "No Kamar", true, "NoKamar"},
        {11, "Harga Sewa", true, "Harga"},
        {8, "Checkout", false, "Checkout"},
        {10, "Lama", false, "Lama"},
        {12, "Jumlah Orang", false, "JumlahOrang"},
        {13, "Total Bayar", false, "TotalBayar"},
        {14, "Total Pengeluaran", false, "Pengeluaran"},
    };
    int guestLine = 0;
    int stayLine = 0;
    for (const Row &r : rows) {
        auto *label = new QLabel(QString::fromUtf8(r.label), frame);
        label->setObjectName(QStringLiteral("lblLabels_%1").arg(r.index));
        QLineEdit *b = addBox(r.index, frame);
        b->setFont(boxFont);
        (r.guest ? m_guests : &mainData())->bind(b, QString::fromUtf8(r.field));
        // Each column counts its own rows: guest rows use grid columns 0 and 1, stay rows use
        // columns 2 and 3.
        const int line = r.guest ? guestLine++ : stayLine++;
        const int column = r.guest ? 0 : 2;
        fields->addWidget(label, line, column);
        fields->addWidget(b, line, column + 1);
    }
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    fields->setColumnMinimumWidth(2, 120);

    // The transaction's own copy of the guest, never shown.
    for (int i = 0; i < 9; ++i) {
        auto *t = new QLineEdit(frame);
        t->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        t->hide();
        mainData().bind(t, QString::fromUtf8(transfers[i].field));
        m_transfer << t;
    }

    auto *print = new QPushButton(QStringLiteral("Cetak"));
    print->setObjectName(QStringLiteral("Command1"));
    addToButtonBar(print, 6); // between Refresh and Keluar
    connect(print, &QPushButton::clicked, this, &frmtransaksi::Cetak);
    auto *pdf = new QPushButton(QStringLiteral("Simpan sebagai PDF"));
    pdf->setObjectName(QStringLiteral("cmdSimpanPdf"));
    addToButtonBar(pdf, 8); // after Keluar
    connect(pdf, &QPushButton::clicked, this, &frmtransaksi::SimpanPdf);

    // After the boxes of the stay show it, the guest column shows its guest.
    connect(&mainData().records(), &RecordSet::currentChanged, this, &frmtransaksi::followGuest);

    QTableView *grid = addGrid(QStringLiteral("DataGrid1"), this);
    grid->setMinimumHeight(160);

    m_navigator = new DataNavigator(m_guests, QStringLiteral("DATABASE IDENTITAS"), this);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(picUtility(), 1);
    bottom->addWidget(m_navigator);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addWidget(picButtons());
    layout->addWidget(grid, 1);
    layout->addLayout(bottom);

    QList<QWidget *> chain;
    for (int i : {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1})
        chain << box(i);
    for (const char *name : {"cmdAdd", "cmdEdit", "cmdDelete", "cmdRefresh", "cmdClose", "cmdUpdate", "cmdCancel",
                             "cmdFindNext", "cmdFindFirst", "cmdView", "cmdClearSearch"})
        chain << button(QString::fromLatin1(name));
    chain << m_navigator->buttons() << grid << box(14) << print << pdf;
    setTabChain(chain);

    resize(qMax(720, sizeHint().width()), sizeHint().height() + 120);

    // Load: check-out today and the total, then the transactions read, which
    // drops what the two boxes got and shows the first transaction. Reading
    // the transactions only once, after the boxes are set, leaves the window
    // as reading them before and again after would, at half the cost. The
    // lock range stays editable.
    try {
        // The guests are read before the transactions because followGuest looks a guest up only in
        // an open guest record set.
        m_guests->refresh();
    } catch (const DataError &e) {
        m_guests->raiseError(e);
    }
    box(8)->setText(TextForms::dateText(Platform::clock().today()));
    box(13)->setText(StayComputation::total(box(10)->text(), box(11)->text(), box(12)->text()));
    loadMainData();
}

RecordWindow::SearchSetup frmtransaksi::searchSetup()
{
    // The search runs on the stay's own guest-copy fields, not on the guest table, and shows its
    // findings in frminfo2.
    return {&mainData().records(),
            {{1, QStringLiteral("No ID")},
             {2, QStringLiteral("No KTP/KTA")},
             {3, QStringLiteral("Nama")},
             {4, QStringLiteral("Alamat")}},
            QStringLiteral("frminfo2")};
}

void frmtransaksi::followGuest()
{
    RecordSet &stays = mainData().records();
    // With no current stay, or a new one being added, the guest column is left as the clerk set
    // it.
    if (!stays.hasCurrent() || stays.editMode() == RecordSet::EditMode::Adding)
        return;
    const QString id = stays.text(QStringLiteral("No ID"));
    RecordSet &guests = m_guests->records();
    if (!id.isEmpty() && guests.isOpen()) {
        const int column = guests.columnOf(QStringLiteral("NoID"));
        // A linear scan compares each guest row's NoID with the stay's No ID; the first match
        // wins.
        for (int row = 0; row < guests.count(); ++row) {
            if (guests.textAt(row, column) != id)
                continue;
            try {
                guests.moveTo(row);
            } catch (const DataError &e) {
                m_guests->raiseError(e);
                return;
            }
            // If the column was showing the stay's copy, it returns to showing the guest table's
            // current row.
            if (m_guests->showsOwnTexts())
                m_guests->showCurrentRow();
            return;
        }
    }
    // This is reached when the stay has no No ID, the guest table is not open or no guest matches.
    // The column then shows the stay's stored copy, box by box.
    QHash<QLineEdit *, QString> own;
    for (int i = 0; i < 9; ++i)
        own.insert(box(transfers[i].from), m_transfer.at(i)->text());
    m_guests->showOwnTexts(own);
}

bool frmtransaksi::mayCopyGuest()
{
    const RecordSet &guests = m_guests->records();
    // A column that shows the stay's own copy, or has no current guest, is never copied back.
    if (m_guests->showsOwnTexts() || !guests.hasCurrent())
        return false;
    // A new stay takes whatever guest is shown. An edited stay takes the column only while the
    // navigator stands on the guest whose NoID the stay already stores in Text1, so moving the
    // navigator cannot swap the guest of a saved stay.
    return mainData().records().editMode() == RecordSet::EditMode::Adding
           || guests.text(QStringLiteral("NoID")) == m_transfer.at(0)->text();
}

void frmtransaksi::extraTambah()
{
    // A new stay takes the guest the navigator stands on.
    if (m_guests->showsOwnTexts())
        m_guests->showCurrentRow();
}

void frmtransaksi::extraEdit()
{
    // Editing starts from the stay's own guest, found again in the guest table.
    followGuest();
}

void frmtransaksi::beforeWrite()
{
    // The stay is written with its own guest's copy and as the rules compute
    // it from the boxes now: the length from the dates shown, the total, and
    // the expense share from the total just computed.
    copyGuest();
    // If check-in is three days before check-out, Lama is 3. With Harga Sewa 100000 and two
    // persons the total is 600000, and the share is 3 x 0.25 x 600000 = 450000. An unreadable date
    // keeps the Lama already shown.
    if (const std::optional<QDate> checkout = TextForms::parseDate(box(8)->text()))
        if (const std::optional<QString> lama = StayComputation::lama(box(7)->text(), *checkout))
            box(10)->setText(*lama);
    box(13)->setText(StayComputation::total(box(10)->text(), box(11)->text(), box(12)->text()));
    // Here the share follows the new total just written to box 13, while keyPressed uses the total
    // from before the key.
    box(14)->setText(StayComputation::expenseShare(box(10)->text(), box(13)->text()));
}

void frmtransaksi::copyGuest()
{
    if (mayCopyGuest())
        for (int i = 0; i < 9; ++i)
            m_transfer.at(i)->setText(box(transfers[i].from)->text());
}

void frmtransaksi::keyPressed(int index)
{
    Q_UNUSED(index)
    // While browsing a key press leaves the stored transaction alone.
    if (isBrowsing())
        return;
    const QDate today = Platform::clock().today();
    // The stay is computed from the texts as they were before this key reached its box, with today
    // taken from the platform clock.
    const StayComputation::Result r = StayComputation::onKeyPress(
        {box(7)->text(), box(10)->text(), box(11)->text(), box(12)->text(), box(13)->text()}, today);
    box(8)->setText(r.checkout);
    // When check-in cannot be read, only check-out is set and the guest copied; length, share and
    // total keep their texts.
    if (r.lama)
        box(10)->setText(*r.lama);
    box(8)->setText(r.checkout);
    copyGuest();
    if (r.pengeluaran)
        box(14)->setText(*r.pengeluaran);
    if (r.total)
        box(13)->setText(*r.total);
}

bool frmtransaksi::CatatKeluar(const QString &noId)
{
    if (!isBrowsing()) {
        Platform::messages().show(pendingRowText(), QString(), Messages::Icon::Information);
        return false;
    }
    try {
        // Moving the navigator to the guest first means extraTambah leaves the column on that
        // guest, so the new stay takes it.
        if (!m_guests->find(QStringLiteral("NoID"), noId)) {
            Platform::messages().show(missingGuestText(noId), QString(), Messages::Icon::Information);
            return false;
        }
    } catch (const DataError &e) {
        m_guests->raiseError(e);
        return false;
    }
    Tambah();
    if (isBrowsing())
        return false; // Tambah failed and said why
    // The computation a key press runs, once: the guest copied into the
    // stay, check-out today, the nights and the totals.
    keyPressed(12);
    // keyPressed ignores its index; 12 matches the box that then takes the focus.
    focusBox(12);
    return true;
}

void frmtransaksi::focusArrived(int index)
{
    Q_UNUSED(index)
    if (isBrowsing())
        return;
    // Whenever a box takes the focus during editing, the share is recomputed from the Lama and
    // Total Bayar texts as they stand.
    box(14)->setText(StayComputation::expenseShare(box(10)->text(), box(13)->text()));
}

void frmtransaksi::Cetak()
{
    Printer &printer = Platform::printer();
    // An empty default printer name is taken as no printer: the clerk is told, and nothing prints.
    if (printer.defaultPrinterName().isEmpty()) {
        printer.tellNoPrinter();
        return;
    }
    // Any failure printText reports is shown as a critical message.
    if (const auto failure = printer.printText(Receipt::printed(receiptTexts()), PrintLayout::defaultSheet()))
        Platform::messages().show(Printer::failureText(*failure), Printer::failureTitle(), Messages::Icon::Critical);
}

Receipt::Texts frmtransaksi::receiptTexts() const
{
    // A saved stay prints its own copy of the guest; a pending one what the
    // guest column shows.
    const auto guest = [this](int number, int index) {
        // While browsing, the saved stay's hidden copy is printed; while adding or editing, the
        // guest column boxes are printed instead.
        return isBrowsing() ? transferBox(number)->text() : box(index)->text();
    };
    // The receipt takes guest fields 1, 3, 4 and 7 and the stay's Checkout, Lama and Total Bayar
    // boxes.
    return {guest(1, 1), guest(3, 3), guest(4, 4), guest(7, 7), box(8)->text(), box(10)->text(), box(13)->text()};
}

void frmtransaksi::SimpanPdf()
{
    const QString name = Platform::fileDialogs().saveFileName(PdfFile::dialogTitle(), PdfFile::dialogFilter(),
                                                              QStringLiteral("Kuitansi.pdf"));
    // An empty name, as from a cancelled dialog, writes nothing.
    if (name.isEmpty())
        return;
    // One sheet: no progress to show.
    const PrintLayout layout(Receipt::printed(receiptTexts()));
    // A write failure is reported together with the file name.
    if (const auto failure = PdfFile::write(name, layout, QStringLiteral("Kuitansi")))
        Platform::messages().show(PdfFile::failureText(name, *failure), PdfFile::failureTitle(),
                                  Messages::Icon::Critical);
}

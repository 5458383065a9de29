/*
 * Runs the business overview window. Two year spinners choose a range, and every change rereads
 * BusinessSummary for those years through a lazily opened Connection. Each read refills the table
 * with thirteen rows per year and rebuilds both charts for the last year. A month chooser and its
 * button fill a third tab with a text recapitulation of that month in the last year. The File menu
 * prints, previews or saves as PDF whatever the current tab stands for, the recap text or the
 * overview sheets, and exports the tables as a workbook; each of these rereads the figures through
 * figures() first.
 */
#include "reports/frmringkasan.h"

#include "data/Books.h"
#include "data/BusinessSummary.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "export/TableWorkbook.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/print/PdfFile.h"
#include "platform/print/PrintLayout.h"
#include "platform/Printer.h"
#include "platform/PrintPreview.h"
#include "reports/Module1.h"
#include "reports/Recapitulation.h"
#include "reports/ReportError.h"
#include "reports/SummaryCharts.h"
#include "reports/SummarySheets.h"
#include "reports/SummaryTable.h"

#include <QAction>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPagedPaintDevice>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The recapitulation's face and the size it prints at, as its own window.
const QString kFace = QStringLiteral("Courier New");
// Printed a little larger than the 8.25 points of the on-screen pane.
constexpr qreal kRecapPointSize = 9;
// The most years one table, one set of sheets and one workbook hold.
constexpr int kMostYears = 30;

QSpinBox *yearBox(QWidget *parent, const char *name, int year)
{
    auto *box = new QSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    // Years outside 1900 to 9999 cannot be entered.
    box->setRange(1900, 9999);
    box->setValue(year);
    return box;
}

// Maps a column kind to its workbook cell format. Money and counts become whole numbers, and
// shares use the share format, which is fed the raw fraction. Percents become decimals.
TableWorkbook::Format formatOf(SummaryTable::Kind kind)
{
    switch (kind) {
    case SummaryTable::Kind::Name: return TableWorkbook::Format::Text;
    case SummaryTable::Kind::Money:
    case SummaryTable::Kind::Count: return TableWorkbook::Format::Whole;
    case SummaryTable::Kind::Share: return TableWorkbook::Format::Share;
    case SummaryTable::Kind::Percent: return TableWorkbook::Format::Decimal;
    }
    return TableWorkbook::Format::Text;
}
} // namespace

frmringkasan::frmringkasan()
{
    setObjectName(QStringLiteral("frmringkasan"));
    setWindowTitle(QStringLiteral("Ringkasan Usaha"));
    // The window is deleted once closed, after closeEvent has dropped the connection.
    setAttribute(Qt::WA_DeleteOnClose);

    const QDate today = Platform::clock().today();
    auto *client = new QWidget(this);
    setCentralWidget(client);
    auto *column = new QVBoxLayout(client);
    auto *choice = new QHBoxLayout;
    column->addLayout(choice);
    // Both spinners start at the current year, so the first read covers one year.
    m_from = yearBox(client, "spnDari", today.year());
    m_to = yearBox(client, "spnTahun", today.year());
    auto *fromLabel = new QLabel(QStringLiteral("&Dari tahun:"), client);
    fromLabel->setBuddy(m_from);
    auto *toLabel = new QLabel(QStringLiteral("&Sampai tahun:"), client);
    toLabel->setBuddy(m_to);
    m_month = new QComboBox(client);
    m_month->setObjectName(QStringLiteral("cmbBulan"));
    for (int row = 0; row < 12; ++row)
        m_month->addItem(SummaryTable::rowName(row));
    // Index 0 is January, so the month number is the index plus one.
    m_month->setCurrentIndex(today.month() - 1);
    auto *monthLabel = new QLabel(QStringLiteral("&Bulan:"), client);
    monthLabel->setBuddy(m_month);
    auto *recap = new QPushButton(QStringLiteral("&Rekap Bulan Ini"), client);
    recap->setObjectName(QStringLiteral("cmdRekapBulan"));
    choice->addWidget(fromLabel);
    choice->addWidget(m_from);
    choice->addWidget(toLabel);
    choice->addWidget(m_to);
    choice->addSpacing(24);
    choice->addWidget(monthLabel);
    choice->addWidget(m_month);
    choice->addWidget(recap);
    choice->addStretch(1);

    m_pages = new QTabWidget(client);
    m_pages->setObjectName(QStringLiteral("tabHalaman"));
    column->addWidget(m_pages, 1);

    // One column per SummaryTable column; TampilData sets the number of rows.
    m_table = new QTableWidget(0, SummaryTable::ColumnCount, m_pages);
    m_table->setObjectName(QStringLiteral("grdRingkasan"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList headings;
    for (int c = 0; c < SummaryTable::ColumnCount; ++c)
        headings << SummaryTable::heading(c);
    m_table->setHorizontalHeaderLabels(headings);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // Tall enough for headings wrapped onto three lines.
    m_table->horizontalHeader()->setMinimumHeight(m_table->fontMetrics().height() * 3 + 8);
    m_pages->addTab(m_table, QStringLiteral("&Tabel"));

    auto *charts = new QWidget(m_pages);
    charts->setObjectName(QStringLiteral("picGrafik"));
    auto *chartColumn = new QVBoxLayout(charts);
    m_money = new QChartView(charts);
    m_money->setObjectName(QStringLiteral("chtUang"));
    m_money->setRenderHint(QPainter::Antialiasing);
    m_occupancy = new QChartView(charts);
    m_occupancy->setObjectName(QStringLiteral("chtHunian"));
    m_occupancy->setRenderHint(QPainter::Antialiasing);
    // The money chart gets three fifths of the height and the occupancy chart two fifths, close to
    // the printed 55/45 split.
    chartColumn->addWidget(m_money, 3);
    chartColumn->addWidget(m_occupancy, 2);
    m_pages->addTab(charts, QStringLiteral("&Grafik"));

    m_recap = new QPlainTextEdit(m_pages);
    m_recap->setObjectName(QStringLiteral("rtfRekap"));
    m_recap->setReadOnly(true);
    // Without wrapping, the recap's lines stay whole in the fixed-pitch face, so its columns line
    // up.
    m_recap->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont face(kFace);
    face.setPointSizeF(8.25);
    face.setStyleHint(QFont::TypeWriter);
    face.setFixedPitch(true);
    m_recap->setFont(face);
    m_pages->addTab(m_recap, QStringLiteral("Re&kap Bulan"));

    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnFile"));
    // Adds a File menu action with an object name and connects it to a member slot.
    const auto item = [&](const char *name, const QString &caption, void (frmringkasan::*slot)()) {
        QAction *a = file->addAction(caption);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    item("mnCetak", QStringLiteral("&Cetak"), &frmringkasan::Cetak);
    item("mnPratinjau", QStringLiteral("Pratinjau Cetak..."), &frmringkasan::PratinjauCetak);
    item("mnSimpanPdf", QStringLiteral("Simpan sebagai PDF..."), &frmringkasan::SimpanPdf);
    item("mnEksporExcel", QStringLiteral("Ekspor ke Excel..."), &frmringkasan::EksporExcel);
    file->addSeparator();
    QAction *exit = file->addAction(QStringLiteral("Keluar"));
    exit->setObjectName(QStringLiteral("mnExit"));
    // Closing the window runs closeEvent, and the window then deletes itself.
    connect(exit, &QAction::triggered, this, &QWidget::close);

    connect(recap, &QPushButton::clicked, this, &frmringkasan::RekapBulan);
    // A later first year moves the last one with it, and back; the years
    // chosen never span more than kMostYears.
    connect(m_from, &QSpinBox::valueChanged, this, [this](int year) {
        // Example: moving from to 2022 while to is 2020 lifts to to 2022, and from 2000 with to
        // 2035 pulls to down to 2029. That setValue fires m_to's own handler, which finds the
        // range valid and reads the data too, before the read here.
        if (m_to->value() < year || m_to->value() - year >= kMostYears)
            m_to->setValue(qBound(year, m_to->value(), year + kMostYears - 1));
        TampilData();
    });
    connect(m_to, &QSpinBox::valueChanged, this, [this](int year) {
        // The mirror case: setting to to 2010 while from is 2015 lowers from to 2010, and to 2040
        // with from 2000 raises from to 2011.
        if (m_from->value() > year || year - m_from->value() >= kMostYears)
            m_from->setValue(qBound(year - kMostYears + 1, m_from->value(), year));
        TampilData();
    });

    resize(1180, 720);
    // The first read of the figures, needed because the spinner values were set before their
    // handlers were connected.
    TampilData();
}

frmringkasan::~frmringkasan() = default;

void frmringkasan::closeEvent(QCloseEvent *event)
{
    // Drops the connection before the window goes away.
    m_connection.reset();
    event->accept();
}

Connection &frmringkasan::connection()
{
    // A store that could not be opened, or a server connection that broke,
    // is opened again by the next reading.
    if (!m_connection)
        m_connection = std::make_unique<Connection>(Books::connect());
    else if (m_connection->isLost())
        m_connection->reconnect();
    return *m_connection;
}

QList<int> frmringkasan::years() const
{
    QList<int> list;
    // Every year from the first to the last inclusive, in rising order; the table, the sheets and
    // the workbook all follow this order.
    for (int y = m_from->value(); y <= m_to->value(); ++y)
        list << y;
    return list;
}

const BusinessSummary *frmringkasan::figures()
{
    // Read again, so that what leaves the window is what the books hold now
    // and what the table shows.
    TampilData();
    // Null when the read inside TampilData failed, in which case the error has already been shown
    // and callers stop.
    return m_summary.get();
}

void frmringkasan::TampilData()
{
    const QList<int> chosen = years();
    try {
        // On a DataError, m_summary is left null, and the table and charts keep their previous
        // contents.
        m_summary = std::make_unique<BusinessSummary>(BusinessSummary::read(connection(), chosen));
    } catch (const DataError &e) {
        m_summary.reset();
        Platform::messages().show(e.description(), QString(), Messages::Icon::Critical);
        return;
    }
    // Thirteen rows per year: two years give 26 rows, with the year rows at 12 and 25.
    m_table->setRowCount(int(chosen.size()) * SummaryTable::rowCount);
    QStringList rowHeadings;
    int row = 0;
    for (const int year : chosen) {
        const SummaryTable table(*m_summary, year);
        for (int r = 0; r < SummaryTable::rowCount; ++r, ++row) {
            // Each row header shows its year; the month name is in the first column.
            rowHeadings << QString::number(year);
            for (int c = 0; c < SummaryTable::ColumnCount; ++c) {
                auto *cell = new QTableWidgetItem(table.text(r, c));
                cell->setTextAlignment(Qt::AlignVCenter | (c == SummaryTable::Month ? Qt::AlignLeft : Qt::AlignRight));
                if (r == SummaryTable::yearRow) {
                    QFont bold = cell->font();
                    bold.setBold(true);
                    cell->setFont(bold);
                }
                m_table->setItem(row, c, cell);
            }
        }
    }
    m_table->setVerticalHeaderLabels(rowHeadings);
    m_table->resizeColumnsToContents();
    // The charts show only the last chosen year, set against the year before it.
    const int last = chosen.last();
    // The view takes ownership of each new chart.
    m_money->setChart(SummaryCharts::money(*m_summary, last));
    m_occupancy->setChart(SummaryCharts::occupancy(*m_summary, last));
}

void frmringkasan::RekapBulan()
{
    const BusinessSummary *summary = figures();
    if (!summary)
        return;
    // The recap is always for the last chosen year.
    const int year = m_to->value();
    const int month = m_month->currentIndex() + 1;
    const MonthFigures f = summary->month(year, month);
    // A month with no stays counts as having no data, and the pane keeps its previous text.
    if (f.stays == 0) {
        Platform::messages().show(QStringLiteral("Data tidak ditemukan!"), QStringLiteral("NIHIL"),
                                  Messages::Icon::Critical);
        return;
    }
    Recapitulation recap;
    // Purchases do not enter these sums; the third sum is income less stay shares.
    recap.addSums(f.income, f.expenseShares, f.income - f.expenseShares);
    try {
        QString text = recap.text(Platform::clock().today(), QDate(year, month, 1));
        // The recap text comes with CR LF line ends. The pane keeps plain LF, and recapPrinted
        // turns them back.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        m_recap->setPlainText(text);
    } catch (const ReportError &e) {
        Platform::messages().show(QStringLiteral("%1 %2").arg(e.number()).arg(e.description()));
        return;
    }
    // Only a finished recap switches the window to its tab.
    m_pages->setCurrentWidget(m_recap);
}

bool frmringkasan::showsRecapitulation() const
{
    return m_pages->currentWidget() == m_recap;
}

bool frmringkasan::recapitulationShown()
{
    // An empty pane is first filled for the current choice. The result is true when there is text
    // afterwards, and false when RekapBulan found no data or failed.
    if (m_recap->toPlainText().isEmpty())
        RekapBulan();
    return !m_recap->toPlainText().isEmpty();
}

namespace {
// Turns the pane text back into CR LF lines with a closing line end, to be printed in the recap
// face at kRecapPointSize; the remaining fields stay 0 and empty.
PrintedText recapPrinted(const QPlainTextEdit *pane)
{
    QString text = pane->toPlainText();
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return PrintedText{text + QStringLiteral("\r\n"), kFace, kRecapPointSize, 0, {}};
}
} // namespace

void frmringkasan::Cetak()
{
    // Prints on the default sheet; the preview calls printOn with its own sheet instead.
    printOn(PrintLayout::defaultSheet());
}

void frmringkasan::printOn(const QPageLayout &sheet)
{
    // Without a printer, nothing is read or drawn.
    if (!Module1::AdaPrinter()) {
        Platform::printer().tellNoPrinter();
        return;
    }
    std::optional<Printer::Failure> failure;
    if (showsRecapitulation()) {
        if (!recapitulationShown())
            return;
        // The recap tab prints its text; any other tab prints the overview sheets for all chosen
        // years.
        failure = Platform::printer().printText(recapPrinted(m_recap), sheet);
    } else {
        const BusinessSummary *summary = figures();
        if (!summary)
            return;
        const SummarySheets sheets(*summary, years());
        failure = Platform::printer().printSheets(QStringLiteral("Ringkasan Usaha"), sheet,
                                                  [&](QPagedPaintDevice &device) { return sheets.paint(device); });
    }
    // A returned failure is reported; no value means the job went through.
    if (failure)
        Platform::messages().show(Printer::failureText(*failure), Printer::failureTitle(), Messages::Icon::Critical);
}

void frmringkasan::PratinjauCetak()
{
    // Printing from the preview goes through printOn with the sheet the preview passes.
    const auto print = [this](const QPageLayout &sheet) { printOn(sheet); };
    if (showsRecapitulation()) {
        if (!recapitulationShown())
            return;
        const PrintLayout layout(recapPrinted(m_recap));
        Platform::printPreview().show(
            PrintLayout::defaultSheet(),
            [&](QPagedPaintDevice &device) {
                // The layout sets the device's orientation before painting, much as
                // SummarySheets::paint does for itself.
                layout.orient(device);
                layout.paint(device);
            },
            print);
        return;
    }
    const BusinessSummary *summary = figures();
    if (!summary)
        return;
    const SummarySheets sheets(*summary, years());
    // The result of paint is not used here; a refused page simply ends the drawing early.
    Platform::printPreview().show(
        PrintLayout::defaultSheet(), [&](QPagedPaintDevice &device) { sheets.paint(device); }, print);
}

void frmringkasan::SimpanPdf()
{
    const bool recap = showsRecapitulation();
    if (recap && !recapitulationShown())
        return;
    // Example: with the last year at Y and month 3, the preset is "Rekap Bulan Y-03.pdf", with the
    // month padded to two digits.
    const QString preset = recap ? QStringLiteral("Rekap Bulan %1-%2.pdf").arg(m_to->value()).arg(m_month->currentIndex() + 1, 2, 10, QLatin1Char('0'))
                                 : QStringLiteral("Ringkasan Usaha %1.pdf").arg(m_to->value());
    const QString name = Platform::fileDialogs().saveFileName(PdfFile::dialogTitle(), PdfFile::dialogFilter(), preset);
    // A cancelled dialog gives an empty name.
    if (name.isEmpty())
        return;
    std::optional<QString> failure;
    if (recap) {
        // The preset's base name, not the chosen file's, goes along with the layout.
        failure = PdfFile::write(name, PrintLayout(recapPrinted(m_recap)), QFileInfo(preset).completeBaseName());
    } else {
        // Read after the dialog, so the saved sheets hold the figures as they are at the moment of
        // saving.
        const BusinessSummary *summary = figures();
        if (!summary)
            return;
        const SummarySheets sheets(*summary, years());
        // A saved overview is A4 landscape, whatever paper the printer has.
        QPageLayout sheet = PrintLayout::defaultSheet();
        sheet.setPageSize(QPageSize(QPageSize::A4));
        sheet.setOrientation(QPageLayout::Landscape);
        failure = PdfFile::write(name, QFileInfo(preset).completeBaseName(), sheet,
                                 [&](QPagedPaintDevice &device) { return sheets.paint(device); });
    }
    if (failure)
        Platform::messages().show(PdfFile::failureText(name, *failure), PdfFile::failureTitle(),
                                  Messages::Icon::Critical);
}

void frmringkasan::EksporExcel()
{
    const BusinessSummary *summary = figures();
    if (!summary)
        return;
    const QString name = Platform::fileDialogs().saveFileName(QStringLiteral("Ekspor ke Excel..."),
                                                        QStringLiteral("Buku kerja Excel (*.xlsx)|*.xlsx"),
                                                        QStringLiteral("Ringkasan Usaha %1.xlsx").arg(m_to->value()));
    if (name.isEmpty())
        return;
    QList<TableWorkbook::Sheet> sheets;
    // One worksheet per chosen year, named after the year.
    for (const int year : years()) {
        const SummaryTable table(*summary, year);
        TableWorkbook::Sheet sheet;
        sheet.name = QString::number(year);
        for (int c = 0; c < SummaryTable::ColumnCount; ++c) {
            sheet.headings << SummaryTable::heading(c);
            sheet.formats << formatOf(SummaryTable::kind(c));
        }
        for (int r = 0; r < SummaryTable::rowCount; ++r) {
            // Column 0 holds the row name as text, so the numeric columns start at 1.
            QList<QVariant> cells;
            cells << SummaryTable::rowName(r);
            for (int c = 1; c < SummaryTable::ColumnCount; ++c) {
                // Raw values go out, so shares stay fractions for the share format; a missing
                // value leaves the cell empty.
                const std::optional<double> v = table.value(r, c);
                cells << (v ? QVariant(*v) : QVariant());
            }
            sheet.rows << cells;
        }
        sheets << sheet;
    }
    // write returns a message on failure, which is shown with the native path; CR serves as the
    // line break in this message.
    if (const std::optional<QString> failure = TableWorkbook::write(name, sheets))
        Platform::messages().show(QStringLiteral("Ringkasan tidak dapat diekspor ke\r%1\r\r%2")
                                      .arg(QDir::toNativeSeparators(name), *failure),
                                  QStringLiteral("Ekspor Gagal"), Messages::Icon::Critical);
}

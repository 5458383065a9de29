/*
 * Drives the frmringkasan summary window through the window registry, checking its month table,
 * the month's recapitulation pane and its print job, the PDF, print and workbook exports, and the
 * two charts. Each test shows the window, then reaches its widgets and menu actions by object name
 * through child(). init makes a new TestPlatform and seeds the small book on it, and cleanup
 * unloads every window before checking that platform clean, so every test starts from the same
 * figures and a fresh window. Expected figures are written the way en_GB shows them and converted
 * to the running locale's signs before any comparison.
 */
#include "PdfReader.h"
#include "ReportGoldens.h"
#include "SmallBook.h"
#include "TestPlatform.h"

#include "platform/WindowRegistry.h"
#include "reports/frmringkasan.h"

#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLineSeries>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <memory>

// The owner's overview over the small book, on 1 March 2004, as the clerk
// reaches it: the table, the month's recapitulation, the charts, the print,
// the PDF and the workbook.
class TestFrmringkasan : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Returns the registry's window under the name registered in initTestCase; every widget lookup
    // below goes through it.
    static frmringkasan *window()
    {
        return WindowRegistry::instance().window<frmringkasan>(QStringLiteral("frmringkasan"));
    }
    template <typename T>
    static T *child(const char *name)
    {
        T *w = window()->findChild<T *>(QLatin1String(name));
        // qFatal ends the whole run, so a renamed object on the form shows up at once instead of
        // as a null dereference in a later call.
        if (!w)
            qFatal("no %s", name);
        return w;
    }
    static void trigger(const char *item) { child<QAction>(item)->trigger(); }

    // A golden text written as en_GB shows it ("," groups, "." is the
    // decimal point), in the running locale's signs.
    static QString localised(const QString &enGb)
    {
        const QLocale locale;
        QString s = enGb;
        // A marker character holds the group signs while the decimal points are replaced, so a
        // locale whose decimal point is "," cannot have those new commas turned into group
        // separators; e.g. "1,234.5" becomes "1.234,5" where "." groups and "," is the decimal
        // point.
        s.replace(QLatin1Char(','), QChar(0x1));
        s.replace(QLatin1Char('.'), locale.decimalPoint());
        s.replace(QChar(0x1), locale.groupSeparator());
        return s;
    }

    static QStringList tableRow(int row)
    {
        auto *table = child<QTableWidget>("grdRingkasan");
        // Row indices are zero-based, so row 12 is the year's total after the twelve months.
        QStringList cells;
        for (int c = 0; c < table->columnCount(); ++c)
            cells << table->item(row, c)->text();
        return cells;
    }

    static void chooseMonth(int month)
    {
        auto *box = child<QComboBox>("cmbBulan");
        box->setFocus();
        // As a clerk picks it: Home, then down to the month.
        QTest::keyClick(box, Qt::Key_Home);
        // Home selects the first entry, then month - 1 Down presses follow: month 3 takes two
        // presses and lands on the third entry, which assumes the months are listed in order from
        // January.
        for (int m = 1; m < month; ++m)
            QTest::keyClick(box, Qt::Key_Down);
    }

private slots:
    void initTestCase()
    {
        // The registry builds the window on demand, and unloadAll in cleanup discards it, so each
        // test gets a new one.
        WindowRegistry::instance().registerWindow(QStringLiteral("frmringkasan"), [] { return new frmringkasan; });
    }
    void init()
    {
        platform = std::make_unique<TestPlatform>();
        SmallBook::add();
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void tableShowsEveryFigure_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells"); // as en_GB shows them
        // The figures worked by hand in SmallBook.h; occupancy is room-nights
        // over 20 rooms x the month's days, the average price income over
        // room-nights, the income per available room-night income over
        // 20 x days, the change (net - last year's) / |last year's| x 100.
        QTest::newRow("January") << 0 << QStringList{
            "Januari", "120,000", "30,000", "75,000", "0", "0", "0", "75,000", "15,000", "1", "1", "2",
            "0.3 %" /* 2 / 620 */, "60,000", "194" /* 120,000 / 620 */, "0", ""};
        // With 29 days, the month has 20 x 29 = 580 room-nights; the change is (701,250 - 120,000)
        // / 120,000 x 100 = 484.375, shown to one decimal as 484.4 %.
        QTest::newRow("February, leap") << 1 << QStringList{
            "Februari", "900,000", "168,750", "0", "30,000", "0", "0", "30,000", "701,250", "2", "5", "5",
            "0.9 %" /* 5 / 580 */, "180,000", "1,552" /* 900,000 / 580 */, "120,000", "484.4 %"};
        // Net is 180,000 - 80,000 - 512,500 = -412,500; the change is (-412,500 + 10,000) / 10,000
        // x 100 = -4,025.0 %, negative because the loss deepened.
        QTest::newRow("March, a loss") << 2 << QStringList{
            "Maret", "180,000", "80,000", "0", "0", "500,000", "12,500", "512,500", "-412,500", "2", "2", "3",
            "0.5 %" /* 3 / 620 */, "60,000", "290" /* 180,000 / 620 */, "-10,000", "-4,025.0 %"};
        // With no stays every figure is zero, and with last year's net of 0 the change cell stays
        // empty, as in January.
        QTest::newRow("April, nothing") << 3 << QStringList{
            "April", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0.0 %", "0", "0", "0", ""};
        // Row 12 totals the months: 20 x 366 = 7,320 room-nights, net 1,200,000 - 278,750 -
        // 617,500 = 303,750, change (303,750 - 110,000) / 110,000 x 100 = 176.1 %.
        QTest::newRow("the year") << 12 << QStringList{
            "Setahun", "1,200,000", "278,750", "75,000", "30,000", "500,000", "12,500", "617,500", "303,750", "5", "8",
            "10", "0.1 %" /* 10 / 7,320 */, "120,000", "164" /* 1,200,000 / 7,320 */, "110,000", "176.1 %"};
    }

    void tableShowsEveryFigure()
    {
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        QCOMPARE(window()->windowTitle(), QStringLiteral("Ringkasan Usaha"));
        // This year by default.
        QCOMPARE(window()->years(), QList<int>{2004});
        // Twelve month rows and then the year's row.
        QCOMPARE(child<QTableWidget>("grdRingkasan")->rowCount(), 13);
        for (QString &cell : cells)
            cell = localised(cell);
        QCOMPARE(tableRow(row), cells);
    }

    void severalYearsStandOneAfterTheOther()
    {
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        // Moving the first year one back gives a two-year span.
        child<QSpinBox>("spnDari")->setValue(2003);
        QCOMPARE(window()->years(), (QList<int>{2003, 2004}));
        auto *table = child<QTableWidget>("grdRingkasan");
        // Two blocks of 13 rows, the earlier year first.
        QCOMPARE(table->rowCount(), 26);
        QCOMPARE(table->verticalHeaderItem(1)->text(), QStringLiteral("2003"));
        // Row 1 is the earlier year's February, whose net of 120,000 is the last year's figure
        // that February's change used above.
        QCOMPARE(tableRow(1).at(8), localised(QStringLiteral("120,000")));
        // Row 13 + 1 is February in the second block, matching row 1 of the single-year table.
        QCOMPARE(tableRow(13 + 1).at(8), localised(QStringLiteral("701,250")));

        // The first year never passes the last, nor falls thirty years behind it.
        child<QSpinBox>("spnDari")->setValue(2010);
        QCOMPARE(window()->years(), QList<int>{2010});
        // Going far back keeps at most 30 years, counted from the chosen first year.
        child<QSpinBox>("spnDari")->setValue(1950);
        QCOMPARE(window()->years().size(), 30);
        QCOMPARE(window()->years().first(), 1950);
    }

    void recapitulatesAMonth_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("text");
        // The recapitulation nets February's income against its stay expenses: 900,000 - 168,750 =
        // 731,250, each figure right-aligned in 13 characters.
        QTest::newRow("February") << 2
                                  << ReportGoldens::recapitulation("      900,000", "      168,750", "      731,250",
                                                                   "02/2004");
        // Only 180,000 - 80,000 = 100,000 is shown; the 512,500 of other expenses and the table's
        // -412,500 net do not enter.
        QTest::newRow("March: the loss stays apart, only the stays count")
            << 3 << ReportGoldens::recapitulation("      180,000", "       80,000", "      100,000", "03/2004");
    }

    void recapitulatesAMonth()
    {
        QFETCH(int, month);
        QFETCH(QString, text);
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        chooseMonth(month);
        QTest::mouseClick(child<QPushButton>("cmdRekapBulan"), Qt::LeftButton);
        auto *pane = child<QPlainTextEdit>("rtfRekap");
        QCOMPARE(child<QTabWidget>("tabHalaman")->currentWidget(), pane);
        // The pane holds "\n" line ends while the golden uses "\r\n", so the pane's text is
        // converted before comparing.
        QCOMPARE(pane->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")), text);

        // Printed as the recapitulation window prints it.
        trigger("mnCetak");
        QCOMPARE(platform->printer.jobs.size(), 1);
        // The job carries one more line end than the pane's text.
        QCOMPARE(platform->printer.jobs.at(0).text, text + QStringLiteral("\r\n"));
        QCOMPARE(platform->printer.jobs.at(0).fontFamily, QStringLiteral("Courier New"));
        QCOMPARE(platform->printer.jobs.at(0).pointSize, 9.0);
    }

    void aMonthWithoutStaysIsNotFound()
    {
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        chooseMonth(4);
        // Scripts the answer for the one message box that follows; the count below shows that only
        // one appeared.
        platform->messages.expect();
        QTest::mouseClick(child<QPushButton>("cmdRekapBulan"), Qt::LeftButton);
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].text, QStringLiteral("Data tidak ditemukan!"));
        QCOMPARE(platform->messages.calls[0].title, QStringLiteral("NIHIL"));
        // Nothing is written to the pane when the month has no stays.
        QVERIFY(child<QPlainTextEdit>("rtfRekap")->toPlainText().isEmpty());
    }

    void pdfHoldsTheTableAndTheCharts()
    {
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        const QString file = platform->path(QStringLiteral("ringkasan"));
        // The dialog returns the name without an extension, and the window adds ".pdf" to it.
        platform->fileDialogs.expect(file);
        trigger("mnSimpanPdf");
        const QString pdf = file + QStringLiteral(".pdf");
        QVERIFY(QFile::exists(pdf));
        // A4 landscape.
        const QString info = PdfReader::run(QStringLiteral("pdfinfo"), {pdf});
        // 842 x 595 points is A4 with its long side across.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Page size: +842 x 595 pts \\(A4\\)"))),
                 qPrintable(info));
        const QString text = PdfReader::run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // Losses and negative changes must come through text extraction in the locale's signs.
        for (const char *figure : {"701,250", "-412,500", "1,200,000", "617,500", "484.4 %", "-4,025.0 %", "176.1 %"})
            QVERIFY2(text.contains(localised(QLatin1String(figure))), figure);
        // Besides month names and the title, chart titles and legend labels must appear, so the
        // charts are drawn into the file as well.
        for (const char *words : {"TAHUN 2004", "Februari", "Setahun", "Hunian per Bulan", "Pendapatan 2003"})
            QVERIFY2(text.contains(QLatin1String(words)), words);
    }

    void printsTheSheetsThroughThePrinter()
    {
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        trigger("mnCetak");
        QCOMPARE(platform->printer.jobs.size(), 1);
        QCOMPARE(platform->printer.jobs.at(0).text, QStringLiteral("Ringkasan Usaha"));
        // The job's PDF goes to pdftotext on standard input and the text comes back on standard
        // output.
        const QString text = PdfReader::run(QStringLiteral("pdftotext"), {QStringLiteral("-"), QStringLiteral("-")},
                                            platform->printer.jobs.at(0).pdf);
        QVERIFY(text.contains(localised(QStringLiteral("701,250"))));

        // A printer that fails says so.
        platform->printer.nextFailure = Printer::Failure{7, QStringLiteral("kertas habis")};
        platform->messages.expect();
        trigger("mnCetak");
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].title, QStringLiteral("Printer Error"));
    }

    void workbookHoldsTypedCells()
    {
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        child<QSpinBox>("spnDari")->setValue(2003);
        const QString file = platform->path(QStringLiteral("ringkasan.xlsx"));
        platform->fileDialogs.expect(file);
        trigger("mnEksporExcel");
        QProcess p;
        // The script prints a line listing the sheets and then one line per cell: address, type,
        // value and number format, separated by tabs.
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_WORKBOOK_PY), file});
        QVERIFY(p.waitForFinished(120000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        const QStringList cells = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Row 1 holds headers, so February is row 3 and the year row 14; column M holds occupancy
        // as a fraction (5 / 580 = 0.00862...) with a percent format, and column Q the change as
        // 484.375 shown to one decimal.
        const QStringList expected = {
            "sheets\t2003\t2004",
            "2004!A1\ttext\tBulan\tGeneral",
            "2004!B1\ttext\tPendapatan\tGeneral",
            "2004!A3\ttext\tFebruari\tGeneral",
            "2004!B3\tnumber\t900000\t#,##0",
            "2004!I4\tnumber\t-412500\t#,##0",
            "2004!M3\tnumber\t0.00862068965517241\t0.0%", // 5 / 580
            "2004!Q3\tnumber\t484.375\t0.0",
            "2004!A14\ttext\tSetahun\tGeneral",
            "2004!H14\tnumber\t617500\t#,##0",
            "2003!I3\tnumber\t120000\t#,##0",
        };
        // Only membership is checked, so other cells may appear in any order.
        for (const QString &cell : expected)
            QVERIFY2(cells.contains(cell), qPrintable(cell));
        // No change from a net of 0: an empty cell, not a number.
        QVERIFY(!cells.join(QLatin1Char('\n')).contains(QLatin1String("2004!Q2\t")));
    }

    void chartsSetThisYearBesideLastWithPatterns()
    {
        WindowRegistry::instance().show(QStringLiteral("frmringkasan"));
        QChart *money = child<QChartView>("chtUang")->chart();
        // value(0) gives null rather than asserting when the chart has no series, and the QVERIFY
        // below catches that.
        const auto *bars = qobject_cast<QBarSeries *>(money->series().value(0));
        QVERIFY(bars);
        QStringList labels;
        QSet<QPair<int, QRgb>> looks;
        for (const QBarSet *set : bars->barSets()) {
            labels << set->label();
            // A set's look is its brush style paired with its colour.
            looks.insert({int(set->brush().style()), set->brush().color().rgb()});
        }
        QCOMPARE(labels, (QStringList{"Pendapatan 2004", "Pengeluaran 2004", "Bersih 2004", "Pendapatan 2003",
                                      "Pengeluaran 2003", "Bersih 2003"}));
        // Every set looks its own, and the figures differ in pattern, not
        // only in colour.
        QCOMPARE(looks.size(), 6);
        QSet<int> patterns;
        // The first three sets, this year's income, expense and net, must each have a different
        // brush style.
        for (int i = 0; i < 3; ++i)
            patterns.insert(int(bars->barSets().at(i)->brush().style()));
        QCOMPARE(patterns.size(), 3);
        // The bar index is the month counted from zero: 1 is February, 2 is March.
        QCOMPARE(bars->barSets().at(0)->at(1), 900000.0);
        // The March expense bar adds the 80,000 column to the 512,500 total of other expenses, so
        // income minus expense gives the -412,500 net.
        QCOMPARE(bars->barSets().at(1)->at(2), 80000.0 + 512500.0);
        QCOMPARE(bars->barSets().at(2)->at(2), -412500.0);
        // Set 5 is last year's net, whose February is 120,000.
        QCOMPARE(bars->barSets().at(5)->at(1), 120000.0);

        QChart *occupancy = child<QChartView>("chtHunian")->chart();
        QCOMPARE(occupancy->series().size(), 2);
        // Series 0 is this year and series 1 last year.
        const auto *now = qobject_cast<QLineSeries *>(occupancy->series().at(0));
        const auto *before = qobject_cast<QLineSeries *>(occupancy->series().at(1));
        QVERIFY(now && before);
        QCOMPARE(now->at(1).y(), 0.9); // 5 / 580, in tenths of a percent
        QVERIFY(now->pointLabelsVisible());
        // The two years' lines differ in pen style, not only in colour.
        QVERIFY(now->pen().style() != before->pen().style());
    }
};

QTEST_MAIN(TestFrmringkasan)
#include "test_frmringkasan.moc"

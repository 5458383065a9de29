/*
 * Checks that the PDF export and the print preview of the two report windows hold exactly the text
 * their pane shows, and that printing from the preview uses the sheet set up there. Each test
 * function, and each data row, gets a fresh TestPlatform from init. It fills the store with stays,
 * opens a window through WindowRegistry and scripts the platform's file dialogs, messages and
 * preview before firing a menu action by object name. The PDF is read back through PdfReader,
 * which runs poppler's tools, and compared sheet by sheet with the pane. cleanup checks the
 * platform with VERIFY_PLATFORM_CLEAN before dropping it.
 */
#include "PdfReader.h"
#include "ReportFixture.h"
#include "ReportGoldens.h"
#include "TestPlatform.h"

#include "platform/WindowRegistry.h"
#include "reports/frmcetaklap.h"
#include "reports/frmlaprek.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace ReportFixture;
using namespace ReportGoldens;
using PdfReader::run;
using PdfReader::pageCount;

// The PDF and the print preview of the report windows, read back with
// poppler's pdftotext and pdffonts as an outside reader sees them.
class TestReportPdf : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Returns the registry's window for name, typed as Window, and shows it. The name has to be
    // one of the two registered in initTestCase.
    template<typename Window> Window *show(const char *name)
    {
        auto *w = WindowRegistry::instance().window<Window>(QLatin1String(name));
        w->show();
        return w;
    }
    // Finds the action by object name anywhere below the window and fires it, so the menu handler
    // runs just as it would from a click. A missing action fails the test with the item name as
    // its message.
    static void choose(QWidget *w, const char *item)
    {
        QAction *a = w->findChild<QAction *>(QLatin1String(item));
        QVERIFY2(a, item);
        a->trigger();
    }
    // A static cast, so the caller must pass one of the report windows. Both windows are used
    // through ReportWindow elsewhere.
    static QString paneOf(QWidget *w)
    {
        return static_cast<ReportWindow *>(w)->paneText();
    }

    // Builds the worked example of a window into its pane.
    QWidget *buildExample(const QString &window)
    {
        // The stays go in before the window opens, so the report built next reads them. For
        // frmcetaklap the Nama category asks for a name, and the scripted prompt answers "Tamu"
        // before mnNama fires. frmlaprek builds its recapitulation straight from mncetak.
        addExampleStays();
        if (window == QLatin1String("frmcetaklap")) {
            QWidget *w = show<frmcetaklap>("frmcetaklap");
            platform->prompt.expect(QStringLiteral("Tamu"));
            choose(w, "mnNama");
            return w;
        }
        QWidget *w = show<frmlaprek>("frmlaprek");
        choose(w, "mncetak");
        return w;
    }

private slots:
    void initTestCase()
    {
        // Factories let the registry create each window by the name the tests pass to show.
        WindowRegistry::instance().registerWindow(QStringLiteral("frmcetaklap"), [] { return new frmcetaklap; });
        WindowRegistry::instance().registerWindow(QStringLiteral("frmlaprek"), [] { return new frmlaprek; });
    }
    // A new platform for each test function and data row keeps scripted answers and recorded calls
    // from leaking between rows.
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        // Checked before reset, so the platform's state is still there to inspect.
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void pdfOfTheWorkedExamples_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("golden");
        QTest::addColumn<QString>("presetName");
        QTest::addColumn<double>("pointSize");
        // Each row gives the window, its golden pane text, the file name the save dialog must
        // preset and the point size the sheet is set in.
        QTest::newRow("receipts report") << "frmcetaklap" << receiptsExample() << "Laporan Penerimaan.pdf" << 8.0;
        QTest::newRow("recapitulation") << "frmlaprek" << recapitulationExample() << "Rekapitulasi.pdf" << 9.0;
    }

    void pdfOfTheWorkedExamples()
    {
        QFETCH(QString, window);
        QFETCH(QString, golden);
        QFETCH(QString, presetName);
        QFETCH(double, pointSize);
        QWidget *w = buildExample(window);
        // The pane must match the golden before saving, so any later mismatch lies in the PDF and
        // not in the report build.
        QCOMPARE(paneOf(w), golden);

        const QString file = platform->path(QStringLiteral("laporan")); // ".pdf" is added
        platform->fileDialogs.expect(file);
        choose(w, "mnSimpanPdf");
        // Exactly one save dialog, with its title and the preset name checked, then the file under
        // the chosen name plus ".pdf".
        QCOMPARE(platform->fileDialogs.calls.size(), 1);
        QCOMPARE(platform->fileDialogs.calls[0].title, QStringLiteral("Simpan sebagai PDF..."));
        QCOMPARE(platform->fileDialogs.calls[0].presetName, presetName);
        QVERIFY(QFile::exists(file + QStringLiteral(".pdf")));

        // The font the sheet shows is embedded: Liberation Mono for "Courier New".
        const QStringList fonts = PdfReader::fonts(file + QStringLiteral(".pdf"));
        // pdffonts lists one font row. The sheet uses a single face, Liberation Mono, in place of
        // "Courier New".
        QCOMPARE(fonts.size(), 1);
        // The pattern then anchors on the tail of the pdffonts row: emb is "yes", sub and uni may
        // be either, and two numbers follow, the object number and generation.
        QVERIFY2(fonts.at(0).contains(QStringLiteral("LiberationMono")), qPrintable(fonts.at(0)));
        // Embedded.
        QVERIFY2(QRegularExpression(QStringLiteral("\\byes\\s+(yes|no)\\s+(yes|no)\\s+\\d+\\s+\\d+\\s*$")).match(fonts.at(0)).hasMatch(),
                 qPrintable(fonts.at(0)));

        // Every line of the pane, whole, with the blanks in it.
        const QList<QStringList> read = PdfReader::sheetsOf(file + QStringLiteral(".pdf"), pointSize);
        // expectedSheets gets both the golden text and the sheets read, and COMPARE_SHEETS sets
        // the two lists side by side line by line, blanks included.
        COMPARE_SHEETS(read, PdfReader::expectedSheets(golden, read));
        // Both worked examples fit on a single page.
        QCOMPARE(pageCount(file + QStringLiteral(".pdf")), 1);
        // The size: a run of "=" is 0.6 of the size wide per character.
        const QString boxes = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file + QStringLiteral(".pdf"), QStringLiteral("-")});
        // Takes the first word made only of "=" from the bbox output, together with its left and
        // right edges.
        const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("xMin=\"([\\d.]+)\"[^>]*xMax=\"([\\d.]+)\"[^>]*>(=+)<")).match(boxes);
        QVERIFY2(m.hasMatch(), qPrintable(boxes));
        // Width per character is the span divided by the run length. For example, at 8 points a
        // run of 10 from xMin 50 to xMax 98 gives 4.8, which is 0.6 × 8. The tolerance is 0.05.
        const double perCharacter = (m.captured(2).toDouble() - m.captured(1).toDouble()) / m.captured(3).size();
        QVERIFY2(qAbs(perCharacter - 0.6 * pointSize) < 0.05, qPrintable(QString::number(perCharacter)));
        // The pane is left as it was, as after a print answered No.
        QCOMPARE(paneOf(w), golden);
    }

    // Builds the full report for eleven stays, checks that the pane holds a line of a space
    // followed by 124 dashes, and checks that the PDF keeps that run whole on its first sheet.
    void longLinesStayWholeOnATurnedSheet()
    {
        // Eleven rows: the page-break block brings the 125-character line.
        addStays(11);
        QWidget *w = show<frmcetaklap>("frmcetaklap");
        choose(w, "mnSemuadata");
        const QString pane = paneOf(w);
        // CRLF on both sides ensures the dashes form a line of their own and are not part of a
        // longer one.
        QVERIFY(pane.contains(QStringLiteral("\r\n ") + QString(124, QLatin1Char('-')) + QStringLiteral("\r\n")));

        // This name already carries ".pdf", so the same path is read back below.
        const QString file = platform->path(QStringLiteral("sebelas.pdf"));
        platform->fileDialogs.expect(file);
        choose(w, "mnSimpanPdf");
        const QList<QStringList> read = PdfReader::sheetsOf(file, 8);
        COMPARE_SHEETS(read, PdfReader::expectedSheets(pane, read));
        QVERIFY(read.at(0).contains(QString(124, QLatin1Char('-'))));
        // pdfinfo reports "Page size: W x H" in points. For example, A4 turned reads about 842 x
        // 595.
        const QString info = run(QStringLiteral("pdfinfo"), {file});
        // A4 turned: wider than high.
        const QRegularExpressionMatch size = QRegularExpression(QStringLiteral("Page size:\\s+([\\d.]+) x ([\\d.]+)")).match(info);
        // Width greater than height means the sheet was turned to landscape.
        QVERIFY2(size.captured(1).toDouble() > size.captured(2).toDouble(), qPrintable(info));
    }

    void previewShowsWhatThePdfHolds_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<double>("pointSize");
        QTest::newRow("receipts report") << "frmcetaklap" << 8.0;
        QTest::newRow("recapitulation") << "frmlaprek" << 9.0;
    }

    // Preview only, with no print step scripted. PdfReader::sheets reads the preview's PDF bytes
    // directly instead of a file.
    void previewShowsWhatThePdfHolds()
    {
        QFETCH(QString, window);
        QFETCH(double, pointSize);
        QWidget *w = buildExample(window);
        platform->printPreview.expect();
        choose(w, "mnPratinjau");
        QCOMPARE(platform->printPreview.shown, 1);
        // The point size per window matches the one its PDF uses, 8 for the receipts and 9 for the
        // recapitulation.
        const QList<QStringList> read = PdfReader::sheets(platform->printPreview.lastPdf, pointSize);
        COMPARE_SHEETS(read, PdfReader::expectedSheets(paneOf(w), read));
        // Showing the preview must leave the printer's job list empty.
        QVERIFY(platform->printer.jobs.isEmpty()); // a preview prints nothing
    }

    // Checks that 250 stays give more than three sheets, each line whole and in order, and that
    // the page count in the file equals the number of sheets read.
    void manySheetsKeepEveryLine()
    {
        // 250 rows fill several sheets; each line stays whole and in order.
        addStays(250);
        QWidget *w = show<frmcetaklap>("frmcetaklap");
        choose(w, "mnSemuadata");
        const QString file = platform->path(QStringLiteral("panjang.pdf"));
        platform->fileDialogs.expect(file);
        choose(w, "mnSimpanPdf");
        const QList<QStringList> read = PdfReader::sheetsOf(file, 8);
        COMPARE_SHEETS(read, PdfReader::expectedSheets(paneOf(w), read));
        QVERIFY(read.size() > 3);
        // The page count is taken from the file itself, independently of the text extraction.
        QCOMPARE(pageCount(file), read.size());
    }

    // A report whose last line ends a sheet ends on that sheet: the line end
    // after the pane's last line starts no new sheet, in the preview, in the
    // PDF or on the printer.
    void noSheetEndsEmpty_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("paper");
        // Each row count runs on both A4 and Letter, because the break points depend on the paper
        // height.
        for (const int rows : {21, 108, 109}) {
            // The paper id travels as an int through the data column and is turned back into a
            // QPageSize::PageSizeId below.
            QTest::addRow("%d rows on A4", rows) << rows << int(QPageSize::A4);
            QTest::addRow("%d rows on Letter", rows) << rows << int(QPageSize::Letter);
        }
    }

    void noSheetEndsEmpty()
    {
        QFETCH(int, rows);
        QFETCH(int, paper);
        addStays(rows);
        QWidget *w = show<frmcetaklap>("frmcetaklap");
        choose(w, "mnSemuadata");
        // Portrait with 10 mm on every side. This is the layout handed to the preview's scripted
        // print.
        const QPageLayout sheet(QPageSize(QPageSize::PageSizeId(paper)), QPageLayout::Portrait,
                                QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
        // The preview ends by printing on that sheet. The confirmation is answered No, so the pane
        // keeps its text for the comparisons that follow.
        platform->printPreview.expect(ScriptedPrintPreview::Then::Print, sheet);
        platform->messages.expect(Messages::Answer::No);
        choose(w, "mnPratinjau");
        // The single message is the print confirmation.
        QCOMPARE(platform->messages.calls.size(), 1);
        const QByteArray &pdf = platform->printPreview.lastPdf;
        const QList<QStringList> read = PdfReader::sheets(pdf, 8);
        COMPARE_SHEETS(read, PdfReader::expectedSheets(paneOf(w), read));
        const QString file = platform->path(QStringLiteral("pratinjau.pdf"));
        // The preview's bytes are written to a file, because pageCount works on a path.
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(pdf);
        out.close();
        // Matching page and sheet counts mean no page beyond the text-bearing ones.
        QCOMPARE(pageCount(file), read.size());

        // The printer got the sheet the preview showed, and the same text.
        QCOMPARE(platform->printer.jobs.size(), 1);
        QCOMPARE(platform->printer.jobs[0].sheet.pageSize().id(), QPageSize::PageSizeId(paper));
        // The printed text is the pane plus one trailing CRLF.
        QCOMPARE(platform->printer.jobs[0].text, paneOf(w) + QStringLiteral("\r\n"));
    }

    // The sheet the clerk sets up in the preview (paper, way round, margins)
    // is the sheet its "Cetak" prints on.
    void thePreviewPrintsTheSheetChosen_data()
    {
        // Each row is the layout chosen in the preview and the orientation the printed layout must
        // end with.
        QTest::addColumn<QPageLayout>("chosen");
        QTest::addColumn<QPageLayout::Orientation>("expected");
        // The recapitulation is wider than A5 upright.
        QTest::newRow("A5") << QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                                           QPageLayout::Millimeter)
                            << QPageLayout::Landscape;
        QTest::newRow("Letter turned, wide margins")
            << QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(25, 20, 25, 20),
                           QPageLayout::Millimeter)
            << QPageLayout::Landscape;
        QTest::newRow("A3 upright") << QPageLayout(QPageSize(QPageSize::A3), QPageLayout::Portrait,
                                                   QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter)
                                    << QPageLayout::Portrait;
    }

    // The recapitulation is previewed and printed on the chosen layout. Paper size and margins
    // must carry over unchanged, while the orientation may be turned.
    void thePreviewPrintsTheSheetChosen()
    {
        QFETCH(QPageLayout, chosen);
        QFETCH(QPageLayout::Orientation, expected);
        QWidget *w = buildExample(QStringLiteral("frmlaprek"));
        platform->printPreview.expect(ScriptedPrintPreview::Then::Print, chosen);
        platform->messages.expect(Messages::Answer::No);
        choose(w, "mnPratinjau");
        QCOMPARE(platform->messages.calls.size(), 1);
        // The confirmation is the same question the Cetak button asks.
        QCOMPARE(platform->messages.calls[0].text, QStringLiteral("Hasil cetakan sudah benar?"));
        QCOMPARE(platform->printer.jobs.size(), 1);
        const QPageLayout printed = platform->printer.jobs[0].sheet;
        // Size and margins are compared with the chosen layout, but orientation is checked
        // separately, because A5 upright ends up turned.
        QCOMPARE(printed.pageSize().id(), chosen.pageSize().id());
        QCOMPARE(printed.margins(QPageLayout::Millimeter), chosen.margins(QPageLayout::Millimeter));
        // The preview showed that sheet: the paper the way round it was
        // printed (a text too wide for it upright turns it).
        const QList<PdfReader::Page> pages = PdfReader::pages(platform->printPreview.lastPdf);
        QCOMPARE(pages.size(), 1);
        // The printed layout's full rectangle in points must match the preview's single page
        // within one point on each side.
        const QSizeF shown = printed.fullRect(QPageLayout::Point).size();
        QVERIFY2(qAbs(pages[0].size.width() - shown.width()) < 1 && qAbs(pages[0].size.height() - shown.height()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(pages[0].size.width()).arg(pages[0].size.height())));
        QCOMPARE(printed.orientation(), expected);
    }

    void anEmptyPaneHasNothingToShow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("item");
        QTest::newRow("receipts report, PDF") << "frmcetaklap" << "mnSimpanPdf";
        QTest::newRow("receipts report, preview") << "frmcetaklap" << "mnPratinjau";
        QTest::newRow("recapitulation, PDF") << "frmlaprek" << "mnSimpanPdf";
        QTest::newRow("recapitulation, preview") << "frmlaprek" << "mnPratinjau";
    }

    // With nothing built, both PDF and preview must stop at a "Data Tidak Ada" message, opening no
    // preview and no save dialog.
    void anEmptyPaneHasNothingToShow()
    {
        QFETCH(QString, window);
        QFETCH(QString, item);
        // The conditional operator needs one common type, so one branch is cast to QWidget* and
        // the other converts to it.
        QWidget *w = window == QLatin1String("frmcetaklap") ? static_cast<QWidget *>(show<frmcetaklap>("frmcetaklap"))
                                                            : show<frmlaprek>("frmlaprek");
        platform->messages.expect(Messages::Answer::Ok);
        // The temporary QByteArray lives until the end of the full expression, so constData stays
        // valid throughout choose.
        choose(w, item.toLatin1().constData());
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].title, QStringLiteral("Data Tidak Ada"));
        // Line breaks in these messages are bare CR characters, hence the "\r" after the first
        // sentence.
        QVERIFY(platform->messages.calls[0].text.startsWith(QStringLiteral("Belum ada informasi yang akan dicetak!\r")));
        QCOMPARE(platform->printPreview.shown, 0);
        QVERIFY(platform->fileDialogs.calls.isEmpty());
    }

    void aFileThatCannotBeWrittenIsToldAndLeftAlone_data()
    {
        // Each name is joined to the data folder by platform->path before use.
        QTest::addColumn<QString>("name"); // within the test's data folder
        QTest::addColumn<QString>("detail");
        QTest::newRow("folder missing") << "tidak-ada/laporan.pdf" << "tidak ada.";
        QTest::newRow("a file stands where the folder should") << "Lap.txt/laporan.pdf" << "tidak ada.";
        // The test creates a folder called laporan.pdf first, so choosing that name hits a folder.
        QTest::newRow("the name is a folder") << "laporan.pdf" << "Nama itu sudah dipakai sebuah folder.";
    }

    void aFileThatCannotBeWrittenIsToldAndLeftAlone()
    {
        QFETCH(QString, name);
        QFETCH(QString, detail);
        QWidget *w = buildExample(QStringLiteral("frmcetaklap"));
        // Made before the listing is taken, so the folder is part of "before" and only the save
        // can change the listing.
        QVERIFY(QDir(platform->dataDir()).mkpath(QStringLiteral("laporan.pdf")));
        // Hidden entries are included, so a temporary file left behind would also show up.
        const QStringList before = QDir(platform->dataDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        const QString file = platform->path(name);
        platform->fileDialogs.expect(file);
        platform->messages.expect(Messages::Answer::Ok);
        choose(w, "mnSimpanPdf");
        QCOMPARE(platform->messages.calls.size(), 1);
        const auto &call = platform->messages.calls[0];
        QCOMPARE(call.title, QStringLiteral("PDF Gagal Disimpan"));
        // The message opens with a fixed sentence, a CR and the chosen path in native separators,
        // then ends with the row's detail.
        QVERIFY2(call.text.startsWith(QStringLiteral("PDF tidak dapat disimpan ke\r") + QDir::toNativeSeparators(file)),
                 qPrintable(call.text));
        QVERIFY2(call.text.endsWith(detail), qPrintable(call.text));
        QCOMPARE(call.icon, Messages::Icon::Critical);
        // Nothing new in the folder, and nothing under the chosen name.
        QCOMPARE(QDir(platform->dataDir()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);
        QVERIFY(!QFileInfo(file).isFile());
    }
};

QTEST_MAIN(TestReportPdf)
#include "test_reportpdf.moc"

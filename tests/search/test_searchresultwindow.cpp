#include "TestDatabase.h"
#include "TestPlatform.h"

#include "data/Books.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "platform/Twips.h"
#include "platform/WindowRegistry.h"
#include "search/frminfo.h"
#include "search/frminfo2.h"
#include "search/SearchBar.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {
// A record window as far as the search needs one: the four search buttons
// over its own record set.
class StandInRecordWindow : public QWidget
{
public:
    // Creates the four search buttons as children under the object names that button() and
    // buttonOf() look up. It then opens the record set on the Books connection and attaches a
    // SearchBar. The bar's setup lambda returns the record set's address, the box list (box index
    // and field caption pairs) and the name of the result window that receives the report.
    StandInRecordWindow(const TableDef &table, const QList<QPair<int, QString>> &boxes, const QString &resultWindow)
        : records(table)
    {
        for (const char *name : {"cmdFindFirst", "cmdFindNext", "cmdView", "cmdClearSearch"}) {
            auto *b = new QPushButton(this);
            b->setObjectName(QLatin1String(name));
        }
        // Opened before the SearchBar is constructed, so the record set is already open whenever
        // the bar asks for its setup.
        records.open(Books::connect());
        new SearchBar(this, [this, boxes, resultWindow] { return SearchBar::Setup{&records, boxes, resultWindow}; },
                      [] { return true; });
    }
    // Returns null for a name that is not one of the four created in the constructor.
    QPushButton *button(const char *name) const { return findChild<QPushButton *>(QLatin1String(name)); }

    // Held by value, so it lives exactly as long as this window; the SearchBar's setup lambda
    // hands out its address.
    RecordSet records;
};

// Guest boxes are numbered 0 to 4, while the transaction and purchase lists start at 1. The
// reported column is always one more than the box index of the matching field, e.g. Nama at index
// 2 is reported as column 3.
const QList<QPair<int, QString>> guestBoxes{{0, QStringLiteral("NoKamar")}, {1, QStringLiteral("No KTP/KTA")},
                                          {2, QStringLiteral("Nama")}, {3, QStringLiteral("Alamat")},
                                          {4, QStringLiteral("Checkin")}};
const QList<QPair<int, QString>> transactionBoxes{{1, QStringLiteral("No ID")}, {2, QStringLiteral("No KTP/KTA")},
                                                {3, QStringLiteral("Nama")}, {4, QStringLiteral("Alamat")}};
const QList<QPair<int, QString>> purchaseBoxes{{1, QStringLiteral("Tanggal")}, {2, QStringLiteral("Nama")},
                                             {3, QStringLiteral("Jenis")}, {4, QStringLiteral("Jumlah")}};

// Yields an empty array when the file cannot be opened, so a missing file never equals non-empty
// expected bytes.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestSearchResultWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;
    // Working directory before init() moved into the platform's data folder; cleanup() changes
    // back to it.
    QString startDir;
    // Counts calls of the registry's end-program action; reset to zero in init() so each test
    // starts its count fresh.
    int programEnded = 0;

    // Loads the window through the registry if it is not loaded yet. existing() is used where the
    // test must only look, without loading.
    static SearchResultWindow *resultWindow(const QString &name)
    {
        return WindowRegistry::instance().window<SearchResultWindow>(name);
    }
    static StandInRecordWindow *recordWindow(const QString &name)
    {
        // The cast holds only for the three names whose factories in initTestCase build a
        // StandInRecordWindow.
        return static_cast<StandInRecordWindow *>(WindowRegistry::instance().window(name));
    }
    // Loads the window by name if needed and returns its push button of that object name, or null.
    static QPushButton *buttonOf(const QString &window, const char *name)
    {
        return WindowRegistry::instance().window(window)->findChild<QPushButton *>(QLatin1String(name));
    }
    // The result pane is the QPlainTextEdit named Text1 in both result windows.
    static QPlainTextEdit *paneOf(const QString &window)
    {
        return WindowRegistry::instance().window(window)->findChild<QPlainTextEdit *>(QStringLiteral("Text1"));
    }

private slots:
    // Runs once for the whole class: registrations persist while cleanup() unloads the windows
    // after each test. frmtamu reports into frminfo, while frmtransaksi and frmpembelian both
    // report into frminfo2, which the shared-result test depends on.
    void initTestCase()
    {
        WindowRegistry &r = WindowRegistry::instance();
        r.registerWindow(QStringLiteral("frminfo"), [] { return new frminfo; });
        r.registerWindow(QStringLiteral("frminfo2"), [] { return new frminfo2; });
        r.registerWindow(QStringLiteral("frmtamu"), [] {
            return new StandInRecordWindow(Schema::tamu(), guestBoxes, QStringLiteral("frminfo"));
        });
        r.registerWindow(QStringLiteral("frmtransaksi"), [] {
            return new StandInRecordWindow(Schema::transaksi(), transactionBoxes, QStringLiteral("frminfo2"));
        });
        r.registerWindow(QStringLiteral("frmpembelian"), [] {
            return new StandInRecordWindow(Schema::pembelian(), purchaseBoxes, QStringLiteral("frminfo2"));
        });
    }
    void init()
    {
        platform.reset(); // left over when a failed check ended cleanup() early
        // A new platform per test gives each one its own data folder and empty scripted queues.
        platform = std::make_unique<TestPlatform>();
        startDir = QDir::currentPath();
        // Relative file names used by the save tests, such as HasilCari, resolve inside this
        // folder.
        QDir::setCurrent(platform->dataDir());
        programEnded = 0;
        // Counted instead of ending anything, so Keluar on the last shown window can be observed
        // without stopping the test run.
        WindowRegistry::instance().setEndProgramAction([this] { ++programEnded; });
    }
    void cleanup()
    {
        // Windows are unloaded first, while the platform they talk to still exists.
        WindowRegistry::instance().unloadAll();
        QDir::setCurrent(startDir);
        // Cleared so the registry holds no lambda capturing this test object once the test is
        // over.
        WindowRegistry::instance().setEndProgramAction(nullptr);
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    // Designed rectangles in twips as x, y, width, height. frminfo2 sits 240 twips further left
    // and 840 twips higher than frminfo, with the same sizes.
    void controlsLieWhereDesigned_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips");
        const QString pane = QStringLiteral("Text1");
        // The pane has no caption, so an empty string fills that column.
        QTest::newRow("frminfo pane") << "frminfo" << pane << QString() << QRect(720, 1800, 6495, 2535);
        QTest::newRow("frminfo clear") << "frminfo" << "cmdClearSearch" << "&Hapus Pencarian" << QRect(720, 4440, 1095, 495);
        QTest::newRow("frminfo first") << "frminfo" << "cmdFindFirst" << "Cari" << QRect(1920, 4440, 1125, 495);
        QTest::newRow("frminfo next") << "frminfo" << "cmdFindNext" << "Cari Berikutnya" << QRect(3240, 4440, 1125, 495);
        QTest::newRow("frminfo save") << "frminfo" << "cmdSimpan" << "&Simpan..." << QRect(4560, 4440, 1125, 495);
        QTest::newRow("frminfo ok") << "frminfo" << "cmdOk" << "Keluar" << QRect(5880, 4440, 1215, 495);
        QTest::newRow("frminfo2 pane") << "frminfo2" << pane << QString() << QRect(480, 960, 6495, 2535);
        QTest::newRow("frminfo2 clear") << "frminfo2" << "cmdClearSearch" << "&Hapus Pencarian" << QRect(480, 3600, 1095, 495);
        QTest::newRow("frminfo2 first") << "frminfo2" << "cmdFindFirst" << "Cari" << QRect(1680, 3600, 1125, 495);
        QTest::newRow("frminfo2 next") << "frminfo2" << "cmdFindNext" << "Cari Berikutnya" << QRect(3000, 3600, 1125, 495);
        QTest::newRow("frminfo2 save") << "frminfo2" << "cmdSimpan" << "&Simpan..." << QRect(4320, 3600, 1125, 495);
        QTest::newRow("frminfo2 ok") << "frminfo2" << "cmdOk" << "Keluar" << QRect(5640, 3600, 1215, 495);
    }
    // Controls lie where designed, except that a button too narrow for its
    // caption widens to show it whole (the next test covers the row).
    void controlsLieWhereDesigned()
    {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        QWidget *w = WindowRegistry::instance().window(window)->findChild<QWidget *>(control);
        QVERIFY(w);
        QVERIFY(w->isEnabled());
        // Converted once so that both position and size compare in pixels.
        const QRect designed = Twips::rect(twips.x(), twips.y(), twips.width(), twips.height());
        // y and height hold for every control, buttons included, because widening only changes the
        // horizontal geometry.
        QCOMPARE(w->y(), designed.y());
        QCOMPARE(w->height(), designed.height());
        if (auto *b = qobject_cast<QPushButton *>(w)) {
            QCOMPARE(b->text(), caption);
            // A button keeps its designed width unless its sizeHint is wider. For example, the
            // 1095-twip clear button grows to fit "&Hapus Pencarian".
            QCOMPARE(b->width(), qMax(designed.width(), b->sizeHint().width()));
        } else {
            // Only the pane is held to its designed x, since a widened button pushes every button
            // to its right.
            QCOMPARE(w->x(), designed.x());
        }
    }

    // The buttons stand in the designed order with the designed gaps, moved
    // right by as much as the buttons before them widened; the pane above
    // and the window widen with the row.
    void buttonRowKeepsItsOrderAndGaps_data()
    {
        QTest::addColumn<QString>("window");
        // Both lists follow the same order as the loop's button names below.
        QTest::addColumn<QList<int>>("lefts"); // designed, in twips, left to right
        QTest::addColumn<QList<int>>("widths");
        QTest::addColumn<QSize>("client");
        QTest::newRow("frminfo") << "frminfo" << QList<int>{720, 1920, 3240, 4560, 5880}
                                 << QList<int>{1095, 1125, 1125, 1125, 1215} << QSize(7560, 7320);
        QTest::newRow("frminfo2") << "frminfo2" << QList<int>{480, 1680, 3000, 4320, 5640}
                                  << QList<int>{1095, 1125, 1125, 1125, 1215} << QSize(7590, 7470);
    }
    void buttonRowKeepsItsOrderAndGaps()
    {
        QFETCH(QString, window);
        QFETCH(QList<int>, lefts);
        QFETCH(QList<int>, widths);
        QFETCH(QSize, client);
        QWidget *w = WindowRegistry::instance().window(window);
        // Running total of pixels by which the buttons already passed have grown beyond their
        // designed widths.
        int widened = 0;
        int i = 0;
        for (const char *name : {"cmdClearSearch", "cmdFindFirst", "cmdFindNext", "cmdSimpan", "cmdOk"}) {
            const QPushButton *b = w->findChild<QPushButton *>(QLatin1String(name));
            // Worked case: if the clear button needs 10 pixels more than designed, the find-first
            // button sits at its designed left converted to pixels plus 10. Each later button adds
            // its own growth on top.
            QCOMPARE(b->x(), Twips::toPixels(lefts.at(i)) + widened);
            widened += b->width() - Twips::toPixels(widths.at(i));
            ++i;
        }
        QVERIFY(widened > 0); // "&Hapus Pencarian" needs more than its designed width
        // The pane's designed 6495-twip width grows by the same total, so it still spans the
        // widened row.
        QCOMPARE(paneOf(window)->width(), Twips::toPixels(6495) + widened);
        // Only the width grows; the height stays the designed client height.
        QCOMPARE(w->size(), QSize(Twips::toPixels(client.width()) + widened, Twips::toPixels(client.height())));
    }

    void designedSizePaneAndTabOrder_data()
    {
        QTest::addColumn<QString>("window");
        // Designed client size in twips, matching the buttonRowKeepsItsOrderAndGaps rows.
        QTest::addColumn<QSize>("twips");
        QTest::newRow("frminfo") << "frminfo" << QSize(7560, 7320);
        QTest::newRow("frminfo2") << "frminfo2" << QSize(7590, 7470);
    }
    void designedSizePaneAndTabOrder()
    {
        QFETCH(QString, window);
        QFETCH(QSize, twips);
        QWidget *w = WindowRegistry::instance().window(window);
        QCOMPARE(w->windowTitle(), QStringLiteral("PENGINAPAN RERAR MERBALUNTA KALISOR"));
        QCOMPARE(w->height(), Twips::toPixels(twips.height()));
        QVERIFY(w->width() >= Twips::toPixels(twips.width())); // wider where a caption needs it
        QPlainTextEdit *pane = paneOf(window);
        QVERIFY(pane->isReadOnly());
        // A freshly loaded result window starts with an empty pane.
        QCOMPARE(pane->toPlainText(), QString());
        // Text colour is RGB 0, 0, 192, and the font must report fixed pitch so the padded labels
        // of the report line up.
        QCOMPARE(pane->palette().color(QPalette::Text), QColor(0, 0, 192));
        QVERIFY(QFontInfo(pane->font()).fixedPitch());
        QStringList chain;
        // Walks the focus chain from the pane and keeps the first six widgets that accept Tab
        // focus, pane first.
        for (QWidget *c = pane; chain.size() < 6; c = c->nextInFocusChain()) {
            if (c->focusPolicy() & Qt::TabFocus)
                chain << c->objectName();
        }
        // The buttons are tabbed right to left from Simpan to Hapus Pencarian, and Keluar comes
        // last.
        QCOMPARE(chain, QStringList({"Text1", "cmdSimpan", "cmdFindNext", "cmdFindFirst", "cmdClearSearch", "cmdOk"}));
    }

    void searchButtonsPressTheTiedWindowsButtons_data()
    {
        QTest::addColumn<QString>("window");
        // The record window each result window's buttons forward to.
        QTest::addColumn<QString>("tied");
        QTest::newRow("frminfo") << "frminfo" << "frmtamu";
        QTest::newRow("frminfo2") << "frminfo2" << "frmtransaksi";
    }
    void searchButtonsPressTheTiedWindowsButtons()
    {
        QFETCH(QString, window);
        QFETCH(QString, tied);
        // The tied window must not exist yet; this shows that the result window's button loads it.
        QVERIFY(!WindowRegistry::instance().existing(tied));
        platform->prompt.expect(QString()); // Cari: Find First asks
        QTest::mouseClick(buttonOf(window, "cmdFindFirst"), Qt::LeftButton);
        QVERIFY(WindowRegistry::instance().existing(tied));
        // Loaded but left hidden; only the prompt of its search appears.
        QVERIFY(WindowRegistry::instance().existing(tied)->isHidden());
        QCOMPARE(platform->prompt.calls.size(), 1);

        platform->prompt.expect(QString()); // Cari Berikutnya before any search asks too
        QTest::mouseClick(buttonOf(window, "cmdFindNext"), Qt::LeftButton);
        QCOMPARE(platform->prompt.calls.size(), 2);

        platform->messages.expect(); // no criterion yet
        QTest::mouseClick(buttonOf(window, "cmdClearSearch"), Qt::LeftButton);
        // With no criterion, clearing only shows a message titled "Kriteria Masih Kosong" and asks
        // nothing.
        QCOMPARE(platform->messages.calls.last().title, QStringLiteral("Kriteria Masih Kosong"));

        // A disabled button of the tied window does nothing.
        buttonOf(tied, "cmdFindFirst")->setEnabled(false);
        // No new prompt answer is queued, and the count staying at 2 shows the click reached no
        // disabled button.
        QTest::mouseClick(buttonOf(window, "cmdFindFirst"), Qt::LeftButton);
        QCOMPARE(platform->prompt.calls.size(), 2);
    }

    void theSearchBarRunsIntoTheResultWindow()
    {
        // The prompt answer is lower case while the stored value is not, yet it matches; the
        // report header then shows the term upper-cased.
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Jaya")}});
        StandInRecordWindow *tamu = recordWindow(QStringLiteral("frmtamu"));
        platform->prompt.expect(QStringLiteral("jaya"));
        QTest::mouseClick(tamu->button("cmdFindFirst"), Qt::LeftButton);
        SearchResultWindow *info = resultWindow(QStringLiteral("frminfo"));
        // Report layout: a header, a dash line as long as the header (27 characters here), a blank
        // line, then per match the record number, field name, field value and reported column.
        const QString found = QStringLiteral("Ditemukan data 'JAYA' pada:\r\n"
                                             "---------------------------\r\n"
                                             "\r\n"
                                             "  Record ke-1\r\n"
                                             "  - Nama field: Nama\r\n"
                                             "  - Isi field : Jaya\r\n"
                                             "  - Kolom ke  : 3 di tabel.\r\n");
        // resultText() keeps CRLF line ends; the pane below holds LF.
        QCOMPARE(info->resultText(), found);
        QVERIFY(info->isVisible());
        // After a successful find, both Cari buttons are disabled until the search is cleared.
        QVERIFY(!tamu->button("cmdFindFirst")->isEnabled());
        QVERIFY(!buttonOf(QStringLiteral("frminfo"), "cmdFindFirst")->isEnabled());
        QPlainTextEdit *pane = paneOf(QStringLiteral("frminfo"));
        QCOMPARE(pane->toPlainText(), QString(found).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
        // Caret at the very end with nothing selected, so the latest lines are in view.
        QCOMPARE(pane->textCursor().position(), pane->toPlainText().size());
        QVERIFY(!pane->textCursor().hasSelection());

        // Keluar hides it; Hasil Pencarian shows it again as it was.
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo"), "cmdOk"), Qt::LeftButton);
        QVERIFY(info->isHidden());
        // cmdView brings the hidden window back without searching again.
        QTest::mouseClick(tamu->button("cmdView"), Qt::LeftButton);
        QVERIFY(info->isVisible());
        // Same object as before, so hiding kept the instance and its text.
        QCOMPARE(resultWindow(QStringLiteral("frminfo")), info);
        QCOMPARE(info->resultText(), found);
        QVERIFY(!buttonOf(QStringLiteral("frminfo"), "cmdFindFirst")->isEnabled());

        // Its Hapus Pencarian clears the guest window's search.
        platform->messages.expect(Messages::Answer::Yes);
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo"), "cmdClearSearch"), Qt::LeftButton);
        QCOMPARE(info->resultText(), QString());
        // Clearing enables Cari again in both windows.
        QVERIFY(tamu->button("cmdFindFirst")->isEnabled());
        QVERIFY(buttonOf(QStringLiteral("frminfo"), "cmdFindFirst")->isEnabled());
    }

    // Keluar only hides the window; when that leaves no window on the screen
    // the program ends, as after a record window's Keluar, rather than run on
    // unseen with the database open.
    void keluarOnTheLastShownWindowEndsTheProgram()
    {
        SearchResultWindow *info = resultWindow(QStringLiteral("frminfo"));
        QWidget *tamu = recordWindow(QStringLiteral("frmtamu"));
        // A shown guest window means frminfo is not the last window on screen.
        tamu->show();
        info->showResults();
        // Waits until the window is really on screen, so it counts as shown when Keluar checks.
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo"), "cmdOk"), Qt::LeftButton);
        QVERIFY(info->isHidden());
        // Another window is still visible, so the program does not end.
        QCOMPARE(programEnded, 0);

        tamu->hide();
        info->showResults();
        QVERIFY(QTest::qWaitForWindowExposed(info));
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo"), "cmdOk"), Qt::LeftButton);
        QVERIFY(info->isHidden());
        // Exactly one end-program call, made when the last shown window was hidden.
        QCOMPARE(programEnded, 1);
    }

    void closingFromTheFrameDiscardsTheWindow()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Jaya")}});
        platform->prompt.expect(QStringLiteral("jaya"));
        QTest::mouseClick(recordWindow(QStringLiteral("frmtamu"))->button("cmdFindFirst"), Qt::LeftButton);
        // QPointer turns null once the widget is deleted, which lets the test see the window go.
        QPointer<QWidget> info = WindowRegistry::instance().existing(QStringLiteral("frminfo"));
        QVERIFY(info->close());
        // Unlike Keluar, closing from the frame deletes the window; QTRY_VERIFY polls until the
        // deletion has happened.
        QTRY_VERIFY(info.isNull());

        QTest::mouseClick(recordWindow(QStringLiteral("frmtamu"))->button("cmdView"), Qt::LeftButton);
        // A fresh frminfo is loaded by the guest window's cmdView.
        SearchResultWindow *fresh = resultWindow(QStringLiteral("frminfo"));
        QVERIFY(fresh->isVisible());
        // The new window starts empty with Cari enabled, while the guest window's Cari stays
        // disabled because its search is still active.
        QCOMPARE(fresh->resultText(), QString());
        QVERIFY(buttonOf(QStringLiteral("frminfo"), "cmdFindFirst")->isEnabled());
        QVERIFY(!recordWindow(QStringLiteral("frmtamu"))->button("cmdFindFirst")->isEnabled());
    }

    void transactionAndPurchaseWindowsShareOneResultText()
    {
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("001")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Jaya")}});
        // The purchase row holds the term only inside a longer value, so a substring must match.
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Nama"), QStringLiteral("Sabun Jaya")},
                                                          {QStringLiteral("Jumlah"), 2}});
        platform->prompt.expect(QStringLiteral("jaya"));
        // The search starts from the purchase window, whose report goes to frminfo2.
        QTest::mouseClick(recordWindow(QStringLiteral("frmpembelian"))->button("cmdFindFirst"), Qt::LeftButton);
        const QString purchase = resultWindow(QStringLiteral("frminfo2"))->resultText();
        QCOMPARE(purchase, QStringLiteral("Ditemukan data 'JAYA' pada:\r\n"
                                          "---------------------------\r\n"
                                          "\r\n"
                                          "  Record ke-1\r\n"
                                          "  - Nama field: Nama\r\n"
                                          "  - Isi field : Sabun Jaya\r\n"
                                          "  - Kolom ke  : 3 di tabel.\r\n"));

        // The shared window's buttons search the transactions, below the purchases.
        QVERIFY(!buttonOf(QStringLiteral("frminfo2"), "cmdFindFirst")->isEnabled());
        // frminfo2's Cari is disabled after the purchase find, so Cari Berikutnya is used. It
        // forwards to frmtransaksi, the window frminfo2's buttons are tied to, which prompts
        // because its own search has no criterion yet.
        platform->prompt.expect(QStringLiteral("jaya"));
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo2"), "cmdFindNext"), Qt::LeftButton);
        // The transaction report is appended after the purchase report rather than replacing it;
        // Nama is box 3 there, reported as column 4.
        QCOMPARE(resultWindow(QStringLiteral("frminfo2"))->resultText(),
                 purchase + QStringLiteral("Ditemukan data 'JAYA' pada:\r\n"
                                           "---------------------------\r\n"
                                           "\r\n"
                                           "  Record ke-1\r\n"
                                           "  - Nama field: Nama\r\n"
                                           "  - Isi field : Jaya\r\n"
                                           "  - Kolom ke  : 4 di tabel.\r\n"));

        // Clear Search in the purchase window empties it for both.
        platform->messages.expect(Messages::Answer::Yes);
        // Clearing in the purchase window empties the text frminfo2 shows for both record windows.
        QTest::mouseClick(recordWindow(QStringLiteral("frmpembelian"))->button("cmdClearSearch"), Qt::LeftButton);
        QCOMPARE(resultWindow(QStringLiteral("frminfo2"))->resultText(), QString());
    }

    void reportingSelectsTheCaretLine_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("selected");
        // When the text ends with a line end, the caret line after it is empty, so nothing is
        // selected.
        QTest::newRow("mirrored, ends with a line end") << "Data A\r\n  - Kolom ke  : 3 di tabel.\r\n" << "";
        // Without a final line end, showAtEnd selects the whole last line.
        QTest::newRow("mirror failed") << "Data A\r\n  - Kolom ke  : 3 di tabel." << "  - Kolom ke  : 3 di tabel.";
    }
    void reportingSelectsTheCaretLine()
    {
        QFETCH(QString, text);
        QFETCH(QString, selected);
        SearchResultWindow *info = resultWindow(QStringLiteral("frminfo"));
        // Set directly, bypassing any search, to control how the text ends.
        info->setResultText(text);
        info->showAtEnd();
        QVERIFY(info->isVisible());
        const QTextCursor cursor = paneOf(QStringLiteral("frminfo"))->textCursor();
        QCOMPARE(cursor.selectedText(), selected);
        // The selection ends at the end of the pane's text, which has no CR. For example, "Data
        // A\r\n" counts as 7 characters there.
        QCOMPARE(cursor.selectionEnd(), int(QString(text).remove(QLatin1Char('\r')).size()));
    }

    void saveWritesTheTextAndOneLineEnd_data()
    {
        QTest::addColumn<QString>("text");
        // Both texts already end in a CRLF, so the save must add a second one.
        QTest::newRow("results") << "Ditemukan data 'A' pada:\r\n------------------------\r\n";
        QTest::newRow("not found line") << "Data ZZ tidak ditemukan!\r\n";
    }
    void saveWritesTheTextAndOneLineEnd()
    {
        QFETCH(QString, text);
        resultWindow(QStringLiteral("frminfo"))->setResultText(text);
        const QString target = platform->path(QStringLiteral("hasil.txt"));
        // The scripted dialog returns a name that already ends in .txt, so nothing is appended to
        // it.
        platform->fileDialogs.expect(target);
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo"), "cmdSimpan"), Qt::LeftButton);
        const ScriptedFileDialogs::Call &call = platform->fileDialogs.calls.last();
        QVERIFY(call.save);
        QCOMPARE(call.title, QStringLiteral("Simpan sebagai file teks"));
        // The filter uses the pattern|pattern form, with the same pattern on both sides.
        QCOMPARE(call.filter, QStringLiteral("*.txt|*.txt"));
        // The dialog is offered HasilCari as the preset name, without an extension.
        QCOMPARE(call.presetName, QStringLiteral("HasilCari"));
        // The file holds the text plus one CRLF, UTF-8 encoded; a text ending in CRLF is saved
        // ending in two.
        QCOMPARE(fileBytes(target), (text + QStringLiteral("\r\n")).toUtf8());
        // Saving leaves the window's text unchanged.
        QCOMPARE(resultWindow(QStringLiteral("frminfo"))->resultText(), text);
    }

    void saveWithAnEmptyPaneSaysSo()
    {
        platform->messages.expect();
        // frminfo2 is freshly loaded, so its pane is empty.
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo2"), "cmdSimpan"), Qt::LeftButton);
        const ScriptedMessages::Call &call = platform->messages.calls.last();
        QCOMPARE(call.text, QStringLiteral("Belum ada hasil pencarian!"));
        QCOMPARE(call.title, QStringLiteral("Kosong"));
        QCOMPARE(call.icon, Messages::Icon::Critical);
        QCOMPARE(call.buttons, Messages::Buttons::Ok);
        // The empty check happens before any file dialog opens.
        QVERIFY(platform->fileDialogs.calls.isEmpty());
    }

    void cancelledSaveWritesNothing()
    {
        {
            // A relative name, so the file lands in the data folder that init() made current. It
            // carries the dialog's preset name.
            QFile existing(QStringLiteral("HasilCari"));
            QVERIFY(existing.open(QIODevice::WriteOnly));
            existing.write("disimpan sebelumnya");
        }
        resultWindow(QStringLiteral("frminfo"))->setResultText(QStringLiteral("Data ZZ tidak ditemukan!\r\n"));
        // The dialog answers with an empty path, as when it is cancelled.
        platform->fileDialogs.expect(QString());
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo"), "cmdSimpan"), Qt::LeftButton);
        QCOMPARE(fileBytes(QStringLiteral("HasilCari")), QByteArray("disimpan sebelumnya"));
        // The old file is unchanged and no other file appeared in the folder.
        QCOMPARE(QDir::current().entryList(QDir::Files), QStringList{QStringLiteral("HasilCari")});
    }

    // A name typed without an extension is saved as a text file that "Buka"
    // finds again; an existing one is replaced only after Ya.
    void saveAddsTheExtensionAndAsksBeforeReplacing_data()
    {
        QTest::addColumn<bool>("existing");
        // -1 means no replace question is expected; otherwise the scripted answer to it.
        QTest::addColumn<int>("answer");
        QTest::addColumn<QByteArray>("kept");
        // Expected bytes: the text's own CRLF plus the one the save appends.
        QTest::newRow("new file") << false << -1 << QByteArray("Data ZZ tidak ditemukan!\r\n\r\n");
        // Answering Tidak leaves the earlier content in place.
        QTest::newRow("existing, Tidak") << true << int(Messages::Answer::No) << QByteArray("bulan lalu");
        QTest::newRow("existing, Ya") << true << int(Messages::Answer::Yes)
                                      << QByteArray("Data ZZ tidak ditemukan!\r\n\r\n");
    }

    void saveAddsTheExtensionAndAsksBeforeReplacing()
    {
        QFETCH(bool, existing);
        QFETCH(int, answer);
        QFETCH(QByteArray, kept);
        // The path the save must end up writing, with .txt added.
        const QString saved = platform->path(QStringLiteral("laporan.txt"));
        if (existing) {
            QFile f(saved);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("bulan lalu");
        }
        resultWindow(QStringLiteral("frminfo"))->setResultText(QStringLiteral("Data ZZ tidak ditemukan!\r\n"));
        // The dialog returns the name without an extension.
        platform->fileDialogs.expect(platform->path(QStringLiteral("laporan")));
        // An answer is queued only when the replace question should come.
        if (answer >= 0)
            platform->messages.expect(Messages::Answer(answer));
        QTest::mouseClick(buttonOf(QStringLiteral("frminfo"), "cmdSimpan"), Qt::LeftButton);
        QCOMPARE(fileBytes(saved), kept);
        // No file without the extension is ever created.
        QVERIFY(!QFile::exists(platform->path(QStringLiteral("laporan"))));
        // Exactly one question when the target already existed, none otherwise.
        QCOMPARE(platform->messages.calls.size(), existing ? 1 : 0);
    }
};

// Creates the application object and runs the private slots as test functions.
QTEST_MAIN(TestSearchResultWindow)
#include "test_searchresultwindow.moc"

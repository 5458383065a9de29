/*
 * Drives the room board window, and the windows it leads to, through real clicks and keystrokes
 * against a test database and a scripted platform. init installs a fresh TestPlatform before each
 * case, and cleanup checks it with VERIFY_PLATFORM_CLEAN. That is how every scripted message,
 * choice, print or dialog a case sets up with expect is verified. Guests are put in rooms before
 * openBoard is called, because the board reads the books when shown, and openBoard waits for that
 * reading to finish. Tile indexes follow the board's room order: tile 0 is PM 01, 2 is PM 03, 4 is
 * PM 05, 11 is PT 12 and 14 is PT 15.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"
#include "WindowDriver.h"

#include "board/GuestListText.h"
#include "board/RoomTile.h"
#include "board/frmkamar.h"
#include "records/DataNavigator.h"
#include "records/frmtamu.h"
#include "records/frmtransaksi.h"
#include "shell/WindowCatalog.h"

#include "data/DataFolder.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

// The room board driven as a clerk does: tiles clicked, Enter pressed,
// buttons clicked; the windows it leads to driven through their widgets.
class TestFrmkamar : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Finds a guest's NoID by scanning every Tamu row for an exact name match. It returns an empty
    // string when no guest has that name, and the first match when several do.
    static QString noIdOf(const QString &nama)
    {
        for (const QVariantMap &row : TestDatabase::rows(QStringLiteral("SELECT \"NoID\", \"Nama\" FROM \"Tamu\"")))
            if (row.value(QStringLiteral("Nama")).toString() == nama)
                return row.value(QStringLiteral("NoID")).toString();
        return QString();
    }

    // Shows the board and waits for its reading of the books.
    static frmkamar *openBoard()
    {
        // Returns nullptr when the window cannot be opened, or when its first reading has not
        // finished within 20 seconds. Callers then fail at QVERIFY(w).
        auto *w = WindowDriver::open<frmkamar>(QStringLiteral("frmkamar"));
        if (!w)
            return nullptr;
        if (!waitForReading(w))
            return nullptr;
        return w;
    }

    static bool waitForReading(frmkamar *w)
    {
        // Polls isReading until it turns false, giving up after 20000 ms.
        return QTest::qWaitFor([w] { return !w->isReading(); }, 20000);
    }

    static QString countsText(frmkamar *w) { return w->findChild<QLabel *>(QStringLiteral("lblJumlah"))->text(); }

private slots:
    void initTestCase() { WindowCatalog::registerAll(); }

    void init()
    {
        // The previous platform is released before the next one is made, so that the two never
        // exist at the same time.
        platform.reset();
        platform = std::make_unique<TestPlatform>();
        // An empty end-program action means that whatever the registry does when it would end the
        // program has no effect while tests run. cleanup sets the action back to nullptr.
        WindowRegistry::instance().setEndProgramAction([] {});
    }

    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
        WindowRegistry::instance().setEndProgramAction(nullptr);
    }

    void theMenuItemAfterDataTamu()
    {
        // Opens the real menu window and checks that the board item follows Data Tamu there and
        // carries the mnemonic text.
        QWidget *menu = WindowRegistry::instance().show(QStringLiteral("frmmenu"));
        QVERIFY(menu);
        auto *file = menu->findChild<QAction *>(QStringLiteral("mnDataTamu"));
        auto *board = menu->findChild<QAction *>(QStringLiteral("mnPapanKamar"));
        QVERIFY(file && board);
        QCOMPARE(board->text(), QStringLiteral("Papan &Kamar"));
        board->trigger();
        QWidget *w = WindowRegistry::instance().existing(QStringLiteral("frmkamar"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Papan Kamar"));
        // The case waits for the board's reading here, so that cleanup does not run while the
        // board is still reading.
        QVERIFY(waitForReading(qobject_cast<frmkamar *>(w)));
    }

    void tilesShowWhoIsIn()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        TestDatabase::insertGuestIn(QStringLiteral("Ani"), QStringLiteral("PT 12"), QStringLiteral("2004-03-01"));
        TestDatabase::insertGuestIn(QStringLiteral("Citra"), QStringLiteral("PT 12"), QStringLiteral("2004-01-15"));
        TestDatabase::insertGuestIn(QStringLiteral("Dedi"), QStringLiteral("VIP 1"));
        TestDatabase::insertGuestIn(QStringLiteral("Eko"), QStringLiteral("PM 05"));
        // This Transaksi row with a Checkout date closes the PM 05 guest's stay, so that tile must
        // read KOSONG even though the guest is still listed in a room.
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("001")},
                                                          {QStringLiteral("No ID"), noIdOf(QStringLiteral("Eko"))},
                                                          {QStringLiteral("Checkout"), QStringLiteral("2004-03-01")}});
        frmkamar *w = openBoard();
        QVERIFY(w);
        const QLocale locale;
        QCOMPARE(w->tile(0)->text(), QStringLiteral("PM 01\nISI\nBudi Santoso\n28/02/2004\n2 malam, %1")
                                         .arg(locale.toString(120000)));
        QCOMPARE(w->tile(4)->text(), QStringLiteral("PM 05\nKOSONG")); // Eko has left
        const QString pt12 = w->tile(11)->text();
        QVERIFY2(pt12.startsWith(QLatin1String("PT 12\nISI: 2 TAMU!\nAni\n01/03/2004\n1 malam, ")), qPrintable(pt12));
        // The older PT 12 stay counts 46 nights at 75000 each, that is 3450000, and it carries the
        // overdue text.
        QVERIFY2(pt12.endsWith(QLatin1String("\nCitra\n15/01/2004\n46 malam, ") + locale.toString(75000 * 46) + QLatin1Char('\n')
                               + RoomBoard::overdueText()),
                 qPrintable(pt12));
        const QString strays = w->findChild<QLabel *>(QStringLiteral("lblLuarDaftar"))->text();
        QVERIFY2(strays.contains(QLatin1String("VIP 1: Dedi (28/02/2004)")), qPrintable(strays));
        // Four guests are staying: the one in PM 01, two in PT 12, and one in VIP 1, while the PM
        // 05 guest has left. Only PM 01 and PT 12 are board rooms, so 2 of 20 rooms are occupied
        // and 18 are empty. VIP 1 is not on the board and appears in lblLuarDaftar instead. One
        // guest arrived today and one stay ended today.
        QCOMPARE(countsText(w), QStringLiteral("Tamu menginap: 4    Kamar kosong: 18    Hunian hari ini: 2 dari 20    "
                                               "Datang hari ini: 1    Pulang hari ini: 1"));
    }

    // Check-out in two keystrokes: the tile chosen, Enter; the clerk types
    // the persons and saves. The stay is the guest's and the tile is free.
    void checkOutFromTheBoard()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Ani"), QStringLiteral("PM 02"));
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        const QString budi = noIdOf(QStringLiteral("Budi Santoso"));
        frmkamar *w = openBoard();
        QVERIFY(w);
        QTest::mouseClick(w->tile(0), Qt::LeftButton);
        QCOMPARE(w->chosenTile(), 0);
        // Enter on the chosen occupied tile opens the transaction window already in Adding mode.
        // The guest's NoID, name, dates and nights are filled in, and focus waits in box 12 for
        // the number of persons.
        QTest::keyClick(w->tile(0), Qt::Key_Return);

        auto *t = qobject_cast<frmtransaksi *>(WindowRegistry::instance().existing(QStringLiteral("frmtransaksi")));
        QVERIFY(t && t->isVisible());
        QVERIFY(WindowDriver::button(t, "cmdUpdate")->isEnabled()); // Adding
        QCOMPARE(t->box(1)->text(), budi);
        QCOMPARE(t->box(3)->text(), QStringLiteral("Budi Santoso"));
        QCOMPARE(t->box(8)->text(), QStringLiteral("01/03/2004"));
        QCOMPARE(t->box(10)->text(), QStringLiteral("2"));
        QCOMPARE(t->transferBox(1)->text(), budi);
        QCOMPARE(WindowDriver::focusName(t), QStringLiteral("txtFields_12"));

        // The spy is attached before saving, so the board's reading triggered by the save cannot
        // be missed.
        QSignalSpy read(w, &frmkamar::boardRead);
        QTest::keyClicks(t->box(12), QStringLiteral("2"));
        QTest::keyClick(t->box(12), Qt::Key_Return);
        QVERIFY(WindowDriver::click(t, "cmdUpdate"));
        QVERIFY(!WindowDriver::button(t, "cmdUpdate")->isEnabled());

        const QList<QVariantMap> stays = TestDatabase::rows(QStringLiteral("SELECT * FROM \"Transaksi\""));
        QCOMPARE(stays.size(), 1);
        QCOMPARE(stays.first().value(QStringLiteral("No ID")).toString(), budi);
        QCOMPARE(stays.first().value(QStringLiteral("Nama")).toString(), QStringLiteral("Budi Santoso"));
        QCOMPARE(stays.first().value(QStringLiteral("Lama")).toInt(), 2);
        QCOMPARE(stays.first().value(QStringLiteral("JumlahOrang")).toInt(), 2);
        QCOMPARE(stays.first().value(QStringLiteral("TotalBayar")).toDouble(), 240000.0);

        // The save has the board read the books again.
        QTRY_VERIFY_WITH_TIMEOUT(!read.isEmpty(), 20000);
        QVERIFY(waitForReading(w));
        // After the board reads the books again, PM 01 shows free while the PM 02 guest's tile
        // stays occupied.
        QCOMPARE(w->tile(0)->text(), QStringLiteral("PM 01\nKOSONG"));
        QVERIFY(!w->tile(1)->tile().isFree());
    }

    void aRoomHeldTwiceAsksWhichGuest()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi"), QStringLiteral("PM 03"));
        TestDatabase::insertGuestIn(QStringLiteral("Ani"), QStringLiteral("PM 03"));
        frmkamar *w = openBoard();
        QVERIFY(w);
        QTest::mouseClick(w->tile(2), Qt::LeftButton);
        // Two guests hold PM 03, so checking out asks which one. The script picks item 1, the
        // second guest inserted, and that guest's name must reach box 3.
        platform->choice.expect(1);
        QVERIFY(WindowDriver::click(w, "cmdCheckOut"));
        QCOMPARE(platform->choice.calls.size(), 1);
        QCOMPARE(platform->choice.calls.first().items.size(), 2);
        auto *t = qobject_cast<frmtransaksi *>(WindowRegistry::instance().existing(QStringLiteral("frmtransaksi")));
        QVERIFY(t);
        QCOMPARE(t->box(3)->text(), QStringLiteral("Ani"));
    }

    void aFreeTileChecksNobodyOut()
    {
        frmkamar *w = openBoard();
        QVERIFY(w);
        QTest::mouseClick(w->tile(5), Qt::LeftButton);
        // On a free tile, both the check-out button and Enter do nothing, and no transaction
        // window is created.
        QVERIFY(!WindowDriver::button(w, "cmdCheckOut")->isEnabled());
        QTest::keyClick(w->tile(5), Qt::Key_Return);
        QVERIFY(!WindowRegistry::instance().existing(QStringLiteral("frmtransaksi")));
    }

    void dataTamuShowsTheGuest()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Ani"), QStringLiteral("PM 02"));
        TestDatabase::insertGuestIn(QStringLiteral("Budi"), QStringLiteral("PT 15"));
        frmkamar *w = openBoard();
        QVERIFY(w);
        QTest::mouseClick(w->tile(14), Qt::LeftButton);
        QVERIFY(WindowDriver::click(w, "cmdDataTamu"));
        auto *g = qobject_cast<frmtamu *>(WindowRegistry::instance().existing(QStringLiteral("frmtamu")));
        QVERIFY(g && g->isVisible());
        // Box 2 of the guest window holds the name, so the guest window opened on the PT 15
        // guest's record.
        QCOMPARE(g->box(2)->text(), QStringLiteral("Budi"));
    }

    // A guest saved after the transaction window read its guests is found.
    void checkOutOfAGuestSavedSinceTheWindowRead()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Ani"), QStringLiteral("PM 02"));
        // The transaction window reads its guests before the PM 04 guest exists. Check-out must
        // still find that guest, so the window does not rely only on what it read first.
        QVERIFY(WindowDriver::open<frmtransaksi>(QStringLiteral("frmtransaksi")));
        TestDatabase::insertGuestIn(QStringLiteral("Budi"), QStringLiteral("PM 04"));
        frmkamar *w = openBoard();
        QVERIFY(w);
        QTest::mouseClick(w->tile(3), Qt::LeftButton);
        QVERIFY(WindowDriver::click(w, "cmdCheckOut"));
        auto *t = qobject_cast<frmtransaksi *>(WindowRegistry::instance().existing(QStringLiteral("frmtransaksi")));
        QCOMPARE(t->box(3)->text(), QStringLiteral("Budi"));
    }

    // A transaction window busy with a stay is not disturbed.
    void checkOutWaitsForAPendingStay()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi"), QStringLiteral("PM 01"));
        auto *t = WindowDriver::open<frmtransaksi>(QStringLiteral("frmtransaksi"));
        QVERIFY(t);
        // cmdAdd leaves the transaction window with a stay being added. The board's check-out must
        // then show exactly one message asking to save or cancel, and leave that unsaved stay as
        // it is.
        QVERIFY(WindowDriver::click(t, "cmdAdd"));
        frmkamar *w = openBoard();
        QVERIFY(w);
        QTest::mouseClick(w->tile(0), Qt::LeftButton);
        platform->messages.expect();
        QVERIFY(WindowDriver::click(w, "cmdCheckOut"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QVERIFY(platform->messages.calls.first().text.contains(QLatin1String("Simpan atau Batal")));
        QVERIFY(WindowDriver::button(t, "cmdUpdate")->isEnabled());
    }

    void ctrlKOpensTheBoardFromAnyWindow()
    {
        auto *g = WindowDriver::open<frmtamu>(QStringLiteral("frmtamu"));
        QVERIFY(g);
        QVERIFY(WindowDriver::click(g, "cmdAdd"));
        WindowDriver::type(g->box(2), QStringLiteral("Budi"));
        // Home moves the cursor first, so an unchanged text afterwards shows that Ctrl+K reached
        // the shortcut and not the line edit.
        QTest::keyClick(g->box(2), Qt::Key_Home);
        QTest::keyClick(g->box(2), Qt::Key_K, Qt::ControlModifier);
        auto *w = qobject_cast<frmkamar *>(WindowRegistry::instance().existing(QStringLiteral("frmkamar")));
        QVERIFY(w && w->isVisible());
        QCOMPARE(g->box(2)->text(), QStringLiteral("Budi")); // the box did not take the key
        QVERIFY(waitForReading(w));
        // Cancelling the new guest leaves the guest window without an unsaved record when the case
        // ends.
        QVERIFY(WindowDriver::click(g, "cmdCancel"));
    }

    // Books that cannot be read are told on the board, not in a message box
    // every half minute, and the board stays usable.
    void booksThatCannotBeReadAreToldOnTheBoard()
    {
        // The case writes a damaged local database file, which has no meaning when the books are
        // on a server.
        if (TestPlatform::onServer())
            QSKIP("a damaged file");
        QDir().mkpath(platform->path(QStringLiteral("Database")));
        QFile bad(DataFolder::databasePath());
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // 4096 bytes of 'x' at the database path give a file that cannot be read as the books.
        bad.write(QByteArray(4096, 'x'));
        bad.close();
        frmkamar *w = openBoard();
        QVERIFY(w);
        const QString status = w->findChild<QLabel *>(QStringLiteral("lblStatus"))->text();
        QVERIFY2(status.startsWith(QLatin1String("Pembukuan tidak dapat dibaca: ")), qPrintable(status));
        // When the books cannot be read, the board shows every room free and disables printing,
        // while Keluar stays enabled so the window can still be closed.
        QVERIFY(w->tile(0)->tile().isFree());
        QVERIFY(!WindowDriver::button(w, "cmdCetak")->isEnabled());
        QVERIFY(WindowDriver::button(w, "cmdKeluar")->isEnabled());
    }

    void readsEveryHalfMinuteWhileVisible()
    {
        frmkamar *w = openBoard();
        QVERIFY(w);
        auto *timer = w->findChild<QTimer *>(QStringLiteral("Timer1"));
        QVERIFY(timer);
        // The board reads the books every 30000 ms, that is every half minute, and only while it
        // is visible: hiding the window stops the timer.
        QCOMPARE(timer->interval(), 30000);
        QVERIFY(timer->isActive());
        w->hide();
        QVERIFY(!timer->isActive());
    }

    void printsTonightsGuestList()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        frmkamar *w = openBoard();
        QVERIFY(w);
        QVERIFY(WindowDriver::click(w, "cmdCetak"));
        QCOMPARE(platform->printer.jobs.size(), 1);
        // The printed text must be exactly GuestListText::text of the board, set in Courier New,
        // with the room and guest separated by two spaces.
        QCOMPARE(platform->printer.jobs.first().text, GuestListText::text(w->board()));
        QCOMPARE(platform->printer.jobs.first().fontFamily, QStringLiteral("Courier New"));
        QVERIFY(platform->printer.jobs.first().text.contains(QLatin1String("PM 01  Budi Santoso")));
    }

    void aRefusedJobIsTold()
    {
        frmkamar *w = openBoard();
        QVERIFY(w);
        // The next job fails, and the refusal must surface as one message titled Printer Error.
        platform->printer.nextFailure = Printer::printerFailure(QStringLiteral("ditolak"));
        platform->messages.expect();
        QVERIFY(WindowDriver::click(w, "cmdCetak"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls.first().title, QStringLiteral("Printer Error"));
    }

    void previewPrintsFromItsOwnCetak()
    {
        frmkamar *w = openBoard();
        QVERIFY(w);
        // The scripted preview answers by printing, so one preview and one print job result from a
        // single Pratinjau click.
        platform->printPreview.expect(ScriptedPrintPreview::Then::Print);
        QVERIFY(WindowDriver::click(w, "cmdPratinjau"));
        QCOMPARE(platform->printPreview.shown, 1);
        QCOMPARE(platform->printer.jobs.size(), 1);
    }

    void savesTheListAsPdf()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        frmkamar *w = openBoard();
        QVERIFY(w);
        const QString name = platform->path(QStringLiteral("tamu"));
        // The dialog returns a name without an extension. The saved file appears with .pdf added
        // and must not be empty.
        platform->fileDialogs.expect(name);
        QVERIFY(WindowDriver::click(w, "cmdSimpanPdf"));
        QVERIFY(QFileInfo(name + QStringLiteral(".pdf")).size() > 0);
    }
};

QTEST_MAIN(TestFrmkamar)
#include "test_frmkamar.moc"

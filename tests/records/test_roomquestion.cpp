/*
 * Drives the guest window frmtamu through WindowDriver against a TestDatabase seeded with guests,
 * and checks the question Simpan asks when the chosen room is already held by a guest in the
 * house. Each test gets a fresh TestPlatform in init, whose scripted Messages answer decides
 * whether the save goes on, and cleanup checks that platform before dropping it. Results are read
 * from three places: the recorded message calls, the window's state through adding(), and the
 * number of Tamu rows.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"
#include "WindowDriver.h"

#include "records/frmtamu.h"

#include <QTest>
#include <memory>

// Simpan in the guest register asks before a room held by another guest in
// the house is given again; a free room asks nothing.
class TestRoomQuestion : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Counts the Tamu rows: each test seeds one or two guests, so a refused save leaves the seeded
    // count and a taken save adds one.
    static int guests() { return int(TestDatabase::rows(QStringLiteral("SELECT \"NoID\" FROM \"Tamu\"")).size()); }

    // Tambah, the boxes filled and a room chosen, as a clerk does.
    static frmtamu *newGuestIn(int room)
    {
        auto *w = WindowDriver::open<frmtamu>(QStringLiteral("frmtamu"));
        // Null when the window can't be opened or Tambah can't be pressed, so the caller's
        // QVERIFY(w) fails the test instead of using a bad pointer.
        if (!w || !WindowDriver::click(w, "cmdAdd"))
            return nullptr;
        WindowDriver::type(w->box(2), QStringLiteral("Citra"));
        WindowDriver::type(w->box(1), QStringLiteral("3578"));
        WindowDriver::type(w->box(3), QStringLiteral("Jl. Melati 2"));
        WindowDriver::type(w->box(6), QStringLiteral("Kalisor"));
        WindowDriver::type(w->box(5), QStringLiteral("0341-55"));
        // room is an index into the Combo1 picker, not a room number; the tests bear out index 0
        // as PM 01 and index 1 as PM 02.
        WindowDriver::choose(w->findChild<QComboBox *>(QStringLiteral("Combo1")), room);
        return w;
    }

    // An enabled cmdUpdate means the window is still adding or editing; after a taken save it is
    // disabled, so !adding(w) means the row was written.
    static bool adding(frmtamu *w) { return WindowDriver::button(w, "cmdUpdate")->isEnabled(); }

private slots:
    void initTestCase()
    {
        // Registered once for the whole run so WindowDriver::open can build frmtamu by name.
        WindowRegistry::instance().registerWindow(QStringLiteral("frmtamu"), [] { return new frmtamu; });
    }

    void init()
    {
        platform.reset();
        // The old platform is destroyed by the reset before the new one is made, so two never
        // exist at once.
        platform = std::make_unique<TestPlatform>();
    }

    void cleanup()
    {
        // Runs the check on this test's own platform, before the reset destroys it.
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void tidakWritesNothing()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        frmtamu *w = newGuestIn(0);
        QVERIFY(w);
        // One answer scripted for the one question; No refuses the save.
        platform->messages.expect(Messages::Answer::No);
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        // Exactly one question so far; the check after the second Simpan proves the other room
        // asked nothing more.
        QCOMPARE(platform->messages.calls.size(), 1);
        const ScriptedMessages::Call &call = platform->messages.calls.first();
        QCOMPARE(call.text, QStringLiteral("Kamar PM 01 masih terisi oleh Budi Santoso sejak 28/02/2004. Tetap simpan?"));
        QCOMPARE(call.icon, Messages::Icon::Question);
        QCOMPARE(call.buttons, Messages::Buttons::YesNoDefaultNo);
        // After No the window is still adding, nothing was written beyond the seeded guest, and
        // focus goes back to the room picker.
        QVERIFY(adding(w));
        QCOMPARE(guests(), 1);
        QCOMPARE(WindowDriver::focusName(w), QStringLiteral("Combo1"));
        // Another room, and Simpan saves without asking.
        WindowDriver::choose(w->findChild<QComboBox *>(QStringLiteral("Combo1")), 1);
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QVERIFY(!adding(w));
        QCOMPARE(guests(), 2);
    }

    void yaSaves()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        frmtamu *w = newGuestIn(0);
        QVERIFY(w);
        // Ya lets the save through despite the held room, so a second guest row appears.
        platform->messages.expect(Messages::Answer::Yes);
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        QVERIFY(!adding(w));
        QCOMPARE(guests(), 2);
    }

    void aFreeRoomAsksNothing_data()
    {
        // stayOfBudi adds a Transaksi row for the seeded guest, making him a guest who left; room
        // is the picker index to choose.
        QTest::addColumn<bool>("stayOfBudi");
        QTest::addColumn<int>("room");
        QTest::newRow("another room") << false << 1;
        QTest::newRow("the room of a guest who left") << true << 0;
    }

    void aFreeRoomAsksNothing()
    {
        QFETCH(bool, stayOfBudi);
        QFETCH(int, room);
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        // At this point Budi is the only Tamu row, so first() is his NoID, stored under the
        // Transaksi column "No ID".
        if (stayOfBudi)
            TestDatabase::insert(QStringLiteral("Transaksi"),
                                 {{QStringLiteral("NoTransaksi"), QStringLiteral("001")},
                                  {QStringLiteral("No ID"),
                                   TestDatabase::rows(QStringLiteral("SELECT \"NoID\" FROM \"Tamu\""))
                                       .first()
                                       .value(QStringLiteral("NoID"))
                                       .toString()}});
        frmtamu *w = newGuestIn(room);
        QVERIFY(w);
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        // No answer was scripted and none was asked for: a free room saves at once.
        QVERIFY(platform->messages.calls.isEmpty());
        QVERIFY(!adding(w));
        QCOMPARE(guests(), 2);
    }

    // Editing a guest who keeps his room gives no room, even one held twice.
    void theGuestsOwnRoomAsksNothing()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        // Both seeded guests hold PM 01; editing only changes box 5, so the room stays as it was.
        TestDatabase::insertGuestIn(QStringLiteral("Ani"), QStringLiteral("PM 01"));
        auto *w = WindowDriver::open<frmtamu>(QStringLiteral("frmtamu"));
        QVERIFY(w);
        QVERIFY(WindowDriver::click(w, "cmdEdit"));
        WindowDriver::type(w->box(5), QStringLiteral("9"));
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        QVERIFY(platform->messages.calls.isEmpty());
        QVERIFY(!adding(w));
    }

    // A guest moved into a room another guest holds is a room given twice.
    void movingAGuestIntoAHeldRoomAsks()
    {
        TestDatabase::insertGuestIn(QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"));
        TestDatabase::insertGuestIn(QStringLiteral("Ani"), QStringLiteral("PM 02"));
        auto *w = WindowDriver::open<frmtamu>(QStringLiteral("frmtamu"));
        QVERIFY(w);
        QVERIFY(WindowDriver::click(w, "cmdEdit"));
        // Index 1 is PM 02, the room Ani holds.
        WindowDriver::choose(w->findChild<QComboBox *>(QStringLiteral("Combo1")), 1);
        platform->messages.expect(Messages::Answer::No);
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls.first().text,
                 QStringLiteral("Kamar PM 02 masih terisi oleh Ani sejak 28/02/2004. Tetap simpan?"));
        // adding() also reads true in Edit mode, because cmdUpdate stays enabled.
        QVERIFY(adding(w)); // still Editing
        // Refusing left Budi's stored room at PM 01.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT \"NoKamar\" FROM \"Tamu\" WHERE \"Nama\" = 'Budi Santoso'"))
                     .first()
                     .value(QStringLiteral("NoKamar"))
                     .toString(),
                 QStringLiteral("PM 01"));
        // Leaves Edit mode through Batal after the refused save.
        QVERIFY(WindowDriver::click(w, "cmdCancel"));
    }
};

QTEST_MAIN(TestRoomQuestion)
#include "test_roomquestion.moc"

/*
 * Tests HouseGuests::read, which lists the guests still in the house: Tamu rows whose NoID is not
 * named by any Transaksi row. Helpers insert guests and stays through TestDatabase and open
 * connections through Books::connect. The dated overload of read also counts the day's arrivals
 * and departures, and inRoom filters a read list by room. Guests come back in insertion order,
 * which the whole-list comparisons depend on. A new TestBooks is made before each test function
 * and reset after it.
 */
#include "TestDatabase.h"
#include "TestBooks.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataFolder.h"
#include "data/HouseGuests.h"

#include <QTest>
#include <memory>

class TestHouseGuests : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    // Each overload opens its own connection only for this read; the dated one also fills the
    // day's counts for the given date.
    static QList<HouseGuests::Guest> readBooks()
    {
        Connection c = Books::connect();
        return HouseGuests::read(c);
    }
    static HouseGuests::Reading readBooks(const QDate &today)
    {
        Connection c = Books::connect();
        return HouseGuests::read(c, today);
    }

    // Guests as "Nama|room|check-in yyyy-MM-dd"; gives each name's NoID.
    static QHash<QString, QString> addGuests(const QStringList &guests)
    {
        for (const QString &g : guests) {
            // p.at(1) needs the '|' to be present, while a missing date falls back to 2004-02-28
            // through value(2, ...); for example, "Ani|" gives the name Ani and an empty room.
            const QStringList p = g.split(QLatin1Char('|'));
            // Every field other than name, room and check-in is the same for each guest.
            TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), p.at(0)},
                                                          {QStringLiteral("No KTP/KTA"), QStringLiteral("KTP ") + p.at(0)},
                                                          {QStringLiteral("NoKamar"), p.at(1)},
                                                          {QStringLiteral("Checkin"), p.value(2, QStringLiteral("2004-02-28"))},
                                                          {QStringLiteral("Harga"), 60000},
                                                          {QStringLiteral("Status"), QStringLiteral("Isi")}});
        }
        QHash<QString, QString> ids;
        // Ids are read back after all the inserts and keyed by name, so two guests with the same
        // name would leave only one entry.
        for (const QVariantMap &row : TestDatabase::rows(QStringLiteral("SELECT \"NoID\", \"Nama\" FROM \"Tamu\"")))
            ids.insert(row.value(QStringLiteral("Nama")).toString(), row.value(QStringLiteral("NoID")).toString());
        return ids;
    }

    // noId is a QVariant so that a stay can be stored with no guest at all.
    static void addStay(const QString &number, const QVariant &noId, const QString &checkout = QStringLiteral("2004-03-01"))
    {
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), number},
                                                          {QStringLiteral("No ID"), noId},
                                                          {QStringLiteral("Checkout"), checkout}});
    }

    // Reduces each guest to "nama|room", the same shape as the data rows, so a whole list, order
    // included, is compared in one QCOMPARE.
    static QStringList shown(const QList<HouseGuests::Guest> &guests)
    {
        QStringList s;
        for (const HouseGuests::Guest &g : guests)
            s << g.nama + QLatin1Char('|') + g.room;
        return s;
    }

private slots:
    void init() { platform = std::make_unique<TestBooks>(); }
    void cleanup()
    {
        platform.reset();
    }

    void whoIsInTheHouse_data()
    {
        QTest::addColumn<QStringList>("guests");
        QTest::addColumn<QStringList>("staysOf"); // guest names; "-" for a stay without a guest
        QTest::addColumn<bool>("staysDeleted");
        QTest::addColumn<QStringList>("inHouse");
        // A guest is out only when a stay names him. Deleting every stay brings him back, a stay
        // with a null No ID drops nobody, and a shared or unlisted room changes nothing.
        QTest::newRow("no stay yet") << QStringList{"Budi|PM 01", "Ani|PT 11"} << QStringList() << false
                                     << QStringList{"Budi|PM 01", "Ani|PT 11"};
        QTest::newRow("a stay saved") << QStringList{"Budi|PM 01", "Ani|PT 11"} << QStringList{"Budi"} << false
                                      << QStringList{"Ani|PT 11"};
        QTest::newRow("every stay saved") << QStringList{"Budi|PM 01", "Ani|PT 11"} << QStringList{"Ani", "Budi"}
                                          << false << QStringList();
        QTest::newRow("two guests in one room") << QStringList{"Budi|PM 01", "Ani|PM 01"} << QStringList() << false
                                                << QStringList{"Budi|PM 01", "Ani|PM 01"};
        QTest::newRow("a room outside the list") << QStringList{"Budi|VIP 1", "Ani|"} << QStringList() << false
                                                 << QStringList{"Budi|VIP 1", "Ani|"};
        QTest::newRow("the stay deleted") << QStringList{"Budi|PM 01"} << QStringList{"Budi"} << true
                                          << QStringList{"Budi|PM 01"};
        QTest::newRow("a stay of nobody") << QStringList{"Budi|PM 01"} << QStringList{"-"} << false
                                          << QStringList{"Budi|PM 01"};
    }

    void whoIsInTheHouse()
    {
        QFETCH(QStringList, guests);
        QFETCH(QStringList, staysOf);
        QFETCH(bool, staysDeleted);
        QFETCH(QStringList, inHouse);
        const QHash<QString, QString> ids = addGuests(guests);
        int number = 0;
        // Stays are numbered 001, 002 and so on: arg(++number, 3, 10, '0') pads 1 to "001". A "-"
        // entry stores a null No ID.
        for (const QString &name : staysOf)
            addStay(QStringLiteral("%1").arg(++number, 3, 10, QLatin1Char('0')),
                    name == QLatin1String("-") ? QVariant() : QVariant(ids.value(name)));
        // The deletion comes after the stays are added, so read sees guests whose stays once
        // existed.
        if (staysDeleted)
            TestDatabase::exec(QStringLiteral("DELETE FROM \"Transaksi\""));

        Connection c = Books::connect();
        // A connection held by the test and one opened inside readBooks must give the same list.
        QCOMPARE(shown(HouseGuests::read(c)), inHouse);
        QCOMPARE(shown(readBooks()), inHouse);
    }

    // A stay names a guest by the whole text of the NoID: guest 1 is not
    // out because guest 11 left.
    void aStayNamesItsGuestExactly()
    {
        // G1 to G11 share one room, and only G11 gets a stay, so ten guests remain and G1,
        // inserted first, leads the list with its own NoID.
        QStringList guests;
        for (int i = 1; i <= 11; ++i)
            guests << QStringLiteral("G%1|PM 01").arg(i);
        const QHash<QString, QString> ids = addGuests(guests);
        addStay(QStringLiteral("001"), ids.value(QStringLiteral("G11")));
        Connection c = Books::connect();
        const QList<HouseGuests::Guest> in = HouseGuests::read(c);
        QCOMPARE(in.size(), 10);
        QCOMPARE(in.first().nama, QStringLiteral("G1"));
        QCOMPARE(in.first().noId, ids.value(QStringLiteral("G1")));
    }

    void aGuestsFields()
    {
        // No Status is given here, and the guest is still listed.
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("No KTP/KTA"), QStringLiteral("3578-01")},
                                                      {QStringLiteral("Nama"), QStringLiteral("Budi Santoso")},
                                                      {QStringLiteral("Alamat"), QStringLiteral("Jl. Mawar 1")},
                                                      {QStringLiteral("Kota"), QStringLiteral("Kalisor")},
                                                      {QStringLiteral("No Telpon"), QStringLiteral("0341-1")},
                                                      {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                                      {QStringLiteral("NoKamar"), QStringLiteral("PT 12")},
                                                      {QStringLiteral("Harga"), 75000}});
        const QList<HouseGuests::Guest> in = readBooks();
        QCOMPARE(in.size(), 1);
        const HouseGuests::Guest &g = in.first();
        QCOMPARE(g.ktp, QStringLiteral("3578-01"));
        QCOMPARE(g.alamat, QStringLiteral("Jl. Mawar 1"));
        QCOMPARE(g.kota, QStringLiteral("Kalisor"));
        QCOMPARE(g.telpon, QStringLiteral("0341-1"));
        // Check-in stored as yyyy-MM-dd text comes back as a QDate, and Harga comes back as a
        // qint64.
        QCOMPARE(g.checkin, QDate(2004, 2, 28));
        QCOMPARE(g.room, QStringLiteral("PT 12"));
        QCOMPARE(g.price, qint64(75000));
    }

    void theDaysComingsAndGoings()
    {
        // Trace for 2004-03-01: Budi and Ani checked in that day and Citra on 2004-02-27. Ani and
        // Citra have stays that checked out on 2004-03-01, so only Budi is in. Stay 003 names NoID
        // 77 and checked out on 2004-02-29, so it is not one of today's departures.
        const QHash<QString, QString> ids = addGuests({QStringLiteral("Budi|PM 01|2004-03-01"),
                                                       QStringLiteral("Ani|PM 02|2004-03-01"),
                                                       QStringLiteral("Citra|PM 03|2004-02-27")});
        addStay(QStringLiteral("001"), ids.value(QStringLiteral("Ani")));
        addStay(QStringLiteral("002"), ids.value(QStringLiteral("Citra")));
        addStay(QStringLiteral("003"), QStringLiteral("77"), QStringLiteral("2004-02-29"));
        const HouseGuests::Reading r = readBooks(QDate(2004, 3, 1));
        QCOMPARE(shown(r.guests), QStringList{QStringLiteral("Budi|PM 01")});
        QCOMPARE(r.day.arrivals, qint64(2));   // Budi and Ani, whether still in or not
        QCOMPARE(r.day.departures, qint64(2)); // the stays saved today
    }

    void inRoomLeavesTheGuestHimselfOut()
    {
        const QHash<QString, QString> ids =
            addGuests({QStringLiteral("Budi|PM 01"), QStringLiteral("Ani|PM 01"), QStringLiteral("Citra|PM 02")});
        const QList<HouseGuests::Guest> in = readBooks();
        // An empty third argument leaves nobody out, a NoID leaves that guest out, and a room with
        // no guest gives an empty list.
        QCOMPARE(shown(HouseGuests::inRoom(in, QStringLiteral("PM 01"), QString())),
                 (QStringList{QStringLiteral("Budi|PM 01"), QStringLiteral("Ani|PM 01")}));
        QCOMPARE(shown(HouseGuests::inRoom(in, QStringLiteral("PM 01"), ids.value(QStringLiteral("Budi")))),
                 QStringList{QStringLiteral("Ani|PM 01")});
        QVERIFY(HouseGuests::inRoom(in, QStringLiteral("PM 03"), QString()).isEmpty());
    }

    // A file of the version before the index gets it when the program opens it.
    void anOlderFileGetsTheIndex()
    {
        // Only a file has this index to drop, so the test is skipped on the server.
        if (TestBooks::onServer())
            QSKIP("the file's own index");
        // Dropping the index and setting user_version to 2 forges the older file; just connecting
        // must put the index back.
        TestDatabase::exec(QStringLiteral("DROP INDEX \"Transaksi_Tamu\""));
        TestDatabase::exec(QStringLiteral("PRAGMA user_version = 2"));
        Connection c = Books::connect();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT name FROM sqlite_master WHERE name = 'Transaksi_Tamu'")).size(),
                 1);
    }
};

QTEST_GUILESS_MAIN(TestHouseGuests)
#include "test_houseguests.moc"

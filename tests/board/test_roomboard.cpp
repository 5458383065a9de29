/*
 * Checks RoomBoard, built from a HouseGuests::Reading and a fixed today, without any database or
 * window. Most cases use the aDay reading. Tiles follow the room list. A room with two guests
 * keeps both and reports itself doubled. A guest in a room outside the list lands among strays yet
 * still counts in the house. Nights, amounts and the overdue mark follow the check-in day. The
 * last case renders the board with GuestListText and compares it with a golden file.
 */
#include "board/GuestListText.h"
#include "board/RoomBoard.h"

#include <QFile>
#include <QTest>

// The board's figures from a reading of who is in the house, without the
// books or a screen.
class TestRoomBoard : public QObject
{
    Q_OBJECT

    static HouseGuests::Guest guest(const QString &noId, const QString &nama, const QString &room, const QDate &checkin,
                                    qint64 price = 60000)
    {
        // Every field except the room, check-in day and price is built from noId, so each guest
        // differs in every column the guest list may print; price defaults to 60000.
        HouseGuests::Guest g;
        g.noId = noId;
        g.nama = nama;
        g.ktp = QStringLiteral("3578-") + noId;
        g.alamat = QStringLiteral("Jl. Melati ") + noId;
        g.kota = QStringLiteral("Kalisor");
        g.telpon = QStringLiteral("0341-55") + noId;
        g.room = room;
        g.checkin = checkin;
        g.price = price;
        return g;
    }

    static const QDate &today()
    {
        // A fixed day keeps the nights the same from run to run; the static local means each call
        // returns the same object, so the returned reference stays valid.
        static const QDate d(2004, 3, 1);
        return d;
    }

    // A day's guests: two in PM 01, one in PT 12 since today, one in a
    // room outside the list, one long forgotten.
    static HouseGuests::Reading aDay()
    {
        HouseGuests::Reading r;
        r.guests = {guest(QStringLiteral("1"), QStringLiteral("Budi Santoso"), QStringLiteral("PM 01"), QDate(2004, 2, 27)),
                    guest(QStringLiteral("4"), QStringLiteral("Ani"), QStringLiteral("PM 01"), QDate(2004, 2, 29)),
                    guest(QStringLiteral("5"), QStringLiteral("Citra Kirana Wulandari"), QStringLiteral("PT 12"),
                          today(), 75000),
                    guest(QStringLiteral("7"), QStringLiteral("Dedi"), QStringLiteral("VIP 1"), QDate(2004, 2, 28)),
                    guest(QStringLiteral("9"), QStringLiteral("Eko"), QStringLiteral("PM 10"), QDate(2004, 1, 1))};
        // The counts case reads arrivals 3 and departures 2 back, though only one guest checks in
        // today, so these day figures pass through the board as given rather than being counted
        // from the guests.
        r.day = {3, 2};
        return r;
    }

private slots:
    void tilesInTheRoomListsOrder()
    {
        const RoomBoard b(aDay(), today());
        // There are twenty tiles whether or not a room is taken; index 10 is PT 11, which holds no
        // guest in this reading yet still carries a price of 75000.
        QCOMPARE(b.tiles().size(), 20);
        QCOMPARE(b.tiles().first().room, QStringLiteral("PM 01"));
        QCOMPARE(b.tiles().at(10).room, QStringLiteral("PT 11"));
        QCOMPARE(b.tiles().at(10).price, 75000);
        QCOMPARE(b.tiles().last().room, QStringLiteral("PT 20"));
    }

    void twoGuestsInOneRoomAreBothShownAndMarked()
    {
        const RoomBoard b(aDay(), today());
        const RoomBoard::Tile &pm01 = b.tiles().first();
        QVERIFY(pm01.isDoubled());
        QCOMPARE(pm01.occupants.size(), 2);
        QCOMPARE(pm01.occupants.at(0).guest.nama, QStringLiteral("Budi Santoso"));
        QCOMPARE(pm01.occupants.at(1).guest.nama, QStringLiteral("Ani"));
        // Index 11 is PT 12 with its one guest; index 1 is the empty room after PM 01.
        QVERIFY(!b.tiles().at(11).isDoubled());
        QVERIFY(b.tiles().at(1).isFree());
    }

    void aRoomOutsideTheListIsKept()
    {
        const RoomBoard b(aDay(), today());
        QCOMPARE(b.strays().size(), 1);
        QCOMPARE(b.strays().first().guest.room, QStringLiteral("VIP 1"));
        // The stray VIP 1 guest is among the five in the house even though no tile shows it.
        QCOMPARE(b.guestsInHouse(), 5);
    }

    void nightsAsTheStayComputationCounts_data()
    {
        QTest::addColumn<QDate>("checkin");
        QTest::addColumn<qint64>("nights");
        QTest::addColumn<bool>("overdue");
        QTest::newRow("arrived today") << today() << qint64(1) << false;
        QTest::newRow("yesterday") << today().addDays(-1) << qint64(1) << false;
        QTest::newRow("three days ago") << today().addDays(-3) << qint64(3) << false;
        QTest::newRow("thirty nights") << today().addDays(-30) << qint64(30) << false;
        // Nights never drop below one: today and yesterday both count one night, and from then on
        // a stay counts its days. The overdue mark first appears at 31 nights.
        QTest::newRow("thirty-one nights") << today().addDays(-31) << qint64(31) << true;
    }

    void nightsAsTheStayComputationCounts()
    {
        QFETCH(QDate, checkin);
        QFETCH(qint64, nights);
        QFETCH(bool, overdue);
        HouseGuests::Reading r;
        r.guests = {guest(QStringLiteral("1"), QStringLiteral("Budi"), QStringLiteral("PT 11"), checkin, 75000)};
        const RoomBoard b(r, today());
        const RoomBoard::Occupant &o = b.tiles().at(10).occupants.first();
        QCOMPARE(o.nights, std::optional<qint64>(nights));
        // The amount is price times nights; three days ago gives 75000 × 3 = 225000.
        QCOMPARE(o.amount, 75000 * nights);
        QCOMPARE(o.overdue, overdue);
    }

    void aGuestWithoutACheckinDay()
    {
        HouseGuests::Reading r;
        r.guests = {guest(QStringLiteral("1"), QStringLiteral("Budi"), QStringLiteral("PM 02"), QDate())};
        const RoomBoard b(r, today());
        const RoomBoard::Occupant &o = b.tiles().at(1).occupants.first();
        // A null check-in day leaves nights empty and the amount at zero, yet the guest still
        // takes the tile.
        QVERIFY(!o.nights);
        QCOMPARE(o.amount, qint64(0));
        QVERIFY(!b.tiles().at(1).isFree());
    }

    void counts()
    {
        const RoomBoard b(aDay(), today());
        QCOMPARE(b.guestsInHouse(), 5);
        QCOMPARE(b.roomsOccupied(), 3); // PM 01 twice, PM 10, PT 12
        // Free rooms are the 20 tiles minus the 3 occupied; the stray room is in neither count.
        QCOMPARE(b.roomsFree(), 17);
        QCOMPARE(b.arrivals(), qint64(3));
        QCOMPARE(b.departures(), qint64(2));
    }

    void anEmptyHouse()
    {
        const RoomBoard b(HouseGuests::Reading(), today());
        QCOMPARE(b.guestsInHouse(), 0);
        QCOMPARE(b.roomsFree(), 20);
        QVERIFY(b.occupants().isEmpty());
    }

    void theGuestList()
    {
        QFile golden(QStringLiteral(GOLDEN_DIR "/daftar-tamu.txt"));
        QVERIFY(golden.open(QIODevice::ReadOnly));
        const QString expected = QString::fromUtf8(golden.readAll());
        const QString got = GuestListText::text(RoomBoard(aDay(), today()));
        // On a mismatch the rendered text is written to daftar-tamu.txt in the working directory,
        // where it can be set beside the golden file, before QCOMPARE fails.
        if (got != expected) {
            QFile out(QStringLiteral("daftar-tamu.txt"));
            if (out.open(QIODevice::WriteOnly))
                out.write(got.toUtf8());
        }
        QCOMPARE(got, expected);
    }
};

QTEST_GUILESS_MAIN(TestRoomBoard)
#include "test_roomboard.moc"

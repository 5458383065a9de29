/*
 * Reads who is in the house: the Tamu rows that no Transaksi row names by its No ID, in NoID
 * order. The two-argument read adds the day's counts of check-ins and saved stays. It takes both
 * the list and the counts inside one store snapshot when the store opens one, then commits or
 * rolls it back itself. inRoom filters a list already read without touching the store.
 */
#include "data/HouseGuests.h"

#include "data/Connection.h"
#include "data/Store.h"
#include "data/TextForms.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const QString kContext = QStringLiteral("Membaca tamu yang menginap");

// A stay names its guest by the text of the guest's NoID; the index on
// Transaksi's No ID lets each guest be looked up, so the whole reading
// grows with the number of guests, not with guests times stays.
const QString kGuests = QStringLiteral(
    "SELECT \"NoID\", \"No KTP/KTA\", \"Nama\", \"Alamat\", \"Kota\", \"No Telpon\", \"Checkin\", \"NoKamar\", \"Harga\""
    " FROM \"Tamu\" WHERE NOT EXISTS (SELECT 1 FROM \"Transaksi\""
    " WHERE \"Transaksi\".\"No ID\" = CAST(\"Tamu\".\"NoID\" AS TEXT))"
    " ORDER BY \"NoID\"");

// Both subqueries come back as one row; the same day's ISO text is bound to each of the two
// placeholders.
const QString kDay = QStringLiteral("SELECT (SELECT count(*) FROM \"Tamu\" WHERE \"Checkin\" = ?),"
                                    " (SELECT count(*) FROM \"Transaksi\" WHERE \"Checkout\" = ?)");

QString text(const QSqlQuery &q, int column)
{
    return q.value(column).toString();
}

} // namespace

QList<HouseGuests::Guest> HouseGuests::read(Connection &connection)
{
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (!q.prepare(kGuests) || !q.exec())
        throw connection.error(q.lastError(), kContext);
    QList<Guest> guests;
    while (q.next()) {
        Guest g;
        g.noId = text(q, 0);
        g.ktp = text(q, 1);
        g.nama = text(q, 2);
        g.alamat = text(q, 3);
        g.kota = text(q, 4);
        g.telpon = text(q, 5);
        // The file keeps a day as yyyy-MM-dd, the server as a date.
        g.checkin = q.value(6).toDate();
        g.room = text(q, 7);
        g.price = q.value(8).toLongLong();
        guests.append(g);
    }
    // An error while fetching rows shows only after the loop ends.
    if (q.lastError().isValid())
        throw connection.error(q.lastError(), kContext);
    return guests;
}

HouseGuests::Reading HouseGuests::read(Connection &connection, const QDate &today)
{
    QSqlDatabase db = connection.database();
    const bool snapshot = connection.store().beginSnapshot(db);
    try {
        Reading r;
        r.guests = read(connection);
        QSqlQuery q(db);
        q.setForwardOnly(true);
        if (!q.prepare(kDay))
            throw connection.error(q.lastError(), kContext);
        q.addBindValue(TextForms::isoDate(today));
        q.addBindValue(TextForms::isoDate(today));
        // The statement always yields one row, so a missing row is taken as a failure.
        if (!q.exec() || !q.next())
            throw connection.error(q.lastError(), kContext);
        r.day.arrivals = q.value(0).toLongLong();
        r.day.departures = q.value(1).toLongLong();
        // The result is released before the snapshot ends.
        q.finish();
        if (snapshot)
            db.commit();
        return r;
    } catch (...) {
        if (snapshot)
            db.rollback();
        throw;
    }
}

QList<HouseGuests::Guest> HouseGuests::inRoom(const QList<Guest> &guests, const QString &room,
                                               const QString &exceptNoId)
{
    QList<Guest> found;
    for (const Guest &g : guests)
        if (g.room == room && (exceptNoId.isEmpty() || g.noId != exceptNoId))
            found.append(g);
    return found;
}

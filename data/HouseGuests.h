#pragma once

#include <QDate>
#include <QList>
#include <QString>

class Connection;

// Who is in the house: every guest row of Tamu from its save until a stay
// in Transaksi carries the guest's NoID as its No ID. The room board and
// the guest register's question before a room is given twice rest on this
// one rule.
class HouseGuests
{
public:
    struct Guest
    {
        QString noId;
        QString ktp;
        QString nama;
        QString alamat;
        QString kota;
        QString telpon;
        QDate checkin; // null when the row has no readable day
        QString room;
        qint64 price = 0;
    };

    // The day's comings and goings: guests checked in on the day, and stays
    // saved on the day (their check-out is the day they were saved).
    struct Day
    {
        qint64 arrivals = 0;
        qint64 departures = 0;
    };

    struct Reading
    {
        QList<Guest> guests;
        Day day;
    };

    // The guests in the house, in one query, in the order of their NoID.
    // Throws DataError when the store cannot be read.
    static QList<Guest> read(Connection &connection);
    // The guests and the day's figures, read in one snapshot.
    static Reading read(Connection &connection, const QDate &today);

    // The guests of a list who hold a room, other than the guest exceptNoId.
    static QList<Guest> inRoom(const QList<Guest> &guests, const QString &room, const QString &exceptNoId);
};

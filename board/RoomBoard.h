#pragma once

#include "data/HouseGuests.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

// The figures of the room board, from one reading of who is in the house:
// a tile for each room of the room list, the guests in rooms outside the
// list, and the day's counts.
class RoomBoard
{
public:
    // A guest in the house and how the stay stands today.
    struct Occupant
    {
        HouseGuests::Guest guest;
        // Nights so far as the stay computation counts them (today
        // counting); nothing without a readable check-in day.
        std::optional<qint64> nights;
        // Room price x nights so far.
        qint64 amount = 0;
        // In the house for more than overdueNights: a check-out forgotten?
        bool overdue = false;
    };

    struct Tile
    {
        QString room;
        int price = 0;
        QList<Occupant> occupants;
        bool isFree() const { return occupants.isEmpty(); }
        // Two or more guests in the house hold the room.
        bool isDoubled() const { return occupants.size() > 1; }
    };

    static constexpr int overdueNights = 30;
    static QString overdueText() { return QStringLiteral("belum dicatat keluar?"); }

    RoomBoard() = default;
    RoomBoard(const HouseGuests::Reading &reading, const QDate &today);

    const QDate &today() const { return m_today; }
    // The rooms of the room list, in its order.
    const QList<Tile> &tiles() const { return m_tiles; }
    // Guests whose room is not on the list, by room.
    const QList<Occupant> &strays() const { return m_strays; }
    // Everybody in the house: room by room in the list's order, then the
    // rooms outside it.
    QList<Occupant> occupants() const;

    int guestsInHouse() const;
    int roomsOccupied() const;
    int roomsFree() const { return int(m_tiles.size()) - roomsOccupied(); }
    qint64 arrivals() const { return m_day.arrivals; }
    qint64 departures() const { return m_day.departures; }

private:
    QDate m_today;
    QList<Tile> m_tiles;
    QList<Occupant> m_strays;
    HouseGuests::Day m_day;
};

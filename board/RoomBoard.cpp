/*
 * Sorts one reading's guests onto the room list's tiles, or into the strays when their room is not
 * on the list, and works out each stay's nights, amount and overdue flag against the given day.
 * The counts walk the tiles and strays again each time they are asked.
 */
#include "board/RoomBoard.h"

#include "data/RoomList.h"
#include "records/StayComputation.h"

#include <algorithm>

RoomBoard::RoomBoard(const HouseGuests::Reading &reading, const QDate &today)
    : m_today(today), m_day(reading.day)
{
    for (const RoomList::Room &room : RoomList::rooms())
        m_tiles.append({room.code, room.price, {}});
    for (const HouseGuests::Guest &g : reading.guests) {
        Occupant o;
        o.guest = g;
        // Without a valid check-in day, nights stays empty and amount stays 0. With one, a price
        // of 150000 over 3 nights gives 450000, and 31 nights is overdue while 30 is not.
        if (g.checkin.isValid()) {
            o.nights = StayComputation::lama(g.checkin.daysTo(today));
            o.amount = g.price * *o.nights;
            o.overdue = *o.nights > overdueNights;
        }
        if (const std::optional<int> i = RoomList::indexOf(g.room))
            m_tiles[*i].occupants.append(o);
        else
            m_strays.append(o);
    }
    // The guests arrive in the order of their NoID; a stable sort keeps it
    // within a room.
    std::stable_sort(m_strays.begin(), m_strays.end(),
                     [](const Occupant &a, const Occupant &b) { return a.guest.room < b.guest.room; });
}

QList<RoomBoard::Occupant> RoomBoard::occupants() const
{
    QList<Occupant> all;
    for (const Tile &t : m_tiles)
        all += t.occupants;
    all += m_strays;
    return all;
}

int RoomBoard::guestsInHouse() const
{
    int n = int(m_strays.size());
    for (const Tile &t : m_tiles)
        n += int(t.occupants.size());
    return n;
}

int RoomBoard::roomsOccupied() const
{
    return int(std::count_if(m_tiles.cbegin(), m_tiles.cend(), [](const Tile &t) { return !t.isFree(); }));
}

/*
 * Builds the room list once, on first use, and looks codes up in it by a linear scan; both
 * functions are static and share that one list.
 */
#include "data/RoomList.h"

const QList<RoomList::Room> &RoomList::rooms()
{
    // Numbers 1 to 10 take the prefix PM and the price 60000, and 11 to 20 take PT and 75000, each
    // padded to two digits: 7 gives "PM 07" and 12 gives "PT 12".
    static const QList<Room> list = [] {
        QList<Room> l;
        for (int number = 1; number <= 20; ++number)
            l.append({QStringLiteral("%1 %2")
                          .arg(number <= 10 ? QStringLiteral("PM") : QStringLiteral("PT"))
                          .arg(number, 2, 10, QLatin1Char('0')),
                      number <= 10 ? 60000 : 75000});
        return l;
    }();
    return list;
}

std::optional<int> RoomList::indexOf(const QString &code)
{
    const QList<Room> &list = rooms();
    for (int i = 0; i < list.size(); ++i)
        if (list.at(i).code == code)
            return i;
    return std::nullopt;
}

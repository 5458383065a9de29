#pragma once

#include <QList>
#include <QString>
#include <optional>

// The twenty rooms of the house in the order the guest register's picker
// lists them: "PM 01" to "PM 10" at 60000 a day, "PT 11" to "PT 20" at
// 75000. The register's picker and the room board both stand on this list.
class RoomList
{
public:
    struct Room
    {
        QString code;
        int price;
    };

    static const QList<Room> &rooms();
    // The room's place in the list; nothing for a code outside it (compared
    // exactly, letter case included).
    static std::optional<int> indexOf(const QString &code);
};

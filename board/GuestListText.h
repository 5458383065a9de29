#pragma once

#include "board/RoomBoard.h"

#include <QString>

// Tonight's guest list, the list a lodging house keeps for the authorities:
// the house's name and address, the day, then one line per guest in the
// house (room, name, identity card number, address, city, telephone,
// check-in day) in columns as wide as their longest entry, so nothing is
// cut, and the number of guests. Lines end in CR LF.
class GuestListText
{
public:
    static QString text(const RoomBoard &board);
    // The face and size it is printed in.
    static QString fontFamily() { return QStringLiteral("Courier New"); }
    static qreal pointSize() { return 9; }
};

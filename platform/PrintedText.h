#pragma once

#include <QList>
#include <QString>

// A text to print in one fixed-pitch font, and how it may be made to fit the
// sheet it is laid on.
struct PrintedText
{
    // Lines separated by CR LF; the line end after the last line ends it.
    QString text;
    QString fontFamily;
    qreal pointSize = 0;
    // Zero (reports): the font keeps its size, and a line wider than the
    // sheet turns the sheet to landscape. Otherwise (the stay receipt): the
    // sheet stays as it is; a line too wide for it first makes the font
    // smaller, down to this size, and then goes on under its value's column.
    qreal smallestPointSize = 0;
    // Per line, the column (counted from 0) its value starts at, where the
    // rest of a line too long for the sheet goes on.
    QList<int> valueColumns;
};

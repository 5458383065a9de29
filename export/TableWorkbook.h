#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

// A workbook of small tables, one sheet each: a bold heading row, then rows
// of typed cells. Written through libxlsxwriter under a temporary name,
// flushed to disk and then given the chosen name, so a failed save leaves
// nothing under that name and a saved one survives a crash.
class TableWorkbook
{
public:
    // How a column's numbers show in the spreadsheet.
    enum class Format {
        Text,    // the cell's text
        Whole,   // a number shown whole, grouped in threes
        Share,   // a fraction shown as a percent with one decimal
        Decimal, // a number shown with one decimal
    };

    struct Sheet
    {
        QString name;
        QStringList headings;
        QList<Format> formats; // one for each column
        // Cells by row; a null value is an empty cell, a number a number
        // cell, anything else a text cell.
        QList<QList<QVariant>> rows;
    };

    // Nothing when written, else what went wrong, in Indonesian.
    static std::optional<QString> write(const QString &fileName, const QList<Sheet> &sheets);
};

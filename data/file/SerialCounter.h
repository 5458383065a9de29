#pragma once

#include <QString>

class SqliteFile;
class WriteTransaction;
struct TableDef;

// The store's counter of a table's serial numbers (the stays' NoTransaksi),
// kept in the database itself: a number once given is never given again,
// whatever is deleted afterwards, however often the program starts and
// however many programs save at once. A file made before the counter was
// kept starts it after the highest number stored. The counters' table is
// made by an upgrade step (Schema::steps()).
class SerialCounter
{
public:
    // Moves the counter of the table's serial field on and gives its new
    // number in three digits or more ("001"), inside the write transaction
    // that stores the row, so that the number is used up exactly when the
    // row is stored. Throws DataError.
    static QString next(WriteTransaction &transaction, const TableDef &table, const QString &field);

    // The highest number a file's books ever gave in the table's serial
    // field: the greater of its counter and its highest stored number.
    // Throws DataError.
    static qint64 highestGiven(SqliteFile &file, const TableDef &table, const QString &field);

    // Raises a file's counter so that its next number comes after `given`;
    // a counter that is ahead already stays as it is. Throws DataError.
    static void raiseTo(WriteTransaction &transaction, const TableDef &table, const QString &field, qint64 given);

    // The table that holds the counters, and the statement that makes it.
    // Files made before the upgrade steps may have it already.
    static const QString &counterTable();
    static QString createStatement();
};

#pragma once

#include "data/DataError.h"

#include <QSqlDatabase>
#include <QString>

class Store;
class WriteTransaction;

// Brings books made by an older version of the program up to the schema of
// this one through the numbered steps of Schema::steps(), all in one write
// transaction: the books are either wholly upgraded or left as they were.
// Books made by a newer version are refused and never written.
class SchemaUpgrade
{
public:
    // Upgrades the books on db when they are older; does nothing when they
    // are up to date. Throws DataError.
    static void run(const Store &store, QSqlDatabase db, const QString &context);
    // Runs the steps after version `from` inside the caller's transaction
    // and records the new version. Throws DataError.
    static void apply(WriteTransaction &transaction, int from);
    // The refusal of books of a newer version.
    static DataError newer(const Store &store, int version);
};

#pragma once

#include "data/DataError.h"
#include "data/Schema.h"
#include "data/TransaksiTotals.h"

#include <QSqlDatabase>
#include <QString>
#include <memory>

class QSqlError;
class WriteTransaction;
struct FieldDef;
struct TableDef;

// Where the books are kept: the database file Zavav.mdb or a PostgreSQL
// server. Everything that differs between the two lives behind this class:
// how a connection is opened (and the schema made or checked), the few
// pieces of SQL that differ, how a transaction number is handed out, how the
// recapitulation sums, and how the store's failures read. Record sets,
// windows and reports see only a Connection.
class Store
{
public:
    virtual ~Store() = default;

    const QString &location() const { return m_location; }

    virtual QString driverName() const = 0;
    // Opens db (added with driverName()), making the schema in an empty
    // store, bringing an older one up to date (SchemaUpgrade) and refusing
    // one that is not ours or newer than the program. Throws DataError.
    virtual void open(QSqlDatabase &db) const = 0;
    // The books as messages name them ("berkas database ...", "database ...
    // di server ..."), without any password.
    virtual QString describe() const = 0;

    // The version of the schema the books on db hold: 0 for a store without
    // tables, 1 for books made before versions were kept. Throws DataError.
    virtual int schemaVersion(const QSqlDatabase &db) const = 0;
    // One upgrade step in the store's own SQL.
    virtual QStringList stepStatements(const Schema::Step &step) const = 0;
    // Records the version, inside the upgrade's transaction. Throws DataError.
    virtual void setSchemaVersion(WriteTransaction &transaction, int version) const = 0;
    // Keeps every other program from upgrading the same books until the
    // transaction ends (the file's write transaction does so already).
    virtual void lockSchema(WriteTransaction &) const {}

    // Begin and commit a write transaction the way the store needs them
    // (WriteTransaction calls them). Throw DataError; a refused commit
    // leaves the transaction to be rolled back.
    virtual void beginWrite(QSqlDatabase &db, const QString &context) const = 0;
    virtual void commitWrite(QSqlDatabase &db, const QString &context) const = 0;

    // Hands out the next transaction number (001, 002, ...), never one
    // given before, inside the write transaction that stores the row. Throws
    // DataError.
    virtual QString nextSerial(WriteTransaction &transaction, const TableDef &table, const FieldDef &field) const = 0;
    // What an INSERT adds to give the new row's key back as its result
    // row; empty when the driver's last insert id gives it. (The file's
    // INSERT must not return rows: its commit then happens when the
    // statement is reset, and a failure to commit would go unseen.)
    virtual QString returningRowKey() const = 0;
    // The key a new row of table is written with, taken before the row's
    // first INSERT, so that a save whose answer was lost can be recognised
    // and is never written twice. 0 where the store gives the key as it
    // writes (a save on the file never ends without an answer).
    virtual qint64 newRowKey(const QSqlDatabase &db, const TableDef &table) const = 0;
    // The comparison that holds for two equal values and for two nulls.
    virtual QString sameAs() const = 0;
    // Starts the read transaction in which a count and the rows agree.
    virtual bool beginSnapshot(QSqlDatabase &db) const = 0;

    virtual TransaksiTotals totals(const QSqlDatabase &db) const = 0;
    // SQL for the year and month of a date column (quoted) as one whole
    // number, year x 100 + month; null for an empty field.
    virtual QString monthOf(const QString &column) const = 0;
    // SQL for a number column (quoted) as the reports read it: a whole
    // number, a fraction rounded to the nearest, a half to the even one.
    virtual QString wholeOf(const QString &column) const = 0;

    // A failure of a statement, in the program's numbers and words.
    virtual DataError error(const QSqlDatabase &db, const QSqlError &error, const QString &context) const = 0;
    // True when the connection to a server has broken; it can be opened again.
    virtual bool isLost(const QSqlDatabase &db) const = 0;

protected:
    explicit Store(QString location) : m_location(std::move(location)) {}

private:
    QString m_location;
};

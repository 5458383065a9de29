#pragma once

#include "data/Store.h"

// A database on a PostgreSQL server, shared by several desks, reached
// through Qt's QPSQL driver. The location is a libpq connection URI;
// passwords come as libpq takes them (PGPASSWORD, ~/.pgpass).
class ServerStore : public Store
{
public:
    explicit ServerStore(const QString &uri);

    // The server and database, as messages name them.
    QString describe() const override;
    QString driverName() const override { return QStringLiteral("QPSQL"); }
    void open(QSqlDatabase &db) const override;
    // Kept in the one row of the table versionTable; a database made before
    // that row was kept and holding tables is of version 1.
    int schemaVersion(const QSqlDatabase &db) const override;
    QStringList stepStatements(const Schema::Step &step) const override;
    void setSchemaVersion(WriteTransaction &transaction, int version) const override;
    void lockSchema(WriteTransaction &transaction) const override;
    void beginWrite(QSqlDatabase &db, const QString &context) const override;
    // Through the driver, which tells a transaction the server rolled back
    // at COMMIT from one it committed.
    void commitWrite(QSqlDatabase &db, const QString &context) const override;
    // A sequence: never rolled back, never given twice.
    QString nextSerial(WriteTransaction &transaction, const TableDef &table, const FieldDef &field) const override;
    QString returningRowKey() const override { return QStringLiteral(" RETURNING rowid"); }
    QString sameAs() const override { return QStringLiteral("IS NOT DISTINCT FROM"); }
    bool beginSnapshot(QSqlDatabase &db) const override;
    TransaksiTotals totals(const QSqlDatabase &db) const override;
    QString monthOf(const QString &column) const override;
    QString wholeOf(const QString &column) const override;
    DataError error(const QSqlDatabase &db, const QSqlError &error, const QString &context) const override;
    bool isLost(const QSqlDatabase &db) const override;

    // Sets host, port, database, user, password and the other libpq options
    // of a URI on db. Throws DataError when the URI cannot be read.
    static void configure(QSqlDatabase &db, const QString &uri);
    // The URI's server (host, or the socket folder) and database names.
    static QString serverName(const QString &uri);
    static QString databaseName(const QString &uri);

    static const char *const serialSequence;
    static const char *const serialFunction;
    // The table of the schema's version row.
    static const char *const versionTable;

private:
    void ensureSchema(QSqlDatabase &db) const;
    // Refuses a database whose tables are not ours. Throws DataError.
    void checkTables(QSqlDatabase &db) const;
};

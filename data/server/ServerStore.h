#pragma once

#include "data/Store.h"

#include <QList>
#include <QPair>
#include <memory>

class AnswerWatch;
struct pg_conn;

// A database on a PostgreSQL server, shared by several desks, reached
// through Qt's QPSQL driver. The location is a libpq connection URI;
// passwords come as libpq takes them (~/.pgpass, PGPASSWORD, or the URI).
// Every wait has a limit: connecting, each statement on the server, the wait
// for a row another desk holds, and the wait for an answer on the link.
class ServerStore : public Store
{
public:
    explicit ServerStore(const QString &uri);
    ~ServerStore() override;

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
    qint64 newRowKey(const QSqlDatabase &db, const TableDef &table) const override;
    QString sameAs() const override { return QStringLiteral("IS NOT DISTINCT FROM"); }
    bool beginSnapshot(QSqlDatabase &db) const override;
    TransaksiTotals totals(const QSqlDatabase &db) const override;
    QString monthOf(const QString &column) const override;
    QString wholeOf(const QString &column) const override;
    DataError error(const QSqlDatabase &db, const QSqlError &error, const QString &context) const override;
    bool isLost(const QSqlDatabase &db) const override;

    // Opens db on the server, with the address's options as libpq reads
    // them and the program's time limits where the address sets none.
    // Throws DataError, saying why libpq could not connect.
    void connect(QSqlDatabase &db) const;
    // The longest wait for the server, in milliseconds (ten seconds): for
    // the connection to open, for a row another desk holds (half of it),
    // for an answer on the link (two seconds more). A statement may run
    // three times as long on the server.
    static int answerLimitMs();
    // Indonesian words for the reason libpq gives for a failed connection.
    static QString refusalWords(const QString &reason);
    // The URI's server (host, or the socket folder) and database names.
    static QString serverName(const QString &uri);
    static QString databaseName(const QString &uri);

    static const char *const serialSequence;
    static const char *const serialFunction;
    // The table of the schema's version row.
    static const char *const versionTable;

private:
    static QList<QPair<QString, QString>> limitOptions();
    static pg_conn *connectionOf(const QSqlDatabase &db);
    DataError refusal(const QString &reason) const;
    void ensureSchema(QSqlDatabase &db) const;
    // Refuses a database whose tables are not ours. Throws DataError.
    void checkTables(QSqlDatabase &db) const;

    mutable std::unique_ptr<AnswerWatch> m_watch;
};

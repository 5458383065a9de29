#pragma once

#include "data/Store.h"

// The database file Zavav.mdb on this PC (SQLite).
class FileStore : public Store
{
public:
    explicit FileStore(const QString &path) : Store(path) {}

    QString driverName() const override { return QStringLiteral("QSQLITE"); }
    void open(QSqlDatabase &db) const override;
    QString describe() const override;
    int schemaVersion(const QSqlDatabase &db) const override;
    QStringList stepStatements(const Schema::Step &step) const override;
    // PRAGMA user_version, which a transaction writes with the rest.
    void setSchemaVersion(WriteTransaction &transaction, int version) const override;
    // Taken at once, so that two programs never both read a counter (or
    // the schema's version) before either writes it.
    void beginWrite(QSqlDatabase &db, const QString &context) const override;
    // Through a statement of its own, whose failure keeps SQLite's code (a
    // full disk shows at the commit).
    void commitWrite(QSqlDatabase &db, const QString &context) const override;
    // The file's counter is a row of its own, written with the stay.
    QString nextSerial(WriteTransaction &transaction, const TableDef &table, const FieldDef &field) const override;
    QString returningRowKey() const override { return QString(); }
    qint64 newRowKey(const QSqlDatabase &, const TableDef &) const override { return 0; }
    QString sameAs() const override { return QStringLiteral("IS"); }
    bool beginSnapshot(QSqlDatabase &db) const override;
    TransaksiTotals totals(const QSqlDatabase &db) const override;
    QString monthOf(const QString &column) const override;
    QString wholeOf(const QString &column) const override;
    DataError error(const QSqlDatabase &db, const QSqlError &error, const QString &context) const override;
    bool isLost(const QSqlDatabase &) const override { return false; }
};

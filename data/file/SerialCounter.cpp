/*
 * Keeps each table's serial counter as a row of the Penomoran table and gives out numbers inside
 * the caller's write transaction. next seeds a missing counter from the highest stored number,
 * then raises it until it reaches a number not yet in the table. highestGiven reads the larger of
 * the counter and the stored maximum through a separate SqliteFile, and raiseTo pushes a counter
 * up to a given number. Every statement in a transaction goes through run, which throws the
 * transaction's own error.
 */
#include "data/file/SerialCounter.h"

#include "data/DataError.h"
#include "data/file/SqliteFile.h"
#include "data/TableDef.h"
#include "data/WriteTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>

namespace {

// Binds values by position, in order, and throws the transaction's DataError when prepare or exec
// fails; the query it returns is forward-only and sits before its first row.
QSqlQuery run(const WriteTransaction &transaction, const QString &sql, const QVariantList &values)
{
    QSqlQuery q(transaction.database());
    q.setForwardOnly(true);
    bool done = q.prepare(sql);
    if (done) {
        for (int i = 0; i < values.size(); ++i)
            q.bindValue(i, values.at(i));
        done = q.exec();
    }
    if (!done)
        throw transaction.error(q.lastError());
    return q;
}

// The highest number stored in a table's serial field (0 when none).
QString highestStored(const TableDef &table, const QString &field)
{
    // Stored numbers are text; CAST reads 007 as 7 and a text without leading digits as 0, and
    // COALESCE gives 0 for an empty table.
    return QStringLiteral("SELECT COALESCE(MAX(CAST(%1 AS INTEGER)), 0) FROM %2")
        .arg(TableDef::quoted(field), TableDef::quoted(table.name));
}

} // namespace

const QString &SerialCounter::counterTable()
{
    static const QString name = QStringLiteral("Penomoran");
    return name;
}

QString SerialCounter::createStatement()
{
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (\"Tabel\" TEXT PRIMARY KEY NOT NULL, \"Terakhir\" INTEGER NOT NULL)")
        .arg(TableDef::quoted(counterTable()));
}

QString SerialCounter::next(WriteTransaction &transaction, const TableDef &table, const QString &field)
{
    const QString counters = TableDef::quoted(counterTable());
    const QString column = TableDef::quoted(field);
    const QString rows = TableDef::quoted(table.name);
    // A file without a counter yet goes on after its highest number.
    run(transaction,
        QStringLiteral("INSERT INTO %1 (\"Tabel\", \"Terakhir\") SELECT ?, (%2) "
                       "WHERE NOT EXISTS (SELECT 1 FROM %1 WHERE \"Tabel\" = ?)")
            .arg(counters, highestStored(table, field)),
        {table.name, table.name});

    // A number already stored (a row copied in from elsewhere) is passed
    // over, so no save fails on it again and again.
    for (;;) {
        // The counter is raised before it is read, so a freshly seeded counter first gives the
        // highest stored number plus one: with 012 stored, the seed is 12 and the first number
        // given is 013.
        run(transaction, QStringLiteral("UPDATE %1 SET \"Terakhir\" = \"Terakhir\" + 1 WHERE \"Tabel\" = ?").arg(counters),
            {table.name});
        QSqlQuery counter = run(transaction, QStringLiteral("SELECT \"Terakhir\" FROM %1 WHERE \"Tabel\" = ?").arg(counters),
                                {table.name});
        if (!counter.next())
            throw DataError(DataError::StoreFailure,
                            QStringLiteral("Menyimpan ke tabel %1: penomoran tidak dapat dibaca").arg(table.name));
        // Padded to at least three digits: 7 gives 007 and 1234 stays 1234. This text is the form
        // the table's field is compared with.
        const QString number = QStringLiteral("%1").arg(counter.value(0).toLongLong(), 3, 10, QLatin1Char('0'));
        // A number already in the table sends the loop round again, and the counter stays raised
        // past it within the same transaction.
        QSqlQuery taken = run(transaction, QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ?").arg(rows, column), {number});
        if (!taken.next())
            return number;
    }
}

qint64 SerialCounter::highestGiven(SqliteFile &file, const TableDef &table, const QString &field)
{
    // The stored maximum is read on its own, so a file without counters still gives its highest
    // stored number.
    qint64 highest = file.number(highestStored(table, field));
    // The counter table is looked up in sqlite_schema first, because an older file may not have it
    // and a query on a missing table would fail.
    if (file.number(QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = ?"), {counterTable()}) > 0)
        highest = std::max(highest, file.number(QStringLiteral("SELECT COALESCE(MAX(\"Terakhir\"), 0) FROM %1 WHERE \"Tabel\" = ?")
                                                    .arg(TableDef::quoted(counterTable())),
                                                {table.name}));
    return highest;
}

// The value written is the larger of `given` and the stored maximum; on an existing row it is the
// larger of that and the old counter, so a counter never goes down: at 20, a given 15 leaves it at
// 20.
void SerialCounter::raiseTo(WriteTransaction &transaction, const TableDef &table, const QString &field, qint64 given)
{
    // A file without a counter yet counts from its highest stored number.
    run(transaction,
        QStringLiteral("INSERT INTO %1 (\"Tabel\", \"Terakhir\") VALUES (?, MAX(?, (%2))) "
                       "ON CONFLICT (\"Tabel\") DO UPDATE SET \"Terakhir\" = MAX(\"Terakhir\", excluded.\"Terakhir\")")
            .arg(TableDef::quoted(counterTable()), highestStored(table, field)),
        {table.name, given});
}

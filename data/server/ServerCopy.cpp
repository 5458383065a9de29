/*
 * Copies every table of the file database into an empty server database inside one
 * WriteTransaction, and checks both sides before committing. The order matters: lock the schema,
 * refuse a target that already has tables, build the schema from version 0, insert each table's
 * rows with their rowids, move the server's sequences past the copied values, then compare row
 * counts and number sums table by table. A throw anywhere inside the try skips the commit, then
 * closes and removes the named server connection before rethrowing.
 */
#include "data/server/ServerCopy.h"

#include "data/Connection.h"
#include "data/DataError.h"
#include "data/file/FileStore.h"
#include "data/file/SerialCounter.h"
#include "data/Schema.h"
#include "data/SchemaUpgrade.h"
#include "data/server/ServerStore.h"
#include "data/TableDef.h"
#include "data/WriteTransaction.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

// Row count and the sum of each number field, for one table on one side.
struct Figures
{
    qint64 rows = 0;
    QList<double> sums; // one per number field, in the table's order
};

// Counter fields count as numbers too, so their sums are compared.
bool isNumber(FieldType type)
{
    return type == FieldType::WholeNumber || type == FieldType::Number || type == FieldType::Counter;
}

// Builds one aggregate query per table. sumOf is a pattern whose %1 is the quoted field, so each
// side uses its own sum expression. Column 0 is count(*) and the sums follow in field order, which
// the comparison loop relies on. fail turns a query error into that side's DataError.
Figures figures(QSqlDatabase &db, const TableDef &def, const QString &sumOf, const std::function<DataError(const QSqlError &)> &fail)
{
    QStringList columns{QStringLiteral("count(*)")};
    for (const FieldDef &f : def.fields)
        if (isNumber(f.type))
            columns << sumOf.arg(TableDef::quoted(f.name));
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2").arg(columns.join(QStringLiteral(", ")), TableDef::quoted(def.name)))
        || !q.next())
        throw fail(q.lastError());
    Figures result;
    result.rows = q.value(0).toLongLong();
    for (int i = 1; i < columns.size(); ++i)
        result.sums << q.value(i).toDouble();
    return result;
}

// Relative tolerance: for a = 1000000 the allowed gap is 0.001, while for values under 1 it is
// 1e-9.
bool same(double a, double b)
{
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a));
}

QString number(double v)
{
    // Whole values print with no decimals and others with two, so 18750 stays 18750 and 18750.5
    // gives 18750.50.
    return QString::number(v, 'f', std::floor(v) == v ? 0 : 2);
}

} // namespace

QStringList ServerCopy::copy(const QString &filePath, const QString &uri)
{
    // Checked first so that a missing file gets its own message.
    if (!QFileInfo::exists(filePath))
        throw DataError(DataError::CannotOpen,
                        QStringLiteral("Berkas database %1 tidak ada.").arg(QDir::toNativeSeparators(filePath)));
    Connection file(std::make_unique<FileStore>(filePath));
    QSqlDatabase source = file.database();
    const auto fileFail = [&](const QSqlError &e) { return file.error(e, QStringLiteral("Membaca %1").arg(filePath)); };

    const ServerStore store(uri);
    // A named connection, removed again at the end on both the success and the failure path.
    const QString name = QStringLiteral("penginapan-copy");
    QStringList report;
    {
        // db lives only in this block, so no handle to the connection remains when removeDatabase
        // runs below.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        try {
            store.connect(db);
            WriteTransaction transaction(store, db, QStringLiteral("Menyalin ke %1").arg(store.describe()));
            const auto serverFail = [&](const QSqlError &e) { return transaction.error(e); };
            // The schema lock is taken before the target is inspected and built.
            store.lockSchema(transaction);
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("SELECT count(*) FROM information_schema.tables WHERE table_schema = current_schema()"))
                || !q.next())
                throw serverFail(q.lastError());
            // Any table in the current schema refuses the target, even an empty one.
            if (q.value(0).toInt() != 0)
                throw DataError(DataError::NotOurDatabase,
                                QStringLiteral("%1 tidak kosong: salinan hanya ke database tanpa tabel. Tidak ada yang ditulis.")
                                    .arg(store.describe()));
            // Builds the schema from version 0 inside the same transaction as the rows.
            SchemaUpgrade::apply(transaction, 0);

            qint64 lastSerial = 0;
            for (const TableDef *def : Schema::tables()) {
                // rowid goes first, so in each row value c+1 is field c; the serial lookup below
                // relies on that offset.
                QStringList names{QStringLiteral("rowid")};
                QStringList marks{QStringLiteral("?")};
                for (const FieldDef &f : def->fields) {
                    names << TableDef::quoted(f.name);
                    marks << QStringLiteral("?");
                }
                QSqlQuery insert(db);
                if (!insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                        .arg(TableDef::quoted(def->name), names.join(QStringLiteral(", ")),
                                             marks.join(QStringLiteral(", ")))))
                    throw serverFail(insert.lastError());
                // -1 when the table has no NoTransaksi field, which turns off serial tracking for
                // that table.
                const int serial = def->indexOf(QStringLiteral("NoTransaksi"));
                QSqlQuery rows(source);
                // Forward-only, so the source rows are stepped through without being cached.
                rows.setForwardOnly(true);
                if (!rows.exec(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(names.join(QStringLiteral(", ")), TableDef::quoted(def->name))))
                    throw fileFail(rows.lastError());
                while (rows.next()) {
                    for (int c = 0; c < names.size(); ++c)
                        insert.bindValue(c, rows.value(c));
                    if (!insert.exec())
                        throw serverFail(insert.lastError());
                    // The field is read as a whole number; a value that is not one gives 0 and
                    // cannot raise lastSerial.
                    if (serial >= 0)
                        lastSerial = std::max(lastSerial, rows.value(serial + 1).toString().toLongLong());
                }
                // next() also returns false on an error, so this check keeps a read that was cut
                // short from passing as the end.
                if (rows.lastError().isValid())
                    throw fileFail(rows.lastError());

                // The server's own counters go on after the copied keys.
                QStringList counters{QStringLiteral("rowid")};
                for (const FieldDef &f : def->fields)
                    if (f.type == FieldType::Counter)
                        counters << f.name;
                for (const QString &counter : counters) {
                    // rowid is used as it stands and counter fields are quoted for max(), while
                    // pg_get_serial_sequence gets the plain name inside its own quotes.
                    const QString column = counter == QLatin1String("rowid") ? counter : TableDef::quoted(counter);
                    // With false as the last argument, the next nextval returns exactly the value
                    // given: a largest key of 41 makes the next 42, and an empty table starts at
                    // 1.
                    if (!q.exec(QStringLiteral("SELECT setval(pg_get_serial_sequence('%1', '%2'), "
                                               "coalesce(max(%3), 0) + 1, false) FROM %1")
                                    .arg(TableDef::quoted(def->name), counter, column)))
                        throw serverFail(q.lastError());
                }
            }
            // Numbers the file gave to stays since deleted are not given again.
            {
                QSqlQuery counter(source);
                // If the query fails or finds no Transaksi row, the largest copied number stands.
                if (counter.exec(QStringLiteral("SELECT \"Terakhir\" FROM %1 WHERE \"Tabel\" = 'Transaksi'")
                                     .arg(TableDef::quoted(SerialCounter::counterTable())))
                    && counter.next())
                    lastSerial = std::max(lastSerial, counter.value(0).toLongLong());
            }
            // The same rule applies here: the first number handed out is one past the largest seen
            // in the rows or the counter table.
            if (!q.exec(QStringLiteral("SELECT setval('\"%1\"', %2, false)")
                            .arg(QLatin1String(ServerStore::serialSequence))
                            .arg(lastSerial + 1)))
                throw serverFail(q.lastError());

            // Both sides must agree before anything is committed.
            bool agree = true;
            // Runs after all the inserts and inside the same transaction, so the server side
            // counts the rows just written.
            for (const TableDef *def : Schema::tables()) {
                const Figures from = figures(source, *def, QStringLiteral("total(%1)"), fileFail);
                // The server's sum is cast to float8 and gives 0 on an empty table, matching
                // SQLite's total(), which returns a float and 0.0 when there are no rows.
                const Figures to = figures(db, *def, QStringLiteral("coalesce(sum(%1), 0)::float8"), serverFail);
                bool tableAgrees = from.rows == to.rows;
                QStringList sums;
                int i = 0;
                for (const FieldDef &f : def->fields) {
                    if (!isNumber(f.type))
                        continue;
                    // i walks the sums in the order figures() built them, skipping non-number
                    // fields the same way.
                    const bool equal = same(from.sums.at(i), to.sums.at(i));
                    tableAgrees = tableAgrees && equal;
                    sums << (equal ? QStringLiteral("%1 %2").arg(f.name, number(from.sums.at(i)))
                                   : QStringLiteral("%1 %2 (server: %3)").arg(f.name, number(from.sums.at(i)), number(to.sums.at(i))));
                    ++i;
                }
                // Each line gives the file's figures and adds the server's in parentheses only
                // where they differ.
                report << QStringLiteral("%1: %2 baris%3; jumlah %4: %5")
                              .arg(def->name)
                              .arg(from.rows)
                              .arg(from.rows == to.rows ? QString() : QStringLiteral(" (server: %1)").arg(to.rows))
                              .arg(sums.join(QStringLiteral(", ")), tableAgrees ? QStringLiteral("sama") : QStringLiteral("BERBEDA"));
                agree = agree && tableAgrees;
            }
            // One disagreeing table stops the whole copy, and the error message carries the full
            // report.
            if (!agree)
                throw DataError(DataError::StoreFailure,
                                QStringLiteral("Salinan ke %1 tidak sama dengan berkas; tidak ada yang ditulis.\n%2")
                                    .arg(store.describe(), report.join(QLatin1Char('\n'))));
            transaction.commit();
        } catch (...) {
            // db is closed and emptied before removeDatabase, so the connection has no live handle
            // when it is removed.
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            throw;
        }
        db.close();
    }
    // Outside the block, so db has already gone out of scope.
    QSqlDatabase::removeDatabase(name);
    return report;
}

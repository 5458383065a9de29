/*
 * Fixture helpers that write to and read from the books, each call through a fresh
 * Books::connect() connection. insert and the guest and stay helpers end the process with qFatal
 * when a row cannot be written, while tryInsert only warns and returns false, for tests that
 * expect a rejected row. exec and rows likewise end the process on any SQL error, so a broken
 * fixture stops the run at once.
 */
#include "TestDatabase.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataFolder.h"
#include "data/TableDef.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>

void TestDatabase::insert(const QString &table, const QVariantMap &values)
{
    if (!tryInsert(table, values))
        qFatal("fixture insert into %s failed", qPrintable(table));
}

// Builds one quoted column name and one ? for each map entry. Both loops walk the same QVariantMap
// in its sorted key order, so the names and the bound values line up; {Nama, Checkin}, for
// example, becomes the columns (Checkin, Nama) with the values bound in that order.
bool TestDatabase::tryInsert(const QString &table, const QVariantMap &values)
{
    Connection c = Books::connect();
    QStringList names;
    QStringList marks;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        names << TableDef::quoted(it.key());
        marks << QStringLiteral("?");
    }
    QSqlQuery q(c.database());
    q.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(TableDef::quoted(table), names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec()) {
        qWarning("fixture insert failed: %s", qPrintable(q.lastError().text()));
        return false;
    }
    return true;
}

// A guest with fixed details: check-in 2004-02-28, room PM 01, price 60000.
void TestDatabase::insertGuest(const QString &name, const QString &ktp)
{
    insert(QStringLiteral("Tamu"), {{QStringLiteral("No KTP/KTA"), ktp},
                                    {QStringLiteral("Nama"), name},
                                    {QStringLiteral("Alamat"), QStringLiteral("Jl. Mawar 1")},
                                    {QStringLiteral("Kota"), QStringLiteral("Kalisor")},
                                    {QStringLiteral("No Telpon"), QStringLiteral("0341-1")},
                                    {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                    {QStringLiteral("NoKamar"), QStringLiteral("PM 01")},
                                    {QStringLiteral("Harga"), 60000},
                                    {QStringLiteral("Status"), QStringLiteral("Isi")}});
}

// The price follows the room: a name starting with PT, such as PT 02, gets 75000, and any other
// room gets 60000. The KTP number is derived from the name, so two guests with the same name share
// it.
void TestDatabase::insertGuestIn(const QString &name, const QString &room, const QString &checkin)
{
    insert(QStringLiteral("Tamu"), {{QStringLiteral("No KTP/KTA"), QStringLiteral("KTP ") + name},
                                    {QStringLiteral("Nama"), name},
                                    {QStringLiteral("Alamat"), QStringLiteral("Jl. Mawar 1")},
                                    {QStringLiteral("Kota"), QStringLiteral("Kalisor")},
                                    {QStringLiteral("No Telpon"), QStringLiteral("0341-1")},
                                    {QStringLiteral("Checkin"), checkin},
                                    {QStringLiteral("NoKamar"), room},
                                    {QStringLiteral("Harga"), room.startsWith(QLatin1String("PT")) ? 75000 : 60000},
                                    {QStringLiteral("Status"), QStringLiteral("Isi")}});
}

// A two-night stay from 28 February to 1 March 2004 at 60000 for one person; TotalBayar is not
// set.
void TestDatabase::insertStay(const QString &number, const QString &name)
{
    insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), number},
                                         {QStringLiteral("Nama"), name},
                                         {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                         {QStringLiteral("Checkout"), QStringLiteral("2004-03-01")},
                                         {QStringLiteral("HargaSewa"), 60000},
                                         {QStringLiteral("Lama"), 2},
                                         {QStringLiteral("JumlahOrang"), 1},
                                         {QStringLiteral("Pengeluaran"), 0.0}});
}

void TestDatabase::exec(const QString &sql)
{
    Connection c = Books::connect();
    QSqlQuery q(c.database());
    if (!q.exec(sql))
        qFatal("fixture statement failed: %s", qPrintable(q.lastError().text()));
}

// Each row becomes a map from field name to value. If two result columns share a name, the later
// one overwrites the earlier in the map.
QList<QVariantMap> TestDatabase::rows(const QString &sql)
{
    Connection c = Books::connect();
    QSqlQuery q(c.database());
    if (!q.exec(sql))
        qFatal("fixture query failed: %s", qPrintable(q.lastError().text()));
    QList<QVariantMap> result;
    while (q.next()) {
        QVariantMap row;
        const QSqlRecord rec = q.record();
        for (int i = 0; i < rec.count(); ++i)
            row.insert(rec.fieldName(i), q.value(i));
        result << row;
    }
    return result;
}

/*
 * Each table is a static description built on first call and kept for the life of the program. The
 * numbered steps say which tables and indexes each version adds. createTable and createIndex turn
 * these into SQL, with the column types supplied by each store, so the file and the server build
 * the same tables from one source.
 */
#include "data/Schema.h"

// The fields' order is the order of the columns createTable writes. Names are used exactly as they
// stand, spaces and slashes included, and are quoted wherever SQL is written.
const TableDef &Schema::tamu()
{
    static const TableDef def{QStringLiteral("Tamu"),
                              {{QStringLiteral("NoID"), FieldType::Counter},
                               {QStringLiteral("No KTP/KTA"), FieldType::Text},
                               {QStringLiteral("Nama"), FieldType::Text},
                               {QStringLiteral("Alamat"), FieldType::Text},
                               {QStringLiteral("Kota"), FieldType::Text},
                               {QStringLiteral("No Telpon"), FieldType::Text},
                               {QStringLiteral("Checkin"), FieldType::Date},
                               {QStringLiteral("NoKamar"), FieldType::Text},
                               {QStringLiteral("Harga"), FieldType::WholeNumber},
                               {QStringLiteral("Status"), FieldType::Text}}};
    return def;
}

// Field names here are not the same as in Tamu ("No Kamar" against "NoKamar"), so each table must
// be named with its own spelling.
const TableDef &Schema::transaksi()
{
    static const TableDef def{QStringLiteral("Transaksi"),
                              {{QStringLiteral("NoTransaksi"), FieldType::Serial},
                               {QStringLiteral("No ID"), FieldType::Text},
                               {QStringLiteral("No KTP/KTA"), FieldType::Text},
                               {QStringLiteral("Nama"), FieldType::Text},
                               {QStringLiteral("Alamat"), FieldType::Text},
                               {QStringLiteral("Kota"), FieldType::Text},
                               {QStringLiteral("No Telpon"), FieldType::Text},
                               {QStringLiteral("Checkin"), FieldType::Date},
                               {QStringLiteral("No Kamar"), FieldType::Text},
                               {QStringLiteral("HargaSewa"), FieldType::WholeNumber},
                               {QStringLiteral("Checkout"), FieldType::Date},
                               {QStringLiteral("Lama"), FieldType::WholeNumber},
                               {QStringLiteral("JumlahOrang"), FieldType::WholeNumber},
                               {QStringLiteral("TotalBayar"), FieldType::Number},
                               {QStringLiteral("Pengeluaran"), FieldType::Number}}};
    return def;
}

// The pointers point at function-static descriptions, so they stay valid for as long as the
// program runs.
QList<const TableDef *> Schema::tables()
{
    return {&tamu(), &transaksi(), &pembelian()};
}

const TableDef &Schema::pembelian()
{
    static const TableDef def{QStringLiteral("Pembelian"),
                              {{QStringLiteral("Tanggal"), FieldType::Date},
                               {QStringLiteral("Nama"), FieldType::Text},
                               {QStringLiteral("Jenis"), FieldType::Text},
                               {QStringLiteral("Jumlah"), FieldType::Number},
                               {QStringLiteral("Harga"), FieldType::Number},
                               {QStringLiteral("Total"), FieldType::Number}}};
    return def;
}

// apply runs, in list order, every step whose version is above the books' version. From version 1,
// steps 2 and 3 run; from 0, all three run. The list must therefore rise by version, and its last
// entry must match Schema::version. Step 1 makes the three tables and two indexes, step 2 only the
// store's serial counter, and step 3 one more index.
const QList<Schema::Step> &Schema::steps()
{
    static const QList<Step> all{
        {1,
         {&tamu(), &transaksi(), &pembelian()},
         {{QStringLiteral("Transaksi_Checkin"), QStringLiteral("Transaksi"), QStringLiteral("Checkin")},
          {QStringLiteral("Transaksi_HargaSewa"), QStringLiteral("Transaksi"), QStringLiteral("HargaSewa")}},
         false},
        {2, {}, {}, true},
        // The index by which a stay finds its guest (who is in the house).
        {3, {}, {{QStringLiteral("Transaksi_Tamu"), QStringLiteral("Transaksi"), QStringLiteral("No ID")}}, false},
    };
    return all;
}

// The leading columns come first, then one "quoted-name type" per field, joined by commas. For
// Pembelian with no leading columns this gives CREATE TABLE "Pembelian" ("Tanggal" <date type>,
// ..., "Total" <number type>).
QString Schema::createTable(const TableDef &table, const std::function<QString(FieldType)> &columnType,
                            const QStringList &leading)
{
    QStringList columns = leading;
    for (const FieldDef &f : table.fields)
        columns << TableDef::quoted(f.name) + QLatin1Char(' ') + columnType(f.type);
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(TableDef::quoted(table.name), columns.join(QStringLiteral(", ")));
}

// IF NOT EXISTS keeps a step from failing on books that already hold the index.
QString Schema::createIndex(const Index &index)
{
    // Books made before their version was kept may hold an index already.
    return QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
        .arg(TableDef::quoted(index.name), TableDef::quoted(index.table), TableDef::quoted(index.field));
}

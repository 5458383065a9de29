/*
 * Writes a fixed first day of guests, stays and purchases through TestDatabase::insert, and reads
 * whole tables back as sorted texts of whole rows. This lets a test compare the books before and
 * after as multisets. registerWindows maps window names to factories for the three record windows
 * and the two result windows. firstDay must run against an empty database if rows() is to match a
 * known state.
 */
#pragma once

#include "TestDatabase.h"

#include "platform/WindowRegistry.h"
#include "records/frmpembelian.h"
#include "records/frmtamu.h"
#include "records/frmtransaksi.h"
#include "search/frminfo.h"
#include "search/frminfo2.h"

#include <QStringList>
#include <QVariantMap>
#include <algorithm>

// The books of the first day: two guests, a stay of each (the first one
// stored with an expense share that lags its total, as it was saved before
// the mends), and two purchases, one with a stored total that is not
// quantity x price. Rows read back as texts, so that whole tables can be
// compared as multisets.
namespace ClerkFixture {

inline void addGuest(const QString &name, const QString &ktp, const QString &address, const QString &checkin,
                     const QString &room, int price)
{
    // City, phone and status are the same for every guest, so only name, identity number, address,
    // check-in, room and price tell two guests apart.
    TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("No KTP/KTA"), ktp},
                                                  {QStringLiteral("Nama"), name},
                                                  {QStringLiteral("Alamat"), address},
                                                  {QStringLiteral("Kota"), QStringLiteral("Kalisor")},
                                                  {QStringLiteral("No Telpon"), QStringLiteral("0341-55")},
                                                  {QStringLiteral("Checkin"), checkin},
                                                  {QStringLiteral("NoKamar"), room},
                                                  {QStringLiteral("Harga"), price},
                                                  {QStringLiteral("Status"), QStringLiteral("Isi")}});
}

inline void addStay(const QString &number, int id, const QString &name, const QString &ktp, const QString &address,
                    int persons, double total, double expense)
{
    // The id is stored as text through QString::number. Every stay gets the same dates, the same
    // room, a rent of 60000 and a length of 2, whatever the guest row holds.
    TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), number},
                                                       {QStringLiteral("No ID"), QString::number(id)},
                                                       {QStringLiteral("No KTP/KTA"), ktp},
                                                       {QStringLiteral("Nama"), name},
                                                       {QStringLiteral("Alamat"), address},
                                                       {QStringLiteral("Kota"), QStringLiteral("Kalisor")},
                                                       {QStringLiteral("No Telpon"), QStringLiteral("0341-55")},
                                                       {QStringLiteral("Checkin"), QStringLiteral("2004-02-29")},
                                                       {QStringLiteral("Checkout"), QStringLiteral("2004-03-01")},
                                                       {QStringLiteral("No Kamar"), QStringLiteral("PM 03")},
                                                       {QStringLiteral("HargaSewa"), 60000},
                                                       {QStringLiteral("Lama"), 2},
                                                       {QStringLiteral("JumlahOrang"), persons},
                                                       {QStringLiteral("TotalBayar"), total},
                                                       {QStringLiteral("Pengeluaran"), expense}});
}

inline void addPurchase(const QString &name, double jumlah, double harga, double total)
{
    // Date and kind are fixed. The total is stored exactly as given and is not computed from
    // quantity and price.
    TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Tanggal"), QStringLiteral("2004-03-01")},
                                                       {QStringLiteral("Nama"), name},
                                                       {QStringLiteral("Jenis"), QStringLiteral("001 PERLENGKAPAN")},
                                                       {QStringLiteral("Jumlah"), jumlah},
                                                       {QStringLiteral("Harga"), harga},
                                                       {QStringLiteral("Total"), total}});
}

inline void firstDay()
{
    addGuest(QStringLiteral("Budi Santoso"), QStringLiteral("3507-1122-0001"),
             QStringLiteral("Jl. Kawi 12, Malang"), QStringLiteral("2004-02-29"), QStringLiteral("PM 03"), 60000);
    addGuest(QStringLiteral("Joko Widodo"), QStringLiteral("3372-0906-0002"),
             QStringLiteral("Jl. Slamet Riyadi 250, Solo"), QStringLiteral("2004-03-01"), QStringLiteral("PT 12"),
             75000);
    // The first stay stores a total of 120000 for one person with an expense of 0. The second
    // stores 240000 for two persons with an expense of 120000.
    addStay(QStringLiteral("001"), 1, QStringLiteral("Budi Santoso"), QStringLiteral("3507-1122-0001"),
            QStringLiteral("Jl. Kawi 12, Malang"), 1, 120000, 0);
    addStay(QStringLiteral("002"), 2, QStringLiteral("Joko Widodo"), QStringLiteral("3372-0906-0002"),
            QStringLiteral("Jl. Slamet Riyadi 250, Solo"), 2, 240000, 120000);
    // 3 x 2500 = 7500, so this purchase's stored total matches quantity times price.
    addPurchase(QStringLiteral("Sabun mandi"), 3, 2500, 7500);
    // 2 x 5000 would be 10000, but 999 is stored, which gives the purchase whose total is not
    // quantity times price.
    addPurchase(QStringLiteral("Lampu 40 watt"), 2, 5000, 999);
}

// A whole row as one text, field by field.
inline QString rowText(const QVariantMap &row)
{
    QStringList cells;
    // A QVariantMap iterates in key order, so a row gives the same text whatever column order the
    // query returned, for example "Harga=60000|Nama=...".
    for (auto c = row.constBegin(); c != row.constEnd(); ++c)
        cells << c.key() + QLatin1Char('=') + c.value().toString();
    return cells.join(QLatin1Char('|'));
}

// Every row of the table as one text, sorted: a multiset of whole rows.
inline QStringList rows(const QString &table)
{
    QStringList all;
    // The table name is put in double quotes in the SQL.
    for (const QVariantMap &row : TestDatabase::rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table)))
        all << rowText(row);
    // Sorting removes any dependence on row order. Duplicate rows stay as separate entries, so a
    // doubled row still changes the comparison.
    std::sort(all.begin(), all.end());
    return all;
}

// The three record windows and the result windows their searches show.
inline void registerWindows()
{
    WindowRegistry &r = WindowRegistry::instance();
    // Each factory builds a new window on every call.
    r.registerWindow(QStringLiteral("frmtamu"), [] { return new frmtamu; });
    r.registerWindow(QStringLiteral("frmtransaksi"), [] { return new frmtransaksi; });
    r.registerWindow(QStringLiteral("frmpembelian"), [] { return new frmpembelian; });
    r.registerWindow(QStringLiteral("frminfo"), [] { return new frminfo; });
    r.registerWindow(QStringLiteral("frminfo2"), [] { return new frminfo2; });
}

} // namespace ClerkFixture

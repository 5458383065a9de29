#pragma once

#include "TestDatabase.h"

#include <QString>
#include <QVariant>

// A small fixed book for the owner's overview, 2004 and the year before:
// three months of stays, a month that lost money, a purchase of each kind
// and one of another kind, a stay across a month end, one that left on the
// leap day and one that came on 28 February and left on 1 March; besides,
// stays that count in no month of 2004.
//
// Worked by hand (stays count in their check-out month):
//   Jan 2004: stay 001: 2 x 1 x 60,000 = 120,000, share 30,000; purchases
//             50,000 + 25,000 supplies. Net 120,000 - 30,000 - 75,000 = 15,000.
//   Feb 2004: stay 002 (30/01 to 02/02): 3 x 2 x 75,000 = 450,000, share
//             56,250.5, read as 56,250 (a half goes to the even neighbour);
//             stay 004 (27/02 to 29/02): 2 x 3 x 75,000 = 450,000, share
//             112,500; upkeep 30,000. Income 900,000, shares 168,750,
//             net 701,250; 2 stays, 5 guests, 5 room-nights.
//   Mar 2004: stay 003 (28/02 to 01/03): 2 x 1 x 60,000 = 120,000, share 0;
//             stay 005: 1 x 1 x 60,000 = 60,000, share 80,000 (a loss);
//             meals 500,000 and other 12,500. Income 180,000, shares 80,000,
//             purchases 512,500, net -412,500; 2 stays, 2 guests, 3 nights.
//   2003:     Feb stay 006: 2 x 1 x 60,000 = 120,000, share 0, net 120,000;
//             Mar upkeep 10,000, net -10,000. Year net 110,000.
//   Not in 2004: stay 007 left on 02/01/2005; stay 008 has not left.
namespace SmallBook {

inline void stay(const char *number, const char *checkin, const QVariant &checkout, int days, int persons, int price,
                 double share)
{
    TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QString::fromLatin1(number)},
                                                      {QStringLiteral("Nama"), QStringLiteral("Tamu %1").arg(QLatin1String(number))},
                                                      {QStringLiteral("Checkin"), QString::fromLatin1(checkin)},
                                                      {QStringLiteral("Checkout"), checkout},
                                                      {QStringLiteral("Lama"), days},
                                                      {QStringLiteral("JumlahOrang"), persons},
                                                      {QStringLiteral("HargaSewa"), price},
                                                      {QStringLiteral("TotalBayar"), double(days) * persons * price},
                                                      {QStringLiteral("Pengeluaran"), share}});
}

inline void purchase(const char *date, const char *kind, double total)
{
    TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Tanggal"), QString::fromLatin1(date)},
                                                      {QStringLiteral("Nama"), QStringLiteral("Belanja")},
                                                      {QStringLiteral("Jenis"), QString::fromLatin1(kind)},
                                                      {QStringLiteral("Jumlah"), 1.0},
                                                      {QStringLiteral("Harga"), total},
                                                      {QStringLiteral("Total"), total}});
}

inline void add()
{
    stay("001", "2004-01-10", QStringLiteral("2004-01-12"), 2, 1, 60000, 30000);
    stay("002", "2004-01-30", QStringLiteral("2004-02-02"), 3, 2, 75000, 56250.5);
    stay("003", "2004-02-28", QStringLiteral("2004-03-01"), 2, 1, 60000, 0);
    stay("004", "2004-02-27", QStringLiteral("2004-02-29"), 2, 3, 75000, 112500);
    stay("005", "2004-03-10", QStringLiteral("2004-03-11"), 1, 1, 60000, 80000);
    stay("006", "2003-02-10", QStringLiteral("2003-02-12"), 2, 1, 60000, 0);
    stay("007", "2004-12-30", QStringLiteral("2005-01-02"), 3, 1, 60000, 45000);
    stay("008", "2004-03-20", QVariant(QMetaType(QMetaType::QString)), 1, 1, 60000, 0);
    purchase("2004-01-15", "001 PERLENGKAPAN", 50000);
    purchase("2004-01-20", "001 PERLENGKAPAN", 25000);
    purchase("2004-02-10", "002 PERAWTAN", 30000);
    purchase("2004-03-05", "003 SERVICE MAKAN", 500000);
    purchase("2004-03-20", "004 LAIN-LAIN", 12500);
    purchase("2003-03-01", "002 PERAWTAN", 10000);
}

} // namespace SmallBook

/*
 * Builds the expected texts of the two reports that the window tests compare against: the receipts
 * report filtered by name, and the monthly recapitulation. Each text is put together from literal
 * lines through ReportFixture::lines and then passed through withLocaleGrouping. The literals can
 * therefore keep en_GB commas, and only the grouping sign follows the running locale. The
 * recapitulation takes its three amounts as already padded strings, so callers can check other
 * totals, including negative or ten-digit ones, against the same frame.
 */
#pragma once

#include "LocaleGrouping.h"
#include "ReportFixture.h"

#include <QString>

// The worked examples of the two reports, built from
// ReportFixture::addExampleStays() on 01/03/2004, without the line end
// that closes the report file. Written as under en_GB; the amounts take
// the running locale's grouping sign.
namespace ReportGoldens {

// frmcetaklap by name, the clerk asking for "Tamu".
inline QString receiptsExample()
{
    // Each row's amount is days × persons × price. The first stay is 2 × 1 × 75,000 = 150,000 with
    // nothing spent. The second is 2 × 3 × 40,000 = 240,000, less 15,000 spent, leaving 225,000.
    // The grand total of 375,000 is the sum of the row balances. The header takes nine lines, so
    // the first row is the tenth line.
    return withLocaleGrouping(ReportFixture::lines({
        " PENGINAPAN RERAR MERBALUTA KALISOR",
        " ",
        " LAPORAN PENERIMAAN KEUANGAN RERAR MERBALUNTA",
        " BERDASARKAN KATEGORI: Tamu (NAMA)",
        " Senin, 01/03/2004",
        "                                                                                            Halaman: 01",
        " =============================================================================================================",
        " No Trans     Nama                 Tgl Masuk     TglKeluar  LamaJumlah Harga   Pendapatan   Pengeluaran  Saldo  ",
        " -------------------------------------------------------------------------------------------------------------",
        "  1. 1    Tamu Satu                28/02/2004    01/03/2004    2   1   75,000    150,000          0    150,000",
        "  2. 2    Tamu Dua                 29/02/2004    02/03/2004    2   3   40,000    240,000     15,000    225,000",
        " -------------------------------------------------------------------------------------------------------------",
        " Total Pengunjung =     2;                                                    Total Besar Uang =       375,000",
        " =============================================================================================================",
        " ",
        "  Pengurus Ruriv,",
        " ",
        " ",
        " ",
        " ______________",
    }));
}

// frmlaprek on 01/03/2004, for month 03/2004 unless another is given; the
// three amounts as printed, 13 wide.
inline QString recapitulation(const char *income, const char *expenses, const char *balance,
                              const char *month = "03/2004")
{
    // The month appears twice, in the BULAN heading and in the Saldo Sisa line, and both are
    // filled from the same argument. The middle section joins literal CRLF pieces around the
    // amounts, which are inserted exactly as given. Each amount must therefore already be
    // right-aligned to 13 characters. The whole text still passes through withLocaleGrouping.
    return withLocaleGrouping(ReportFixture::lines({
               " -----------------------------------------------------------------------------------------------------------",
               "                           LAPORAN REKAPITULASI PENGINAPAN RERAR MERBALUNTA KALISOR",
           })
           + QStringLiteral("\r\n                                        BULAN: %1 \r\n").arg(QLatin1String(month))
           + ReportFixture::lines({
               " -----------------------------------------------------------------------------------------------------------",
               "",
           })
           + QStringLiteral("\r\n       Pendapatan                   = Rp ") + QString::fromLatin1(income)
           + QStringLiteral("\r\n       Pengeluaran                  = Rp ") + QString::fromLatin1(expenses)
           + QStringLiteral("\r\n\r\n ------------------------------------------------------ -\r\n")
           + QStringLiteral("       Saldo Sisa %1           = Rp ").arg(QLatin1String(month)) + QString::fromLatin1(balance)
           + QStringLiteral("\r\n")
           + ReportFixture::lines({
               " ===========================================================================================================",
               " ",
               "                                                                                       Kalisor,01/03/2004 ",
               "   KOMANDAN KORPAS,                    KADISPERS,             KASI YANPERS,            PENGURUS,               ",
               " ",
               " ",
               " ",
               " ",
               "   TRIWANDOKO.MSC,                   SULISTYO RAMLA           BUDI HARSANTO             SUPANG            ",
               " ______________________           ____________________     _____________________    _______________________               ",
               " KOLONEL PNB NRP.400101           MAYOR ADM NRP.400102     KAPTEN KAL NRP.400103    PNS III/a NIP.010000001               ",
           }));
}

inline QString recapitulationExample()
{
    // These are the worked example's totals: income is 150,000 + 240,000 = 390,000, expenses are
    // 15,000, and the balance is 375,000, matching the receipts report's grand total. Each string
    // is six spaces and seven characters, 13 wide.
    return recapitulation("      390,000", "       15,000", "      375,000");
}

} // namespace ReportGoldens

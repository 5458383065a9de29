/*
 * Adds income, expenses and balance into 64-bit sums, either row by row through add or as ready
 * totals through addSums, and lays them out as the fixed-width monthly recapitulation. The text is
 * built on demand from the sums held at that moment, so add and addSums may be mixed and called in
 * any order. Each amount goes through Module1::RataKanan with a thirteen-character pattern: a
 * negative sum shows with its sign, and a zero sum shows as "0" in the last place. Every line ends
 * in CR LF except the last.
 */
#include "reports/Recapitulation.h"

#include "data/TextForms.h"
#include "reports/Module1.h"

namespace {
// Every line of the text ends with this CR LF pair, written out by hand after each piece.
const QString kEnd = QStringLiteral("\r\n");
// Thirteen characters wide, with a comma, so the digits are grouped. With one-character
// separators, 1,234,567,890 fills the field exactly. One more digit or a minus sign makes
// RataKanan throw ReportError.
const QString kAmount = QStringLiteral("#,###,###,###");

QString blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

// One leading blank and then n copies of c, so rule('-', 107) is 108 characters long.
QString rule(QChar c, int n)
{
    return QLatin1Char(' ') + QString(n, c);
}
} // namespace

// Only adds to the running totals, and nothing here resets them, so each recapitulation needs a
// fresh object.
void Recapitulation::add(const BarisLaporan &row)
{
    m_income += row.Pendapatan;
    m_expenses += row.Pengeluaran;
    m_balance += row.Saldo;
}

// monthDay only sets the month shown after "BULAN:" and in the Saldo line. today only sets the
// date after "Kalisor,".
QString Recapitulation::text(const QDate &today, const QDate &monthDay) const
{
    const QString month = monthDay.toString(QStringLiteral("MM/yyyy"));
    return rule(QLatin1Char('-'), 107) + kEnd
           + blanks(27) + QStringLiteral("LAPORAN REKAPITULASI PENGINAPAN RERAR MERBALUNTA KALISOR") + kEnd
           + blanks(40) + QStringLiteral("BULAN: ") + month + QStringLiteral(" ") + kEnd
           + rule(QLatin1Char('-'), 107) + kEnd
           + kEnd
           + QStringLiteral("       Pendapatan                   = Rp ") + Module1::RataKanan(m_income, kAmount) + kEnd
           + QStringLiteral("       Pengeluaran                  = Rp ") + Module1::RataKanan(m_expenses, kAmount) + kEnd
           + kEnd
           + QStringLiteral(" ------------------------------------------------------ -") + kEnd
           + QStringLiteral("       Saldo Sisa ") + month + QStringLiteral("           = Rp ")
           + Module1::RataKanan(m_balance, kAmount) + kEnd
           + rule(QLatin1Char('='), 107) + kEnd
           + QStringLiteral(" ") + kEnd
           + blanks(87) + QStringLiteral("Kalisor,") + TextForms::dateText(today) + QStringLiteral(" ") + kEnd
           + QStringLiteral("   KOMANDAN KORPAS,") + blanks(20) + QStringLiteral("KADISPERS,") + blanks(12)
           + QStringLiteral(" KASI YANPERS,") + blanks(12) + QStringLiteral("PENGURUS,") + blanks(15) + kEnd
           + QStringLiteral(" ") + kEnd + QStringLiteral(" ") + kEnd + QStringLiteral(" ") + kEnd
           + QStringLiteral(" ") + kEnd
           + QStringLiteral("   TRIWANDOKO.MSC,") + blanks(19) + QStringLiteral("SULISTYO RAMLA") + blanks(11)
           + QStringLiteral("BUDI HARSANTO") + blanks(13) + QStringLiteral("SUPANG") + blanks(12) + kEnd
           + QLatin1Char(' ') + QString(22, QLatin1Char('_')) + blanks(11) + QString(20, QLatin1Char('_'))
           + blanks(5) + QString(21, QLatin1Char('_')) + blanks(4) + QString(23, QLatin1Char('_')) + blanks(15) + kEnd
           + QStringLiteral(" KOLONEL PNB NRP.400101") + blanks(11) + QStringLiteral("MAYOR ADM NRP.400102") + blanks(5)
           + QStringLiteral("KAPTEN KAL NRP.400103") + blanks(4) + QStringLiteral("PNS III/a NIP.010000001")
           + blanks(15);
}

// Adds in the same way as add, for totals already summed over many rows.
void Recapitulation::addSums(qint64 income, qint64 expenses, qint64 balance)
{
    m_income += income;
    m_expenses += expenses;
    m_balance += balance;
}

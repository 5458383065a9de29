/*
 * Turns one year of BusinessSummary figures into table cells. heading and kind describe each
 * column, and rowName names each row. value fetches a cell's raw number, and text formats it by
 * the column's kind in the default locale. Rows 0 to 11 stand for months 1 to 12, and the year row
 * stands for month 0, read from the summary's year figures.
 */
#include "reports/SummaryTable.h"

#include "data/BusinessSummary.h"

#include <QLocale>
#include <cmath>

QString SummaryTable::heading(int column)
{
    switch (Column(column)) {
    case Month: return QStringLiteral("Bulan");
    case Income: return QStringLiteral("Pendapatan");
    case ExpenseShares: return QStringLiteral("Pengeluaran Inap");
    // These three headings use the summary's own names for the purchase kinds.
    case Supplies: return BusinessSummary::kindName(MonthFigures::Supplies);
    case Upkeep: return BusinessSummary::kindName(MonthFigures::Upkeep);
    case Meals: return BusinessSummary::kindName(MonthFigures::Meals);
    case OtherPurchases: return QStringLiteral("Pembelian Lain");
    case Purchases: return QStringLiteral("Jumlah Pembelian");
    case Net: return QStringLiteral("Bersih");
    case Stays: return QStringLiteral("Inap");
    case Guests: return QStringLiteral("Tamu");
    case RoomNights: return QStringLiteral("Malam Kamar");
    case Occupancy: return QStringLiteral("Hunian");
    case AveragePrice: return QStringLiteral("Harga Rata-rata per Malam");
    case IncomePerAvailableNight: return QStringLiteral("Pendapatan per Kamar Tersedia");
    case PreviousNet: return QStringLiteral("Bersih Tahun Lalu");
    case Change: return QStringLiteral("Perubahan");
    // ColumnCount, and any number outside the enum, gives an empty heading.
    case ColumnCount: break;
    }
    return QString();
}

SummaryTable::Kind SummaryTable::kind(int column)
{
    switch (Column(column)) {
    case Month: return Kind::Name;
    case Stays:
    case Guests:
    case RoomNights: return Kind::Count;
    case Occupancy: return Kind::Share;
    case Change: return Kind::Percent;
    // Every other column is money, including the purchase columns, net, average price and income
    // per available night.
    default: return Kind::Money;
    }
}

QString SummaryTable::rowName(int row)
{
    static const char *const names[] = {"Januari", "Februari", "Maret",     "April",   "Mei",      "Juni",    "Juli",
                                        "Agustus", "September", "Oktober", "November", "Desember", "Setahun"};
    // Expects a row from 0 to 12.
    return QString::fromLatin1(names[row]);
}

std::optional<double> SummaryTable::value(int row, int column) const
{
    // Row 0 is month 1 and row 11 is month 12. The year row becomes month 0, which selects year()
    // figures and is also what days() receives.
    const int month = row == yearRow ? 0 : row + 1;
    const MonthFigures f = month == 0 ? m_summary.year(m_year) : m_summary.month(m_year, month);
    const int days = BusinessSummary::days(m_year, month);
    switch (Column(column)) {
    case Month:
    case ColumnCount: return std::nullopt;
    case Income: return double(f.income);
    case ExpenseShares: return double(f.expenseShares);
    case Supplies: return f.purchases[MonthFigures::Supplies];
    case Upkeep: return f.purchases[MonthFigures::Upkeep];
    case Meals: return f.purchases[MonthFigures::Meals];
    case OtherPurchases: return f.purchases[MonthFigures::OtherKind];
    case Purchases: return f.purchasesTotal();
    case Net: return f.net();
    case Stays: return double(f.stays);
    case Guests: return double(f.guests);
    case RoomNights: return double(f.roomNights);
    case Occupancy: return f.occupancy(days);
    case AveragePrice: return f.averagePrice();
    case IncomePerAvailableNight: return f.incomePerAvailableNight(days);
    case PreviousNet:
        // The net of the same month, or of the whole year, one year earlier.
        return month == 0 ? m_summary.year(m_year - 1).net() : m_summary.month(m_year - 1, month).net();
    case Change: return m_summary.change(m_year, month);
    }
    return std::nullopt;
}

QString SummaryTable::text(int row, int column) const
{
    if (kind(column) == Kind::Name)
        return rowName(row);
    const std::optional<double> v = value(row, column);
    // A missing value, such as a change from a net of 0, leaves the cell blank.
    if (!v)
        return QString();
    const QLocale locale;
    switch (kind(column)) {
    case Kind::Money:
    // Rounded to the nearest whole number with halves away from zero, so 1234.5 gives 1235, then
    // grouped by the locale.
    case Kind::Count: return locale.toString(qint64(std::llround(*v)));
    // The fraction times 100, with one decimal: 0.8567 reads as 85.7 in the locale's decimal sign,
    // followed by " %".
    case Kind::Share: return locale.toString(*v * 100, 'f', 1) + QStringLiteral(" %");
    // Percent values already are percents, so only the decimal is trimmed to one place.
    case Kind::Percent: return locale.toString(*v, 'f', 1) + QStringLiteral(" %");
    case Kind::Name: break;
    }
    return QString();
}

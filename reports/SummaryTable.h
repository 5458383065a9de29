#pragma once

#include <QString>
#include <optional>

class BusinessSummary;

// The owner's overview of one year as a table: a row for each month and
// one for the whole year, a column for each figure. The window, the printed
// sheets and the workbook all show this one table.
class SummaryTable
{
public:
    enum Column {
        Month,
        Income,
        ExpenseShares,
        Supplies,
        Upkeep,
        Meals,
        OtherPurchases,
        Purchases,
        Net,
        Stays,
        Guests,
        RoomNights,
        Occupancy,
        AveragePrice,
        IncomePerAvailableNight,
        PreviousNet,
        Change,
        ColumnCount
    };
    // How a column's numbers read.
    enum class Kind { Name, Money, Count, Share, Percent };

    static constexpr int rowCount = 13; // twelve months, then the year
    static constexpr int yearRow = 12;

    SummaryTable(const BusinessSummary &summary, int year) : m_summary(summary), m_year(year) {}

    int year() const { return m_year; }
    static QString heading(int column);
    static Kind kind(int column);
    // "Januari" to "Desember", then "Setahun".
    static QString rowName(int row);

    // A cell's number; a share as a fraction (0.25 for a quarter), a percent
    // as a percent. Nothing for the name column and for a change from a net
    // of 0.
    std::optional<double> value(int row, int column) const;
    // The cell as the window shows it, in the locale's number forms: money
    // and counts as whole numbers grouped in threes, shares and percents
    // with one decimal and " %"; an empty text where there is no number.
    QString text(int row, int column) const;

private:
    const BusinessSummary &m_summary;
    int m_year;
};

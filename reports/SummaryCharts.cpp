/*
 * Builds the two charts of one year set against the year before, each as a new QChart handed to
 * the caller. The money chart puts six bar sets in each month's group: this year's income,
 * expenses and net, then last year's. They sit on a month category axis and an amount axis. The
 * occupancy chart draws one line per year on the same month axis, over a fixed 0 to 100 percent
 * axis. Both charts start from chart(), take their month labels from monthNames() and read every
 * figure through BusinessSummary::month.
 */
#include "reports/SummaryCharts.h"

#include "data/BusinessSummary.h"
#include "reports/SummaryTable.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QLegend>
#include <QLineSeries>
#include <QLocale>
#include <QValueAxis>
#include <cmath>
#include <functional>

namespace {

// Blue, vermilion and bluish green: apart for every kind of colour vision.
const QColor kIncome(0, 114, 178);
const QColor kExpenses(213, 94, 0);
const QColor kNet(0, 158, 115);
// Used only for last year's occupancy line; last year's bars keep their figure's colour, made
// paler.
const QColor kLastYear(230, 159, 0);

// The first three letters of each month's row name, so "Januari" gives "Jan", in the same order as
// the twelve bars and points.
QStringList monthNames()
{
    QStringList names;
    for (int row = 0; row < 12; ++row)
        names << SummaryTable::rowName(row).left(3);
    return names;
}

QChart *chart(const QString &title)
{
    auto *c = new QChart;
    c->setTitle(title);
    c->setAnimationOptions(QChart::NoAnimation);
    c->legend()->setAlignment(Qt::AlignBottom);
    c->setBackgroundRoundness(0);
    // Axis numbers in the locale's forms, grouped in threes.
    c->setLocalizeNumbers(true);
    return c;
}

// Fills the set with value(1) to value(12) in month order, so bar index m - 1 belongs to month m.
// A last-year set gets a fill made 50 percent lighter by lighter(150) and a dashed outline. Every
// outline is the figure's colour darkened by darker(130).
QBarSet *bars(const QString &label, const QColor &colour, Qt::BrushStyle pattern, bool lastYear,
              const std::function<double(int month)> &value)
{
    auto *set = new QBarSet(label);
    for (int m = 1; m <= 12; ++m)
        set->append(value(m));
    QColor fill = colour;
    if (lastYear)
        fill = fill.lighter(150);
    set->setBrush(QBrush(fill, pattern));
    set->setPen(QPen(colour.darker(130), 1, lastYear ? Qt::DashLine : Qt::SolidLine));
    return set;
}

} // namespace

QChart *SummaryCharts::money(const BusinessSummary &summary, int year)
{
    QChart *c = chart(QStringLiteral("Pendapatan, Pengeluaran dan Bersih per Bulan (Rp)"));
    auto *series = new QBarSeries;
    // The current year comes first, so its three sets stand left of last year's within each
    // month's group; last marks the sets of year - 1.
    for (const int y : {year, year - 1}) {
        const bool last = y != year;
        const QString suffix = QStringLiteral(" %1").arg(y);
        series->append(bars(QStringLiteral("Pendapatan") + suffix, kIncome, Qt::SolidPattern, last,
                            [&summary, y](int m) { return double(summary.month(y, m).income); }));
        // Expenses are the stay shares plus all purchases, the two parts the table shows in
        // separate columns.
        series->append(bars(QStringLiteral("Pengeluaran") + suffix, kExpenses, Qt::CrossPattern, last, [&summary, y](int m) {
            const MonthFigures f = summary.month(y, m);
            return double(f.expenseShares) + f.purchasesTotal();
        }));
        series->append(bars(QStringLiteral("Bersih") + suffix, kNet, Qt::BDiagPattern, last,
                            [&summary, y](int m) { return summary.month(y, m).net(); }));
    }
    c->addSeries(series);
    auto *months = new QBarCategoryAxis;
    months->append(monthNames());
    c->addAxis(months, Qt::AlignBottom);
    series->attachAxis(months);
    auto *amounts = new QValueAxis;
    amounts->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(amounts, Qt::AlignLeft);
    series->attachAxis(amounts);
    // Called once the axis is attached to the bars, so the range it rounds to nice tick values is
    // the one taken from their data.
    amounts->applyNiceNumbers();
    return c;
}

QChart *SummaryCharts::occupancy(const BusinessSummary &summary, int year)
{
    QChart *c = chart(QStringLiteral("Hunian per Bulan (%)"));
    auto *months = new QBarCategoryAxis;
    months->append(monthNames());
    c->addAxis(months, Qt::AlignBottom);
    auto *percent = new QValueAxis;
    percent->setRange(0, 100);
    percent->setLabelFormat(QStringLiteral("%.0f"));
    c->addAxis(percent, Qt::AlignLeft);
    for (const int y : {year, year - 1}) {
        const bool last = y != year;
        auto *line = new QLineSeries;
        line->setName(QStringLiteral("Hunian %1").arg(y));
        // X values 0 to 11 are category indices, which puts each point over its month label. For
        // example, an occupancy of 0.8567 becomes round(856.7) / 10 = 85.7.
        for (int m = 1; m <= 12; ++m)
            // In tenths of a percent, as the labels show them.
            line->append(m - 1, std::round(summary.month(y, m).occupancy(BusinessSummary::days(y, m)) * 1000) / 10);
        line->setPen(QPen(last ? kLastYear : kIncome, last ? 2 : 3, last ? Qt::DashLine : Qt::SolidLine));
        line->setPointsVisible(true);
        // This year's values stand at its points.
        line->setPointLabelsVisible(!last);
        line->setPointLabelsFormat(QStringLiteral("@yPoint"));
        // Labels of points near the top of the 0 to 100 range may then reach past the plot area
        // instead of being cut off.
        line->setPointLabelsClipping(false);
        c->addSeries(line);
        line->attachAxis(months);
        line->attachAxis(percent);
    }
    return c;
}

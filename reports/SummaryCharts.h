#pragma once

class BusinessSummary;
class QChart;

// The owner's charts of a year beside the year before. Each figure has a
// colour that stays apart for colour-blind eyes and a fill pattern of its
// own; last year's bars are paler with a dashed edge, last year's line is
// dashed, so the charts read in grey print as well.
class SummaryCharts
{
public:
    // Income, expenses (stay shares and purchases) and net by month, as bars.
    static QChart *money(const BusinessSummary &summary, int year);
    // Occupancy by month in percent, as lines with their values at the points.
    static QChart *occupancy(const BusinessSummary &summary, int year);
};

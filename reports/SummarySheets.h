#pragma once

#include <QList>

class BusinessSummary;
class QPagedPaintDevice;

// The owner's overview on printed sheets, A4 landscape where the printer's
// paper allows: for each year its table, then its charts. The printer, the
// preview and the PDF all draw these sheets.
class SummarySheets
{
public:
    SummarySheets(const BusinessSummary &summary, QList<int> years) : m_summary(summary), m_years(std::move(years)) {}

    // Turns the device's sheet to landscape and draws every sheet; false
    // when the device cannot be drawn on or takes no new sheet.
    bool paint(QPagedPaintDevice &device) const;

    static QString title(int year);

private:
    const BusinessSummary &m_summary;
    QList<int> m_years;
};

/*
 * Draws the printed overview onto a paged device: for each year, one sheet with the summary table
 * and one with its two charts, each under the same title. drawTable lays the table out in width
 * units and shrinks the font cell by cell through fitted, so that no word is cut. drawChart
 * renders a freshly built chart through a temporary scene, scaled into its area. paint decides the
 * page order and turns the device to landscape before drawing anything.
 */
#include "reports/SummarySheets.h"

#include "reports/SummaryCharts.h"
#include "reports/SummaryTable.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QPagedPaintDevice>
#include <QPainter>
#include <memory>

namespace {

// The font made smaller, down to 4 points, until every word of the text
// fits the width: a long figure or heading word is never cut.
QFont fitted(const QFont &font, const QString &text, qreal width, QPaintDevice *device)
{
    // Only the widest single word is measured, because headings are drawn with word wrap. Example:
    // at 7 points with a word too wide, the size steps to 6.5, 6.0 and so on, stopping at the
    // first size that fits or at 4 points.
    QFont f = font;
    const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const auto widest = [&] {
        const QFontMetricsF metrics(f, device);
        qreal w = 0;
        for (const QString &word : words)
            w = qMax(w, metrics.horizontalAdvance(word));
        return w;
    };
    while (f.pointSizeF() > 4 && widest() > width)
        f.setPointSizeF(f.pointSizeF() - 0.5);
    return f;
}

// Draws the table into the area; the month column is twice as wide as the
// others, the headings may take three lines.
void drawTable(QPainter &painter, const SummaryTable &table, const QRectF &area)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(7);
    painter.setFont(font);
    const qreal line = painter.fontMetrics().height();
    // ColumnCount + 1 units, because the month column takes two. With 17 columns each unit is an
    // eighteenth of the width, and column c > 0 starts at unit * (c + 1).
    const qreal unit = area.width() / (SummaryTable::ColumnCount + 1);
    const auto columnRect = [&](int column, qreal top, qreal height) {
        const qreal left = area.left() + (column == 0 ? 0 : unit * (column + 1));
        return QRectF(left, top, column == 0 ? 2 * unit : unit, height);
    };
    // Text stays five percent of a unit clear of each side, and fitted measures against the width
    // left between.
    const qreal pad = unit * 0.05;
    qreal top = area.top();
    // Room for three heading lines plus a little spare.
    const qreal headHeight = line * 3.4;
    painter.setPen(QPen(Qt::black, 0));
    for (int c = 0; c < SummaryTable::ColumnCount; ++c) {
        const QRectF cell = columnRect(c, top, headHeight);
        painter.drawRect(cell);
        const QString heading = SummaryTable::heading(c);
        painter.setFont(fitted(font, heading, cell.width() - 2 * pad, painter.device()));
        painter.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignCenter | Qt::TextWordWrap, heading);
    }
    top += headHeight;
    const qreal rowHeight = line * 1.4;
    for (int r = 0; r < SummaryTable::rowCount; ++r) {
        QFont rowFont = font;
        // Only the year row, row 12, is set in bold.
        rowFont.setBold(r == SummaryTable::yearRow);
        for (int c = 0; c < SummaryTable::ColumnCount; ++c) {
            const QRectF cell = columnRect(c, top, rowHeight);
            painter.drawRect(cell);
            const Qt::Alignment align = c == SummaryTable::Month ? Qt::AlignLeft : Qt::AlignRight;
            const QString text = table.text(r, c);
            // A figure keeps its blank before " %" on one line.
            QString whole = text;
            whole.replace(QLatin1Char(' '), QChar(0xA0));
            // Only the measured copy has no-break spaces. The cell text is drawn as it is, on one
            // line because no word wrap is asked for, so fitting the copy makes the whole figure
            // fit.
            painter.setFont(fitted(rowFont, whole, cell.width() - 2 * pad, painter.device()));
            painter.drawText(cell.adjusted(pad, 0, -pad, 0), align | Qt::AlignVCenter, text);
        }
        top += rowHeight;
    }
    // Leaves the painter with the base font rather than the last cell's fitted one.
    painter.setFont(font);
}

// Draws a chart into the area, at a size the chart lays itself out for.
void drawChart(QPainter &painter, QChart *chart, const QRectF &area)
{
    QGraphicsScene scene;
    scene.addItem(chart); // the scene owns it from here
    // A fixed width of 1000 with the area's aspect ratio gives the chart the same layout on any
    // device. An area of 2000 by 1000 gives a 1000 by 500 scene, which render then scales into the
    // area.
    const QSizeF size(1000, 1000 * area.height() / area.width());
    chart->setGeometry(QRectF(QPointF(0, 0), size));
    scene.setSceneRect(QRectF(QPointF(0, 0), size));
    // The scene deletes the chart when the function returns, so each call needs a newly built
    // chart.
    scene.render(&painter, area, scene.sceneRect());
}

} // namespace

QString SummarySheets::title(int year)
{
    return QStringLiteral("RINGKASAN USAHA PENGINAPAN RERAR MERBALUNTA KALISOR - TAHUN %1").arg(year);
}

bool SummarySheets::paint(QPagedPaintDevice &device) const
{
    // Turned before the painter begins, so the first sheet is already landscape.
    device.setPageOrientation(QPageLayout::Landscape);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QRectF page(0, 0, device.width(), device.height());
    QFont titleFont(QStringLiteral("Liberation Sans"));
    titleFont.setStyleHint(QFont::SansSerif);
    titleFont.setPointSizeF(11);
    titleFont.setBold(true);
    bool first = true;
    for (const int year : m_years) {
        for (int sheet = 0; sheet < 2; ++sheet) {
            // Every sheet except the very first needs a new page; a refused page ends the drawing
            // with false.
            if (!first && !device.newPage())
                return false;
            first = false;
            painter.setFont(titleFont);
            // The title band is two lines of the title font high, and the body takes the rest of
            // the page.
            const qreal titleHeight = painter.fontMetrics().height() * 2;
            painter.drawText(QRectF(page.left(), page.top(), page.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                             title(year));
            const QRectF body = page.adjusted(0, titleHeight, 0, 0);
            // Sheet 0 holds the table and sheet 1 the charts.
            if (sheet == 0) {
                drawTable(painter, SummaryTable(m_summary, year), body);
            } else {
                // The money chart takes the upper 55 percent of the body and the occupancy chart
                // the lower 45.
                const QRectF upper(body.left(), body.top(), body.width(), body.height() * 0.55);
                const QRectF lower(body.left(), upper.bottom(), body.width(), body.height() - upper.height());
                drawChart(painter, SummaryCharts::money(m_summary, year), upper);
                drawChart(painter, SummaryCharts::occupancy(m_summary, year), lower);
            }
        }
    }
    // The result of end() reports whether the device finished the job.
    return painter.end();
}

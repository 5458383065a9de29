#include "platform/print/PrintLayout.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

QRectF printable(QPagedPaintDevice &device)
{
    return device.pageLayout().paintRectPixels(device.logicalDpiY());
}

// Whole characters of the font that fit across the sheet.
int columnsAcross(const QFont &font, QPagedPaintDevice &device)
{
    const QFontMetricsF metrics(font, &device);
    const qreal width = printable(device).width();
    int columns = int(width / metrics.horizontalAdvance(QLatin1Char('M')));
    // A fixed-pitch face's advances add up exactly, but the sum of rounded
    // advances is what counts.
    while (columns > 0 && metrics.horizontalAdvance(QString(columns, QLatin1Char('M'))) > width)
        --columns;
    return qMax(1, columns);
}

// Lines on one sheet in the font: the first line's base stands one ascent
// below the top; a line fits while its descent stays on the sheet.
int linesPerSheet(const QFont &font, QPagedPaintDevice &device)
{
    const QFontMetricsF metrics(font, &device);
    const qreal room = printable(device).height() - metrics.ascent() - metrics.descent();
    return qMax(1, int(room / metrics.lineSpacing()) + 1);
}

qsizetype longest(const QStringList &lines)
{
    qsizetype widest = 0;
    for (const QString &line : lines)
        widest = qMax(widest, line.size());
    return widest;
}

} // namespace

PrintLayout::PrintLayout(const PrintedText &text)
    : m_text(text),
      m_lines(text.text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
{
    // The line end after the last line ends that line and begins no other;
    // blank lines at the very end put nothing on a sheet.
    while (!m_lines.isEmpty() && m_lines.constLast().trimmed().isEmpty())
        m_lines.removeLast();
}

QFont PrintLayout::fontOf(qreal pointSize) const
{
    QFont font(m_text.fontFamily);
    font.setPointSizeF(pointSize);
    // Where the named face is missing a fixed-pitch one stands in.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void PrintLayout::orient(QPagedPaintDevice &device) const
{
    if (m_text.smallestPointSize > 0)
        return;
    if (longest(m_lines) > columnsAcross(fontOf(m_text.pointSize), device))
        device.setPageOrientation(QPageLayout::Landscape);
}

PrintLayout::Fitted PrintLayout::fit(QPagedPaintDevice &device) const
{
    Fitted fitted{fontOf(m_text.pointSize), m_lines};
    if (m_text.smallestPointSize <= 0)
        return fitted;
    const qsizetype widest = longest(m_lines);
    // Smaller by whole points until the longest line fits, not below the
    // smallest size.
    qreal size = m_text.pointSize;
    while (widest > columnsAcross(fitted.font, device) && size - 1 >= m_text.smallestPointSize) {
        size -= 1;
        fitted.font = fontOf(size);
    }
    const int columns = columnsAcross(fitted.font, device);
    if (widest <= columns)
        return fitted;
    // Still too long: the rest of a line goes on in the following lines,
    // under the column its value starts at, broken after a blank in the
    // value where there is one, else where the sheet ends.
    fitted.lines.clear();
    for (int i = 0; i < m_lines.size(); ++i) {
        const QString &line = m_lines.at(i);
        int indent = i < m_text.valueColumns.size() ? m_text.valueColumns.at(i) : 0;
        if (indent >= columns)
            indent = 0;
        // Characters of line from at that go on a piece width wide; no break
        // at a blank before at + keep.
        const auto piece = [&line](qsizetype at, int width, int keep) -> qsizetype {
            if (line.size() - at <= width)
                return line.size() - at;
            const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), at + width - 1);
            return blank >= at + keep ? blank + 1 - at : width;
        };
        qsizetype at = piece(0, columns, qMax(indent, 1));
        fitted.lines << line.left(at);
        while (at < line.size()) {
            const qsizetype taken = piece(at, columns - indent, 1);
            fitted.lines << QString(indent, QLatin1Char(' ')) + line.mid(at, taken);
            at += taken;
        }
    }
    return fitted;
}

std::optional<PrintLayout::Failure> PrintLayout::paint(QPagedPaintDevice &device,
                                                       const std::function<void(int, int)> &sheetDone) const
{
    const Fitted fitted = fit(device);
    const int perSheet = linesPerSheet(fitted.font, device);
    const int sheets = qMax(1, int((fitted.lines.size() + perSheet - 1) / perSheet));
    QPainter painter;
    if (!painter.begin(&device))
        return Failure::CannotBegin;
    painter.setFont(fitted.font);
    const QFontMetricsF metrics(fitted.font, &device);
    for (int i = 0; i < fitted.lines.size(); ++i) {
        const int onSheet = i % perSheet;
        if (i > 0 && onSheet == 0) {
            if (sheetDone)
                sheetDone(i / perSheet, sheets);
            if (!device.newPage()) {
                painter.end();
                return Failure::NewSheetFailed;
            }
        }
        painter.drawText(QPointF(0, metrics.ascent() + onSheet * metrics.lineSpacing()), fitted.lines.at(i));
    }
    if (!painter.end())
        return Failure::CannotFinish;
    if (sheetDone)
        sheetDone(sheets, sheets);
    return std::nullopt;
}

QPageLayout PrintLayout::defaultSheet()
{
    return sheetFor(QPrinterInfo::defaultPrinter());
}

QPageLayout PrintLayout::sheetFor(const QPrinterInfo &printer)
{
    // The printer's paper, A4 where there is none or it names none, with
    // margins that every printer can print within.
    QPageSize paper = printer.isNull() ? QPageSize() : printer.defaultPageSize();
    if (!paper.isValid())
        paper = QPageSize(QPageSize::A4);
    return QPageLayout(paper, QPageLayout::Portrait, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

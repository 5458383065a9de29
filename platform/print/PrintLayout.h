#pragma once

#include "platform/PrintedText.h"

#include <QFont>
#include <QPageLayout>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrinterInfo;

// How a text lies on printed sheets: one fixed-pitch font, every line whole
// from the left edge of the printable area, a new sheet when one is full.
// A report's sheet turns to landscape when its longest line does not fit
// across; the stay receipt keeps its sheet and makes its font smaller, then
// goes on with a long value on the next line (PrintedText). The line end
// after the last line ends that line, and empty lines at the end of the text
// are not laid out: no sheet ever ends the printout empty. The printer, the
// print preview and the PDF all lay their text out here, so they show the
// same sheets.
class PrintLayout
{
public:
    enum class Failure { CannotBegin, NewSheetFailed, CannotFinish };

    explicit PrintLayout(const PrintedText &text);

    // Turns the device's sheet to landscape when the text's longest line is
    // wider than the sheet's printable width and the text may turn it.
    void orient(QPagedPaintDevice &device) const;
    // Paints every line, sheet after sheet. sheetDone hears after each sheet
    // how many sheets are done of how many.
    std::optional<Failure> paint(QPagedPaintDevice &device,
                                 const std::function<void(int done, int total)> &sheetDone = {}) const;

    // The font and the lines as they lie on the device's sheet.
    struct Fitted
    {
        QFont font;
        QStringList lines;
    };
    Fitted fit(QPagedPaintDevice &device) const;

    // The sheet every printout is laid on, printed, previewed or saved, unless
    // the clerk chose another in the preview: the default printer's paper (A4
    // where there is no printer), 10 mm margins.
    static QPageLayout defaultSheet();
    // The same on a printer already looked up.
    static QPageLayout sheetFor(const QPrinterInfo &printer);

private:
    QFont fontOf(qreal pointSize) const;

    PrintedText m_text;
    QStringList m_lines;
};

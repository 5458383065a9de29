/*
 * Each show takes the next scripted step, paints the sheets into lastPdf as a PDF, then prints if
 * the step says so.
 */
#include "platform/scripted/ScriptedPrintPreview.h"

#include <QBuffer>
#include <QPdfWriter>

void ScriptedPrintPreview::show(const QPageLayout &sheet, const Paint &paint, const Print &print)
{
    ++shown;
    // No step left: it is recorded as a problem, yet shown still counts it.
    if (m_expected.isEmpty()) {
        problems << QStringLiteral("unexpected print preview");
        return;
    }
    const Step step = m_expected.takeFirst();
    lastPdf.clear();
    QBuffer buffer(&lastPdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageLayout(step.chosen ? *step.chosen : sheet);
    paint(writer);
    if (step.then == Then::Print)
        print(writer.pageLayout());
}

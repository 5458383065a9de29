/*
 * Both print calls first hand back a pending nextFailure once, clearing it, and record no job.
 * Otherwise they append a Job to jobs: text jobs keep the text, font and sheet with an empty PDF,
 * and sheet jobs keep the title, sheet and painted PDF.
 */
#include "platform/scripted/ScriptedPrinter.h"

#include <QBuffer>
#include <QPdfWriter>

std::optional<Printer::Failure> ScriptedPrinter::printText(const PrintedText &text, const QPageLayout &sheet)
{
    if (nextFailure) {
        const Failure failure = *nextFailure;
        nextFailure.reset();
        return failure;
    }
    jobs.append({text.text, text.fontFamily, text.pointSize, text.smallestPointSize, sheet, QByteArray()});
    return std::nullopt;
}

std::optional<Printer::Failure> ScriptedPrinter::printSheets(const QString &title, const QPageLayout &sheet,
                                                             const Paint &paint)
{
    if (nextFailure) {
        const Failure failure = *nextFailure;
        nextFailure.reset();
        return failure;
    }
    Job job{title, QString(), 0, 0, sheet, QByteArray()};
    {
        // The writer and buffer live only in this scope, so they are gone before job is copied
        // into jobs.
        QBuffer buffer(&job.pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(sheet);
        // A paint that reports failure ends the call with a printer failure, and no job is
        // recorded.
        if (!paint(writer))
            return printerFailure(QStringLiteral("dokumen tidak dapat diselesaikan"));
    }
    jobs.append(job);
    return std::nullopt;
}

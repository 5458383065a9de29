#include "platform/scripted/ScriptedPrinter.h"

#include <QBuffer>
#include <QPdfWriter>

std::optional<Printer::Failure> ScriptedPrinter::printText(const QString &text,
                                                           const QString &fontFamily,
                                                           qreal pointSize)
{
    if (nextFailure) {
        const Failure failure = *nextFailure;
        nextFailure.reset();
        return failure;
    }
    jobs.append({text, fontFamily, pointSize, QByteArray()});
    return std::nullopt;
}

std::optional<Printer::Failure> ScriptedPrinter::printSheets(const QString &title, const Paint &paint)
{
    if (nextFailure) {
        const Failure failure = *nextFailure;
        nextFailure.reset();
        return failure;
    }
    Job job{title, QString(), 0, QByteArray()};
    {
        QBuffer buffer(&job.pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        // A4, as where there is no printer.
        writer.setPageSize(QPageSize(QPageSize::A4));
        if (!paint(writer))
            return printerFailure(QStringLiteral("dokumen tidak dapat diselesaikan"));
    }
    jobs.append(job);
    return std::nullopt;
}

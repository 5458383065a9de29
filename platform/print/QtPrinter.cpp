#include "platform/print/QtPrinter.h"

#include "platform/print/CupsJob.h"
#include "platform/print/PrintLayout.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

QString QtPrinter::defaultPrinterName()
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? QString() : info.printerName();
}

bool QtPrinter::serviceRunning()
{
    return CupsJob::serviceRunning();
}

QStringList QtPrinter::printerNames()
{
    return QPrinterInfo::availablePrinterNames();
}

std::optional<Printer::Failure> QtPrinter::printText(const PrintedText &text, const QPageLayout &sheet)
{
    std::optional<Failure> drawn;
    const std::optional<Failure> failure = printSheets(QStringLiteral("Penginapan"), sheet, [&](QPagedPaintDevice &printer) {
        // Laid out as the preview and the saved PDF lay it out.
        const PrintLayout layout(text);
        layout.orient(printer);
        if (const auto failure = layout.paint(printer)) {
            switch (*failure) {
            case PrintLayout::Failure::CannotBegin: drawn = printerFailure(QStringLiteral("printer tidak dapat dibuka")); break;
            case PrintLayout::Failure::NewSheetFailed: drawn = printerFailure(QStringLiteral("halaman baru gagal")); break;
            case PrintLayout::Failure::CannotFinish:
                drawn = printerFailure(QStringLiteral("dokumen tidak dapat diselesaikan"));
                break;
            }
        }
        return !drawn;
    });
    return drawn ? drawn : failure;
}

std::optional<Printer::Failure> QtPrinter::printSheets(const QString &title, const QPageLayout &sheet, const Paint &paint)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return printerFailure(QStringLiteral("tidak ada printer bawaan"));
    // A queue that would keep the job unprinted is told before anything is
    // sent, so the clerk is never asked about a printout that cannot come.
    if (const auto problem = CupsJob::queueProblem(info.printerName()))
        return problem;

    // The document is drawn into a PDF file on the printer's paper and then
    // handed to the print service, which says whether it took the job:
    // a painter that finishes its drawing has printed nothing yet.
    QTemporaryDir folder;
    if (!folder.isValid())
        return printerFailure(QStringLiteral("berkas sementara tidak dapat dibuat"));
    const QString document = folder.filePath(QStringLiteral("cetak.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(document);
    printer.setPageLayout(sheet);
    printer.setDocName(title);
    if (!paint(printer))
        return printerFailure(QStringLiteral("dokumen tidak dapat diselesaikan"));
    return CupsJob::submit(info.printerName(), document, printer.docName(), printer.pageLayout().pageSize());
}

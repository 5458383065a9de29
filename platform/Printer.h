#pragma once

#include "platform/PrintedText.h"

#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QPagedPaintDevice;

// The system's printers. A text is printed as one document in one font on
// the sheet given; a new sheet starts when one is full.
class Printer
{
public:
    struct Failure
    {
        int number = 0;
        QString description;
    };

    virtual ~Printer() = default;
    // Empty when there is no default printer.
    virtual QString defaultPrinterName() = 0;
    // False when the system's print service does not answer: then no
    // printer is known, installed or not.
    virtual bool serviceRunning() = 0;
    virtual QStringList printerNames() = 0;
    // Returns the failure, if any: a queue that would not print the job
    // (stopped, or refusing jobs) fails before anything is sent.
    virtual std::optional<Failure> printText(const PrintedText &text, const QPageLayout &sheet) = 0;
    // Draws the sheets of a document on the sheet given; false from paint
    // when the drawing failed.
    using Paint = std::function<bool(QPagedPaintDevice &)>;
    // Prints the sheets paint draws as one document, as printText does.
    // Returns the failure, if any.
    virtual std::optional<Failure> printSheets(const QString &title, const QPageLayout &sheet, const Paint &paint) = 0;

    // Error number and description of a printer that fails.
    static Failure printerFailure(const QString &detail);

    // The messages shown when there is no printer ("Printer Belum Diinstall")
    // and when a print fails ("Printer Error"); lines are joined by a lone CR.
    static QString noPrinterText();
    static QString noPrinterTitle();
    // Tells the clerk, when there is no default printer, why: the print
    // service is off ("Layanan Cetak Mati"), or no printer is installed.
    void tellNoPrinter();
    static QString failureText(const Failure &failure);
    static QString failureTitle();
};

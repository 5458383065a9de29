/*
 * Prints through the system printers: sheets are drawn into a temporary PDF and submitted to CUPS,
 * which reports whether the job was taken.
 */
#pragma once

#include "platform/Printer.h"

class QtPrinter : public Printer
{
public:
    QString defaultPrinterName() override;
    bool serviceRunning() override;
    QStringList printerNames() override;
    std::optional<Failure> printText(const PrintedText &text, const QPageLayout &sheet) override;
    std::optional<Failure> printSheets(const QString &title, const QPageLayout &sheet, const Paint &paint) override;
};

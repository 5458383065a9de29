#pragma once

#include "platform/Printer.h"

#include <QByteArray>
#include <QList>

// A printer that keeps every job. Tests set the printers it reports and the
// failure its next job gives.
class ScriptedPrinter : public Printer
{
public:
    struct Job
    {
        QString text;
        QString fontFamily;
        qreal pointSize;
        // A document of drawn sheets: its title is the text, and the sheets
        // as a PDF.
        QByteArray pdf;
    };

    QString defaultPrinterName() override { return defaultName; }
    QStringList printerNames() override { return names; }
    std::optional<Failure> printText(const QString &text, const QString &fontFamily,
                                     qreal pointSize) override;
    std::optional<Failure> printSheets(const QString &title, const Paint &paint) override;

    QString defaultName = QStringLiteral("Printer Uji");
    QStringList names = {QStringLiteral("Printer Uji")};
    std::optional<Failure> nextFailure;
    QList<Job> jobs;
};

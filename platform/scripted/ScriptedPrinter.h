#pragma once

#include "platform/Printer.h"

#include <QByteArray>
#include <QList>

// A printer that keeps every job. Tests set the printers it reports, whether
// the print service runs, and the failure its next job gives.
class ScriptedPrinter : public Printer
{
public:
    struct Job
    {
        QString text;
        QString fontFamily;
        qreal pointSize;
        qreal smallestPointSize;
        QPageLayout sheet;
        // A document of drawn sheets: its title is the text, and the sheets
        // as a PDF.
        QByteArray pdf;
    };

    QString defaultPrinterName() override { return running ? defaultName : QString(); }
    bool serviceRunning() override { return running; }
    QStringList printerNames() override { return running ? names : QStringList(); }
    std::optional<Failure> printText(const PrintedText &text, const QPageLayout &sheet) override;
    std::optional<Failure> printSheets(const QString &title, const QPageLayout &sheet, const Paint &paint) override;

    QString defaultName = QStringLiteral("Printer Uji");
    QStringList names = {QStringLiteral("Printer Uji")};
    bool running = true; // the print service answers
    std::optional<Failure> nextFailure;
    QList<Job> jobs;
};

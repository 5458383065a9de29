#pragma once

#include "platform/Printer.h"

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
    };

    QString defaultPrinterName() override { return running ? defaultName : QString(); }
    bool serviceRunning() override { return running; }
    QStringList printerNames() override { return running ? names : QStringList(); }
    std::optional<Failure> printText(const PrintedText &text, const QPageLayout &sheet) override;

    QString defaultName = QStringLiteral("Printer Uji");
    QStringList names = {QStringLiteral("Printer Uji")};
    bool running = true; // the print service answers
    std::optional<Failure> nextFailure;
    QList<Job> jobs;
};

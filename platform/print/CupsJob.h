#pragma once

#include "platform/Printer.h"

#include <QPageSize>
#include <QString>
#include <optional>

// Hands a finished PDF document to the system's print service (CUPS) and
// learns whether the service took the job. A queue that refuses jobs, a
// printer that is gone or a service that does not answer is a failure with
// the service's status number and an Indonesian description.
class CupsJob
{
public:
    // Whether the print service answers at all.
    static bool serviceRunning();
    // What keeps a queue from printing a job now: stopped (paused), or not
    // accepting jobs. Asked before anything is sent.
    static std::optional<Printer::Failure> queueProblem(const QString &printer);
    // The document goes out on the paper it was laid on.
    static std::optional<Printer::Failure> submit(const QString &printer, const QString &pdfFile, const QString &title,
                                                  const QPageSize &paper);
};

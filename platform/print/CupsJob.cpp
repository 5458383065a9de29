/*
 * Talks to the CUPS print service: checks that it answers, looks up a named queue's state before a
 * job, and submits a PDF file with the paper as its media option. Each failure is a
 * Printer::Failure pairing an IPP status number with an Indonesian text, mostly from describe; an
 * empty optional means no problem or a job taken.
 */
#include "platform/print/CupsJob.h"

#include <QFile>
#include <QSizeF>

#include <cups/cups.h>

namespace {

// The Indonesian description of a status the print service answered.
QString describe(int ippStatus)
{
    // The int goes back to the IPP status type; any status not listed here gets the general
    // refusal text.
    switch (ipp_status_t(ippStatus)) {
    case IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS:
        return QStringLiteral("Printer menolak pekerjaan cetak (antrean printer tidak menerima pekerjaan baru)");
    case IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED:
        return QStringLiteral("Printer dinonaktifkan");
    case IPP_STATUS_ERROR_BUSY:
        return QStringLiteral("Printer sedang sibuk");
    case IPP_STATUS_ERROR_NOT_FOUND:
        return QStringLiteral("Printer tidak ditemukan di layanan cetak");
    case IPP_STATUS_ERROR_FORBIDDEN:
    case IPP_STATUS_ERROR_NOT_AUTHENTICATED:
    case IPP_STATUS_ERROR_NOT_AUTHORIZED:
        return QStringLiteral("Tidak ada izin untuk mencetak di printer ini");
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED:
        return QStringLiteral("Printer tidak dapat mencetak dokumen ini");
    case IPP_STATUS_ERROR_REQUEST_ENTITY:
        return QStringLiteral("Dokumen terlalu besar untuk printer");
    case IPP_STATUS_ERROR_DEVICE:
        return QStringLiteral("Kesalahan pada perangkat printer");
    case IPP_STATUS_ERROR_TIMEOUT:
        return QStringLiteral("Layanan cetak tidak menjawab tepat waktu");
    case IPP_STATUS_ERROR_INTERNAL:
    case IPP_STATUS_ERROR_SERVICE_UNAVAILABLE:
    case IPP_STATUS_ERROR_TEMPORARY:
        return QStringLiteral("Layanan cetak tidak tersedia");
    default:
        return QStringLiteral("Layanan cetak menolak pekerjaan cetak");
    }
}

// The paper's name as the print service knows it.
QByteArray mediaOf(const QPageSize &paper)
{
    // A named size is sent as Qt's key for it; a custom size spells out its millimetres, e.g. 80
    // by 200 mm gives "Custom.80x200mm".
    if (paper.id() != QPageSize::Custom)
        return paper.key().toUtf8();
    const QSizeF mm = paper.size(QPageSize::Millimeter);
    return QStringLiteral("Custom.%1x%2mm").arg(mm.width()).arg(mm.height()).toUtf8();
}

} // namespace

bool CupsJob::serviceRunning()
{
    // Blocking connect that waits at most 5000 ms; the connection is closed at once, since only
    // its opening is tested.
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1, 5000, nullptr);
    if (!http)
        return false;
    httpClose(http);
    return true;
}

std::optional<Printer::Failure> CupsJob::queueProblem(const QString &printer)
{
    // A queue that cannot be looked up reports the status of that failed lookup.
    cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), nullptr);
    if (!dest) {
        const int status = int(cupsLastError());
        return Printer::Failure{status, describe(status)};
    }
    const char *state = cupsGetOption("printer-state", dest->num_options, dest->options);
    const char *accepting = cupsGetOption("printer-is-accepting-jobs", dest->num_options, dest->options);
    std::optional<Printer::Failure> problem;
    // A queue that refuses jobs is reported even when it is also stopped; the stopped check comes
    // only after it.
    if (accepting && qstrcmp(accepting, "false") == 0)
        problem = Printer::Failure{int(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS), describe(IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS)};
    else if (state && QByteArray(state).toInt() == IPP_PSTATE_STOPPED)
        problem = Printer::Failure{int(IPP_STATUS_ERROR_PRINTER_IS_DEACTIVATED),
                                   QStringLiteral("Antrean printer dihentikan sementara (dijeda); pekerjaan cetak "
                                                  "tidak akan dicetak sampai antrean dijalankan lagi")};
    // Freed only here, on the path where the lookup gave a destination.
    cupsFreeDests(1, dest);
    return problem;
}

std::optional<Printer::Failure> CupsJob::submit(const QString &printer, const QString &pdfFile, const QString &title,
                                                const QPageSize &paper)
{
    cups_option_t *options = nullptr;
    // The option list starts empty (count 0, null pointer); cupsAddOption returns the new count,
    // which both the job and the free need.
    int count = cupsAddOption("media", mediaOf(paper).constData(), 0, &options);
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.toUtf8().constData(), QFile::encodeName(pdfFile).constData(),
                                   title.toUtf8().constData(), count, options);
    cupsFreeOptions(count, options);
    // A positive job id means the service took the job; otherwise its last error gives the status.
    if (job > 0)
        return std::nullopt;
    const int status = int(cupsLastError());
    return Printer::Failure{status, describe(status)};
}

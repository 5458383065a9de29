/*
 * Builds the fixed texts the clerk sees when a print fails or no printer exists. tellNoPrinter
 * shows the no-printer message through Platform::messages() and picks its wording by whether the
 * print service answers. Lines inside these texts are broken with a lone CR.
 */
#include "platform/Printer.h"

#include "platform/Messages.h"
#include "platform/Platform.h"

Printer::Failure Printer::printerFailure(const QString &detail)
{
    Failure f;
    // Every failure built here has the same number; only the description varies.
    f.number = 482;
    f.description = QStringLiteral("Kesalahan printer");
    // The detail "kertas habis" gives "Kesalahan printer (kertas habis)"; an empty detail adds no
    // brackets.
    if (!detail.isEmpty())
        f.description += QStringLiteral(" (") + detail + QLatin1Char(')');
    return f;
}

QString Printer::noPrinterText()
{
    return QStringLiteral("Belum ada printer terinstall di\rkomputer Anda. Silahkan install\rprinter terlebih dulu!");
}

QString Printer::noPrinterTitle()
{
    return QStringLiteral("Printer Belum Diinstall");
}

void Printer::tellNoPrinter()
{
    // When the service does not answer, no printer can be seen at all, so the message asks for the
    // service to be started instead of for a printer to be installed.
    if (serviceRunning())
        Platform::messages().show(noPrinterText(), noPrinterTitle(), Messages::Icon::Critical);
    else
        Platform::messages().show(QStringLiteral("Layanan cetak di komputer ini tidak berjalan,\rjadi printer tidak "
                                                 "dapat dipakai. Nyalakan\rlayanan cetak (CUPS), lalu klik menu Cetak "
                                                 "kembali!"),
                                  QStringLiteral("Layanan Cetak Mati"), Messages::Icon::Critical);
}

QString Printer::failureText(const Failure &failure)
{
    // The number fills %1 and the description fills %2.
    return QStringLiteral("Kesalahan nomor: %1. Keterangan: %2\r\rKemungkinan printer belum diaktifkan\r"
                          "atau kertas habis/belum dipasang!\rNyalakan printer atau pasang kertas,\r"
                          "lalu klik menu Cetak kembali!")
        .arg(failure.number)
        .arg(failure.description);
}

QString Printer::failureTitle()
{
    return QStringLiteral("Printer Error");
}

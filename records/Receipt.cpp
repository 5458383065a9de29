/*
 * Builds a receipt from seven labelled texts, each line indented to kStartColumn with its value
 * right after the label.
 */
#include "records/Receipt.h"

#include <QStringList>

namespace {

constexpr int kStartColumn = 21; // counted from 0

QList<std::pair<QString, QString>> linesOf(const Receipt::Texts &t)
{
    return {
        {QStringLiteral("ID Tamu"), t.idTamu},   {QStringLiteral("Nama"), t.nama},
        {QStringLiteral("Alamat"), t.alamat},    {QStringLiteral("Checkin"), t.checkin},
        {QStringLiteral("Checkout"), t.checkout}, {QStringLiteral("Lama"), t.lama},
        {QStringLiteral("Total Bayar"), t.totalBayar},
    };
}

} // namespace

QString Receipt::text(const Texts &t)
{
    const QString margin(kStartColumn, QLatin1Char(' '));
    QStringList lines;
    for (const auto &[label, value] : linesOf(t))
        lines << margin + label + value;
    return lines.join(QStringLiteral("\r\n"));
}

PrintedText Receipt::printed(const Texts &t)
{
    // The 10 is the smallest point size; valueColumns starts empty and is filled below.
    PrintedText printed{text(t), fontFamily(), qreal(pointSize()), 10, {}};
    for (const auto &line : linesOf(t))
        printed.valueColumns << kStartColumn + int(line.first.size());
    return printed;
}

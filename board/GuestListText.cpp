/*
 * Builds tonight's guest list as one plain-text block: a fixed two-line heading, the board's day,
 * a header row, a dashed rule, one row per occupant in the order RoomBoard::occupants gives, and
 * then the guest count. Column widths are found in a first pass over the headings and every row,
 * so the line lambda can pad each cell to the same width in a second pass.
 */
#include "board/GuestListText.h"

#include "data/TextForms.h"

#include <QStringList>

namespace {
const QString kEnd = QStringLiteral("\r\n");
const QString kGap = QStringLiteral("  ");
}

QString GuestListText::text(const RoomBoard &board)
{
    const QStringList heads = {QStringLiteral("Kamar"), QStringLiteral("Nama"), QStringLiteral("No KTP/KTA"),
                               QStringLiteral("Alamat"), QStringLiteral("Kota"), QStringLiteral("No Telpon"),
                               QStringLiteral("Checkin")};
    QList<QStringList> rows;
    for (const RoomBoard::Occupant &o : board.occupants()) {
        const HouseGuests::Guest &g = o.guest;
        // A guest without a readable check-in day gets an empty last cell, which the trimming in
        // line then removes.
        rows.append({g.room, g.nama, g.ktp, g.alamat, g.kota, g.telpon,
                     g.checkin.isValid() ? TextForms::dateText(g.checkin) : QString()});
    }
    // Each width starts at its heading's length and grows to the longest cell: a 12-letter name
    // widens the Nama column from 4 to 12.
    QList<int> widths;
    for (const QString &h : heads)
        widths << int(h.size());
    for (const QStringList &row : rows)
        for (int c = 0; c < row.size(); ++c)
            widths[c] = qMax(widths.at(c), int(row.at(c).size()));

    const auto line = [&](const QStringList &cells) {
        QString l;
        for (int c = 0; c < cells.size(); ++c)
            l += (c ? kGap : QString()) + cells.at(c).leftJustified(widths.at(c));
        // No blanks after the last column.
        while (l.endsWith(QLatin1Char(' ')))
            l.chop(1);
        return l + kEnd;
    };

    QString t;
    t += QStringLiteral("PENGINAPAN RERAR MERBALUNTA") + kEnd;
    t += QStringLiteral("JL. LEMBURSARI NO. 139 KALISOR") + kEnd;
    t += kEnd;
    t += QStringLiteral("DAFTAR TAMU MENGINAP TANGGAL %1").arg(TextForms::dateText(board.today())) + kEnd;
    t += kEnd;
    t += line(heads);
    QStringList rules;
    for (int w : widths)
        rules << QString(w, QLatin1Char('-'));
    t += line(rules);
    for (const QStringList &row : rows)
        t += line(row);
    t += kEnd;
    t += QStringLiteral("Jumlah tamu: %1").arg(rows.size()) + kEnd;
    return t;
}

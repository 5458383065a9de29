/*
 * Builds the owner's monthly figures from two grouped queries, then answers month, year and
 * year-on-year questions from them. read works inside a read snapshot when the store gives one. It
 * runs one statement on Transaksi grouped by check-out month and one on Pembelian grouped by month
 * and Jenis, folding each returned row into a hash of MonthFigures keyed year x 100 + month.
 * grouped prepares a statement, binds both day bounds, hands every row to a callback and throws
 * the connection's error on any failure. month, year and change only look into that hash.
 */
#include "data/BusinessSummary.h"

#include "data/Connection.h"
#include "data/Store.h"

#include <QDate>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

// Runs one grouped statement over [from, to) and hands each result row on.
template <typename Row>
void grouped(Connection &connection, const QString &table, const QString &sql, const QDate &from, const QDate &to,
             Row row)
{
    const QString context = QStringLiteral("Membaca tabel %1").arg(table);
    QSqlQuery q(connection.database());
    q.setForwardOnly(true);
    if (!q.prepare(sql))
        throw connection.error(q.lastError(), context);
    // Both stores compare a day with its ISO text.
    q.addBindValue(from.toString(Qt::ISODate));
    q.addBindValue(to.toString(Qt::ISODate));
    if (!q.exec())
        throw connection.error(q.lastError(), context);
    while (q.next())
        row(q);
    // A failure while fetching shows only here, after next() has stopped; without this check a
    // cut-off result would pass as complete.
    if (q.lastError().isValid())
        throw connection.error(q.lastError(), context);
}

} // namespace

BusinessSummary BusinessSummary::read(Connection &connection, const QList<int> &years)
{
    BusinessSummary summary;
    // With no years no query runs and no snapshot opens, so every later lookup gives zero figures.
    if (years.isEmpty())
        return summary;
    // Only the lowest and highest year set the range, so years between them are read too: 2022 and
    // 2024 give 2021-01-01 up to, not including, 2025-01-01.
    const auto [first, last] = std::minmax_element(years.cbegin(), years.cend());
    // The year before each chosen year, for the comparison.
    const QDate from(*first - 1, 1, 1);
    const QDate to(*last + 1, 1, 1);

    const Store &store = connection.store();
    QSqlDatabase db = connection.database();
    // One read transaction, so that both tables are seen at one moment.
    const bool snapshot = store.beginSnapshot(db);
    try {
        const QString lama = store.wholeOf(QStringLiteral("\"Lama\""));
        const QString orang = store.wholeOf(QStringLiteral("\"JumlahOrang\""));
        const QString harga = store.wholeOf(QStringLiteral("\"HargaSewa\""));
        grouped(connection, QStringLiteral("Transaksi"),
                QStringLiteral("SELECT %1, count(*), sum(%2), sum(%3), sum(%3 * %2 * %4), sum(%5) FROM \"Transaksi\""
                               " WHERE \"Checkout\" >= ? AND \"Checkout\" < ? GROUP BY 1")
                    .arg(store.monthOf(QStringLiteral("\"Checkout\"")), orang, lama, harga,
                         store.wholeOf(QStringLiteral("\"Pengeluaran\""))),
                from, to, [&](const QSqlQuery &q) {
                    // month() looks figures up by year x 100 + month, so the store's month
                    // expression has to yield that number, such as 202403 for March 2024.
                    MonthFigures &m = summary.m_months[q.value(0).toInt()];
                    m.stays = q.value(1).toLongLong();
                    m.guests = q.value(2).toLongLong();
                    m.roomNights = q.value(3).toLongLong();
                    m.income = q.value(4).toLongLong();
                    m.expenseShares = q.value(5).toLongLong();
                });
        grouped(connection, QStringLiteral("Pembelian"),
                QStringLiteral("SELECT %1, \"Jenis\", sum(\"Total\") FROM \"Pembelian\""
                               " WHERE \"Tanggal\" >= ? AND \"Tanggal\" < ? GROUP BY 1, 2")
                    .arg(store.monthOf(QStringLiteral("\"Tanggal\""))),
                from, to, [&](const QSqlQuery &q) {
                    // One row comes per distinct Jenis text, and several texts can land in
                    // OtherKind, so amounts are added rather than assigned.
                    summary.m_months[q.value(0).toInt()].purchases[kindOf(q.value(1).toString())]
                        += q.value(2).toDouble();
                });
    } catch (...) {
        if (snapshot)
            db.rollback();
        throw;
    }
    if (snapshot)
        db.commit();
    return summary;
}

MonthFigures BusinessSummary::month(int year, int month) const
{
    return m_months.value(year * 100 + month);
}

MonthFigures BusinessSummary::year(int year) const
{
    MonthFigures sum;
    for (int m = 1; m <= 12; ++m)
        sum += month(year, m);
    return sum;
}

int BusinessSummary::days(int year, int month)
{
    // Month 0 asks for the year: 2024 gives 366, while February 2024 gives 29.
    return month == 0 ? QDate(year, 1, 1).daysInYear() : QDate(year, month, 1).daysInMonth();
}

std::optional<double> BusinessSummary::change(int year, int month) const
{
    const double now = month == 0 ? this->year(year).net() : this->month(year, month).net();
    const double before = month == 0 ? this->year(year - 1).net() : this->month(year - 1, month).net();
    if (before == 0)
        return std::nullopt;
    // Dividing by the size keeps the sign telling the direction: a net of 150 after -100 gives
    // (150 - (-100)) / 100 x 100 = 250 percent up.
    return (now - before) / std::fabs(before) * 100;
}

MonthFigures::Kind BusinessSummary::kindOf(const QString &jenis)
{
    // The Jenis text must equal a kind's name exactly; anything else counts as OtherKind.
    for (int k = MonthFigures::Supplies; k < MonthFigures::OtherKind; ++k)
        if (jenis == kindName(MonthFigures::Kind(k)))
            return MonthFigures::Kind(k);
    return MonthFigures::OtherKind;
}

QString BusinessSummary::kindName(MonthFigures::Kind kind)
{
    switch (kind) {
    case MonthFigures::Supplies: return QStringLiteral("001 PERLENGKAPAN");
    case MonthFigures::Upkeep: return QStringLiteral("002 PERAWTAN");
    case MonthFigures::Meals: return QStringLiteral("003 SERVICE MAKAN");
    case MonthFigures::OtherKind:
    case MonthFigures::KindCount: break;
    }
    return QStringLiteral("Lainnya");
}

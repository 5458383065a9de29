/*
 * Computes a lodging stay from box texts. stayLength parses the check-in text and counts the days
 * to check-out, lama turns that count into the shown length, and total and expenseShare multiply
 * the numbers read from their texts. onKeyPress chains these calls in that order.
 */
#include "records/StayComputation.h"

#include "data/TextForms.h"

#include <limits>

std::optional<int> StayComputation::stayLength(const QString &checkin, const QDate &checkout)
{
    const std::optional<QDate> from = TextForms::parseDate(checkin);
    if (!from)
        return std::nullopt;
    const qint64 days = from->daysTo(checkout);
    // A count outside -32768 to 32767 gives nothing, as an unreadable date does, so the callers
    // keep their boxes as they are.
    if (days < std::numeric_limits<qint16>::min() || days > std::numeric_limits<qint16>::max())
        return std::nullopt;
    return int(days);
}

QString StayComputation::expenseShare(const QString &lama, const QString &total)
{
    // For Lama 3 and Total 300000 the product is 3 x 0.25 x 300000 = 225000.
    return TextForms::numberText(TextForms::leadingNumber(lama) * 0.25 * TextForms::leadingNumber(total));
}

std::optional<QString> StayComputation::lama(const QString &checkin, const QDate &checkout)
{
    const std::optional<int> days = stayLength(checkin, checkout);
    if (!days)
        return std::nullopt;
    return QString::number(lama(*days));
}

QString StayComputation::total(const QString &lama, const QString &harga, const QString &orang)
{
    return TextForms::numberText(TextForms::leadingNumber(lama) * TextForms::leadingNumber(harga)
                                 * TextForms::leadingNumber(orang));
}

StayComputation::Result StayComputation::onKeyPress(const Boxes &boxes, const QDate &today)
{
    Result r;
    // Check-out is set to today even when the length cannot be computed.
    r.checkout = TextForms::dateText(today);
    r.lama = lama(boxes.checkin, today);
    if (!r.lama)
        return r;
    // The share follows the total as it was before this key.
    r.pengeluaran = expenseShare(*r.lama, boxes.total);
    r.total = total(*r.lama, boxes.harga, boxes.orang);
    return r;
}

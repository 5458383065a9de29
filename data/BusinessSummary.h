#pragma once

#include "data/MonthFigures.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

class Connection;

// How the house did, month by month, over some years: the figures of the
// owner's overview. A stay counts in the month it checked out, a purchase
// in the month of its date. The store groups the rows: one query a table
// over the chosen years and the year before each, so no row is read here.
class BusinessSummary
{
public:
    // The months of the given years and of the year before each. Throws
    // DataError when the store cannot read a table.
    static BusinessSummary read(Connection &connection, const QList<int> &years);

    // A month (1 to 12) of a year read; empty when nothing happened in it.
    MonthFigures month(int year, int month) const;
    MonthFigures year(int year) const;
    // Days of a month, or of the whole year for month 0.
    static int days(int year, int month);
    // The change of net from the same month (month 0: the whole year) a
    // year before, in percent of that net's size; nothing when that net was 0.
    std::optional<double> change(int year, int month) const;

    // The kind a purchase's Jenis counts under.
    static MonthFigures::Kind kindOf(const QString &jenis);
    // The Jenis texts of the purchase window's list.
    static QString kindName(MonthFigures::Kind kind);

private:
    // Keyed year x 100 + month.
    QHash<int, MonthFigures> m_months;
};

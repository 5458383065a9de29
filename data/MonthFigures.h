#pragma once

#include <QtGlobal>
#include <array>

// What the books say about one month (or one year) of the house: the stays
// that checked out in it and the purchases dated in it.
struct MonthFigures
{
    // The purchase kinds the purchase window offers, and the rest.
    enum Kind { Supplies, Upkeep, Meals, OtherKind, KindCount };
    // The rooms the house lets each night (PM 01 to PM 10, PT 11 to PT 20).
    static constexpr int rooms = 20;

    qint64 income = 0;        // sum of Lama x JumlahOrang x HargaSewa, as the reports count it
    qint64 expenseShares = 0; // sum of Pengeluaran, each a whole number as the reports read it
    std::array<double, KindCount> purchases{}; // sum of Total by kind
    qint64 stays = 0;
    qint64 guests = 0;     // sum of JumlahOrang
    qint64 roomNights = 0; // sum of Lama

    double purchasesTotal() const;
    // income - expense shares - purchases.
    double net() const;
    // Room-nights sold of those the house offers over the given days.
    double occupancy(int days) const;
    // Income per room-night sold; 0 when none was sold.
    double averagePrice() const;
    // Income per room-night the house offers over the given days.
    double incomePerAvailableNight(int days) const;

    MonthFigures &operator+=(const MonthFigures &other);
};

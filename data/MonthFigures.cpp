/*
 * Derives a month's rates and net from its summed counts, and adds two months' figures field by
 * field to make a year.
 */
#include "data/MonthFigures.h"

double MonthFigures::purchasesTotal() const
{
    double sum = 0;
    for (double amount : purchases)
        sum += amount;
    return sum;
}

double MonthFigures::net() const
{
    return double(income) - double(expenseShares) - purchasesTotal();
}

double MonthFigures::occupancy(int days) const
{
    // Example: 300 room-nights in a 30-day month give 300 / (20 x 30) = 0.5; zero or negative days
    // give 0.
    return days > 0 ? double(roomNights) / (double(rooms) * days) : 0;
}

double MonthFigures::averagePrice() const
{
    return roomNights > 0 ? double(income) / double(roomNights) : 0;
}

double MonthFigures::incomePerAvailableNight(int days) const
{
    return days > 0 ? double(income) / (double(rooms) * days) : 0;
}

MonthFigures &MonthFigures::operator+=(const MonthFigures &other)
{
    income += other.income;
    expenseShares += other.expenseShares;
    for (int k = 0; k < KindCount; ++k)
        purchases[k] += other.purchases[k];
    stays += other.stays;
    guests += other.guests;
    roomNights += other.roomNights;
    return *this;
}

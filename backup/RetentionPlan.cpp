/*
 * Picks the backups to delete by sorting their times newest first and walking them once. A backup
 * is kept if it is the newest overall, is less than 24 hours old, or is the first one met of its
 * day in the last 30 days, of its month in the last 12 months, or of its year. The sets of days,
 * months and years already taken carry that "first met" state through the walk.
 */
#include "backup/RetentionPlan.h"

#include <QHash>
#include <QSet>
#include <algorithm>

QList<QDateTime> RetentionPlan::toDelete(const QList<QDateTime> &stamps, const QDateTime &now)
{
    QList<QDateTime> newestFirst = stamps;
    std::sort(newestFirst.begin(), newestFirst.end(), std::greater<QDateTime>());

    const QDate today = now.date();
    // Counting back 29 days makes today the 30th day; now 1 March 2004 gives 1 February 2004,
    // since 2004 has 29 February.
    const QDate firstDay = today.addDays(-29);
    // The first of this month, 11 months back, so this month is the 12th; March 2004 gives 1 April
    // 2003.
    const QDate firstMonth = QDate(today.year(), today.month(), 1).addMonths(-11);
    QSet<QDate> daysTaken;
    QSet<int> monthsTaken;
    QSet<int> yearsTaken;

    QList<QDateTime> doomed;
    for (int i = 0; i < newestFirst.size(); ++i) {
        const QDateTime &t = newestFirst.at(i);
        const QDate day = t.date();
        bool keep = i == 0                                   // the newest one
                    || t.secsTo(now) < 24 * 60 * 60;         // the last 24 hours (and any from a clock set back)
        // Going newest first, the first backup met in a period is its newest.
        if (day >= firstDay && !daysTaken.contains(day)) {
            daysTaken.insert(day);
            keep = true;
        }
        // One number for each calendar month, so months of different years never collide; March
        // 2004 gives 2004 * 12 + 3 = 24051.
        const int month = day.year() * 12 + day.month();
        if (QDate(day.year(), day.month(), 1) >= firstMonth && !monthsTaken.contains(month)) {
            monthsTaken.insert(month);
            keep = true;
        }
        if (!yearsTaken.contains(day.year())) {
            yearsTaken.insert(day.year());
            keep = true;
        }
        if (!keep)
            doomed << t;
    }
    return doomed;
}

/*
 * Checks BusinessSummary's monthly and yearly figures on the books that SmallBook::add fills,
 * against values worked out by hand. Each case gets fresh books in init and reads a summary for
 * the chosen years through Books::connect. It then picks a month or, with month 0, the whole year.
 * The year before a chosen one is read too, so changes against it can be taken. Further cases
 * cover which years are read, the rounding of each stay's expense share and an empty book.
 */
#include "SmallBook.h"
#include "TestBooks.h"

#include "data/Books.h"
#include "data/BusinessSummary.h"
#include "data/Connection.h"

#include <QTest>
#include <memory>

// The owner's figures, grouped by the store, against the small book worked
// by hand.
class TestBusinessSummary : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> books;

    static BusinessSummary read(const QList<int> &years)
    {
        // The connection lives only for the read; the summary returned keeps its figures after it
        // closes.
        Connection c = Books::connect();
        return BusinessSummary::read(c, years);
    }

private slots:
    void init() { books = std::make_unique<TestBooks>(); }
    void cleanup() { books.reset(); }

    void figuresOfTheSmallBook_data()
    {
        QTest::addColumn<int>("month"); // 0: the year 2004
        QTest::addColumn<qint64>("income");
        QTest::addColumn<qint64>("shares");
        QTest::addColumn<QList<double>>("purchases"); // supplies, upkeep, meals, other
        QTest::addColumn<double>("net");
        QTest::addColumn<qint64>("stays");
        QTest::addColumn<qint64>("guests");
        QTest::addColumn<qint64>("nights");
        QTest::addColumn<int>("days");
        QTest::addColumn<double>("previousNet");
        QTest::addColumn<double>("change"); // NaN: none

        // NaN marks a row with no change, since a double column cannot hold an empty value.
        const double none = qQNaN();
        // Net is income minus shares minus purchases: 120000 − 30000 − 75000 = 15000.
        QTest::newRow("January") << 1 << qint64(120000) << qint64(30000) << QList<double>{75000, 0, 0, 0} << 15000.0
                                 << qint64(1) << qint64(1) << qint64(2) << 31 << 0.0 << none;
        // The change is the difference from the previous year's net over that net, times 100:
        // (701250 − 120000) / 120000 × 100 ≈ 484.4.
        QTest::newRow("February, a leap month") << 2 << qint64(900000) << qint64(168750) << QList<double>{0, 30000, 0, 0}
                                                << 701250.0 << qint64(2) << qint64(5) << qint64(5) << 29 << 120000.0
                                                << (701250.0 - 120000.0) / 120000.0 * 100;
        // March's purchases total 512500, so 180000 − 80000 − 512500 = −412500; against the
        // previous −10000 the change works out to −4025.
        QTest::newRow("March, a loss") << 3 << qint64(180000) << qint64(80000) << QList<double>{0, 0, 500000, 12500}
                                       << -412500.0 << qint64(2) << qint64(2) << qint64(3) << 31 << -10000.0
                                       << (-412500.0 + 10000.0) / 10000.0 * 100;
        // The same month a year earlier has net 0, so no change is given.
        QTest::newRow("April, nothing") << 4 << qint64(0) << qint64(0) << QList<double>{0, 0, 0, 0} << 0.0 << qint64(0)
                                        << qint64(0) << qint64(0) << 30 << 0.0 << none;
        QTest::newRow("December: the stay that left in 2005 is not here")
            << 12 << qint64(0) << qint64(0) << QList<double>{0, 0, 0, 0} << 0.0 << qint64(0) << qint64(0) << qint64(0)
            << 31 << 0.0 << none;
        // The year's purchases total 617500, giving 1200000 − 278750 − 617500 = 303750; the year
        // has 366 days.
        QTest::newRow("the year") << 0 << qint64(1200000) << qint64(278750) << QList<double>{75000, 30000, 500000, 12500}
                                  << 303750.0 << qint64(5) << qint64(8) << qint64(10) << 366 << 110000.0
                                  << (303750.0 - 110000.0) / 110000.0 * 100;
    }

    void figuresOfTheSmallBook()
    {
        QFETCH(int, month);
        QFETCH(qint64, income);
        QFETCH(qint64, shares);
        QFETCH(QList<double>, purchases);
        QFETCH(double, net);
        QFETCH(qint64, stays);
        QFETCH(qint64, guests);
        QFETCH(qint64, nights);
        QFETCH(int, days);
        QFETCH(double, previousNet);
        QFETCH(double, change);

        SmallBook::add();
        const BusinessSummary s = read({2004});
        const MonthFigures f = month == 0 ? s.year(2004) : s.month(2004, month);
        QCOMPARE(f.income, income);
        QCOMPARE(f.expenseShares, shares);
        for (int k = 0; k < MonthFigures::KindCount; ++k)
            QCOMPARE(f.purchases[k], purchases.at(k));
        QCOMPARE(f.purchasesTotal(), purchases[0] + purchases[1] + purchases[2] + purchases[3]);
        QCOMPARE(f.net(), net);
        QCOMPARE(f.stays, stays);
        QCOMPARE(f.guests, guests);
        QCOMPARE(f.roomNights, nights);
        QCOMPARE(BusinessSummary::days(2004, month), days);
        // Twenty rooms are available each night, so February gives 5 / (20 × 29).
        QCOMPARE(f.occupancy(days), double(nights) / (20.0 * days));
        // The average price is zero, not a division by zero, when no room nights were sold.
        QCOMPARE(f.averagePrice(), nights ? double(income) / double(nights) : 0.0);
        QCOMPARE(f.incomePerAvailableNight(days), double(income) / (20.0 * days));
        const MonthFigures before = month == 0 ? s.year(2003) : s.month(2003, month);
        QCOMPARE(before.net(), previousNet);
        const std::optional<double> got = s.change(2004, month);
        // A change exists exactly when the row gives a number.
        QCOMPARE(got.has_value(), !qIsNaN(change));
        if (got)
            QCOMPARE(*got, change);
    }

    void yearsOutsideTheChosenOnesAreNotRead()
    {
        SmallBook::add();
        // 2003 is read only as the year before 2004; 2002 not at all.
        const BusinessSummary s = read({2003});
        QCOMPARE(s.year(2003).net(), 110000.0);
        QCOMPARE(s.year(2004).income, qint64(0));
        QCOMPARE(read({2004}).year(2005).income, qint64(0));
        // 2005 income appears only when 2005 itself is chosen.
        QCOMPARE(read({2005}).year(2005).income, qint64(180000));
    }

    void halvesGoToTheEvenNeighbour_data()
    {
        QTest::addColumn<double>("share");
        QTest::addColumn<qint64>("read");
        // Halves go to the even whole number, 2.5 to 2 and 3.5 to 4, and likewise for negatives;
        // other fractions round to the nearest.
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("3.5") << 3.5 << qint64(4);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("-3.5") << -3.5 << qint64(-4);
        QTest::newRow("2.75") << 2.75 << qint64(3);
        QTest::newRow("-2.75") << -2.75 << qint64(-3);
        QTest::newRow("2.25") << 2.25 << qint64(2);
        QTest::newRow("whole") << 7.0 << qint64(7);
    }

    // As the recapitulation reads each stay's share.
    void halvesGoToTheEvenNeighbour()
    {
        QFETCH(double, share);
        QFETCH(qint64, read);
        SmallBook::stay("001", "2004-05-01", QStringLiteral("2004-05-02"), 1, 1, 10, share);
        // this-> is needed because the fetched qint64 named read hides the static read helper.
        QCOMPARE(this->read({2004}).month(2004, 5).expenseShares, read);
    }

    void anEmptyBookHasNoFigures()
    {
        const BusinessSummary s = read({2004});
        QCOMPARE(s.year(2004).income, qint64(0));
        QCOMPARE(s.year(2004).net(), 0.0);
        // With no net in either year there is no change to give.
        QVERIFY(!s.change(2004, 0));
    }
};

QTEST_GUILESS_MAIN(TestBusinessSummary)
#include "test_businesssummary.moc"

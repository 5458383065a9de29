/*
 * Tests ReportQuery, which selects Transaksi rows by a Category and an argument and is then read
 * with count, next and value. init stores four stays out of number order, and the last one holds
 * only its number. Each data row gives a category and an argument, together with the stay numbers
 * expected, in order.
 */
#include "TestDatabase.h"
#include "TestBooks.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataFolder.h"
#include "data/ReportQuery.h"

#include <QTest>
#include <memory>

using Category = ReportQuery::Category;
// Allows Category to be a column type in the data table.
Q_DECLARE_METATYPE(ReportQuery::Category)

class TestReportQuery : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    static void addStay(const QString &number, const QString &name, const QString &checkin, int price)
    {
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), number},
                                                          {QStringLiteral("Nama"), name},
                                                          {QStringLiteral("Checkin"), checkin},
                                                          {QStringLiteral("HargaSewa"), price}});
    }

private slots:
    void init()
    {
        platform = std::make_unique<TestBooks>();
        // Stored out of order, so the sort shows.
        addStay(QStringLiteral("010"), QStringLiteral("Hanafi"), QStringLiteral("2004-02-28"), 60000);
        addStay(QStringLiteral("002"), QStringLiteral("ÉLAN Ñandú"), QStringLiteral("2004-02-29"), 75000);
        addStay(QStringLiteral("001"), QStringLiteral("O'Brien"), QStringLiteral("2004-02-28"), 60000);
        // Stay 003 has no name, check-in or price, so only All can match it.
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("003")}});
    }
    void cleanup()
    {
        platform.reset();
    }

    void selects_data()
    {
        QTest::addColumn<Category>("category");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<QStringList>("numbers");
        const auto list = [](std::initializer_list<const char *> l) {
            QStringList s;
            for (const char *n : l)
                s << QString::fromLatin1(n);
            return s;
        };
        // All keeps store order and includes 003; every other category here comes back sorted by
        // number.
        QTest::newRow("all, store order") << Category::All << QVariant() << list({"010", "002", "001", "003"});
        // The number part matches anywhere in the number: 01 starts 010 and ends 001.
        QTest::newRow("number part, sorted") << Category::TransactionNumber << QVariant(QStringLiteral("01"))
                                             << list({"001", "010"});
        // AN is found in both Hanafi and ÉLAN Ñandú, whatever their case.
        QTest::newRow("name, any case") << Category::GuestName << QVariant(QStringLiteral("AN")) << list({"002", "010"});
        QTest::newRow("name, non-ASCII case") << Category::GuestName << QVariant(QStringLiteral("élan ñ")) << list({"002"});
        // The apostrophe must be matched as text and not end the SQL string.
        QTest::newRow("name with apostrophe") << Category::GuestName << QVariant(QStringLiteral("o'b")) << list({"001"});
        // An empty name matches every stay that has a name, so 003 is left out.
        QTest::newRow("empty name: every name") << Category::GuestName << QVariant(QString()) << list({"001", "002", "010"});
        QTest::newRow("date by day") << Category::CheckinDate << QVariant(QDate(2004, 2, 28)) << list({"001", "010"});
        // The price is given as a double and matches the stored 60000.
        QTest::newRow("price") << Category::RoomPrice << QVariant(60000.0) << list({"001", "010"});
        QTest::newRow("nothing") << Category::RoomPrice << QVariant(3000000.0) << QStringList();
    }

    void selects()
    {
        QFETCH(Category, category);
        QFETCH(QVariant, argument);
        QFETCH(QStringList, numbers);
        Connection c = Books::connect();
        ReportQuery q(c, category, argument);
        // count must be right before any row is read with next.
        QCOMPARE(q.count(), numbers.size());
        QStringList got;
        while (q.next())
            got << q.value(QStringLiteral("NoTransaksi")).toString();
        QCOMPARE(got, numbers);
    }
};

QTEST_GUILESS_MAIN(TestReportQuery)
#include "test_reportquery.moc"

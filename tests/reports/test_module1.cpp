/*
 * Checks Module1's field-alignment functions and its printer check through data-driven cases. Each
 * alignment row gives a value and a pattern whose length is the field's width, plus the expected
 * text written with "," grouping. A null expected string means the value does not fit, and the
 * call must throw ReportError with InvalidArgument. Each test gets a fresh TestPlatform, which is
 * checked clean afterwards; the printer test only sets that platform printer's default name.
 */
#include "LocaleGrouping.h"
#include "TestPlatform.h"

#include "reports/Module1.h"
#include "reports/ReportError.h"

#include <QTest>
#include <memory>

class TestModule1 : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

private slots:
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void aligns_data()
    {
        QTest::addColumn<bool>("right");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected"); // null: the value does not fit

        // Nine characters, so right-aligned results are nine wide.
        const QString nine = QStringLiteral("#,###,###");
        QTest::newRow("right 0") << true << QVariant(0) << nine << QStringLiteral("        0");
        // A loss shows as a loss, in the same field.
        QTest::newRow("right -250") << true << QVariant(-250) << nine << QStringLiteral("     -250");
        QTest::newRow("right -15000 grouped") << true << QVariant(-15000.0) << nine << QStringLiteral("  -15,000");
        QTest::newRow("right text -250") << true << QVariant(QStringLiteral("-250")) << QStringLiteral("#####")
                                         << QStringLiteral(" -250");
        // "-234,567" is eight characters, so one space fills the ninth.
        QTest::newRow("right -1234567 fills the field") << true << QVariant(-234567) << QStringLiteral("#,###,###")
                                                        << QStringLiteral(" -234,567");
        // "-1,234,567" needs ten characters, one more than the pattern has.
        QTest::newRow("right -1234567 too wide with its sign") << true << QVariant(-1234567) << nine << QString();
        // -0.4 rounds to 0 and keeps no sign.
        QTest::newRow("right -0.4 rounds to 0") << true << QVariant(-0.4) << QStringLiteral("###")
                                                << QStringLiteral("  0");
        QTest::newRow("right wide loss") << true << QVariant(qint64(-5000000000)) << QStringLiteral("#,###,###,###")
                                         << QString();
        QTest::newRow("right wide loss that fits") << true << QVariant(qint64(-500000000))
                                                   << QStringLiteral("#,###,###,###") << QStringLiteral(" -500,000,000");
        QTest::newRow("right 1234567") << true << QVariant(1234567) << nine << QStringLiteral("1,234,567");
        QTest::newRow("right 1234 ungrouped") << true << QVariant(1234) << QStringLiteral("#####")
                                            << QStringLiteral(" 1234");
        // Empty text and a null value both show as 0.
        QTest::newRow("right empty") << true << QVariant(QString()) << QStringLiteral("##") << QStringLiteral(" 0");
        QTest::newRow("right null") << true << QVariant() << QStringLiteral("###") << QStringLiteral("  0");
        // "10,000,000" takes ten characters.
        QTest::newRow("right 10,000,000 too wide") << true << QVariant(10000000) << nine << QString();
        // The thirteen-character pattern takes values beyond the 32-bit range.
        QTest::newRow("right wide total") << true << QVariant(qint64(5000000000)) << QStringLiteral("#,###,###,###")
                                          << QStringLiteral("5,000,000,000");
        QTest::newRow("left 12") << false << QVariant(12) << QStringLiteral("##,###") << QStringLiteral("12    ");
        QTest::newRow("left 75000 grouped") << false << QVariant(75000.0) << QStringLiteral("##,###")
                                            << QStringLiteral("75,000");
        QTest::newRow("left 100000 too wide") << false << QVariant(100000) << QStringLiteral("##,###") << QString();
        // Left-aligned zero and negative numbers come out as blanks filling the field.
        QTest::newRow("left 0") << false << QVariant(0) << QStringLiteral("##") << QStringLiteral("  ");
        QTest::newRow("left negative") << false << QVariant(-3) << QStringLiteral("##") << QStringLiteral("  ");
        // Leading zeros of numeric text are dropped, leaving only blanks for "000", while "A01" is
        // kept as it stands.
        QTest::newRow("left text 001") << false << QVariant(QStringLiteral("001")) << QStringLiteral("###")
                                       << QStringLiteral("1  ");
        QTest::newRow("left text 000") << false << QVariant(QStringLiteral("000")) << QStringLiteral("###")
                                       << QStringLiteral("   ");
        QTest::newRow("left text A01") << false << QVariant(QStringLiteral("A01")) << QStringLiteral("###")
                                       << QStringLiteral("A01");
        // A 22-character text fits the 22-character pattern exactly; one more character throws.
        QTest::newRow("left 22 characters") << false << QVariant(QStringLiteral("Abdurrahman Wahidullah"))
                                            << QString(22, QLatin1Char('#'))
                                            << QStringLiteral("Abdurrahman Wahidullah");
        QTest::newRow("left 23 characters") << false << QVariant(QStringLiteral("Abdurrahman Wahidullahs"))
                                            << QString(22, QLatin1Char('#')) << QString();
    }

    void aligns()
    {
        QFETCH(bool, right);
        QFETCH(QVariant, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        // Both the expected-error path and the expected-text path call through this one lambda.
        const auto align = [&] { return right ? Module1::RataKanan(value, pattern) : Module1::RataKiri(value, pattern); };
        if (expected.isNull()) {
            try {
                const QString got = align();
                // Reached only when no exception came, and reports the text that was produced.
                QFAIL(qPrintable(QStringLiteral("no error, got \"%1\"").arg(got)));
            } catch (const ReportError &e) {
                QCOMPARE(e.number(), int(ReportError::InvalidArgument));
            }
            return;
        }
        // The golden's "," grouping is passed through withLocaleGrouping before comparing.
        QCOMPARE(align(), withLocaleGrouping(expected));
    }

    void groupsWithTheLocaleSeparator()
    {
        // The grouping sign follows the default locale: "." under Indonesian.
        QLocale::setDefault(QLocale(QLocale::Indonesian, QLocale::Indonesia));
        QCOMPARE(Module1::RataKanan(1234567, QStringLiteral("#,###,###")), QStringLiteral("1.234.567"));
    }

    void tellsWhetherThereIsAPrinter_data()
    {
        QTest::addColumn<QString>("defaultName");
        QTest::addColumn<bool>("present");
        QTest::newRow("default printer") << QStringLiteral("Kantor") << true;
        QTest::newRow("none") << QString() << false;
    }

    void tellsWhetherThereIsAPrinter()
    {
        QFETCH(QString, defaultName);
        QFETCH(bool, present);
        // AdaPrinter is expected to follow whether the default printer has a name: "Kantor" gives
        // true, an empty name false.
        platform->printer.defaultName = defaultName;
        QCOMPARE(Module1::AdaPrinter(), present);
    }
};

QTEST_GUILESS_MAIN(TestModule1)
#include "test_module1.moc"

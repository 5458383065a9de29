/*
 * Drives the frmcetaklap receipts window through its menu actions against a TestPlatform that
 * scripts prompt answers, message boxes and file dialogs. After each action it checks the pane
 * text, the report file, the Panels_3 label and the progress bar. Each test starts with a fresh
 * TestPlatform and the registry's frmcetaklap window, shown. Cleanup runs VERIFY_PLATFORM_CLEAN on
 * the platform before dropping it. Stays are added through the ReportFixture helpers before an
 * action is chosen, and the expected text either comes from ReportGoldens or is rebuilt line by
 * line in the test.
 */
#include "LocaleGrouping.h"
#include "ReportFixture.h"
#include "ReportGoldens.h"
#include "TestPlatform.h"

#include "platform/WindowRegistry.h"
#include "reports/frmcetaklap.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <memory>

using namespace ReportFixture;
using namespace ReportGoldens;
using Answer = std::optional<QString>;
// Registers the optional answer type with Qt's meta-type system so QTest data columns can hold a
// QList<Answer>. An empty Answer is a cancelled prompt, while an empty QString is an answer typed
// as nothing.
Q_DECLARE_METATYPE(Answer)

class TestFrmcetaklap : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;
    // Not owned here; init takes it from WindowRegistry before each test.
    frmcetaklap *window = nullptr;

    // Looks up a QAction child by object name and triggers it, which runs that menu item's
    // handler.
    void choose(const char *item)
    {
        QAction *a = window->findChild<QAction *>(QLatin1String(item));
        QVERIFY(a);
        a->trigger();
    }
    // Text of the status label that shows the criterion of the last build; it is empty after the
    // all-data action or when nothing was built.
    QString panel3() const { return window->findChild<QLabel *>(QStringLiteral("Panels_3"))->text(); }

    // The window stands as after a normal end: pane shown, bar back at 0.
    void verifyRecovered()
    {
        QVERIFY(window->findChild<QPlainTextEdit *>(QStringLiteral("rtfLap1"))->isVisible());
        QCOMPARE(window->findChild<QProgressBar *>(QStringLiteral("prgBar1"))->value(), 0);
    }

private slots:
    void initTestCase()
    {
        // Registering the factory once for the whole run lets init fetch the window by name before
        // every test.
        WindowRegistry::instance().registerWindow(QStringLiteral("frmcetaklap"), [] { return new frmcetaklap; });
    }
    void init()
    {
        platform = std::make_unique<TestPlatform>();
        // The window is shown so that the isVisible checks on its pane can hold.
        window = WindowRegistry::instance().window<frmcetaklap>(QStringLiteral("frmcetaklap"));
        window->show();
    }
    void cleanup()
    {
        // Checks the scripted platform after the test's actions, then drops it so the next test
        // starts with a new one.
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void buildsTheWorkedExample()
    {
        addExampleStays();
        // A third stay, named Budi, falls outside the name filter and must not appear; the golden
        // text holds only the two example stays.
        add({QStringLiteral("003"), QStringLiteral("Budi"), QStringLiteral("2004-02-28"), QStringLiteral("2004-03-01"),
             1, 1, 60000, 0});
        // One scripted answer serves the single name prompt, which offers Nuri as its default
        // text.
        platform->prompt.expect(QStringLiteral("Tamu"));
        choose("mnNama");
        QCOMPARE(platform->prompt.calls.size(), 1);
        QCOMPARE(platform->prompt.calls[0].message, QStringLiteral("Masukkan nama tamu (boleh sebagian):"));
        QCOMPARE(platform->prompt.calls[0].title, QStringLiteral("Nama Tamu"));
        QCOMPARE(platform->prompt.calls[0].defaultText, QStringLiteral("Nuri"));
        QCOMPARE(window->paneText(), receiptsExample());
        // The report file holds the same text as the pane plus one closing CRLF.
        QCOMPARE(reportFile(), (receiptsExample() + QStringLiteral("\r\n")).toUtf8());
        QCOMPARE(panel3(), QStringLiteral("Tamu"));
        // The bar's maximum equals the two rows selected, and verifyRecovered then checks that its
        // value is back at 0.
        QCOMPARE(window->findChild<QProgressBar *>(QStringLiteral("prgBar1"))->maximum(), 2);
        verifyRecovered();
    }

    // Each carried total is 10 rows × 20,000, growing by 200,000 per page. Eleven rows break once
    // and 21 rows break twice.
    void breaksPagesAfterTenRows_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("carried"); // the carried total of each page break
        QTest::newRow("10 rows, one page") << 10 << QStringList();
        QTest::newRow("11 rows") << 11 << QStringList{QStringLiteral("      200,000")};
        QTest::newRow("21 rows") << 21 << QStringList{QStringLiteral("      200,000"), QStringLiteral("      400,000")};
    }

    void breaksPagesAfterTenRows()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, carried);
        addStays(rows);
        // The all-data action asks nothing and leaves Panels_3 empty. Its header shows an empty
        // criterion before (SEMUA DATA).
        choose("mnSemuadata");
        QCOMPARE(panel3(), QString());
        const QString text = window->paneText();
        QVERIFY(text.startsWith(QStringLiteral(" PENGINAPAN RERAR MERBALUTA KALISOR\r\n \r\n LAPORAN PENERIMAAN "
                                               "KEUANGAN RERAR MERBALUNTA\r\n BERDASARKAN KATEGORI:  (SEMUA DATA)\r\n")));
        const QStringList got = text.split(QStringLiteral("\r\n"));
        // The first row is at index 9 because the header takes nine lines: title, blank, report
        // name, category, date, page number, rule, column heads and rule.
        int at = 9; // first row line
        for (int row = 1; row <= rows; ++row) {
            // A page-break block comes before rows 11, 21 and so on. For row 11, carried.at(11 /
            // 10 - 1) = carried.at(0) is the total so far, and the next page is 11 / 10 + 1 = 2,
            // printed as 02.
            if (row > 1 && row % 10 == 1) {
                const QString total = withLocaleGrouping(carried.at(row / 10 - 1));
                // The block closes one page with a Dipindahkan line and opens the next with its
                // page number, its own column heads and a Pindahan line. Both the Dipindahkan and
                // Pindahan lines carry the same total.
                const QStringList block = {
                    QLatin1Char(' ') + QString(124, QLatin1Char('-')),
                    QStringLiteral(" Dipindahkan") + QString(80, QLatin1Char(' ')) + total,
                    QLatin1Char(' ') + QString(117, QLatin1Char('=')),
                    QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "),
                    QString(89, QLatin1Char(' ')) + QStringLiteral("Halaman: %1").arg(row / 10 + 1, 2, 10, QLatin1Char('0')),
                    QLatin1Char(' ') + QString(99, QLatin1Char('=')),
                    QStringLiteral(" No Trans      Nama                 Tgl Keluar        Lama     Jumlah      Harga"
                                   "          Total     "),
                    QLatin1Char(' ') + QString(99, QLatin1Char('-')),
                    QStringLiteral(" Pindahan") + QString(76, QLatin1Char(' ')) + total,
                };
                QCOMPARE(got.mid(at, block.size()), block);
                at += int(block.size());
            }
            // Each row starts with its ordinal right-aligned in three places and a point, such as
            // "  1. " or " 11. ", and the whole row fills 110 characters.
            QCOMPARE(got.at(at).left(5), QStringLiteral("%1. ").arg(row, 3));
            QCOMPARE(got.at(at).size(), 110);
            ++at;
        }
        // After the last row come a 109-dash rule and the total line. That line gives the visitor
        // count in 5 places and the grand total (rows × 20,000, grouped by the running locale) in
        // 13; for example, 21 rows give 420,000.
        QCOMPARE(got.at(at), QLatin1Char(' ') + QString(109, QLatin1Char('-')));
        QCOMPARE(got.at(at + 1), QStringLiteral(" Total Pengunjung = %1;").arg(rows, 5) + QString(52, QLatin1Char(' '))
                                     + QStringLiteral("Total Besar Uang = %1").arg(QLocale().toString(rows * 20000), 13));
        // There is one page number per page: the first page plus one per break.
        QCOMPARE(text.count(QStringLiteral("Halaman: ")), carried.size() + 1);
        QCOMPARE(reportFile(), (text + QStringLiteral("\r\n")).toUtf8());
    }

    void showsALossAsALossAndCountsIt()
    {
        // Income here is 2 × 1 × 10,000 = 20,000 against 50,000 spent, so the row's balance is
        // -30,000. The second row adds 5 × 2 × 10,000 = 100,000, which makes the grand total
        // 70,000.
        add({QStringLiteral("001"), QStringLiteral("Rugi"), QStringLiteral("2004-02-28"), QStringLiteral("2004-03-01"),
             2, 1, 10000, 50000});
        add({QStringLiteral("002"), QStringLiteral("Untung"), QStringLiteral("2004-02-28"), QStringLiteral("2004-03-04"),
             5, 2, 10000, 0});
        choose("mnSemuadata");
        const QStringList got = window->paneText().split(QStringLiteral("\r\n"));
        // Index 9 is the first row. Index 12 is the total line, which comes after the second row
        // and the rule.
        QCOMPARE(got.at(9), withLocaleGrouping(QStringLiteral("  1. 1    Rugi                     28/02/2004    01/03/2004    2   1   10,000     20,000     50,000    -30,000")));
        QVERIFY(got.at(12).endsWith(withLocaleGrouping(QStringLiteral("Total Besar Uang =        70,000"))));
    }

    void selectsByCategory_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("criterion"); // null: nothing built
        QTest::addColumn<QStringList>("numbers"); // the rows' number fields, in order

        // An empty optional, so the prompt counts as cancelled.
        const Answer cancel;
        QTest::newRow("date") << "mnTanggal" << QList<Answer>{QStringLiteral("29/2/2004")} << QStringList()
                              << QStringLiteral("29/2/2004") << QStringList{QStringLiteral("2")};
        QTest::newRow("wrong date, then a date")
            << "mnTanggal" << QList<Answer>{QStringLiteral("30/02/2004"), QStringLiteral("28/02/2004")}
            << QStringList{QStringLiteral("Tanggal atau formatnya salah!|Tanggal Salah")} << QStringLiteral("28/02/2004")
            << QStringList{QStringLiteral("1"), QStringLiteral("3")};
        // The empty string is a typed answer and is rejected as a date, unlike the cancel that
        // follows it.
        QTest::newRow("wrong date, then cancel")
            << "mnTanggal" << QList<Answer>{QString(), cancel}
            << QStringList{QStringLiteral("Tanggal atau formatnya salah!|Tanggal Salah")} << QString() << QStringList();
        QTest::newRow("number part") << "mnNoTrans" << QList<Answer>{QStringLiteral("3")} << QStringList()
                                     << QStringLiteral("3") << QStringList{QStringLiteral("3")};
        // An empty number matches every row, and the criterion shown is the empty, non-null
        // string.
        QTest::newRow("empty number: every row") << "mnNoTrans" << QList<Answer>{QString()} << QStringList()
                                                 << QStringLiteral("") << QStringList{"1", "2", "3"};
        QTest::newRow("number cancelled") << "mnNoTrans" << QList<Answer>{cancel} << QStringList() << QString()
                                          << QStringList();
        // The apostrophe in the answer reaches the search and still matches the O'Brien row,
        // despite the different letter case.
        QTest::newRow("name with apostrophe") << "mnNama" << QList<Answer>{QStringLiteral("o'b")} << QStringList()
                                              << QStringLiteral("o'b") << QStringList{QStringLiteral("3")};
        QTest::newRow("price") << "mnHarga" << QList<Answer>{QStringLiteral("75000")} << QStringList()
                               << QStringLiteral("75000") << QStringList{QStringLiteral("1")};
        QTest::newRow("price not a number") << "mnHarga" << QList<Answer>{QStringLiteral("murah")}
                                            << QStringList{QStringLiteral("Harga satuan harus karakter angka!|Tipe Data Salah")}
                                            << QString() << QStringList();
        // No stay is named Nuri, so the search shows NIHIL and builds nothing.
        QTest::newRow("nothing found") << "mnNama" << QList<Answer>{QStringLiteral("Nuri")}
                                       << QStringList{QStringLiteral("Data tidak ditemukan!|NIHIL")} << QString()
                                       << QStringList();
        // Dates as a clerk types them: dashes or points, a two-digit year.
        QTest::newRow("date with dashes, two-digit year") << "mnTanggal" << QList<Answer>{QStringLiteral("28-02-04")}
                                                          << QStringList() << QStringLiteral("28-02-04")
                                                          << QStringList{QStringLiteral("1"), QStringLiteral("3")};
        QTest::newRow("date with points") << "mnTanggal" << QList<Answer>{QStringLiteral("29.2.2004")} << QStringList()
                                          << QStringLiteral("29.2.2004") << QStringList{QStringLiteral("2")};
        // A price grouped as the locale groups it is the price meant.
        const QString price = QStringLiteral("60") + QLocale::system().groupSeparator() + QStringLiteral("000");
        QTest::newRow("price grouped the locale's way") << "mnHarga" << QList<Answer>{price} << QStringList() << price
                                                        << QStringList{QStringLiteral("2"), QStringLiteral("3")};
        QTest::newRow("price with a unit word") << "mnHarga" << QList<Answer>{QStringLiteral("60000 rupiah")}
                                                << QStringList{QStringLiteral("Harga satuan harus karakter angka!|Tipe Data Salah")}
                                                << QString() << QStringList();
    }

    void selectsByCategory()
    {
        QFETCH(QString, item);
        QFETCH(QList<Answer>, answers);
        QFETCH(QStringList, messages);
        QFETCH(QString, criterion);
        QFETCH(QStringList, numbers);
        add({QStringLiteral("001"), QStringLiteral("Ani"), QStringLiteral("2004-02-28"), QStringLiteral("2004-03-01"),
             2, 1, 75000, 0});
        add({QStringLiteral("002"), QStringLiteral("Budi"), QStringLiteral("2004-02-29"), QStringLiteral("2004-03-01"),
             1, 1, 60000, 0});
        add({QStringLiteral("003"), QStringLiteral("Dermot O'Brien"), QStringLiteral("2004-02-28"),
             QStringLiteral("2004-03-01"), 2, 2, 60000, 0});
        // Each answer is taken by one prompt in order, and each expected message box gets one
        // scripted reply.
        for (const Answer &a : answers)
            platform->prompt.expect(a);
        for (int i = 0; i < messages.size(); ++i)
            platform->messages.expect();
        // Seeding the pane shows whether a build produced anything: when nothing is built, the old
        // text must survive.
        const QString before = QStringLiteral("laporan sebelumnya");
        window->findChild<QPlainTextEdit *>(QStringLiteral("rtfLap1"))->setPlainText(before);

        choose(item.toLatin1().constData());

        QStringList shown;
        for (const auto &c : platform->messages.calls) {
            shown << c.text + QLatin1Char('|') + c.title;
            // Every message box these actions show here is critical, and each is compared as a
            // text|title pair.
            QCOMPARE(c.icon, Messages::Icon::Critical);
        }
        QCOMPARE(shown, messages);
        if (criterion.isNull()) {
            QCOMPARE(window->paneText(), before);
            QCOMPARE(panel3(), QString());
            return;
        }
        QCOMPARE(panel3(), criterion);
        const QStringList got = window->paneText().split(QStringLiteral("\r\n"));
        // Maps the menu item to the category word printed in the header. Any other item, here only
        // mnHarga, gives HARGA.
        const QString category = item == QLatin1String("mnTanggal") ? QStringLiteral("TANGGAL")
                                 : item == QLatin1String("mnNoTrans") ? QStringLiteral("NOTRANSAKSI")
                                 : item == QLatin1String("mnNama") ? QStringLiteral("NAMA") : QStringLiteral("HARGA");
        QCOMPARE(got.at(3), QStringLiteral(" BERDASARKAN KATEGORI: %1 (%2)").arg(criterion, category));
        QStringList rowNumbers;
        for (int i = 0; i < numbers.size(); ++i)
            rowNumbers << got.at(9 + i).mid(5, 3).trimmed();
        QCOMPARE(rowNumbers, numbers);
        // The rule right after the expected rows shows that no further row was selected.
        QCOMPARE(got.at(9 + int(numbers.size())), QLatin1Char(' ') + QString(109, QLatin1Char('-')));
    }

    void reportsAFailedBuildAndRecovers_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("days");
        QTest::addColumn<int>("price");
        QTest::addColumn<QString>("message");
        // The first two cases give error 5: a 23-character name and a price of 3,000,000. The
        // third overflows: 30,000 days × 90,000 = 2,700,000,000, which exceeds the 32-bit maximum
        // of 2,147,483,647 and gives error 6.
        QTest::newRow("name of 23 characters") << QStringLiteral("Abdurrahman Wahidullahs") << 1 << 10000
                                               << QStringLiteral("5 Pemanggilan prosedur atau argumen tidak sah");
        QTest::newRow("price of 3000000") << QStringLiteral("Mahal") << 1 << 3000000
                                          << QStringLiteral("5 Pemanggilan prosedur atau argumen tidak sah");
        QTest::newRow("32-bit overflow") << QStringLiteral("Lama Sekali") << 30000 << 90000
                                         << QStringLiteral("6 Luapan bilangan (overflow)");
    }

    void reportsAFailedBuildAndRecovers()
    {
        QFETCH(QString, name);
        QFETCH(int, days);
        QFETCH(int, price);
        QFETCH(QString, message);
        add({QStringLiteral("001"), name, QStringLiteral("2004-02-28"), QStringLiteral("2004-03-01"), days, 1, price, 0});
        add({QStringLiteral("002"), QStringLiteral("Tamu Baik"), QStringLiteral("2004-02-28"),
             QStringLiteral("2004-03-01"), 1, 1, 10000, 0});
        // The price query selects the stays of that price; the first row fails.
        platform->prompt.expect(QString::number(price));
        platform->messages.expect();
        choose("mnHarga");
        // Exactly one box appears: the error text, with no title, no icon and an Ok button.
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].text, message);
        QCOMPARE(platform->messages.calls[0].title, QString());
        QCOMPARE(platform->messages.calls[0].icon, Messages::Icon::None);
        QCOMPARE(platform->messages.calls[0].buttons, Messages::Buttons::Ok);
        verifyRecovered();
        // The report file holds the text up to the last completed row.
        const QString built = window->paneText();
        QCOMPARE(reportFile(), (built + QStringLiteral("\r\n")).toUtf8());
        // Nine line ends, all from the header, so no row made it into the text.
        QCOMPARE(built.count(QStringLiteral("\r\n")), 9); // the header only

        // The next build and a save work.
        platform->prompt.expect(QStringLiteral("Baik"));
        choose("mnNama");
        QVERIFY(window->paneText().contains(QStringLiteral("Total Pengunjung =     1;")));
        QCOMPARE(reportFile(), (window->paneText() + QStringLiteral("\r\n")).toUtf8());
        // The save dialog answers with a path in the platform's directory. The saved file must
        // equal the pane plus a closing CRLF, just as the report file does.
        platform->fileDialogs.expect(platform->path(QStringLiteral("simpan.txt")));
        choose("mnuSimpan");
        QFile saved(platform->path(QStringLiteral("simpan.txt")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), (window->paneText() + QStringLiteral("\r\n")).toUtf8());
    }

    // The page-break block goes into the pane before the row is made, so a
    // build that fails on the first row of a new page shows the block; the
    // report file keeps the last completed row.
    void buildFailingOnTheFirstRowOfANewPageShowsItsPageBreak()
    {
        // Ten rows of 2 × 1 × 60,000 fill the first page exactly.
        for (int i = 1; i <= 10; ++i)
            add({QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Tamu %1").arg(i),
                 QStringLiteral("2004-02-28"), QStringLiteral("2004-03-01"), 2, 1, 60000, 0});
        // The eleventh row, the first of page two, is the one that fails.
        add({QStringLiteral("011"), QStringLiteral("Tamu Mahal"), QStringLiteral("2004-02-28"),
             QStringLiteral("2004-03-01"), 2, 1, 100000, 0});
        platform->messages.expect();
        choose("mnSemuadata");
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].text, QStringLiteral("5 Pemanggilan prosedur atau argumen tidak sah"));
        verifyRecovered();
        const QString built = window->paneText();
        const QString file = QString::fromUtf8(reportFile());
        QVERIFY(file.endsWith(QStringLiteral("\r\n")));
        const QString completed = file.chopped(2);
        // 19 line ends: nine for the header and ten for the rows, so the failed row never reached
        // the file.
        QCOMPARE(completed.count(QStringLiteral("\r\n")), 9 + 10); // header and ten rows
        QVERIFY2(built.startsWith(completed), qPrintable(built));
        // What the pane holds beyond the file's text is the page-break block alone.
        const QString block = built.mid(completed.size());
        QVERIFY2(block.contains(QStringLiteral("Halaman: 02")) && block.contains(QStringLiteral(" Pindahan")),
                 qPrintable(block));
        QVERIFY(!block.contains(QStringLiteral("Tamu Mahal")));
    }
};

// QTEST_MAIN builds the test application and runs every private slot as a test. The moc include
// supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_MAIN(TestFrmcetaklap)
#include "test_frmcetaklap.moc"

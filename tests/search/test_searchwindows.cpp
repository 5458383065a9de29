/*
 * Drives the search through the real record windows frmtamu, frmtransaksi and frmpembelian
 * together with the result windows frminfo and frminfo2, against rows inserted straight into the
 * test database. Each test shows a record window through the registry, answers the search prompt
 * through the scripted platform, and clicks its buttons. It then checks the record the boxes show,
 * the accumulated report text, and which buttons are enabled. init() and cleanup() give every test
 * its own TestPlatform and data folder and unload all windows afterwards.
 */
#include "JayaExample.h"
#include "TestDatabase.h"
#include "TestPlatform.h"

#include "platform/WindowRegistry.h"
#include "records/frmpembelian.h"
#include "records/frmtamu.h"
#include "records/frmtransaksi.h"
#include "records/RecordWindow.h"
#include "search/frminfo.h"
#include "search/frminfo2.h"
#include "search/InfoMirror.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

// The search as the clerk meets it in the real record windows.
class TestSearchWindows : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;
    // Directory to return to in cleanup() after init() moved into the data folder.
    QString startDir;

    // Inserts one complete Tamu row in which only Nama and Alamat vary, so matches can come only
    // from those two columns.
    static void addGuest(const QString &nama, const QString &alamat)
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("No KTP/KTA"), QStringLiteral("KTP-1")},
                                                     {QStringLiteral("Nama"), nama},
                                                     {QStringLiteral("Alamat"), alamat},
                                                     {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                                     {QStringLiteral("NoKamar"), QStringLiteral("PM 01")},
                                                     {QStringLiteral("Harga"), 60000},
                                                     {QStringLiteral("Status"), QStringLiteral("Isi")}});
    }

    // Returns null when the shown window is not a RecordWindow; the tests QVERIFY the result
    // before use.
    static RecordWindow *show(const QString &name)
    {
        return qobject_cast<RecordWindow *>(WindowRegistry::instance().show(name));
    }
    static SearchResultWindow *resultWindow(const QString &name)
    {
        return WindowRegistry::instance().window<SearchResultWindow>(name);
    }
    static QPushButton *buttonOf(QWidget *window, const char *name)
    {
        return window->findChild<QPushButton *>(QLatin1String(name));
    }
    // Fails with the button's name when it is missing or disabled, so a test never clicks a
    // disabled button unnoticed.
    static void click(QWidget *window, const char *name)
    {
        QPushButton *b = buttonOf(window, name);
        QVERIFY2(b && b->isEnabled(), name);
        QTest::mouseClick(b, Qt::LeftButton);
    }

private slots:
    void initTestCase()
    {
        WindowRegistry &r = WindowRegistry::instance();
        // All five real windows are registered once for every test; cleanup() only unloads the
        // instances.
        r.registerWindow(QStringLiteral("frmtamu"), [] { return new frmtamu; });
        r.registerWindow(QStringLiteral("frmtransaksi"), [] { return new frmtransaksi; });
        r.registerWindow(QStringLiteral("frmpembelian"), [] { return new frmpembelian; });
        r.registerWindow(QStringLiteral("frminfo"), [] { return new frminfo; });
        r.registerWindow(QStringLiteral("frminfo2"), [] { return new frminfo2; });
    }
    void init()
    {
        platform.reset(); // left over when a failed check ended cleanup() early
        platform = std::make_unique<TestPlatform>();
        startDir = QDir::currentPath();
        // Files the windows write by relative path, such as the mirror, land in the test's own
        // data folder.
        QDir::setCurrent(platform->dataDir());
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        QDir::setCurrent(startDir);
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void guestWindowFindsTheJayaExample()
    {
        // Five guests, with the search term in rows 2 and 5: row 2 has it in Nama and Alamat, row
        // 5 in Nama only.
        addGuest(QStringLiteral("Budi"), QStringLiteral("Jl. Mawar 1"));
        addGuest(QStringLiteral("Jaya Abadi"), QStringLiteral("Jl. Jaya 5"));
        addGuest(QStringLiteral("Siti"), QStringLiteral("Jl. Melati 3"));
        addGuest(QStringLiteral("Ani"), QStringLiteral("Jl. Kenari 4"));
        addGuest(QStringLiteral("Toko Jaya"), QStringLiteral("Jl. Kenari 5"));
        RecordWindow *tamu = show(QStringLiteral("frmtamu"));
        QVERIFY(tamu);
        platform->prompt.expect(QStringLiteral("jaya"));
        click(tamu, "cmdFindFirst");

        SearchResultWindow *info = resultWindow(QStringLiteral("frminfo"));
        // jayaGolden() gives the expected report after the first find over these rows.
        QCOMPARE(info->resultText(), jayaGolden());
        // The mirror file holds as many bytes as the report has characters.
        QCOMPARE(QFile(InfoMirror::path()).size(), jayaGolden().size());
        QVERIFY(info->isVisible());
        // Find First moves the window to the first match, row 2, whose Nama shows in box 2.
        QCOMPARE(tamu->box(2)->text(), QStringLiteral("Jaya Abadi"));
        QVERIFY(!buttonOf(tamu, "cmdFindFirst")->isEnabled());
        QVERIFY(!buttonOf(info, "cmdFindFirst")->isEnabled());

        // Find Next moves on to row 5 and appends its block, led by a blank line.
        click(tamu, "cmdFindNext");
        QCOMPARE(tamu->box(2)->text(), QStringLiteral("Toko Jaya"));
        QCOMPARE(info->resultText(), jayaGolden() + QStringLiteral("\r\n"
                                                                 "  Record ke-5\r\n"
                                                                 "  - Nama field: Nama\r\n"
                                                                 "  - Isi field : Toko Jaya\r\n"
                                                                 "  - Kolom ke  : 3 di tabel.\r\n"));
    }

    void findFirstFollowsTheSearchBarInTheEditCycle()
    {
        addGuest(QStringLiteral("Jaya"), QStringLiteral("Jl. Mawar 1"));
        RecordWindow *tamu = show(QStringLiteral("frmtamu"));
        platform->prompt.expect(QStringLiteral("jaya"));
        click(tamu, "cmdFindFirst");
        QVERIFY(!buttonOf(tamu, "cmdFindFirst")->isEnabled());

        // Entering edit disables all four search buttons. Cancelling enables all four again, even
        // Cari, which the active search had disabled.
        click(tamu, "cmdEdit");
        for (const char *name : {"cmdFindFirst", "cmdFindNext", "cmdView", "cmdClearSearch"})
            QVERIFY2(!buttonOf(tamu, name)->isEnabled(), name);
        click(tamu, "cmdCancel");
        for (const char *name : {"cmdFindFirst", "cmdFindNext", "cmdView", "cmdClearSearch"})
            QVERIFY2(buttonOf(tamu, name)->isEnabled(), name);
        // The result window's Cari keeps what the search gave it.
        QVERIFY(!buttonOf(resultWindow(QStringLiteral("frminfo")), "cmdFindFirst")->isEnabled());
    }

    void guestWindowFindsTheLastOf100000Guests()
    {
        // A recursive CTE inserts rows 1 to 99999 in one statement, none containing the term.
        // addGuest then adds the only match as row 100000.
        TestDatabase::exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
            "INSERT INTO \"Tamu\" (\"NoKamar\", \"No KTP/KTA\", \"Nama\", \"Alamat\", \"Checkin\", \"Harga\", \"Status\") "
            "SELECT 'PM 01', 'KTP-' || i, 'Tamu ' || i, 'Jl. Mawar ' || i, '2004-02-28', 60000, 'Isi' FROM n"));
        addGuest(QStringLiteral("Jaya"), QStringLiteral("Jl. Kenari 5"));
        RecordWindow *tamu = show(QStringLiteral("frmtamu"));
        platform->prompt.expect(QStringLiteral("jaya"));
        click(tamu, "cmdFindFirst");
        // The window lands on the last row, and the report numbers it 100000.
        QCOMPARE(tamu->box(2)->text(), QStringLiteral("Jaya"));
        QVERIFY(resultWindow(QStringLiteral("frminfo"))->resultText().contains(QStringLiteral("  Record ke-100000\r\n")));
    }

    void transactionAndPurchaseWindowsShareOneResultText()
    {
        // The transaction's guest is not in the register: the guest column
        // shows the transaction's own copy, and the search reports it.
        addGuest(QStringLiteral("Budi"), QStringLiteral("Jl. Mawar 1"));
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("001")},
                                                          {QStringLiteral("No ID"), QStringLiteral("9")},
                                                          {QStringLiteral("No KTP/KTA"), QStringLiteral("KTP-9")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Jaya Abadi")},
                                                          {QStringLiteral("Alamat"), QStringLiteral("Jl. Jaya 5")}});
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Tanggal"), QStringLiteral("2004-03-01")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Sabun")},
                                                          {QStringLiteral("Jenis"), QStringLiteral("Toko Jaya")},
                                                          {QStringLiteral("Jumlah"), 2}});
        // The term is found in Jenis, reported as column 4.
        const QString purchase = QStringLiteral("Ditemukan data 'JAYA' pada:\r\n"
                                                "---------------------------\r\n"
                                                "\r\n"
                                                "  Record ke-1\r\n"
                                                "  - Nama field: Jenis\r\n"
                                                "  - Isi field : Toko Jaya\r\n"
                                                "  - Kolom ke  : 4 di tabel.\r\n");
        // Two blocks for the same record 1: Nama reported as column 4 and Alamat as column 5.
        const QString transaction = QStringLiteral("Ditemukan data 'JAYA' pada:\r\n"
                                                   "---------------------------\r\n"
                                                   "\r\n"
                                                   "  Record ke-1\r\n"
                                                   "  - Nama field: Nama\r\n"
                                                   "  - Isi field : Jaya Abadi\r\n"
                                                   "  - Kolom ke  : 4 di tabel.\r\n"
                                                   "\r\n"
                                                   "  Record ke-1\r\n"
                                                   "  - Nama field: Alamat\r\n"
                                                   "  - Isi field : Jl. Jaya 5\r\n"
                                                   "  - Kolom ke  : 5 di tabel.\r\n");

        // Searching the purchases first makes their report lead the shared text.
        RecordWindow *pembelian = show(QStringLiteral("frmpembelian"));
        QVERIFY(pembelian);
        platform->prompt.expect(QStringLiteral("jaya"));
        click(pembelian, "cmdFindFirst");
        SearchResultWindow *info2 = resultWindow(QStringLiteral("frminfo2"));
        QCOMPARE(info2->resultText(), purchase);

        RecordWindow *transaksi = show(QStringLiteral("frmtransaksi"));
        QVERIFY(transaksi);
        QCOMPARE(transaksi->box(3)->text(), QStringLiteral("Jaya Abadi"));
        platform->prompt.expect(QStringLiteral("jaya"));
        click(transaksi, "cmdFindFirst");
        // The transaction report is appended after the purchase report in frminfo2.
        QCOMPARE(info2->resultText(), purchase + transaction);

        platform->messages.expect(Messages::Answer::Yes);
        // Clearing from the purchase window empties the shared text, the transaction part
        // included.
        click(pembelian, "cmdClearSearch");
        QCOMPARE(info2->resultText(), QString());
    }
};

// Creates the application object and runs the private slots as test functions.
QTEST_MAIN(TestSearchWindows)
#include "test_searchwindows.moc"

/*
 * Checks the spreadsheet export by seeding the three tables through TestDatabase, calling
 * WorkbookExport::write over a Books connection, and reading the file back with an external Python
 * script that prints one tab-separated line for the sheet list, for each sheet's dimensions and
 * for each non-empty cell. Each test gets a fresh TestBooks in init, dropped in cleanup, so seeded
 * rows and written files do not carry over. The list that write returns is compared first: its
 * values match the row counts of Tamu, Transaksi and Pembelian in that order. Other tests cover
 * row order in large tables, the zip compression of the file, and failures that must throw
 * DataError and leave the data folder as it was.
 */
#include "TestDatabase.h"
#include "TestBooks.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "export/WorkbookExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

// The workbook export, read back cell by cell by openpyxl, an independent
// reader of the format.
class TestWorkbookExport : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    // Every sheet and non-empty cell: "Sheet!A1<TAB>kind<TAB>value<TAB>format".
    static QStringList readBack(const QString &file)
    {
        // The reader runs as a separate python3 process, given the script named by the
        // READ_WORKBOOK_PY macro and the workbook path as its two arguments.
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(READ_WORKBOOK_PY), file});
        // A timeout or a non-zero exit becomes a single line carrying the reader's stderr, so the
        // following comparisons fail with that message shown.
        if (!p.waitForFinished(120000) || p.exitCode() != 0)
            return {QStringLiteral("(reader failed: %1)").arg(QString::fromUtf8(p.readAllStandardError()))};
        QStringList lines = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        // Splitting on newlines leaves an empty string after the last line; dropping empty strings
        // leaves only real output lines, so the size can be compared with the expected count.
        lines.removeAll(QString());
        return lines;
    }
    static QStringList entries(const QString &dir)
    {
        // Hidden entries are listed too, so a dot-file left in the data folder would also make the
        // before and after listings differ.
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    static QList<qint64> exportTo(const QString &file)
    {
        // Each export opens its own connection; the list write returns is passed back unchanged
        // for the callers to compare.
        Connection connection = Books::connect();
        return WorkbookExport::write(connection, file);
    }

    // Seeds two guests, two stays and one purchase; every expected line in readsBackCellByCell
    // depends on a value set here.
    static void seed()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("No KTP/KTA"), QStringLiteral("001")},
                                                     {QStringLiteral("Nama"), QStringLiteral("Tamu Satu")},
                                                     {QStringLiteral("Alamat"), QStringLiteral("Jl. Mawar 1")},
                                                     {QStringLiteral("Kota"), QStringLiteral("Kalisor")},
                                                     {QStringLiteral("No Telpon"), QStringLiteral("0812 345")},
                                                     {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                                     {QStringLiteral("NoKamar"), QStringLiteral("PM 01")},
                                                     {QStringLiteral("Harga"), 60000},
                                                     {QStringLiteral("Status"), QStringLiteral("Isi")}});
        // Empty fields stay empty cells.
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ñandú O'Brien")}});
        // Stored out of key order: the sheet keeps the store's order.
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("002")},
                                                          {QStringLiteral("No ID"), QStringLiteral("2")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Tamu Dua")},
                                                          {QStringLiteral("Checkin"), QStringLiteral("2004-02-29")},
                                                          {QStringLiteral("Checkout"), QStringLiteral("2004-03-02")},
                                                          {QStringLiteral("HargaSewa"), 40000},
                                                          {QStringLiteral("Lama"), 2},
                                                          {QStringLiteral("JumlahOrang"), 3},
                                                          {QStringLiteral("TotalBayar"), 240000.0},
                                                          {QStringLiteral("Pengeluaran"), 18750.25}});
        // This stay's No KTP/KTA 007 differs from the guest's 001, and its Pengeluaran 0.0 must
        // still appear as the number 0 in Transaksi!O3 rather than as an empty cell.
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("001")},
                                                          {QStringLiteral("No ID"), QStringLiteral("1")},
                                                          {QStringLiteral("No KTP/KTA"), QStringLiteral("007")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Tamu Satu")},
                                                          {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                                          {QStringLiteral("No Kamar"), QStringLiteral("PM 01")},
                                                          {QStringLiteral("HargaSewa"), 75000},
                                                          {QStringLiteral("Checkout"), QStringLiteral("2004-03-01")},
                                                          {QStringLiteral("Lama"), 2},
                                                          {QStringLiteral("JumlahOrang"), 1},
                                                          {QStringLiteral("TotalBayar"), 150000.0},
                                                          {QStringLiteral("Pengeluaran"), 0.0}});
        // Jumlah 2.5 checks that a fraction survives, while 3000.0 and 7500.0 are expected back as
        // 3000 and 7500.
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Tanggal"), QStringLiteral("2004-03-01")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Sabun")},
                                                          {QStringLiteral("Jenis"), QStringLiteral("001 PERLENGKAPAN")},
                                                          {QStringLiteral("Jumlah"), 2.5},
                                                          {QStringLiteral("Harga"), 3000.0},
                                                          {QStringLiteral("Total"), 7500.0}});
    }

private slots:
    // A fresh TestBooks per test, so every test starts with empty tables.
    void init() { platform = std::make_unique<TestBooks>(); }
    void cleanup()
    {
        platform.reset();
    }

    void readsBackCellByCell()
    {
        seed();
        // The listing is taken before the export, so the end of the test can check that exactly
        // one new entry, buku.xlsx, appeared.
        const QStringList before = entries(platform->dataDir());
        const QString file = platform->path(QStringLiteral("buku.xlsx"));
        // Seed stores two guests, two stays and one purchase, hence 2, 2, 1 in sheet order.
        QCOMPARE(exportTo(file), (QList<qint64>{2, 2, 1}));

        // Date cells are expected with this number format and a midnight time, because the reader
        // prints them as datetimes.
        const QString date = QStringLiteral("dd/mm/yyyy");
        const auto text = [](const char *cell, const char *value) {
            // Values go through fromUtf8 because "Ñandú O'Brien" is not ASCII; the number and date
            // lambdas only ever get ASCII, so QLatin1String is enough there.
            return QStringLiteral("%1\ttext\t%2\tGeneral").arg(QLatin1String(cell), QString::fromUtf8(value));
        };
        const auto number = [](const char *cell, const char *value) {
            return QStringLiteral("%1\tnumber\t%2\tGeneral").arg(QLatin1String(cell), QLatin1String(value));
        };
        const auto day = [&](const char *cell, const char *value) {
            return QStringLiteral("%1\tdate\t%2 00:00:00\t%3").arg(QLatin1String(cell), QLatin1String(value), date);
        };
        // Header cells are named from 'A' + i, which only covers up to 26 columns; Transaksi's 15
        // are the widest here.
        const auto header = [&](const char *sheet, const QStringList &names) {
            QStringList cells;
            for (int i = 0; i < names.size(); ++i)
                cells << QStringLiteral("%1!%2%3\ttext\t%4\tGeneral")
                             .arg(QLatin1String(sheet), QString(QChar('A' + i)), QStringLiteral("1"), names.at(i));
            return cells;
        };
        QStringList expected;
        // The reader's first line names the sheets in order, and each sheet's block starts with
        // its dimensions: A1:J3 is ten columns and a header row plus two data rows.
        expected << QStringLiteral("sheets\tTamu\tTransaksi\tPembelian") << QStringLiteral("Tamu\tdimensions\tA1:J3");
        expected << header("Tamu", {"NoID", "No KTP/KTA", "Nama", "Alamat", "Kota", "No Telpon", "Checkin", "NoKamar",
                                    "Harga", "Status"});
        // NoID is not in seed's inserts, yet A2 and A3 read back as the numbers 1 and 2, so those
        // values are filled in without being seeded.
        expected << number("Tamu!A2", "1") << text("Tamu!B2", "001") << text("Tamu!C2", "Tamu Satu")
                 << text("Tamu!D2", "Jl. Mawar 1") << text("Tamu!E2", "Kalisor") << text("Tamu!F2", "0812 345")
                 << day("Tamu!G2", "2004-02-28") << text("Tamu!H2", "PM 01") << number("Tamu!I2", "60000")
                 << text("Tamu!J2", "Isi");
        // The second guest has only a name, so only A3 and C3 produce lines; empty cells give
        // none.
        expected << number("Tamu!A3", "2") << text("Tamu!C3", "Ñandú O'Brien");
        expected << QStringLiteral("Transaksi\tdimensions\tA1:O3");
        expected << header("Transaksi", {"NoTransaksi", "No ID", "No KTP/KTA", "Nama", "Alamat", "Kota", "No Telpon",
                                         "Checkin", "No Kamar", "HargaSewa", "Checkout", "Lama", "JumlahOrang",
                                         "TotalBayar", "Pengeluaran"});
        // Stay 002 has no KTP, address, city, phone or room, so C2, E2, F2, G2 and I2 are absent;
        // No ID "2" stays text while HargaSewa and the counts are numbers.
        expected << text("Transaksi!A2", "002") << text("Transaksi!B2", "2") << text("Transaksi!D2", "Tamu Dua")
                 << day("Transaksi!H2", "2004-02-29") << number("Transaksi!J2", "40000")
                 << day("Transaksi!K2", "2004-03-02") << number("Transaksi!L2", "2") << number("Transaksi!M2", "3")
                 << number("Transaksi!N2", "240000") << number("Transaksi!O2", "18750.25");
        expected << text("Transaksi!A3", "001") << text("Transaksi!B3", "1") << text("Transaksi!C3", "007")
                 << text("Transaksi!D3", "Tamu Satu") << day("Transaksi!H3", "2004-02-28")
                 << text("Transaksi!I3", "PM 01") << number("Transaksi!J3", "75000")
                 << day("Transaksi!K3", "2004-03-01") << number("Transaksi!L3", "2") << number("Transaksi!M3", "1")
                 << number("Transaksi!N3", "150000") << number("Transaksi!O3", "0");
        expected << QStringLiteral("Pembelian\tdimensions\tA1:F2");
        expected << header("Pembelian", {"Tanggal", "Nama", "Jenis", "Jumlah", "Harga", "Total"});
        expected << day("Pembelian!A2", "2004-03-01") << text("Pembelian!B2", "Sabun")
                 << text("Pembelian!C2", "001 PERLENGKAPAN") << number("Pembelian!D2", "2.5")
                 << number("Pembelian!E2", "3000") << number("Pembelian!F2", "7500");

        // Comparing the lines over the shorter list first reports the first differing cell; the
        // size check after it catches lines missing or extra at the end.
        const QStringList actual = readBack(file);
        for (int i = 0; i < qMin(actual.size(), expected.size()); ++i)
            QCOMPARE(actual.at(i), expected.at(i));
        QCOMPARE(actual.size(), expected.size());
        // Nothing but the workbook is left in the folder.
        QStringList after = before;
        after << QStringLiteral("buku.xlsx");
        // Both listings are sorted, so the comparison does not depend on where buku.xlsx falls in
        // the directory order.
        after.sort();
        QStringList now = entries(platform->dataDir());
        now.sort();
        QCOMPARE(now, after);
    }

    // Without seed all three tables are empty: the counts are 0, 0, 0 and each sheet's dimensions
    // cover only the header row, with the same last columns J, O and F as in a full export.
    void emptyBooksGiveHeadersOnly()
    {
        const QString file = platform->path(QStringLiteral("kosong.xlsx"));
        QCOMPARE(exportTo(file), (QList<qint64>{0, 0, 0}));
        const QStringList actual = readBack(file);
        QCOMPARE(actual.filter(QStringLiteral("dimensions")),
                 (QStringList{QStringLiteral("Tamu\tdimensions\tA1:J1"), QStringLiteral("Transaksi\tdimensions\tA1:O1"),
                              QStringLiteral("Pembelian\tdimensions\tA1:F1")}));
    }

    // Rows travel to the thread that writes the workbook in batches: a table
    // of exactly two batches and one that ends in a part batch keep every row
    // once, in order.
    void rowsCrossingBatchesKeepTheirOrder()
    {
        // The recursive CTE yields i from 1 to the given bound; %1 is filled separately for each
        // table.
        const QString numbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ");
        // 1024 guests named "Tamu 1" to "Tamu 1024" with Harga equal to i, so each row's position
        // can be checked against its values.
        TestDatabase::exec(numbers.arg(1024) + QStringLiteral("INSERT INTO \"Tamu\" (\"Nama\", \"Harga\") SELECT 'Tamu ' || i, i FROM n"));
        TestDatabase::exec(numbers.arg(1300)
                           + QStringLiteral("INSERT INTO \"Pembelian\" (\"Nama\", \"Jumlah\") SELECT 'Barang ' || i, i FROM n"));
        const QString file = platform->path(QStringLiteral("banyak.xlsx"));
        // Transaksi is left empty, so its count is 0 between the two large tables.
        QCOMPARE(exportTo(file), (QList<qint64>{1024, 0, 1300}));

        const QStringList actual = readBack(file);
        // Collects the value field (field 2) of each line whose cell starts with the prefix, in
        // the reader's order; "Tamu!C" gives C1, C2 and onwards.
        const auto column = [&](const QString &prefix) {
            QStringList values;
            for (const QString &line : actual)
                if (line.startsWith(prefix))
                    values << line.section(QLatin1Char('\t'), 2, 2);
            return values;
        };
        // Each column's first value is its header text, read from row 1.
        QStringList guests{QStringLiteral("Nama")}, prices{QStringLiteral("Harga")};
        for (int i = 1; i <= 1024; ++i)
            guests << QStringLiteral("Tamu %1").arg(i), prices << QString::number(i);
        QCOMPARE(column(QStringLiteral("Tamu!C")), guests);
        QCOMPARE(column(QStringLiteral("Tamu!I")), prices);
        QStringList goods{QStringLiteral("Nama")}, amounts{QStringLiteral("Jumlah")};
        for (int i = 1; i <= 1300; ++i)
            goods << QStringLiteral("Barang %1").arg(i), amounts << QString::number(i);
        QCOMPARE(column(QStringLiteral("Pembelian!B")), goods);
        QCOMPARE(column(QStringLiteral("Pembelian!D")), amounts);
        // The empty Transaksi sheet produces only its 15 header cells; its dimensions line and the
        // sheets line contain no "Transaksi!".
        QCOMPARE(actual.filter(QStringLiteral("Transaksi!")).size(), 15);

        // Every part of the file is deflated at a fast level (general purpose
        // flag bits 1 and 2: "fast"), which keeps a large export quick.
        QProcess zip;
        // The inline script prints the sorted set of (compress_type, flag_bits & 6) pairs over
        // every zip entry in the file.
        zip.start(QStringLiteral("/usr/bin/python3"),
                  {QStringLiteral("-c"),
                   QStringLiteral("import sys, zipfile; print(sorted({(i.compress_type, i.flag_bits & 6)"
                                  " for i in zipfile.ZipFile(sys.argv[1]).infolist()}))"),
                   file});
        QVERIFY(zip.waitForFinished(60000));
        // A one-element set means no entry differs: 8 is the zip deflate method, and 4 is bit 2
        // set with bit 1 clear.
        QCOMPARE(zip.readAllStandardOutput().trimmed(), QByteArray("[(8, 4)]"));
    }

    void aFailedExportLeavesNothingUnderTheName_data()
    {
        QTest::addColumn<QString>("name"); // within the data folder
        QTest::addColumn<bool>("overOlder"); // a cell no workbook can hold, over an older workbook
        QTest::addColumn<int>("guestsAfter"); // 0: that cell is in the last sheet; else in the first, before these
        // The test never creates tidak-ada, so the target's folder does not exist.
        QTest::newRow("folder missing") << "tidak-ada/buku.xlsx" << false << 0;
        // The test creates catatan.txt as a plain file, so no path can lead below it.
        QTest::newRow("a file stands where the folder should") << "catatan.txt/buku.xlsx" << false << 0;
        // The test creates Arsip as a folder, so the target name itself is a directory.
        QTest::newRow("the name is a folder") << "Arsip" << false << 0;
        // The 40000-character name is longer than the 32767 characters an xlsx cell can hold, so
        // writing that cell must fail.
        QTest::newRow("a text too long for a cell, in the last sheet") << "buku.xlsx" << true << 0;
        QTest::newRow("the same, with thousands of rows still to read") << "buku.xlsx" << true << 5000;
    }

    void aFailedExportLeavesNothingUnderTheName()
    {
        QFETCH(QString, name);
        QFETCH(bool, overOlder);
        QFETCH(int, guestsAfter);
        seed();
        QFile note(platform->path(QStringLiteral("catatan.txt")));
        QVERIFY(note.open(QIODevice::WriteOnly));
        note.close();
        QVERIFY(QDir(platform->dataDir()).mkdir(QStringLiteral("Arsip")));
        const QString file = platform->path(name);
        // Only the long-text rows put an older file at the target first, so the end of the test
        // can show that it stays untouched after the failure.
        if (overOlder) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("lama");
            old.close();
            // With guestsAfter 0 the long name goes into Pembelian, the last sheet; otherwise it
            // goes into Tamu and is followed by guestsAfter more guests, so the failure comes
            // while rows are still to be read.
            TestDatabase::insert(guestsAfter ? QStringLiteral("Tamu") : QStringLiteral("Pembelian"),
                                 {{QStringLiteral("Nama"), QString(40000, QLatin1Char('x'))}});
            if (guestsAfter)
                TestDatabase::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1)"
                                                  " INSERT INTO \"Tamu\" (\"Nama\") SELECT 'Tamu ' || i FROM n")
                                       .arg(guestsAfter));
        }
        // Listed after all setup, so only what the export adds or leaves behind can make the final
        // listing differ.
        const QStringList before = entries(platform->dataDir());
        try {
            exportTo(file);
            // Reached only when write returns normally instead of throwing.
            QFAIL("the export did not fail");
        } catch (const DataError &e) {
            // Every case must fail with the WriteFailed code and a description beginning with the
            // "Ekspor ke Excel: " prefix.
            QCOMPARE(e.number(), int(DataError::WriteFailed));
            QVERIFY2(e.description().startsWith(QStringLiteral("Ekspor ke Excel: ")), qPrintable(e.description()));
        }
        // The same entries, hidden ones included, must remain, so no partly written or temporary
        // file survives the failure.
        QCOMPARE(entries(platform->dataDir()), before);
        if (overOlder) {
            QFile old(file);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), QByteArray("lama"));
        } else {
            // For "Arsip" the folder still stands, so the check is that no regular file exists at
            // the name, not that nothing does.
            QVERIFY(!QFileInfo(file).isFile());
        }
    }
};

QTEST_MAIN(TestWorkbookExport)
#include "test_workbookexport.moc"

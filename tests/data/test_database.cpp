/*
 * Checks how Books::openFile treats the file at DataFolder::databasePath(). A missing file must be
 * created with three tables whose columns are fixed. A foreign, empty, truncated or unreadable
 * file must raise a DataError with a given number and with the path in its text. After such a
 * refusal, the file must be byte-for-byte as it was, which the tests prove by comparing SHA-256
 * hashes taken before and after. A new TestBooks is made before each test function and reset after
 * it.
 */
#include "TestBooks.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/file/Database.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

class TestDatabaseFile : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    // Hashes the whole content, so a rewrite of the same length still shows as a change.
    static QByteArray hashOf(const QString &path)
    {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Creates any missing parent folders first, then replaces the file with exactly these bytes;
    // it is used both to plant foreign files and to put a saved journal back.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init() { platform = std::make_unique<TestBooks>(); }
    void cleanup()
    {
        platform.reset();
    }

    void missingDatabaseIsCreatedWithTheExactFields()
    {
        // Nothing may exist at the path yet, so openFile has to create the file rather than fail.
        const QString path = DataFolder::databasePath();
        QVERIFY(!QFile::exists(path));
        Connection c = Books::openFile(path);
        QVERIFY(QFile::exists(path));
        // Expected columns per table in store order; the comparison is order-sensitive, so a
        // reordered column fails just as a missing one does.
        const QStringList expected[] = {
            {"NoID", "No KTP/KTA", "Nama", "Alamat", "Kota", "No Telpon", "Checkin", "NoKamar", "Harga", "Status"},
            {"NoTransaksi", "No ID", "No KTP/KTA", "Nama", "Alamat", "Kota", "No Telpon", "Checkin", "No Kamar",
             "HargaSewa", "Checkout", "Lama", "JumlahOrang", "TotalBayar", "Pengeluaran"},
            {"Tanggal", "Nama", "Jenis", "Jumlah", "Harga", "Total"}};
        const char *tables[] = {"Tamu", "Transaksi", "Pembelian"};
        for (int t = 0; t < 3; ++t) {
            QSqlQuery q(c.database());
            // SELECT * on an empty table still yields a record describing every column, which is
            // all the loop reads.
            QVERIFY(q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(QLatin1String(tables[t]))));
            QStringList names;
            for (int i = 0; i < q.record().count(); ++i)
                names << q.record().fieldName(i);
            QCOMPARE(names, expected[t]);
        }
    }

    void fileThatIsNotOursIsReportedAndLeftAlone_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("number");
        QTest::newRow("text file") << QByteArray("Daftar tamu\r\n") << int(DataError::NotOurDatabase);
        // The 15-character header text plus its NUL make 16 bytes, padded with zeros to 4096: the
        // file begins like any SQLite database, but every byte after that is zero.
        QByteArray foreign("SQLite format 3");
        foreign.append('\0');
        foreign.append(QByteArray(4096 - foreign.size(), '\0'));
        QTest::newRow("someone else's SQLite file") << foreign << int(DataError::NotOurDatabase);
        QTest::newRow("empty file") << QByteArray() << int(DataError::NotOurDatabase);
    }

    void fileThatIsNotOursIsReportedAndLeftAlone()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, number);
        const QString path = DataFolder::databasePath();
        write(path, content);
        // Taken after writing and before the open, so any write by openFile shows as a difference
        // at the end.
        const QByteArray before = hashOf(path);
        try {
            Connection c = Books::openFile(path);
            QFAIL("opened a file that is not ours");
        } catch (const DataError &e) {
            QCOMPARE(e.number(), number);
            // The message must name the file with native separators, as the user sees the path.
            QVERIFY2(e.description().contains(QDir::toNativeSeparators(path)), qPrintable(e.description()));
        }
        QCOMPARE(hashOf(path), before);
        // A refused open must not leave a journal beside the file either.
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    void truncatedDatabaseIsReportedAndLeftAlone()
    {
        const QString path = DataFolder::databasePath();
        {
            // The connection lives only in this block, so it is closed before the file is cut.
            Connection c = Books::openFile(path);
            QSqlQuery q(c.database());
            // 500 names of 200 characters add about 100,000 bytes of text, so halving the file
            // loses stored data.
            for (int i = 0; i < 500; ++i)
                QVERIFY(q.exec(QStringLiteral("INSERT INTO Tamu (Nama) VALUES ('%1')").arg(QString(200, QLatin1Char('x')))));
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // f.size() / 2 rounds down for an odd size.
        QVERIFY(f.resize(f.size() / 2));
        f.close();
        const QByteArray before = hashOf(path);
        try {
            Connection c = Books::openFile(path);
            QFAIL("opened a truncated file");
        } catch (const DataError &e) {
            // A truncated database is reported with the same number as a foreign file.
            QCOMPARE(e.number(), int(DataError::NotOurDatabase));
        }
        QCOMPARE(hashOf(path), before);
    }

    // The database was deleted or moved away, its journal was left behind.
    void newDatabaseNeverTakesPagesFromALeftoverJournal()
    {
        const QString path = DataFolder::databasePath();
        const QString wal = path + QStringLiteral("-wal");
        QByteArray journal;
        {
            // The journal is copied while the connection is still open, because closing may fold
            // it back into the database and delete it.
            Connection c = Books::openFile(path);
            QSqlQuery q(c.database());
            for (int i = 0; i < 20; ++i)
                QVERIFY(q.exec(QStringLiteral("INSERT INTO Tamu (Nama) VALUES ('Tamu lama %1')").arg(i)));
            QFile f(wal);
            QVERIFY(f.open(QIODevice::ReadOnly));
            journal = f.readAll();
        }
        // An empty copy would make the rest of the test prove nothing.
        QVERIFY(journal.size() > 0);
        // Removing the database and restoring the journal leaves a journal with no database of its
        // own.
        QVERIFY(QFile::remove(path));
        write(wal, journal);

        // None of the 20 old rows may appear and the integrity check must pass, so no page was
        // taken from the journal.
        Connection c = Books::openFile(path);
        QSqlQuery q(c.database());
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM Tamu")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), 0);
        QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        // The old journal is kept aside, whole, for whoever looks for it.
        const QStringList aside = QDir(QFileInfo(path).absolutePath())
                                      .entryList({QStringLiteral("Zavav.mdb-wal.sisa-*")}, QDir::Files);
        // Exactly one file may match the pattern, and its hash must equal that of the journal
        // bytes saved earlier.
        QCOMPARE(aside.size(), 1);
        QCOMPARE(hashOf(QFileInfo(path).absolutePath() + QLatin1Char('/') + aside.first()),
                 QCryptographicHash::hash(journal, QCryptographicHash::Sha256));
    }

    void unreadableFileIsReported()
    {
        // A folder where the file should be cannot be read as a file, even
        // by root.
        const QString path = DataFolder::databasePath();
        // The database path itself becomes a folder.
        QVERIFY(QDir().mkpath(path));
        try {
            Connection c = Books::openFile(path);
            QFAIL("opened something that cannot be read");
        } catch (const DataError &e) {
            // Unlike a foreign file, this gives CannotOpen; afterwards the folder must still be a
            // folder.
            QCOMPARE(e.number(), int(DataError::CannotOpen));
            QVERIFY(e.description().contains(QDir::toNativeSeparators(path)));
        }
        QVERIFY(QFileInfo(path).isDir());
    }
};

// Generates main, running the slots under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestDatabaseFile)
#include "test_database.moc"

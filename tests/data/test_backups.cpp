/*
 * Exercises backups, the retention plan and restores against real files in a temporary data
 * folder, which init sets up afresh through TestBooks for each case. Rows go straight into the
 * books through TestDatabase or, for stays, through a RecordSet as the stay window saves them.
 * Results are read back by opening files with Books::openFile or by comparing raw bytes.
 * Backups::run and Restorer::restore take their clock from m_now, so a case moves m_now forward
 * when it needs a backup name of its own. Failure cases check both the error text and that the
 * books, the backup folder and the data folder are left as they were.
 */
#include "TestDatabase.h"
#include "TestBooks.h"

#include "backup/BackupCheck.h"
#include "backup/BackupFolder.h"
#include "backup/Backups.h"
#include "backup/BackupWriter.h"
#include "backup/Restorer.h"
#include "backup/RetentionPlan.h"
#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSqlQuery>
#include <QTest>
#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

// Backups in DATA/Cadangan and the second folder, the retention plan, and
// restoring a backup, on real files in a temporary data folder.
class TestBackups : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    static void addGuest(const QString &name)
    {
        // Each call adds one Tamu row with status Isi; only the name varies.
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), name}, {QStringLiteral("Status"), QStringLiteral("Isi")}});
    }

    static QStringList guestsIn(const QString &path)
    {
        // Opens the given file directly rather than the current books, so a backup or a set-aside
        // copy is read the same way; ordering by NoID gives insertion order.
        Connection c = Books::openFile(path);
        QSqlQuery q(c.database());
        q.exec(QStringLiteral("SELECT Nama FROM Tamu ORDER BY NoID"));
        QStringList names;
        while (q.next())
            names << q.value(0).toString();
        return names;
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as an empty array, so a comparison cannot tell a
        // missing file from an empty one.
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return f.readAll();
    }

    static void write(const QString &path, const QByteArray &bytes)
    {
        // Parent folders are made first so a file can be placed in a folder that does not exist
        // yet; a failing QVERIFY here returns from this helper only.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    static QStringList filesIn(const QString &dir)
    {
        // Hidden files are listed too and names are sorted, so any leftover log or temporary file
        // shows up and lists compare in a fixed order.
        return QDir(dir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    static void addGuests(int count)
    {
        // A recursive CTE inserts all count rows in one statement, numbering names and addresses
        // from 1 to count; the long address makes each row take more room.
        TestDatabase::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO Tamu (Nama, Alamat, Status) SELECT 'Tamu nomor ' || i, "
                                          "'Jalan yang cukup panjang untuk mengisi halaman nomor ' || i, 'Isi' FROM n").arg(count));
    }

    // Saves stays as the stay window does and gives the numbers they got.
    static QStringList addStays(const QStringList &names)
    {
        // Each update gives the new stay its NoTransaksi, read back right after, so the numbers
        // come in the order the names were given.
        RecordSet rs(Schema::transaksi());
        rs.open(Books::openFile(DataFolder::databasePath()));
        QStringList given;
        for (const QString &name : names) {
            rs.addNew();
            rs.setText(QStringLiteral("Nama"), name);
            rs.update();
            given << rs.text(QStringLiteral("NoTransaksi"));
        }
        return given;
    }

    QDateTime now() const { return m_now; }
    QDateTime m_now;

private slots:
    void init()
    {
        // A fresh TestBooks for each case, dropped again in cleanup, so no case sees another's
        // files.
        platform = std::make_unique<TestBooks>();
        // The fixed start clock; the backup names expected below put its time at 10:00:00.
        m_now = TestBooks::fixedNow();
    }
    void cleanup()
    {
        platform.reset();
    }

    void backupIsVerifiedAndTakenWhenTheBooksChanged()
    {
        addGuest(QStringLiteral("Ani"));
        addGuest(QStringLiteral("Budi"));
        // With true as second argument the run skips the backup when the books have not changed
        // since the newest one, as the next steps show.
        const Backups::Outcome first = Backups::run(now(), true);
        const QString expected = DataFolder::root() + QStringLiteral("/Cadangan/Zavav-20040301-100000.mdb");
        QCOMPARE(first.written, expected);
        QCOMPARE(first.newest, expected);
        QCOMPARE(guestsIn(expected), QStringList({QStringLiteral("Ani"), QStringLiteral("Budi")}));
        // BackupCheck::verify opens the written copy and counts its guests, here the two rows just
        // added.
        QCOMPARE(BackupCheck::verify(expected).guests, 2);
        // Only the backup itself is left: no temporary file, no side files.
        QCOMPARE(filesIn(DataFolder::root() + QStringLiteral("/Cadangan")), QStringList({QStringLiteral("Zavav-20040301-100000.mdb")}));

        // Unchanged books need no new backup; a change of one field does.
        m_now = now().addSecs(60);
        QCOMPARE(Backups::run(now(), true).written, QString());
        TestDatabase::exec(QStringLiteral("UPDATE Tamu SET Kota = 'Kalisor' WHERE Nama = 'Budi'"));
        // Sixty seconds on, the time part of the name moves from 100000 to 100100.
        QCOMPARE(Backups::run(now(), true).written, DataFolder::root() + QStringLiteral("/Cadangan/Zavav-20040301-100100.mdb"));

        // Asked for explicitly, a backup is written even when nothing
        // changed; a name already taken moves on by a second.
        QCOMPARE(Backups::run(now(), false).written, DataFolder::root() + QStringLiteral("/Cadangan/Zavav-20040301-100101.mdb"));
    }

    void missingDatabaseIsReportedAndLeavesNoBackup()
    {
        try {
            // No row has been added in this case, and the test expects the run to fail with the
            // missing-database message instead of producing a backup.
            Backups::run(now(), true);
            QFAIL("a backup of no database succeeded");
        } catch (const DataError &e) {
            QVERIFY2(e.description().contains(QLatin1String("tidak ada")), qPrintable(e.description()));
        }
        QVERIFY(BackupFolder::primary().backups().isEmpty());
    }

    void badFilesAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("text file") << "text" << "rusak atau bukan database Penginapan";
        QTest::newRow("truncated copy") << "truncated" << "rusak";
        QTest::newRow("foreign SQLite file") << "foreign" << "bukan database Penginapan";
        QTest::newRow("a field missing") << "field" << "tidak memiliki field Pengeluaran di tabel Transaksi";
        QTest::newRow("no such file") << "missing" << "tidak ada";
    }

    void badFilesAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        // 300 rows give the good backup real content, so the truncated case cuts a file that holds
        // data.
        addGuests(300);
        const QString good = Backups::run(now(), false).written;
        const QString bad = platform->path(QStringLiteral("pilihan.mdb"));
        if (kind == QLatin1String("text")) {
            write(bad, "Ini hanya catatan, bukan database.\r\n");
        } else if (kind == QLatin1String("truncated")) {
            const QByteArray whole = bytesOf(good);
            // Half of a good backup's bytes, written under the chosen file's name.
            write(bad, whole.left(whole.size() / 2));
        } else if (kind == QLatin1String("foreign") || kind == QLatin1String("field")) {
            const QString name = QStringLiteral("foreign-%1").arg(kind);
            {
                QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                db.setDatabaseName(bad);
                QVERIFY(db.open());
                QSqlQuery q(db);
                if (kind == QLatin1String("foreign")) {
                    QVERIFY(q.exec(QStringLiteral("CREATE TABLE Tamu (Nama TEXT)")));
                } else {
                    // Ours in every way but one field.
                    QVERIFY(q.exec(QStringLiteral("ATTACH '%1' AS good").arg(good)));
                    // The application id and the three tables come from the good backup, so only
                    // the dropped Pengeluaran column tells this file apart.
                    QVERIFY(q.exec(QStringLiteral("PRAGMA application_id = %1").arg(Schema::applicationId)));
                    QVERIFY(q.exec(QStringLiteral("CREATE TABLE Tamu AS SELECT * FROM good.Tamu")));
                    QVERIFY(q.exec(QStringLiteral("CREATE TABLE Pembelian AS SELECT * FROM good.Pembelian")));
                    QVERIFY(q.exec(QStringLiteral("CREATE TABLE Transaksi AS SELECT * FROM good.Transaksi")));
                    QVERIFY(q.exec(QStringLiteral("ALTER TABLE Transaksi DROP COLUMN Pengeluaran")));
                }
                db.close();
            }
            QSqlDatabase::removeDatabase(name);
        }

        // Snapshots of the books, the data folder and the backup list, so the checks after the
        // refusal can show nothing was written, moved or backed up.
        const QString database = DataFolder::databasePath();
        const QByteArray before = bytesOf(database);
        const QStringList filesBefore = filesIn(QFileInfo(database).absolutePath());
        const QStringList backupsBefore = BackupFolder::primary().backups();
        bool closed = false;
        try {
            // The callback stands for closing the program's windows; the closed flag records
            // whether it ran, and for a refused file it must not.
            Restorer::restore(bad, now().addSecs(3600), [&] { closed = true; });
            QFAIL("a bad file was restored");
        } catch (const DataError &e) {
            QVERIFY2(e.description().contains(said), qPrintable(e.description()));
            // The message also names the refused file in the platform's own separators.
            QVERIFY2(e.description().contains(QDir::toNativeSeparators(bad)), qPrintable(e.description()));
        }
        QVERIFY(!closed);
        QCOMPARE(bytesOf(database), before);
        QCOMPARE(BackupFolder::primary().backups(), backupsBefore);
        QCOMPARE(filesIn(QFileInfo(database).absolutePath()), filesBefore);
    }

    void restorePutsTheBackupsRowsInPlace()
    {
        addGuest(QStringLiteral("Ani"));
        const QString chosen = Backups::run(now(), true).written;
        addGuest(QStringLiteral("Budi"));

        int closes = 0;
        // One hour later, so the backup of the current books made during the restore gets its own
        // name, ending in 110000.
        m_now = now().addSecs(3600);
        {
            // A connection of this program is open until everything closes.
            auto open = std::make_unique<Connection>(Books::openFile(DataFolder::databasePath()));
            // The callback is where the program's connections must go: it is called once and drops
            // the connection held above, after which the file can be replaced.
            Restorer::restore(chosen, now(), [&] {
                ++closes;
                open.reset();
            });
        }
        QCOMPARE(closes, 1);
        QCOMPARE(guestsIn(DataFolder::databasePath()), QStringList({QStringLiteral("Ani")}));
        // The books as they were became a backup first.
        const QString before = DataFolder::root() + QStringLiteral("/Cadangan/Zavav-20040301-110000.mdb");
        QCOMPARE(guestsIn(before), QStringList({QStringLiteral("Ani"), QStringLiteral("Budi")}));
        // Only the books file remains in the data folder, with no log, temporary or side file from
        // the swap.
        QCOMPARE(filesIn(QFileInfo(DataFolder::databasePath()).absolutePath()), QStringList({QStringLiteral("Zavav.mdb")}));
    }

    // A desk whose books are on a server has no file of them to copy: the
    // file that happens to lie in its data folder is neither backed up nor
    // replaced in their name, and the clerk is told where the books are.
    void aDeskOnAServerNeitherBacksUpNorRestoresAFile()
    {
        addGuest(QStringLiteral("Ani"));
        const QString chosen = Backups::run(now(), true).written;
        addGuest(QStringLiteral("Budi"));
        const QByteArray file = bytesOf(DataFolder::databasePath());
        // From here Books points at a server, while the file written above still lies in the data
        // folder.
        Books::useServer(QStringLiteral("postgresql://kasir@kantor/penginapan"));
        QCOMPARE(Books::description(), QStringLiteral("server kantor, database penginapan"));
        QVERIFY(!Books::hasLocalFile());

        m_now = now().addSecs(3600);
        // Two attempts share one check: first a backup, then a restore, and each must throw a
        // DataError naming the server.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (attempt == 0)
                    Backups::run(now(), false);
                else
                    Restorer::restore(chosen, now(), [] { QFAIL("the windows were closed for a refused restore"); });
                QFAIL("a desk on a server was told its books were copied");
            } catch (const DataError &e) {
                QVERIFY2(e.description().contains(QStringLiteral("server kantor, database penginapan")),
                         qPrintable(e.description()));
            }
        }
        // The backup folder still holds only the backup made while the books were a file.
        QCOMPARE(filesIn(DataFolder::root() + QStringLiteral("/Cadangan")), QStringList({QFileInfo(chosen).fileName()}));
        QCOMPARE(bytesOf(DataFolder::databasePath()), file);

        Books::useFile();
        QCOMPARE(Books::description(), QStringLiteral("berkas di PC ini"));
    }

    void restoredBooksNeverGiveANumberAgain_data()
    {
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("next");
        // What became of the books after the backup, and the number the
        // first stay saved after the restore gets.
        QTest::newRow("two more stays") << "" << "006";
        QTest::newRow("the newest deleted") << "delete" << "006";
        QTest::newRow("books from before the counter") << "no counter" << "006";
        // Once the books were overwritten with plain text, 004 and 005 cannot be read back from
        // them, and the test expects numbering to resume at 004.
        QTest::newRow("books damaged, set aside") << "damaged" << "004";
    }

    void restoredBooksNeverGiveANumberAgain()
    {
        QFETCH(QString, after);
        QFETCH(QString, next);
        // Numbers start at 001 and grow by one for each saved stay.
        QCOMPARE(addStays({QStringLiteral("Ani"), QStringLiteral("Budi"), QStringLiteral("Citra")}),
                 QStringList({QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
        const QString chosen = Backups::run(now(), true).written;
        QCOMPARE(addStays({QStringLiteral("Dewi"), QStringLiteral("Eko")}), QStringList({QStringLiteral("004"), QStringLiteral("005")}));
        // The backup holds 001 to 003 while the current books handed out 004 and 005; each variant
        // changes only the current books before the restore replaces them.
        if (after == QLatin1String("delete"))
            TestDatabase::exec(QStringLiteral("DELETE FROM Transaksi WHERE NoTransaksi = '005'"));
        else if (after == QLatin1String("no counter"))
            TestDatabase::exec(QStringLiteral("DROP TABLE Penomoran"));
        else if (after == QLatin1String("damaged"))
            write(DataFolder::databasePath(), "bukan database lagi");

        Restorer::restore(chosen, now().addSecs(3600), [] {});
        // The three stays of the backup are back.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT NoTransaksi FROM Transaksi")).size(), 3);
        // Receipts 004 and 005 may be in the guests' hands: no stay of the
        // restored books gets their numbers again.
        QCOMPARE(addStays({QStringLiteral("Fajar")}), QStringList({next}));
        // No copy or side file of the replaced books stays in the data folder, in any of the four
        // variants.
        QCOMPARE(filesIn(QFileInfo(DataFolder::databasePath()).absolutePath()), QStringList({QStringLiteral("Zavav.mdb")}));
    }

    void restoreIsRefusedWhileAConnectionStaysOpen()
    {
        addGuest(QStringLiteral("Ani"));
        const QString chosen = Backups::run(now(), true).written;
        addGuest(QStringLiteral("Budi"));
        // This connection stays open for the whole case; the query runs and is finished, so the
        // file is in use but has no running statement.
        Connection stays = Books::openFile(DataFolder::databasePath());
        QSqlQuery q(stays.database());
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM Tamu")));
        q.finish();
        try {
            // The callback does nothing, so the connection above is still open when the restore
            // looks for other users of the file.
            Restorer::restore(chosen, now().addSecs(60), [] {});
            QFAIL("restored under an open connection");
        } catch (const DataError &e) {
            QCOMPARE(e.number(), int(DataError::Locked));
            QVERIFY2(e.description().contains(QLatin1String("sedang dibuka oleh program Penginapan lain")), qPrintable(e.description()));
        }
        // The refused restore left the books alone: the same connection still reads both guests,
        // including Budi, who is not in the backup.
        QVERIFY(q.exec(QStringLiteral("SELECT count(*) FROM Tamu")) && q.next());
        QCOMPARE(q.value(0).toInt(), 2);
    }

    void damagedDatabaseIsSetAsideWhole()
    {
        addGuest(QStringLiteral("Ani"));
        const QString chosen = Backups::run(now(), true).written;
        const QByteArray damaged = "bukan database lagi";
        // The books are overwritten with bytes that are no database, and a log file is left beside
        // them.
        write(DataFolder::databasePath(), damaged);
        const QByteArray log = "log yang ditinggalkan";
        write(DataFolder::databasePath() + QStringLiteral("-wal"), log);
        Restorer::restore(chosen, now().addSecs(60), [] {});
        QCOMPARE(guestsIn(DataFolder::databasePath()), QStringList({QStringLiteral("Ani")}));
        // Set-aside files carry rusak in the name plus the time of the restore, sixty seconds
        // after the start clock.
        const QString aside = DataFolder::root() + QStringLiteral("/Cadangan/Zavav-rusak-20040301-100100.mdb");
        QCOMPARE(bytesOf(aside), damaged);
        // The log moves with its file, under the same name plus -wal.
        QCOMPARE(bytesOf(aside + QStringLiteral("-wal")), log);
        // The set-aside copy is not listed among the backups.
        QCOMPARE(BackupFolder::primary().backups(), QStringList({chosen}));
    }

    void retentionOverFourHundredDays()
    {
        // A backup every six hours for 400 days, the plan applied after each.
        QList<QDateTime> kept;
        const QDateTime start(QDate(2023, 11, 20), QTime(1, 30));
        QDateTime at = start;
        // The backups fall at 01:30, 07:30, 13:30 and 19:30, 1600 in all.
        for (int step = 0; step < 400 * 4; ++step, at = at.addSecs(6 * 3600)) {
            kept << at;
            // The plan gets all kept times and the current one and returns those to remove;
            // removing them from kept stands for deleting the files.
            for (const QDateTime &gone : RetentionPlan::toDelete(kept, at))
                kept.removeOne(gone);
        }
        // at moves on after each pass, so after the loop it stands one step past the last backup;
        // six hours back is that backup.
        const QDateTime last = at.addSecs(-6 * 3600);
        std::sort(kept.begin(), kept.end());
        QCOMPARE(kept.last(), last);
        // Every backup of the last 24 hours.
        for (QDateTime t = last; t.secsTo(last) < 24 * 3600; t = t.addSecs(-6 * 3600))
            QVERIFY2(kept.contains(t), qPrintable(t.toString(Qt::ISODate)));
        // The newest of each of the last 30 days: the day's 19:30 backup.
        for (int d = 1; d < 30; ++d) {
            const QDate day = last.date().addDays(-d);
            QVERIFY2(kept.contains(QDateTime(day, QTime(19, 30))), qPrintable(day.toString(Qt::ISODate)));
        }
        // The newest of each of the last 12 months and of each year.
        QDate month(last.date().year(), last.date().month(), 1);
        for (int m = 0; m < 12; ++m, month = month.addMonths(-1)) {
            // The last day of each month at 19:30; for the current month that time lies after
            // last, so it is skipped.
            const QDateTime newest(month.addMonths(1).addDays(-1), QTime(19, 30));
            if (newest < last)
                QVERIFY2(kept.contains(newest), qPrintable(newest.toString(Qt::ISODate)));
        }
        QVERIFY(kept.contains(QDateTime(QDate(2023, 12, 31), QTime(19, 30))));
        // Nothing else: 4 of the last day, 29 more days (back to 24
        // November), 10 more months (January to October), 1 more year.
        QCOMPARE(last, QDateTime(QDate(2024, 12, 23), QTime(19, 30)));
        QCOMPARE(kept.size(), 4 + 29 + 10 + 1);
        // The oldest survivor is that year-end backup; every backup before it was let go.
        QCOMPARE(kept.first(), QDateTime(QDate(2023, 12, 31), QTime(19, 30)));

        // The newest one stays even when it is years old.
        const QList<QDateTime> old = {QDateTime(QDate(2001, 5, 1), QTime(8, 0)), QDateTime(QDate(2001, 5, 1), QTime(9, 0))};
        // Of two backups on one day long ago, the plan deletes only the earlier one, so the newest
        // survives however old it is.
        QCOMPARE(RetentionPlan::toDelete(old, QDateTime(QDate(2010, 1, 1), QTime(0, 0))), QList<QDateTime>({old.first()}));
    }

    void pruningDeletesOnlyBackupsThePlanLetsGo()
    {
        const QString dir = DataFolder::root() + QStringLiteral("/Cadangan");
        // Two backups on one day, one on a later day, a set-aside file and a text file, each
        // holding one byte, so their times can come only from their names.
        const QStringList names = {QStringLiteral("Zavav-20040101-080000.mdb"), QStringLiteral("Zavav-20040101-090000.mdb"),
                                   QStringLiteral("Zavav-20040301-090000.mdb"), QStringLiteral("Zavav-rusak-20040101-070000.mdb"),
                                   QStringLiteral("catatan.txt")};
        for (const QString &name : names)
            write(dir + QLatin1Char('/') + name, "x");
        // prune returns the full paths it deleted: only the earlier of the two same-day backups
        // goes, and the set-aside file and the text file in the same folder stay.
        const QStringList deleted = BackupFolder(dir).prune(now());
        QCOMPARE(deleted, QStringList({dir + QStringLiteral("/Zavav-20040101-080000.mdb")}));
        QCOMPARE(filesIn(dir).size(), names.size() - 1);
    }

    void secondFolderGetsAVerifiedCopy()
    {
        addGuest(QStringLiteral("Ani"));
        const QString second = platform->path(QStringLiteral("usb"));
        QVERIFY(QDir().mkpath(second));
        Backups::setSecondFolder(second);
        // setSecondFolder stores the folder in the settings file under FolderKedua.
        QVERIFY(bytesOf(Settings::path()).contains("FolderKedua="));
        const Backups::Outcome outcome = Backups::run(now(), true);
        QCOMPARE(outcome.secondProblem, QString());
        QCOMPARE(filesIn(second), QStringList({QStringLiteral("Zavav-20040301-100000.mdb")}));
        // The copy is byte for byte the backup in DATA/Cadangan.
        QCOMPARE(bytesOf(second + QStringLiteral("/Zavav-20040301-100000.mdb")), bytesOf(outcome.written));
    }

    void secondFolderThatFailsNeverBlocks_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("said");
        QTest::newRow("missing") << "missing" << "tidak ada";
        QTest::newRow("read-only") << "read-only" << "tidak ada izin";
        QTest::newRow("full") << "full" << "disk penuh";
    }

    void secondFolderThatFailsNeverBlocks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, said);
        // 2000 rows make the backup larger than twice the 64 KB file size limit of the full case,
        // which that case asserts.
        addGuests(2000);
        const QString second = platform->path(QStringLiteral("usb"));
        if (kind != QLatin1String("missing"))
            QVERIFY(QDir().mkpath(second));
        // The backup in DATA/Cadangan is there already; only the copy is to be made.
        const QString newest = Backups::run(now(), true).written;
        // The folder is set only after the first run, so that run copied nothing to it.
        Backups::setSecondFolder(second);

        Backups::Outcome outcome;
        if (kind == QLatin1String("read-only")) {
            // Owner and others may read and enter the folder but not write in it.
            QVERIFY(QFile::setPermissions(second, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther | QFile::ExeOther));
            // Root writes into any folder: try as an ordinary user then.
            const bool root = ::geteuid() == 0;
            if (root) {
                // Every entry under the data folder, the folder itself included, is given to uid
                // 65534. After the switch the unprivileged user can still use the books and
                // DATA/Cadangan, while only the second folder stays unwritable.
                QStringList all = {platform->dataDir()};
                QDirIterator it(platform->dataDir(), QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
                while (it.hasNext())
                    all << it.next();
                for (const QString &path : all)
                    QVERIFY(::chown(QFile::encodeName(path).constData(), 65534, 65534) == 0);
                // Only the effective uid changes; the real uid stays 0, which lets the later
                // seteuid(0) return to root.
                QVERIFY(::seteuid(65534) == 0);
            }
            outcome = Backups::run(now(), true);
            if (root)
                QVERIFY(::seteuid(0) == 0);
        } else if (kind == QLatin1String("full")) {
            // No room for a file as large as the backup (but for the
            // database's own 32 KB index of its log).
            rlimit previous;
            QVERIFY(::getrlimit(RLIMIT_FSIZE, &previous) == 0);
            rlimit small = previous;
            small.rlim_cur = 64 * 1024;
            QVERIFY(QFileInfo(newest).size() > 2 * qint64(small.rlim_cur));
            // With SIGXFSZ ignored, a write past the limit fails with an error instead of ending
            // the process, so the run can report it.
            const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
            // The lower limit holds only for this run and is put back right after it.
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
            outcome = Backups::run(now(), true);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &previous) == 0);
            ::signal(SIGXFSZ, oldHandler);
        } else {
            outcome = Backups::run(now(), true);
        }
        // The backup in DATA/Cadangan stays the newest: a failing second folder neither stops nor
        // replaces it.
        QCOMPARE(outcome.newest, newest);
        QVERIFY2(outcome.secondProblem.contains(said), qPrintable(outcome.secondProblem));
        QVERIFY2(outcome.secondProblem.contains(QDir::toNativeSeparators(second)), qPrintable(outcome.secondProblem));
        // No part-written copy is left behind, and a missing folder is not created.
        QVERIFY(filesIn(second).isEmpty());
        QVERIFY(kind != QLatin1String("missing") || !QFileInfo::exists(second));
    }
};

QTEST_GUILESS_MAIN(TestBackups)
#include "test_backups.moc"

/*
 * Runs backups and restores of the data folder's database while other processes touch it: the
 * program under test started with --backup or --restore, and the reliability_saver helper, which
 * registers guests through the guest window and prints an ACK line for each save. Saver wraps that
 * helper's QProcess and gathers the names it acknowledged from its output. allRows and integrity
 * open any database file by path, so the live books, a new backup and the backup a restore made
 * first can be compared row for row. Each test gets a fresh TestPlatform and data folder in init,
 * and cleanup checks it.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"

#include "backup/BackupCheck.h"
#include "backup/BackupFolder.h"
#include "backup/BackupWriter.h"
#include "backup/Restorer.h"
#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "data/DataFolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <QThread>
#include <memory>
#include <signal.h>

// Backups and restores beside other programs: a backup killed half-way, a
// backup while another program saves, a restore while another program has
// the books open, and a restore over the log a killed program left.
class TestBackupSafety : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // PENGINAPAN_PROGRAM is a build-time define holding the path of the program under test.
    static QString program() { return QStringLiteral(PENGINAPAN_PROGRAM); }
    // The helper is looked for beside this test's own binary.
    static QString saverPath() { return QCoreApplication::applicationDirPath() + QStringLiteral("/reliability_saver"); }

    // A program that registers guests one after the other through the guest
    // window and says ACK <name> for each save it saw acknowledged.
    struct Saver
    {
        QProcess process;
        // Names from ACK lines, in the order the helper printed them.
        QStringList acknowledged;
        // Holds a partial output line until the rest of it arrives.
        QByteArray pending;

        void start(const QString &dir, const QString &prefix)
        {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Offscreen, so the helper's windows need no display.
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            process.setProcessEnvironment(env);
            // The helper's errors are forwarded; its standard output is kept here for reading.
            process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // A count of a million keeps it saving until it is killed; with no fourth argument it
            // opens no other windows.
            process.start(saverPath(), {dir, prefix, QStringLiteral("1000000")});
            process.waitForStarted();
        }
        ~Saver()
        {
            // Kills a helper still running, so a test that stops early on a failed check leaves no
            // process behind.
            if (process.state() != QProcess::NotRunning)
                kill();
        }
        void read()
        {
            pending += process.readAllStandardOutput();
            int nl;
            // Splits off only whole lines; only ACK lines are kept, so "ACK s-0" adds "s-0", and
            // REFUSED or DONE lines are dropped.
            while ((nl = int(pending.indexOf('\n'))) >= 0) {
                const QString line = QString::fromUtf8(pending.left(nl));
                pending.remove(0, nl + 1);
                if (line.startsWith(QLatin1String("ACK ")))
                    acknowledged << line.mid(4);
            }
        }
        // Waits until at least `count` saves were acknowledged.
        bool waitFor(int count)
        {
            QElapsedTimer t;
            t.start();
            // Stops when the count is reached, after 60 seconds, or when the helper has exited;
            // the return says whether the count was reached.
            while (acknowledged.size() < count && t.elapsed() < 60000 && process.state() == QProcess::Running) {
                process.waitForReadyRead(50);
                read();
            }
            return acknowledged.size() >= count;
        }
        void kill()
        {
            ::kill(pid_t(process.processId()), SIGKILL);
            process.waitForFinished();
            // Reads what the helper printed before it died, so its last ACKs are counted.
            read();
        }
    };

    // Every row of the three tables, one text per row, sorted: a row stored
    // twice shows twice.
    static QStringList allRows(const QString &path)
    {
        QStringList rows;
        Connection c = Books::openFile(path);
        // Each row becomes "Tamu|cell|cell|..."; sorting makes the comparison ignore row order
        // while a duplicate still shows twice.
        for (const char *table : {"Tamu", "Transaksi", "Pembelian"}) {
            QSqlQuery q(c.database());
            q.exec(QStringLiteral("SELECT * FROM \"%1\"").arg(QLatin1String(table)));
            while (q.next()) {
                QStringList cells{QLatin1String(table)};
                for (int i = 0; i < q.record().count(); ++i)
                    cells << q.value(i).toString();
                rows << cells.join(QLatin1Char('|'));
            }
        }
        rows.sort();
        return rows;
    }

    static QString integrity(const QString &path)
    {
        Connection c = Books::openFile(path);
        QSqlQuery q(c.database());
        // SQLite's integrity_check gives a single row reading "ok" when it finds no fault; only
        // the first row is read.
        q.exec(QStringLiteral("PRAGMA integrity_check"));
        q.next();
        return q.value(0).toString();
    }

    static void addGuests(int count)
    {
        // The recursive CTE counts 1 to count, so addGuests(3) inserts "Tamu nomor 1" to "Tamu
        // nomor 3".
        TestDatabase::exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "INSERT INTO Tamu (\"No KTP/KTA\", Nama, Alamat, Kota, Status) SELECT 'KTP ' || i, "
                                          "'Tamu nomor ' || i, 'Jalan Lembursari nomor ' || i, 'Kalisor', 'Isi' FROM n").arg(count));
    }

    static QProcessEnvironment offscreen()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        return env;
    }

private slots:
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void killedBackupLeavesNoHalfFile()
    {
        addGuests(100000);
        const QStringList before = allRows(DataFolder::databasePath());
        const QString folder = BackupFolder::primary().path();
        // A fixed seed makes the random delays the same on each run.
        QRandomGenerator random(20040301);
        constexpr int kills = 16;
        int caughtHalfWay = 0;
        for (int round = 0; round < kills; ++round) {
            QProcess p;
            p.setProcessEnvironment(offscreen());
            p.start(program(), {QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--backup")});
            QVERIFY(p.waitForStarted());
            // Kill it once its temporary copy has appeared, a little later.
            QElapsedTimer t;
            t.start();
            // Waits up to 10 seconds for a hidden .Zavav-* file, the temporary copy, to appear in
            // the backup folder.
            while (QDir(folder).entryList({QStringLiteral(".Zavav-*")}, QDir::Files | QDir::Hidden).isEmpty()
                   && p.state() == QProcess::Running && t.elapsed() < 10000)
                QThread::usleep(200);
            // A further delay under 40 ms spreads the kills over the copy.
            QThread::usleep(random.bounded(40000));
            // A kill counts as half-way only if the temporary file is still there just before it.
            if (!QDir(folder).entryList({QStringLiteral(".Zavav-*")}, QDir::Files | QDir::Hidden).isEmpty())
                ++caughtHalfWay;
            ::kill(pid_t(p.processId()), SIGKILL);
            p.waitForFinished();
            // Every backup the killed runs finished must pass verify; a half file throws and fails
            // the test.
            for (const QString &backup : BackupFolder(folder).backups())
                BackupCheck::verify(backup); // throws for a half file
        }
        qInfo("backups killed: %d, of them while the copy was half-made: %d", kills, caughtHalfWay);
        // With 16 kills, at least 8 must land during a copy.
        QVERIFY2(caughtHalfWay >= kills / 2, "too few kills came during a copy to prove anything");
        QCOMPARE(integrity(DataFolder::databasePath()), QStringLiteral("ok"));
        // The kills never changed the live books.
        QCOMPARE(allRows(DataFolder::databasePath()), before);

        // The next backup clears what the killed ones left and is whole.
        const QString next = BackupWriter::backUp(DataFolder::databasePath(), BackupFolder(folder), platform->clock.now(), false);
        QCOMPARE(allRows(next), before);
        QVERIFY(QDir(folder).entryList({QStringLiteral(".Zavav-*")}, QDir::Files | QDir::Hidden).isEmpty());
    }

    void backupWhileAnotherProgramSaves()
    {
        // Makes the database before the helper opens it.
        TestDatabase::exec(QStringLiteral("SELECT 1")); // the database exists before the saver starts
        Saver saver;
        saver.start(platform->dataDir(), QStringLiteral("s"));
        // The helper has saved three guests before the first backup.
        QVERIFY(saver.waitFor(3));
        const BackupFolder folder = BackupFolder::primary();
        constexpr int backups = 12;
        int largest = 0;
        for (int i = 0; i < backups; ++i) {
            saver.read();
            // Copied before the backup starts, so it holds only saves acknowledged before it.
            const QStringList seen = saver.acknowledged;
            // addSecs(i) gives each of the 12 backups a different time.
            const QString path = BackupWriter::backUp(DataFolder::databasePath(), folder, platform->clock.now().addSecs(i), false);
            BackupCheck::verify(path);
            QCOMPARE(integrity(path), QStringLiteral("ok"));
            // A consistent set: the first n saves, no gap, none twice, and
            // every save acknowledged before the backup began.
            QStringList names;
            {
                Connection c = Books::openFile(path);
                QSqlQuery q(c.database());
                q.exec(QStringLiteral("SELECT Nama FROM Tamu ORDER BY NoID"));
                while (q.next())
                    names << q.value(0).toString();
            }
            // Guests in NoID order must read s-0, s-1 and so on: no gap and none twice.
            for (int n = 0; n < names.size(); ++n)
                QCOMPARE(names.at(n), QStringLiteral("s-%1").arg(n));
            // The backup may hold more than was acknowledged, as saves written but not yet
            // reported, but never fewer.
            QVERIFY2(names.size() >= seen.size(), qPrintable(QStringLiteral("%1 < %2").arg(names.size()).arg(seen.size())));
            largest = int(names.size());
            QTest::qWait(30);
        }
        saver.kill();
        qInfo("backups taken while another program saved: %d, guests in the last: %d, saves acknowledged: %lld", backups,
              largest, qlonglong(saver.acknowledged.size()));
        // More acknowledged saves than backups shows the helper kept saving throughout.
        QVERIFY(saver.acknowledged.size() > backups);
    }

    void restoreRefusedWhileAnotherProgramHasTheBooksOpen()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        const QString backup = BackupWriter::backUp(DataFolder::databasePath(), BackupFolder::primary(), platform->clock.now(), false);
        Saver saver;
        saver.start(platform->dataDir(), QStringLiteral("o"));
        QVERIFY(saver.waitFor(2));
        bool closed = false;
        try {
            // The callback sets closed, and the test requires that it was called even though the
            // restore was refused with Locked.
            Restorer::restore(backup, platform->clock.now().addSecs(60), [&] { closed = true; });
            QFAIL("restored under another program");
        } catch (const DataError &e) {
            QCOMPARE(e.number(), int(DataError::Locked));
            QVERIFY2(e.description().contains(QLatin1String("sedang dibuka oleh program Penginapan lain")), qPrintable(e.description()));
        }
        QVERIFY(closed);
        // Three more saves after the refusal show the helper was not disturbed.
        QVERIFY(saver.waitFor(int(saver.acknowledged.size()) + 3)); // it saves on, undisturbed
        saver.kill();
        QStringList names;
        for (const QVariantMap &row : TestDatabase::rows(QStringLiteral("SELECT Nama FROM Tamu")))
            names << row.value(QStringLiteral("Nama")).toString();
        QVERIFY(names.contains(QStringLiteral("Ani")));
        // Every acknowledged save must be in the live books.
        for (const QString &name : std::as_const(saver.acknowledged))
            QVERIFY2(names.contains(name), qPrintable(name));
    }

    void restoreThenStartShowsExactlyTheBackup()
    {
        addGuests(50);
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Nama"), QStringLiteral("Sabun")}, {QStringLiteral("Total"), 5000}});
        const QString backup = BackupWriter::backUp(DataFolder::databasePath(), BackupFolder::primary(), platform->clock.now(), false);
        const QStringList inBackup = allRows(backup);

        // Another program saves and is killed: its saves live in the log it left.
        Saver saver;
        saver.start(platform->dataDir(), QStringLiteral("k"));
        QVERIFY(saver.waitFor(5));
        saver.kill();
        // A non-empty -wal file beside the database holds the killed helper's saves.
        QVERIFY(QFileInfo(DataFolder::databasePath() + QStringLiteral("-wal")).size() > 0);

        QProcess p;
        p.setProcessEnvironment(offscreen());
        // The restore runs as a separate process of the program under test.
        p.start(program(), {QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--restore"), backup});
        QVERIFY(p.waitForFinished(30000));
        QCOMPARE(p.exitCode(), 0);
        QVERIFY2(p.readAllStandardOutput().contains("Data sudah dipulihkan"), "no word of the restore");
        // The restore leaves neither the -wal nor the -shm file behind.
        QVERIFY(!QFileInfo::exists(DataFolder::databasePath() + QStringLiteral("-wal")));
        QVERIFY(!QFileInfo::exists(DataFolder::databasePath() + QStringLiteral("-shm")));

        // The next start reads exactly the backup's rows, nothing of the old log.
        QCOMPARE(integrity(DataFolder::databasePath()), QStringLiteral("ok"));
        QCOMPARE(allRows(DataFolder::databasePath()), inBackup);
        // The books as they were, killed saves included, became a backup first.
        const QStringList backups = BackupFolder::primary().backups();
        // Two backups: the one made above and the one the restore made of the books first;
        // backups.first() is read as the latter.
        QCOMPARE(backups.size(), 2);
        const QStringList before = allRows(backups.first());
        for (const QString &name : std::as_const(saver.acknowledged))
            QVERIFY2(before.filter(QStringLiteral("|%1|").arg(name)).size() == 1, qPrintable(name));
        qInfo("rows compared after the restore: %lld; killed program's saves kept in the backup before it: %lld",
              qlonglong(inBackup.size()), qlonglong(saver.acknowledged.size()));
    }
};

QTEST_GUILESS_MAIN(TestBackupSafety)
#include "test_backupsafety.moc"

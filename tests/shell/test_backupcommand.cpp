/*
 * Runs the built program as a child process and checks its command-line --backup and --restore
 * commands against a per-test data folder. init gives each test a fresh TestPlatform, and cleanup
 * checks that it was left clean before dropping it. run always passes --data with the platform's
 * data folder, strips every display setting and collects the exit code and both output streams.
 * Tests seed the database through TestDatabase, run a command, then compare the printed text, the
 * database bytes and the primary backup folder's listing.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"

#include "backup/BackupCheck.h"
#include "backup/BackupFolder.h"
#include "backup/Backups.h"
#include "data/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <memory>

// penginapan --backup and --restore FILE, run from a shell without a screen.
class TestBackupCommand : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Outcome of one child run: code is the exit code, or -1 when the process did not end
    // normally.
    struct Run
    {
        int code;
        QString out;
        QString err;
    };

    Run run(const QStringList &arguments)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing all three leaves the child no display server and no forced platform plugin, so
        // the commands are checked without any screen.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM")); // no screen at all
        p.setProcessEnvironment(env);
        // --data comes first so the child works in the test's own data folder; the test's
        // arguments follow it.
        p.start(QStringLiteral(PENGINAPAN_PROGRAM), QStringList{QStringLiteral("--data"), platform->dataDir()} + arguments);
        p.waitForFinished(60000);
        // A crash maps to -1, so the checks for code > 0 in the failure test cannot mistake a
        // crash for a clean refusal.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromLocal8Bit(p.readAllStandardOutput()),
                QString::fromLocal8Bit(p.readAllStandardError())};
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as an empty array, so before-and-after comparisons
        // still work when no database exists.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void helpListsTheBackupCommands()
    {
        const Run r = run({QStringLiteral("--help")});
        QCOMPARE(r.code, 0);
        QVERIFY2(r.out.contains(QLatin1String("--backup")) && r.out.contains(QLatin1String("--restore <FILE>")), qPrintable(r.out));
    }

    void backupPrintsItsPathAndRestoreTakesItBack()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        const Run backup = run({QStringLiteral("--backup")});
        QCOMPARE(backup.code, 0);
        // The command prints only the new backup's path; trimmed drops the line ending, and the
        // next check proves it is the only backup in the primary folder.
        const QString path = backup.out.trimmed();
        QCOMPARE(BackupFolder::primary().backups(), QStringList({path}));

        // Adding a second guest makes the database differ from the backup, so a real restore must
        // drop this row again.
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Budi")}});
        const Run restore = run({QStringLiteral("--restore"), path});
        QCOMPARE(restore.code, 0);
        QCOMPARE(restore.out.trimmed(), QStringLiteral("Data sudah dipulihkan dari %1.").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT Nama FROM Tamu")).size(), 1);
        // Two backups: the restore leaves one more backup beside the one it restored from.
        QCOMPARE(BackupFolder::primary().backups().size(), 2);
    }

    void startingTheProgramBacksUpIntoBothFolders()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        const QString usb = platform->path(QStringLiteral("usb"));
        QVERIFY(QDir().mkpath(usb));
        Backups::setSecondFolder(usb);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Unlike run, this start gets an offscreen screen, because the backup checked here is the
        // one made when the program starts normally.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PENGINAPAN_PROGRAM), {QStringLiteral("--data"), platform->dataDir()});
        QVERIFY(p.waitForStarted());
        // Waits up to 20 seconds for a backup file to appear in the second folder, then kills the
        // program, which would otherwise keep running.
        QTRY_VERIFY_WITH_TIMEOUT(!QDir(usb).entryList({QStringLiteral("Zavav-*.mdb")}, QDir::Files).isEmpty(), 20000);
        p.kill();
        p.waitForFinished();
        const QStringList backups = BackupFolder::primary().backups();
        QCOMPARE(backups.size(), 1);
        QCOMPARE(BackupCheck::verify(backups.first()).guests, 1);
        // The second folder holds exactly one file, named like the primary backup, so it is a copy
        // of the same backup.
        QCOMPARE(QDir(usb).entryList({QStringLiteral("Zavav-*.mdb")}, QDir::Files),
                 QStringList({QFileInfo(backups.first()).fileName()}));
    }

    void failuresExitNonZeroWithAMessage_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("said");
        QTest::newRow("backup of a file not ours") << QStringList{QStringLiteral("--backup")} << "bukan database Penginapan";
        QTest::newRow("restore of a text file") << QStringList{QStringLiteral("--restore"), QStringLiteral("TEXT")}
                                                << "bukan database Penginapan";
        QTest::newRow("restore of a missing file") << QStringList{QStringLiteral("--restore"), QStringLiteral("MISSING")}
                                                   << "tidak ada";
    }

    void failuresExitNonZeroWithAMessage()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, said);
        const QString text = platform->path(QStringLiteral("catatan.txt"));
        {
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("Catatan harian, bukan database.\r\n");
        }
        // For --backup, a text file is copied to where the database belongs; mkpath comes first
        // because the data folder may not exist yet. The restore rows get a real database instead,
        // one that a wrong restore could overwrite.
        if (arguments.first() == QLatin1String("--backup")) {
            QDir().mkpath(QFileInfo(DataFolder::databasePath()).absolutePath());
            QVERIFY(QFile::copy(text, DataFolder::databasePath()));
        } else {
            TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        }
        // TEXT becomes the note file written above, and MISSING a path under the platform folder
        // that is never created.
        arguments.replaceInStrings(QStringLiteral("TEXT"), text);
        arguments.replaceInStrings(QStringLiteral("MISSING"), platform->path(QStringLiteral("tidak-ada.mdb")));
        // Captured after setup, so the later comparison proves the failed command left the
        // database byte for byte as it was.
        const QByteArray before = bytesOf(DataFolder::databasePath());
        const Run r = run(arguments);
        // Greater than zero excludes both success and the -1 given for a crash.
        QVERIFY(r.code > 0);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QCOMPARE(r.out, QString());
        QCOMPARE(bytesOf(DataFolder::databasePath()), before);
        // A failing command makes no backup at all.
        QVERIFY(BackupFolder::primary().backups().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestBackupCommand)
#include "test_backupcommand.moc"

/*
 * Exercises the workbook export two ways: through the main window's mnEksporExcel action, and
 * through the program binary's --export-xlsx command line. The window tests script a
 * TestPlatform's file dialog and message box answers with expect() beforehand, trigger the action,
 * and then check the calls the platform recorded. The shell tests start PENGINAPAN_BIN through
 * program() and compare its exit code, stdout and stderr. Each test gets a fresh TestPlatform in
 * init(), and cleanup() checks it before destroying it.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"
#include "TestServer.h"

#include "data/Connection.h"
#include "data/DataFolder.h"
#include "data/server/ServerStore.h"
#include "platform/WindowRegistry.h"
#include "shell/WindowCatalog.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

// "Ekspor ke Excel..." of the main window and penginapan --export-xlsx.
class TestWorkbookExportWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Fills Tamu with count rows in one statement, using a recursive CTE. For count 3 it writes
    // the KTP numbers 001, 002 and 003, the names Tamu 1 to Tamu 3, and the price 60000 on each
    // row; printf('%03d') pads below 1000 and leaves larger numbers unpadded but still distinct.
    static void addGuests(int count)
    {
        TestDatabase::exec(QStringLiteral("INSERT INTO \"Tamu\" (\"No KTP/KTA\", \"Nama\", \"Checkin\", \"Harga\") "
                                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                          "SELECT printf('%03d', i), 'Tamu ' || i, '2004-02-28', 60000 FROM n")
                               .arg(count));
    }
    // Callers dereference the result unchecked, so frmmenu must be registered (initTestCase) and
    // must be a QMainWindow.
    QMainWindow *mainWindow() { return qobject_cast<QMainWindow *>(WindowRegistry::instance().show(QStringLiteral("frmmenu"))); }
    // Hidden entries count as well, so a leftover hidden or temporary file also breaks a
    // before/after comparison; the . and .. entries are left out.
    static QStringList entries(const QString &dir)
    {
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Outcome of one run of the program binary.
    struct Run
    {
        // -1 when the run timed out or did not exit normally.
        int exitCode;
        QString out;
        QString err;
    };
    // Runs the binary with the given arguments and waits up to 60 seconds, returning its exit code
    // and both output streams decoded as UTF-8.
    static Run program(const QStringList &arguments)
    {
        QProcess p;
        // No screen at all.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Removing the platform and display variables keeps the child from inheriting a screen
        // from the test's own environment, so it must export headless.
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(PENGINAPAN_BIN), arguments);
        // On a timeout the err field holds "(timed out)", so the callers' comparisons against an
        // empty err fail with a readable reason.
        if (!p.waitForFinished(60000))
            return {-1, QString(), QStringLiteral("(timed out)")};
        // After a crash the exit code means nothing, so it is reported as -1.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

private slots:
    // Runs once before all tests, so that WindowRegistry can show frmmenu.
    void initTestCase() { WindowCatalog::registerAll(); }
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        // The check runs while the platform still exists, before reset() destroys it.
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void exportsWithAProgressBarWhileTheWindowRepaints()
    {
        // 50000 rows make the export long enough for the zero-interval timer to get turns while it
        // runs.
        addGuests(50000);
        QMainWindow *window = mainWindow();
        // The name has no extension; the message and the file read below expect .xlsx to be
        // appended to it.
        const QString file = platform->path(QStringLiteral("buku"));
        platform->fileDialogs.expect(file);
        // One Ok answer, for the single completion message.
        platform->messages.expect(Messages::Answer::Ok);

        // A timer that fires while the export runs sees the bar move.
        int seenBar = 0;
        // The largest value the progress bar showed during the export.
        int highest = 0;
        QTimer watch;
        // An interval of 0 fires on each pass of the event loop, so it fires only if the export
        // lets events through.
        watch.setInterval(0);
        connect(&watch, &QTimer::timeout, this, [&] {
            if (auto *bar = window->findChild<QProgressBar *>(QStringLiteral("prgEkspor"))) {
                ++seenBar;
                highest = qMax(highest, bar->value());
            }
        });
        watch.start();
        // The export runs inside trigger(), so the watch can count anything only if the export
        // processes events while it works.
        window->findChild<QAction *>(QStringLiteral("mnEksporExcel"))->trigger();
        watch.stop();

        QVERIFY2(seenBar > 0, "the event loop did not run during the export");
        QVERIFY(highest > 0);
        // The bar is gone afterwards, and so is the status bar it stood in.
        QVERIFY(!window->findChild<QProgressBar *>(QStringLiteral("prgEkspor")));
        // QTRY_VERIFY retries while processing events, so the status bar may be removed after
        // trigger() has returned.
        QTRY_VERIFY(!window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly));

        QCOMPARE(platform->fileDialogs.calls.size(), 1);
        QCOMPARE(platform->fileDialogs.calls[0].title, QStringLiteral("Ekspor ke Excel..."));
        QCOMPARE(platform->fileDialogs.calls[0].presetName, QStringLiteral("Penginapan 2004-03-01.xlsx"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].title, QStringLiteral("Ekspor ke Excel"));
        QCOMPARE(platform->messages.calls[0].icon, Messages::Icon::Information);
        // The lines are separated by \r; 50000 matches addGuests, and the other two tables are
        // empty.
        QCOMPARE(platform->messages.calls[0].text,
                 QStringLiteral("Data sudah diekspor ke\r%1.xlsx\r\rTamu: 50000 baris\rTransaksi: 0 baris\rPembelian: 0 baris")
                     .arg(QDir::toNativeSeparators(file)));
        QFile written(file + QStringLiteral(".xlsx"));
        QVERIFY(written.open(QIODevice::ReadOnly));
        // An xlsx file is a zip archive, whose data begins with "PK"; two bytes show a zip was
        // written without parsing it.
        QCOMPARE(written.read(2), QByteArray("PK"));
    }

    // The chosen file lies in a folder that does not exist, so the export must fail with a
    // critical message.
    void aFileThatCannotBeWrittenIsTold()
    {
        addGuests(1);
        QMainWindow *window = mainWindow();
        const QString file = platform->path(QStringLiteral("tidak-ada/buku.xlsx"));
        // The snapshot shows that the failed export leaves no new entry in the data folder.
        const QStringList before = entries(platform->dataDir());
        platform->fileDialogs.expect(file);
        platform->messages.expect(Messages::Answer::Ok);
        window->findChild<QAction *>(QStringLiteral("mnEksporExcel"))->trigger();
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].title, QStringLiteral("Ekspor Gagal"));
        QCOMPARE(platform->messages.calls[0].icon, Messages::Icon::Critical);
        // Only the prefix is compared; the reason after "folder " is not checked.
        QVERIFY2(platform->messages.calls[0].text.startsWith(QStringLiteral("Data tidak dapat diekspor ke\r%1\r\rEkspor ke Excel: folder ")
                                                                  .arg(QDir::toNativeSeparators(file))),
                 qPrintable(platform->messages.calls[0].text));
        QCOMPARE(entries(platform->dataDir()), before);
    }

    // A cancelled file dialog must neither show a message nor write anything, so no message answer
    // is scripted.
    void aCancelWritesNothing()
    {
        QMainWindow *window = mainWindow();
        const QStringList before = entries(platform->dataDir());
        // An empty answer from the file dialog is a cancel.
        platform->fileDialogs.expect(QString());
        window->findChild<QAction *>(QStringLiteral("mnEksporExcel"))->trigger();
        QCOMPARE(entries(platform->dataDir()), before);
    }

    void exportsFromAShellWithoutAScreen()
    {
        addGuests(3);
        const QString file = platform->path(QStringLiteral("buku.xlsx"));
        const Run run = program({QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--export-xlsx"), file});
        // stderr is compared first, so that a failing run shows its error output.
        QCOMPARE(run.err, QString());
        QCOMPARE(run.exitCode, 0);
        // The output is one line with the three counts, ending in \n.
        QCOMPARE(run.out, QStringLiteral("Diekspor ke %1: Tamu 3 baris, Transaksi 0 baris, Pembelian 0 baris.\n")
                              .arg(QDir::toNativeSeparators(file)));
        QVERIFY(QFile::exists(file));
    }

    // With --server the books are the server's: the export reads those, not
    // the file that happens to lie in the data folder.
    void aShellExportReadsTheServersBooks()
    {
        // Without a server URI there is nothing to export from, so the test skips.
        if (TestServer::uri().isEmpty())
            QSKIP("no PostgreSQL server runs for this test run");
        // The local file gets 3 guests and the server gets 1, so "Tamu 1 baris" in the output
        // shows the server was read.
        addGuests(3); // the local file
        const QString server = TestServer::createDatabase();
        {
            // The inner scope destroys the connection before the insert and the child program use
            // the database.
            Connection schema(std::make_unique<ServerStore>(server)); // makes the tables
        }
        TestServer::exec(server, QStringLiteral("INSERT INTO \"Tamu\" (\"Nama\", \"Checkin\") VALUES ('Di Server', '2004-02-28')"));
        const QString file = platform->path(QStringLiteral("server.xlsx"));
        const Run run = program({QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--server"), server,
                                 QStringLiteral("--export-xlsx"), file});
        // The database is dropped before the QCOMPAREs, because a failing compare returns from the
        // function and would leave it behind.
        TestServer::dropDatabase(server);
        QCOMPARE(run.err, QString());
        QCOMPARE(run.out, QStringLiteral("Diekspor ke %1: Tamu 1 baris, Transaksi 0 baris, Pembelian 0 baris.\n")
                              .arg(QDir::toNativeSeparators(file)));
    }

    // An empty --data name is refused here too, before anything is written.
    void aShellExportRefusesAnEmptyDataFolderName()
    {
        const Run run = program({QStringLiteral("--data"), QString(), QStringLiteral("--export-xlsx"),
                                 platform->path(QStringLiteral("buku.xlsx"))});
        // Exit code 2 for a refused argument, apart from the 1 the failing exports below return.
        QCOMPARE(run.exitCode, 2);
        QVERIFY2(run.err.contains(QLatin1String("--data")), qPrintable(run.err));
        // The data folder must still be empty, so no database was created for the refused run.
        QCOMPARE(entries(platform->dataDir()), QStringList());
    }

    // Two failures: a fresh empty folder with no database in it, and a database present but a
    // target folder that is missing.
    void aShellExportThatFailsSaysWhyAndWritesNothing_data()
    {
        QTest::addColumn<bool>("withDatabase");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("no database") << false << "buku.xlsx" << "Database tidak ada: ";
        QTest::newRow("folder missing") << true << "tidak-ada/buku.xlsx" << "Ekspor ke Excel: folder ";
    }

    void aShellExportThatFailsSaysWhyAndWritesNothing()
    {
        QFETCH(bool, withDatabase);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QString dir = platform->dataDir();
        if (withDatabase) {
            addGuests(1);
        } else {
            // kosong is created fresh, so it holds no database.
            dir = platform->path(QStringLiteral("kosong"));
            QVERIFY(QDir().mkpath(dir));
        }
        const QStringList before = entries(dir);
        const Run run = program({QStringLiteral("--data"), dir, QStringLiteral("--export-xlsx"), QDir(dir).filePath(name)});
        // Exit code 1, with the reason at the start of stderr and nothing on stdout.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
        QCOMPARE(run.out, QString());
        QCOMPARE(entries(dir), before); // no database made, no file left
    }

    // --help must succeed and name the option together with its argument.
    void helpListsTheExport()
    {
        const Run run = program({QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.contains(QStringLiteral("--export-xlsx <FILE>")), qPrintable(run.out));
    }
};

QTEST_MAIN(TestWorkbookExportWindow)
#include "test_workbookexport_window.moc"

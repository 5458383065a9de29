/*
 * Drives the main window's Utilitas menu inside this process and checks the automatic backups at
 * start and end. Each test gets a fresh TestPlatform whose messages, choice list and file dialogs
 * are given their answers in advance with expect and record every call, and whose clock the tests
 * read and move. item shows frmmenu through WindowRegistry and finds an action by name; tests
 * trigger it, then check the recorded message text, icons and buttons, the database rows, the
 * backup folders and Settings. AutoBackup's start and end steps are called directly to check when
 * a backup failure is reported.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"

#include "backup/BackupFolder.h"
#include "backup/Backups.h"
#include "data/DataFolder.h"
#include "data/Settings.h"
#include "platform/WindowRegistry.h"
#include "shell/AutoBackup.h"
#include "shell/WindowCatalog.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QUrl>
#include <memory>

// The main window's Utilitas menu, driven through its items, and the
// backups at start and end.
class TestUtilitas : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    static QAction *item(const char *name)
    {
        // Calls show every time, so the menu window is up before the action is looked for, even on
        // a test's first call.
        QWidget *menu = WindowRegistry::instance().show(QStringLiteral("frmmenu"));
        return menu->findChild<QAction *>(QLatin1String(name));
    }

    static QStringList guests()
    {
        QStringList names;
        // Ordered by NoID, so the names come back in the order they were inserted.
        for (const QVariantMap &row : TestDatabase::rows(QStringLiteral("SELECT Nama FROM Tamu ORDER BY NoID")))
            names << row.value(QStringLiteral("Nama")).toString();
        return names;
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Text of the most recently recorded message, or an empty string when nothing was shown.
    QString lastMessage() const { return platform->messages.calls.isEmpty() ? QString() : platform->messages.calls.last().text; }

public slots:
    // Registered as the handler for file URLs in the data-folder test; it records each URL instead
    // of opening it, and must be a slot so QDesktopServices can call it by name.
    void openUrl(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;

private slots:
    void initTestCase() { WindowCatalog::registerAll(); }
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void backUpNowTellsWhereTheBackupIs()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        // Queues the answer for the one message box that reports where the backup went.
        platform->messages.expect(Messages::Answer::Ok);
        item("mnCadangkan")->trigger();
        // The expected file name carries the platform clock's time as yyyyMMdd-HHmmss after
        // "Zavav-", inside Cadangan under the data root.
        const QString path = DataFolder::root() + QStringLiteral("/Cadangan/Zavav-20040301-100000.mdb");
        QCOMPARE(lastMessage(), QStringLiteral("Cadangan tersimpan di %1.").arg(QDir::toNativeSeparators(path)));
        QCOMPARE(platform->messages.calls.last().icon, Messages::Icon::Information);
        QVERIFY(QFile::exists(path));
    }

    void restoreThroughTheMenuShowsTheRestoredBooks()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Nama"), QStringLiteral("Sabun")}});
        // This backup holds one guest and one purchase, made before Budi is added; moving the
        // clock on an hour stamps later backups with a different time.
        Backups::run(platform->clock.now(), false);
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Budi")}});
        platform->clock.set(platform->clock.now().addSecs(3600));

        // A record window holds the database open in this program.
        QWidget *guestWindow = WindowRegistry::instance().show(QStringLiteral("frmtamu"));
        QVERIFY(guestWindow);
        QWidget *menuBefore = WindowRegistry::instance().existing(QStringLiteral("frmmenu"));

        // Answers, in order: pick the first offered entry, confirm the restore with Yes, and
        // dismiss the result with Ok.
        platform->choice.expect(0);
        platform->messages.expect(Messages::Answer::Yes);
        platform->messages.expect(Messages::Answer::Ok);
        item("mnPulihkan")->trigger();
        // Waits until both the confirmation and the result have been shown.
        QTRY_COMPARE(platform->messages.calls.size(), 2);

        const ScriptedChoice::Call &offered = platform->choice.calls.first();
        // Each backup is listed with its time and its counts of guests, transactions and
        // purchases, and a last entry lets the user pick another file.
        QCOMPARE(offered.items, QStringList({QStringLiteral("01/03/2004 10:00:00   1 tamu, 0 transaksi, 1 pembelian"),
                                             QStringLiteral("Berkas lain...")}));
        QCOMPARE(platform->messages.calls.first().buttons, Messages::Buttons::YesNo);
        QVERIFY2(lastMessage().startsWith(QLatin1String("Data sudah dipulihkan dari ")), qPrintable(lastMessage()));

        // Every window closed; the main window shows again, a fresh one.
        QVERIFY(!WindowRegistry::instance().existing(QStringLiteral("frmtamu")));
        QWidget *menuAfter = WindowRegistry::instance().existing(QStringLiteral("frmmenu"));
        QVERIFY(menuAfter && menuAfter->isVisible());
        // The main window is a new instance, unless none existed before the restore.
        QVERIFY(menuAfter != menuBefore || !menuBefore);
        // Only the guest from the backup remains; the guest added after it is gone.
        QCOMPARE(guests(), QStringList({QStringLiteral("Ani")}));
        // The books before the restore are the newest backup now.
        QCOMPARE(BackupFolder::primary().backups().size(), 2);
    }

    void restoreOfAFileThatIsNoBackupChangesNothing()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        const QString text = platform->path(QStringLiteral("catatan.mdb"));
        {
            QFile f(text);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("bukan database\r\n");
        }
        const QByteArray before = bytesOf(DataFolder::databasePath());
        WindowRegistry::instance().show(QStringLiteral("frmtamu"));
        // With no backups, index 0 opens the file dialog, which returns the text file written
        // above.
        platform->choice.expect(0); // only "Berkas lain..." is offered
        platform->fileDialogs.expect(text);
        platform->messages.expect(Messages::Answer::Yes);
        platform->messages.expect(Messages::Answer::Ok);
        item("mnPulihkan")->trigger();
        QTRY_COMPARE(platform->messages.calls.size(), 2);
        // The refusal is shown with the critical icon.
        QCOMPARE(platform->messages.calls.last().icon, Messages::Icon::Critical);
        QVERIFY2(lastMessage().contains(QLatin1String("bukan database Penginapan")), qPrintable(lastMessage()));
        QCOMPARE(bytesOf(DataFolder::databasePath()), before);
        // Nothing was closed.
        QVERIFY(WindowRegistry::instance().existing(QStringLiteral("frmtamu")));
    }

    void secondFolderIsChosenKeptAndLetGo()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        const QString usb = platform->path(QStringLiteral("usb"));
        QVERIFY(QDir().mkpath(usb));
        platform->fileDialogs.expect(usb);
        platform->messages.expect(Messages::Answer::Ok);
        item("mnFolderKedua")->trigger();
        // The dialog was opened to choose a folder rather than a file.
        QCOMPARE(platform->fileDialogs.calls.last().folder, true);
        QVERIFY2(lastMessage().contains(QLatin1String("sudah disalin")), qPrintable(lastMessage()));
        QCOMPARE(Settings::value(QStringLiteral("Cadangan/FolderKedua")).toString(), usb);
        // Choosing the folder copies the current backup there at once, so it holds exactly one
        // file.
        QCOMPARE(QDir(usb).entryList(QDir::Files), QStringList({QStringLiteral("Zavav-20040301-100000.mdb")}));

        // Cancel, then Yes: copies stop.
        platform->fileDialogs.expect(QString());
        platform->messages.expect(Messages::Answer::Yes);
        item("mnFolderKedua")->trigger();
        // The second dialog opens preset with the current folder; cancelling and then answering
        // Yes clears the setting.
        QCOMPARE(platform->fileDialogs.calls.last().presetName, usb);
        QCOMPARE(Backups::secondFolder(), QString());
    }

    void openDataFolderHandsTheFolderToTheDesktop()
    {
        opened.clear();
        // Routes file URLs to openUrl for the duration of this trigger only, then unsets the
        // handler so that later tests are not affected.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "openUrl");
        item("mnFolderData")->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        // Exactly one URL was opened: the data root as a local file URL.
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(DataFolder::root())}));
    }

    void secondFolderTroubleIsToldOncePerStart()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        // The folder does not exist, so copying the start backup there fails.
        Backups::setSecondFolder(platform->path(QStringLiteral("usb-tidak-ada")));
        platform->messages.expect(Messages::Answer::Ok);
        AutoBackup::atStart();
        // QTRY waits, since the start's warning appears only after its work is done.
        QTRY_COMPARE(platform->messages.calls.size(), 1);
        QVERIFY2(lastMessage().contains(QLatin1String("folder cadangan kedua gagal")), qPrintable(lastMessage()));
        // Told already this run: the end keeps quiet, and so does the next start's notice.
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Budi")}});
        platform->clock.set(platform->clock.now().addSecs(60));
        // The end still makes its backup, the second one, and shows no message, as the one message
        // box queued has already been used.
        AutoBackup::atEnd();
        QCOMPARE(BackupFolder::primary().backups().size(), 2);
        platform->messages.expect(Messages::Answer::Ok); // the next start tells once more
        // A new start reports the second-folder failure again, which is the second message.
        AutoBackup::atStart();
        QTRY_COMPARE(platform->messages.calls.size(), 2);
    }

    void backupFailedAtTheEndIsToldAtTheNextStart()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        // A file where the backup folder should be.
        {
            // A plain file named Cadangan sits where the backup folder would be created, so the
            // end backup fails.
            QFile blocker(DataFolder::root() + QStringLiteral("/Cadangan"));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        }
        AutoBackup::atEnd();
        // The end fails without a message; the failure is only reported at the next start.
        QVERIFY(platform->messages.calls.isEmpty());
        // With the blocking file removed, the start's own backup can succeed.
        QVERIFY(QFile::remove(DataFolder::root() + QStringLiteral("/Cadangan")));

        platform->messages.expect(Messages::Answer::Ok);
        AutoBackup::atStart();
        // Waiting for the start's work and then processing events makes sure its notice has been
        // shown before the messages are counted.
        AutoBackup::waitForStart();
        QCoreApplication::processEvents();
        QCOMPARE(platform->messages.calls.size(), 1);
        // The notice names the time of the close whose backup failed.
        QVERIFY2(lastMessage().startsWith(QLatin1String("Saat program ditutup 01/03/2004 10:00, cadangan otomatis gagal dibuat.")),
                 qPrintable(lastMessage()));
        QCOMPARE(platform->messages.calls.last().icon, Messages::Icon::Critical);
        // The start's own backup was made, and the notice is told only once.
        QCOMPARE(BackupFolder::primary().backups().size(), 1);
        // An empty takeNotice shows that the notice was already taken by the start and will not be
        // told twice.
        QCOMPARE(Backups::takeNotice(), QString());
    }
};

QTEST_MAIN(TestUtilitas)
#include "test_utilitas.moc"

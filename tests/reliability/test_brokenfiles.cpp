/*
 * Breaks the database file, the report and search output files and the data folder in several
 * ways. It checks that windows name the problem in Indonesian, keep working, and leave files they
 * cannot read as their own with the same SHA-256 hash. Each test builds the damage with
 * TestDatabase and QFile, then drives windows through WindowDriver and the registry, with answers
 * scripted on a fresh TestPlatform. Some tests run the reliability_saver helper as a child
 * process, either as user nobody through setpriv or killed mid-save. Two mount a small tmpfs and
 * skip where mounting is refused. cleanup unmounts it, and the broken counter is printed at the
 * end.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"

#include "../records/WindowDriver.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataFolder.h"
#include "export/WorkbookExport.h"
#include "data/HouseGuests.h"
#include "data/RecordSet.h"
#include "platform/WindowRegistry.h"
#include "records/DataControl.h"
#include "records/RecordWindow.h"
#include "records/frmtransaksi.h"
#include "search/SearchResultWindow.h"
#include "reports/frmcetaklap.h"
#include "reports/frmlaprek.h"
#include "shell/WindowCatalog.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>
#include <memory>
#include <signal.h>
#include <unistd.h>

using namespace WindowDriver;

// Broken files and folders: the program says what is wrong, keeps working
// where it can, and never changes a file it cannot read as its own.
class TestBrokenFiles : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;
    // This is empty when nothing is mounted. cleanup uses that to decide whether to unmount.
    QString mountPoint;
    int broken = 0;

    // Returns an empty array when the path cannot be opened. For example, a target that never
    // existed hashes the same before and after.
    static QByteArray hashOf(const QString &path)
    {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return QByteArray();
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    // Somebody else's file, which a link may point at.
    static bool writeOthersFile(const QString &path)
    {
        QFile f(path);
        // True only when the file opens and at least one byte is written.
        return f.open(QIODevice::WriteOnly) && f.write("Catatan orang lain\n") > 0;
    }
    static bool run(const QString &program, const QStringList &args)
    {
        QProcess p;
        p.start(program, args);
        // True only when the process ends within 10 seconds, exits normally and returns code 0. A
        // process that never starts also gives false, since waitForFinished does.
        return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    // A small tmpfs as the data folder; false when this machine lets no test
    // mount one.
    bool mountDataFolder(const QString &size)
    {
        mountPoint = platform->path(QStringLiteral("mnt"));
        QDir().mkpath(mountPoint);
        // Mounting usually needs root. On any failure the field is cleared so that cleanup does
        // not try to unmount.
        if (!run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                           QStringLiteral("size=") + size, QStringLiteral("tmpfs"), mountPoint})) {
            mountPoint.clear();
            return false;
        }
        // From here on the program keeps its data on the tmpfs.
        DataFolder::setRoot(mountPoint);
        return true;
    }

    // Tambah and a guest typed in; the room picker moves every time, so that
    // it fills the room and price.
    RecordWindow *guestWindowWithOneTry(const QString &name)
    {
        auto *w = open<RecordWindow>(QStringLiteral("frmtamu"));
        // Returns null when the window cannot be opened or Tambah fails.
        if (!w || !click(w, "cmdAdd"))
            return nullptr;
        type(w->box(2), name);
        for (int i : {1, 3, 5, 6})
            w->box(i)->setText(QString(2000, QLatin1Char('x')));
        auto *rooms = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        // Toggles the index, for example from 1 to 0, so the current index always changes.
        choose(rooms, rooms->currentIndex() == 0 ? 1 : 0);
        return w;
    }

    // The fixture gives rooms round and round. Where the chosen room is held
    // by a guest in the house, Simpan asks first: the clerk says Ya (call
    // this before scripting the save's own answers), and the question is
    // then left out of the messages looked at.
    void insistOnAHeldRoom(RecordWindow *w)
    {
        Connection books = Books::connect();
        // The guests in the house are read fresh from the store and looked up by box 0's text. A
        // non-empty result means Simpan will ask, so a Yes is queued ahead of the other answers,
        // which are used in order.
        if (!HouseGuests::inRoom(HouseGuests::read(books), w->box(0)->text(), QString()).isEmpty())
            platform->messages.expect(Messages::Answer::Yes);
    }
    void dropRoomQuestion()
    {
        QList<ScriptedMessages::Call> &calls = platform->messages.calls;
        // Only the first call is removed, and only when it starts with "Kamar ".
        if (!calls.isEmpty() && calls.first().text.startsWith(QStringLiteral("Kamar ")))
            calls.removeFirst();
    }

    // The store's and the system's own English texts never reach the clerk.
    static void verifyIndonesian(const QString &message)
    {
        // Each fragment is looked for regardless of case.
        for (const char *english : {"Permission denied", "malformed", "unable to open", "is locked", "constraint failed",
                                    "No such file", "Is a directory", "I/O error", "readonly", "not a database",
                                    "Read-only file system", "No space left", "out of memory"})
            QVERIFY2(!message.contains(QLatin1String(english), Qt::CaseInsensitive), qPrintable(message));
    }

    // One message, naming what is wrong; the answer was scripted.
    void expectOneMessage(const QString &mustContain)
    {
        // Exactly one call is allowed. It is then cleared so that later checks start empty.
        QCOMPARE(platform->messages.calls.size(), 1);
        QVERIFY2(platform->messages.calls.first().text.contains(mustContain),
                 qPrintable(platform->messages.calls.first().text));
        platform->messages.calls.clear();
    }

private slots:
    void initTestCase() { WindowCatalog::registerAll(); }
    // A new platform per test keeps scripted answers and recorded calls from carrying over between
    // tests.
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
        // The lazy unmount detaches even a busy mount. Its result is ignored.
        if (!mountPoint.isEmpty())
            run(QStringLiteral("umount"), {QStringLiteral("-l"), mountPoint});
        mountPoint.clear();
    }
    void cleanupTestCase() { qInfo("files and folders broken: %d", broken); }

    void databaseThatIsNotOursIsNamedAndLeftAlone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("text file") << QStringLiteral("text");
        QTest::newRow("truncated copy") << QStringLiteral("truncated");
        QTest::newRow("cannot be read") << QStringLiteral("unreadable");
        QTest::newRow("a page of Transaksi overwritten") << QStringLiteral("damaged page");
    }

    void databaseThatIsNotOursIsNamedAndLeftAlone()
    {
        QFETCH(QString, how);
        ++broken;
        const QString path = DataFolder::databasePath();
        // The text row writes a semicolon-separated text file in place of the database. mkpath
        // makes the folder when no database was created there yet.
        if (how == QLatin1String("text")) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("No KTP;Nama\r\n1;Budi\r\n");
        } else if (how == QLatin1String("truncated")) {
            // Three hundred rows of 300 characters make the file many pages long, so cutting it to
            // a third removes real data.
            for (int i = 0; i < 300; ++i)
                TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QString(300, QLatin1Char('n'))}});
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.resize(f.size() / 3));
        } else if (how == QLatin1String("damaged page")) {
            // The header and the other tables are whole; only the stays are not.
            TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
            for (int i = 1; i <= 200; ++i)
                TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'))},
                                                                  {QStringLiteral("Nama"), QStringLiteral("Tamu %1").arg(i)}});
            // SQLite numbers pages from 1, so page n starts at byte (n - 1) times the page size.
            // For example, rootpage 3 with 4096-byte pages starts at byte 8192.
            const qint64 root = TestDatabase::rows(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = 'Transaksi'"))
                                    .first().first().toLongLong();
            const qint64 pageSize = TestDatabase::rows(QStringLiteral("PRAGMA page_size")).first().first().toLongLong();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.seek((root - 1) * pageSize));
            QByteArray noise(int(pageSize), '\0');
            // A fixed seed makes the noise the same on every run.
            QRandomGenerator random(20040301);
            for (char &c : noise)
                c = char(random.bounded(256));
            // The write must cover the whole page.
            QVERIFY(f.write(noise) == pageSize);
        } else {
            QVERIFY(QDir().mkpath(path)); // a folder where the file should be: no one can read it as a file
        }
        // The hash is taken after the damage and before any window opens the file. For the folder
        // case both hashes are empty.
        const QByteArray before = hashOf(path);

        // Every window that needs the database says which file is wrong and
        // stays usable; the main window does not need it at all.
        const QString shown = QDir::toNativeSeparators(path);
        // Each window gets one scripted answer, and frmtransaksi gets two. The main window is not
        // tried.
        for (const char *name : {"frmtamu", "frmtransaksi", "frmpembelian", "frmcetaklap", "frmlaprek"}) {
            platform->messages.expect();
            if (QLatin1String(name) == QLatin1String("frmtransaksi"))
                platform->messages.expect(); // its guest navigator opens the file too
            QWidget *w = WindowRegistry::instance().show(QLatin1String(name));
            QVERIFY(w);
            // Every message raised must name the file by its native path.
            QVERIFY(!platform->messages.calls.isEmpty());
            for (const auto &call : platform->messages.calls) {
                QVERIFY2(call.text.contains(shown), qPrintable(call.text));
                verifyIndonesian(call.text);
            }
            platform->messages.reset();
        }
        // Nor does a save get into it.
        auto *guests = qobject_cast<RecordWindow *>(WindowRegistry::instance().existing(QStringLiteral("frmtamu")));
        // Three answers are queued for whatever Tambah and Simpan raise. Only a non-empty call
        // list is required.
        for (int i = 0; i < 3; ++i)
            platform->messages.expect();
        QVERIFY(click(guests, "cmdAdd"));
        type(guests->box(2), QStringLiteral("Baru"));
        // The click's result is not checked. The file must come out unchanged either way.
        click(guests, "cmdUpdate");
        QVERIFY(!platform->messages.calls.isEmpty());
        platform->messages.reset();
        QCOMPARE(hashOf(path), before);
        // No -wal journal may appear beside the database either.
        QVERIFY(!QFile::exists(path + QStringLiteral("-wal")));
    }

    // A database the clerk's account may not read. Root reads any file, so
    // the program runs as an unprivileged user here.
    void unreadableDatabaseIsNamedAndLeftAlone()
    {
        // Only root can both make the file unreadable to another user and run the program as that
        // user.
        if (::geteuid() != 0)
            QSKIP("the test makes the file unreadable for another user, which needs root");
        ++broken;
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Ani")}});
        const QString path = DataFolder::databasePath();
        // Owner rwx and others rx on both folders let nobody reach the file.
        for (const QString &dir : {platform->dataDir(), QFileInfo(path).absolutePath()})
            QVERIFY(QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ReadOther | QFileDevice::ExeOther));
        // Owner read and write only, mode 600, so nobody cannot read the file.
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        const QByteArray before = hashOf(path);

        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The offscreen platform needs no display. HOME and XDG_RUNTIME_DIR point away from root's
        // own folders.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("HOME"), platform->dataDir());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), platform->dataDir());
        program.setProcessEnvironment(env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // setpriv runs the helper as nobody and nogroup with supplementary groups cleared.
        // Commands come on standard input.
        program.start(QStringLiteral("setpriv"),
                      {QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"), QStringLiteral("--clear-groups"),
                       QCoreApplication::applicationDirPath() + QStringLiteral("/reliability_saver"), platform->dataDir(),
                       QStringLiteral("-")});
        QVERIFY(program.waitForStarted());
        program.write("show frmtamu\nguest Budi\n");
        // Closing standard input ends the helper's input after the two commands.
        program.closeWriteChannel();
        QVERIFY(program.waitForFinished(30000));
        const QStringList answers = QString::fromUtf8(program.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        // The first line must report the failed open of frmtamu.
        QVERIFY2(!answers.isEmpty() && answers.first().startsWith(QLatin1String("OPEN-FAILED frmtamu ")),
                 qPrintable(answers.join(QLatin1Char('\n'))));
        // Everything from the third space-separated word on is the message. For example,
        // "OPEN-FAILED frmtamu Berkas X tidak dapat dibaca" gives "Berkas X tidak dapat dibaca".
        const QString message = answers.first().section(QLatin1Char(' '), 2);
        qInfo("unreadable database, as user nobody: %s", qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(path)), qPrintable(message));
        QVERIFY2(message.contains(QLatin1String("tidak dapat dibaca")), qPrintable(message));
        verifyIndonesian(message);
        // No ACK line may appear, so the guest command saved nothing.
        for (const QString &line : answers)
            QVERIFY2(!line.startsWith(QLatin1String("ACK")), qPrintable(line));
        QCOMPARE(hashOf(path), before);
    }

    void reportFileThatCannotBeWrittenIsReportedAndTheWindowRecovers()
    {
        ++broken;
        TestDatabase::insertStay(QStringLiteral("001"), QStringLiteral("Budi"));
        // Lap.txt is made a folder, so building the report cannot write it.
        QVERIFY(QDir().mkpath(DataFolder::reportFilePath())); // Lap.txt is a folder
        auto *w = open<frmcetaklap>(QStringLiteral("frmcetaklap"));
        platform->messages.expect();
        w->TampilData(QStringLiteral("SEMUA DATA"));
        // Exactly one non-empty message is expected, and the pane stays visible.
        QCOMPARE(platform->messages.calls.size(), 1);
        QVERIFY(!platform->messages.calls.first().text.trimmed().isEmpty());
        platform->messages.calls.clear();
        QVERIFY(w->findChild<QPlainTextEdit *>(QStringLiteral("rtfLap1"))->isVisible());

        // Once the file can be written again the next build works.
        QVERIFY(QDir().rmdir(DataFolder::reportFilePath()));
        w->TampilData(QStringLiteral("SEMUA DATA"));
        // No answer is scripted for this second build, so it must raise no message.
        QVERIFY(QFile(DataFolder::reportFilePath()).size() > 0);
    }

    // Lap.txt or Info.txt is a symbolic link to a file that is not ours:
    // the program puts its own file in the link's place and leaves the
    // target as it was.
    void fileThatIsALinkIsReplacedAndItsTargetUntouched_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::newRow("receipts report, Lap.txt") << QStringLiteral("frmcetaklap");
        QTest::newRow("recapitulation, Lap.txt") << QStringLiteral("frmlaprek");
        QTest::newRow("search, Info.txt") << QStringLiteral("search");
    }

    void fileThatIsALinkIsReplacedAndItsTargetUntouched()
    {
        QFETCH(QString, writer);
        ++broken;
        // The target lies outside the data folder.
        const QString target = platform->path(QStringLiteral("bukan-milik-kita.txt"));
        QVERIFY(writeOthersFile(target));
        const QByteArray before = hashOf(target);
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Jaya")}});
        TestDatabase::insertStay(QStringLiteral("001"), QStringLiteral("Jaya"));
        const QString here = QDir::currentPath();
        // The guard restores the current directory even when a QVERIFY leaves the test early.
        const auto back = qScopeGuard([&] { QDir::setCurrent(here); });
        QString link;
        if (writer == QLatin1String("search")) {
            const QString cwd = platform->path(QStringLiteral("cwd"));
            QVERIFY(QDir().mkpath(cwd));
            // The search writes Info.txt in the current directory, so a fresh one is entered
            // first.
            QVERIFY(QDir::setCurrent(cwd));
            link = cwd + QStringLiteral("/Info.txt");
        } else {
            link = DataFolder::reportFilePath();
        }
        QVERIFY(QFile::link(target, link));

        if (writer == QLatin1String("frmcetaklap")) {
            open<frmcetaklap>(writer)->TampilData(QStringLiteral("SEMUA DATA"));
        } else if (writer == QLatin1String("frmlaprek")) {
            open<frmlaprek>(writer)->TampilData(QStringLiteral("SEMUA DATA"));
        } else {
            QWidget *w = WindowRegistry::instance().show(QStringLiteral("frmtamu"));
            // The lowercase prompt must find the stored "Jaya".
            platform->prompt.expect(QStringLiteral("jaya"));
            QVERIFY(click(w, "cmdFindFirst"));
        }
        // Replacing a link the program itself names raises no message.
        QVERIFY(platform->messages.calls.isEmpty());
        QCOMPARE(hashOf(target), before);
        // The link must now be a regular file.
        QVERIFY2(!QFileInfo(link).isSymLink(), qPrintable(link));
        QVERIFY(QFileInfo(link).isFile());
        if (writer != QLatin1String("frmlaprek")) // the recapitulation empties the file
            QVERIFY(QFileInfo(link).size() > 0);
    }

    // A name the clerk chooses is a symbolic link, to somebody's file or to
    // nothing: every file the program saves takes the link's place, and the
    // target stays as it was, or is not made.
    void savedFileAtALinkReplacesTheLink_data()
    {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<bool>("dangling");
        // Each of five writers is tried against a link to an existing file and against a dangling
        // link.
        for (const char *writer : {"report PDF", "receipt PDF", "report text", "search result", "workbook"}) {
            QTest::addRow("%s, link to a file", writer) << QString::fromLatin1(writer) << false;
            QTest::addRow("%s, dangling link", writer) << QString::fromLatin1(writer) << true;
        }
    }

    void savedFileAtALinkReplacesTheLink()
    {
        QFETCH(QString, writer);
        QFETCH(bool, dangling);
        ++broken;
        const QString target = platform->path(QStringLiteral("bukan-milik-kita.txt"));
        // In the dangling case the target is never written. Its hash is empty and it must still
        // not exist afterwards.
        if (!dangling)
            QVERIFY(writeOthersFile(target));
        const QByteArray before = hashOf(target);
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Jaya")}});
        TestDatabase::insertStay(QStringLiteral("001"), QStringLiteral("Jaya"));
        const QString link = platform->path(QStringLiteral("simpan.dok"));
        QVERIFY(QFile::link(target, link));
        // A name chosen in a save dialog is there already: the clerk is asked
        // before it is replaced, and says Ya.
        const bool chosenInADialog = writer != QLatin1String("workbook");
        if (chosenInADialog)
            platform->messages.expect(Messages::Answer::Yes);

        if (writer == QLatin1String("report PDF") || writer == QLatin1String("report text")) {
            auto *w = open<frmcetaklap>(QStringLiteral("frmcetaklap"));
            w->TampilData(QStringLiteral("SEMUA DATA"));
            platform->fileDialogs.expect(link);
            writer == QLatin1String("report PDF") ? w->SimpanPdf() : w->SimpanLaporan();
        } else if (writer == QLatin1String("receipt PDF")) {
            auto *w = open<frmtransaksi>(QStringLiteral("frmtransaksi"));
            platform->fileDialogs.expect(link);
            w->SimpanPdf();
        } else if (writer == QLatin1String("search result")) {
            // The name frminfo opens the search result window.
            auto *w = open<SearchResultWindow>(QStringLiteral("frminfo"));
            w->setResultText(QStringLiteral("Jaya"));
            platform->fileDialogs.expect(link);
            QVERIFY(click(w, "cmdSimpan"));
        } else {
            // The workbook is written directly through a new connection.
            Connection connection = Books::connect();
            WorkbookExport::write(connection, link);
        }
        QCOMPARE(platform->messages.calls.size(), chosenInADialog ? 1 : 0);
        if (chosenInADialog)
            QCOMPARE(platform->messages.calls.first().text, QDir::toNativeSeparators(link) + QStringLiteral(" sudah ada. Ganti?"));
        QCOMPARE(hashOf(target), before);
        QCOMPARE(QFileInfo::exists(target), !dangling);
        QVERIFY2(!QFileInfo(link).isSymLink(), qPrintable(link));
        QVERIFY(QFileInfo(link).size() > 0);
        // Nothing else was left in the folder.
        const QStringList left = QDir(platform->dataDir()).entryList({QStringLiteral(".simpan*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
    }

    void searchWithoutAMirrorFileStillFinds_data()
    {
        QTest::addColumn<bool>("deleteCurrentDirectory");
        QTest::newRow("Info.txt cannot be written") << false;
        QTest::newRow("current directory deleted") << true;
    }

    // The two rows cover Info.txt being a folder and the current directory being removed after it
    // was entered.
    void searchWithoutAMirrorFileStillFinds()
    {
        QFETCH(bool, deleteCurrentDirectory);
        ++broken;
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Jaya")}});
        const QString here = QDir::currentPath();
        const QString cwd = platform->path(QStringLiteral("cwd"));
        QVERIFY(QDir().mkpath(cwd));
        QVERIFY(QDir::setCurrent(cwd));
        if (deleteCurrentDirectory)
            QVERIFY(QDir().rmdir(cwd));
        else
            QVERIFY(QDir().mkpath(cwd + QStringLiteral("/Info.txt")));
        QWidget *w = WindowRegistry::instance().show(QStringLiteral("frmtamu"));
        platform->prompt.expect(QStringLiteral("jaya"));
        QVERIFY(click(w, "cmdFindFirst"));
        // The current directory is restored right after the search.
        QDir::setCurrent(here);
        QWidget *info = WindowRegistry::instance().existing(QStringLiteral("frminfo"));
        QVERIFY(info && info->isVisible());
        const QString text = info->findChild<QPlainTextEdit *>()->toPlainText();
        // The result window must still show the found value even though no mirror file was
        // written.
        QVERIFY2(text.contains(QLatin1String("Isi field : Jaya")), qPrintable(text));
    }

    // A program saving guests is killed, so the last saves are still in the
    // journal beside the database; then the folder becomes read-only.
    void readOnlyDataFolderShowsEverySavedRowOrSaysSo_data()
    {
        QTest::addColumn<bool>("indexKept");
        QTest::newRow("journal with its index") << true;
        QTest::newRow("journal without its index") << false;
    }

    void readOnlyDataFolderShowsEverySavedRowOrSaysSo()
    {
        QFETCH(bool, indexKept);
        // An 8m tmpfs is mounted as the data folder, or the test is skipped.
        if (!mountDataFolder(QStringLiteral("8m")))
            QSKIP("this machine lets no test mount a file system; the read-only data folder is not tried");
        ++broken;
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), QStringLiteral("Lama")}});
        const QString path = DataFolder::databasePath();

        QProcess saver;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        saver.setProcessEnvironment(env);
        // The helper is given the mount point and two more arguments. It prints an ACK line for
        // each save.
        saver.start(QCoreApplication::applicationDirPath() + QStringLiteral("/reliability_saver"),
                    {mountPoint, QStringLiteral("k"), QStringLiteral("100000")});
        QStringList acknowledged;
        QElapsedTimer t;
        t.start();
        // Up to 20 ACK lines are collected. Collection stops after 30 seconds in all, or when no
        // output comes within 10 seconds.
        while (acknowledged.size() < 20 && t.elapsed() < 30000 && saver.waitForReadyRead(10000))
            while (saver.canReadLine()) {
                const QString line = QString::fromUtf8(saver.readLine()).trimmed();
                if (line.startsWith(QLatin1String("ACK ")))
                    acknowledged << line.mid(4);
            }
        ::kill(pid_t(saver.processId()), SIGKILL);
        saver.waitForFinished();
        QVERIFY2(acknowledged.size() >= 20, "the saver saved too little");
        // A non-empty -wal file shows there are saves still pending in the journal.
        QVERIFY(QFileInfo(path + QStringLiteral("-wal")).size() > 0);
        if (!indexKept)
            QVERIFY(QFile::remove(path + QStringLiteral("-shm")));
        // After the remount nothing on the mount can be written, not even by SQLite recovery.
        QVERIFY(run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("remount,ro"), mountPoint}));
        const QByteArray before = hashOf(path);

        if (!indexKept) {
            // SQLite cannot read the journal here: the window says so
            // instead of showing fewer rows.
            platform->messages.expect();
            // Two answers are queued for the messages the window raises.
            platform->messages.expect();
            QWidget *w = WindowRegistry::instance().show(QStringLiteral("frmtamu"));
            QVERIFY(w);
            QVERIFY(!platform->messages.calls.isEmpty());
            const QString text = platform->messages.calls.first().text;
            qInfo("journal without its index: %s", qPrintable(text));
            QVERIFY2(text.contains(QLatin1String("tidak dapat dibaca utuh")), qPrintable(text));
            platform->messages.reset();
            QCOMPARE(hashOf(path), before);
            return;
        }

        // Every saved row shows, the old one and the ones in the journal.
        auto *w = open<RecordWindow>(QStringLiteral("frmtamu"));
        QVERIFY(w);
        const RecordSet &guests = w->mainData().records();
        QStringList shown;
        for (int row = 0; row < guests.count(); ++row)
            shown << guests.textAt(row, guests.columnOf(QStringLiteral("Nama")));
        int missing = 0;
        // Each acknowledged name, plus the row inserted before the helper ran, must appear exactly
        // once. A name shown twice or not at all counts as missing.
        for (const QString &name : acknowledged + QStringList{QStringLiteral("Lama")})
            if (shown.count(name) != 1)
                ++missing;
        qInfo("read-only folder: %lld saves acknowledged before the kill, %lld rows shown, rows missing: %d",
              qlonglong(acknowledged.size()), qlonglong(shown.size()), missing);
        QCOMPARE(missing, 0);

        // A save says why it cannot be made and keeps the row pending.
        QVERIFY(click(w, "cmdAdd"));
        type(w->box(2), QStringLiteral("Baru"));
        for (int i : {1, 3, 5, 6})
            w->box(i)->setText(QStringLiteral("x"));
        auto *rooms = w->findChild<QComboBox *>(QStringLiteral("Combo1"));
        choose(rooms, rooms->currentIndex() == 0 ? 1 : 0);
        // This must come before the save's own answer, because answers are used in order.
        insistOnAHeldRoom(w);
        platform->messages.expect();
        QVERIFY(click(w, "cmdUpdate"));
        // Dropping the room question leaves exactly one message, the refusal.
        dropRoomQuestion();
        QCOMPARE(platform->messages.calls.size(), 1);
        qInfo("read-only data folder: %s", qPrintable(platform->messages.calls.first().text));
        verifyIndonesian(platform->messages.calls.first().text);
        // The refusal must not be the "sudah ada" message.
        QVERIFY(!platform->messages.calls.first().text.contains(QLatin1String("sudah ada")));
        QVERIFY(button(w, "cmdUpdate")->isEnabled()); // the row is still pending
        QCOMPARE(w->box(2)->text(), QStringLiteral("Baru"));
        platform->messages.reset();
        QCOMPARE(hashOf(path), before);
    }

    void fullDiskSaysSoAndLosesNoEarlierSave()
    {
        if (!mountDataFolder(QStringLiteral("600k")))
            QSKIP("this machine lets no test mount a file system; the full disk is not tried");
        ++broken;
        QStringList saved;
        RecordWindow *w = nullptr;
        // Up to 2000 guests are added, stopping at the first save that raises a message once the
        // room question is dropped. saved holds only the names whose save raised nothing.
        for (int i = 0; i < 2000; ++i) {
            const QString name = QStringLiteral("Tamu %1").arg(i);
            w = guestWindowWithOneTry(name);
            QVERIFY(w);
            insistOnAHeldRoom(w);
            platform->messages.expect();
            QVERIFY(click(w, "cmdUpdate"));
            dropRoomQuestion();
            if (!platform->messages.calls.isEmpty())
                break;
            platform->messages.reset();
            saved << name;
        }
        QVERIFY2(!platform->messages.calls.isEmpty(), "the disk never filled up");
        const QString text = platform->messages.calls.first().text;
        qInfo("full disk after %lld saves: %s", qlonglong(saved.size()), qPrintable(text));
        // The message must mention either a full disk or read/write.
        QVERIFY2(text.contains(QLatin1String("disk penuh")) || text.contains(QLatin1String("baca/tulis")), qPrintable(text));
        verifyIndonesian(text);
        QVERIFY(button(w, "cmdUpdate")->isEnabled());
        platform->messages.reset();
        // Batal discards the pending row.
        QVERIFY(click(w, "cmdCancel"));

        const QList<QVariantMap> rows = TestDatabase::rows(QStringLiteral("SELECT Nama FROM Tamu"));
        QStringList stored;
        for (const QVariantMap &r : rows)
            stored << r.value(QStringLiteral("Nama")).toString();
        // The stored names are compared as lists, order included, with the saves that raised no
        // message.
        QCOMPARE(stored, saved);
        // integrity_check returns a single row reading "ok" when the database is whole.
        QCOMPARE(TestDatabase::rows(QStringLiteral("PRAGMA integrity_check")).first().first().toString(), QStringLiteral("ok"));
    }
};

QTEST_MAIN(TestBrokenFiles)
#include "test_brokenfiles.moc"

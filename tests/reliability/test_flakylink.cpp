#include "../records/WindowDriver.h"
#include "LinkProxy.h"
#include "TestDatabase.h"
#include "TestPlatform.h"
#include "TestServer.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/server/ServerStore.h"
#include "platform/WindowRegistry.h"
#include "records/frmpembelian.h"
#include "shell/WindowCatalog.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <arpa/inet.h>
#include <functional>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// A desk on a server it reaches over a link that stops forwarding, a row
// another desk holds, and a server that takes the connection and never
// answers. CTest runs this on the test server only, with the time limits
// shortened (PENGINAPAN_SERVER_LIMIT) so the waits stay short; whatever the
// limit, the clerk hears of the trouble within 15 seconds.
class TestFlakyLink : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    static constexpr qint64 told = 15000; // the longest the clerk may wait

    // The failure of work, and how long it took to come.
    static std::pair<DataError, qint64> failureOf(const std::function<void()> &work)
    {
        QElapsedTimer clock;
        clock.start();
        try {
            work();
        } catch (const DataError &e) {
            return {e, clock.elapsed()};
        }
        return {DataError(0, QStringLiteral("no failure")), clock.elapsed()};
    }

    static int storedRows(const QString &table, const QString &name)
    {
        return int(TestDatabase::rows(QStringLiteral("SELECT 1 FROM \"%1\" WHERE \"Nama\" = '%2'").arg(table, name)).size());
    }

private slots:
    void initTestCase() { WindowCatalog::registerAll(); }
    void init()
    {
        platform = std::make_unique<TestPlatform>();
        if (!TestPlatform::onServer())
            QSKIP("Only a server is reached over a link.");
    }
    void cleanup()
    {
        WindowRegistry::instance().unloadAll();
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    // The link stops forwarding during Simpan: the desk's request never
    // arrives (it may arrive late), or it arrives but the answer to it, or
    // to its commit, never comes back. Either way the save is told as failed in
    // time, the row stays pending, and once the link is back the next save
    // leaves exactly one row with one number.
    void linkThatStopsForwardingIsToldInTimeAndTheRowSavedOnce_data()
    {
        // Empty: the requests are held; else the answers after the request
        // that holds the text.
        QTest::addColumn<QByteArray>("holdAnswersAfter");
        QTest::addColumn<int>("storedMeanwhile");
        QTest::newRow("request held") << QByteArray() << 0;
        // The row reached the server, but its transaction never ends: the
        // server drops it with the connection.
        QTest::newRow("answer to the row held") << QByteArray("Tamu Lewat") << 0;
        // The row is committed, and only the answer to that is lost.
        QTest::newRow("answer to the commit held") << QByteArray("COMMIT") << 1;
    }
    void linkThatStopsForwardingIsToldInTimeAndTheRowSavedOnce()
    {
        QFETCH(QByteArray, holdAnswersAfter);
        QFETCH(int, storedMeanwhile);
        LinkProxy link(TestServer::port());
        RecordSet stays(Schema::transaksi());
        Books::useServer(TestServer::overLoopback(platform->server(), link.port()));
        stays.open(Books::connect());
        Books::useServer(platform->server()); // the test itself looks past the link
        stays.addNew();
        stays.setText(QStringLiteral("Nama"), QStringLiteral("Tamu Lewat"));
        stays.setText(QStringLiteral("JumlahOrang"), QStringLiteral("2"));

        if (holdAnswersAfter.isEmpty())
            link.holdRequests(true);
        else
            link.holdAnswersAfter(holdAnswersAfter);
        const auto [error, waited] = failureOf([&] { stays.update(); });
        QCOMPARE(error.number(), int(DataError::ConnectionLost));
        QVERIFY2(waited < told, qPrintable(QString::number(waited)));
        QVERIFY2(error.description().contains(QStringLiteral("tidak menjawab")), qPrintable(error.description()));
        QCOMPARE(stays.editMode(), RecordSet::EditMode::Adding);
        QCOMPARE(stays.text(QStringLiteral("Nama")), QStringLiteral("Tamu Lewat"));
        QCOMPARE(storedRows(QStringLiteral("Transaksi"), QStringLiteral("Tamu Lewat")), storedMeanwhile);

        link.holdAnswers(false);
        link.holdRequests(false);
        stays.update();
        QCOMPARE(stays.editMode(), RecordSet::EditMode::None);
        QCOMPARE(stays.count(), 1);
        const auto rows = TestDatabase::rows(QStringLiteral("SELECT \"NoTransaksi\" FROM \"Transaksi\""));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(stays.text(QStringLiteral("NoTransaksi")), rows.first().value(QStringLiteral("NoTransaksi")).toString());
        // A late request, if any, finds the row's key taken.
        stays.requery();
        QCOMPARE(stays.count(), 1);
    }

    // The same for an edited row whose change reached the server but whose
    // answer was lost: the next Simpan finds its own change stored, and
    // neither refuses it as another desk's nor writes it again.
    void changeWhoseAnswerWasLostIsSavedOnce()
    {
        TestDatabase::insertGuest(QStringLiteral("Satu"), QStringLiteral("KTP Satu"));
        LinkProxy link(TestServer::port());
        RecordSet guests(Schema::tamu());
        Books::useServer(TestServer::overLoopback(platform->server(), link.port()));
        guests.open(Books::connect());
        Books::useServer(platform->server()); // the test itself looks past the link
        guests.setText(QStringLiteral("Kota"), QStringLiteral("Malang"));
        link.holdAnswersAfter("COMMIT");
        const auto [error, waited] = failureOf([&] { guests.update(); });
        QCOMPARE(error.number(), int(DataError::ConnectionLost));
        QVERIFY2(waited < told, qPrintable(QString::number(waited)));
        QCOMPARE(guests.editMode(), RecordSet::EditMode::Editing);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT \"Kota\" FROM \"Tamu\"")).first().value(QStringLiteral("Kota")).toString(),
                 QStringLiteral("Malang"));
        link.holdAnswers(false);
        guests.update();
        QCOMPARE(guests.editMode(), RecordSet::EditMode::None);
        QCOMPARE(guests.text(QStringLiteral("Kota")), QStringLiteral("Malang"));
    }

    // Through the purchase window: Simpan on a stalled link tells the clerk
    // in Indonesian, keeps the boxes, and the window goes on; after the link
    // is back, Simpan saves the purchase once.
    void purchaseWindowOnAStalledLinkTellsKeepsAndSavesOnceAfter()
    {
        LinkProxy link(TestServer::port());
        Books::useServer(TestServer::overLoopback(platform->server(), link.port()));
        auto *w = WindowDriver::open<frmpembelian>(QStringLiteral("frmpembelian"));
        QVERIFY(w);
        QVERIFY(WindowDriver::click(w, "cmdAdd"));
        WindowDriver::type(w->box(2), QStringLiteral("Sabun"));
        WindowDriver::choose(w->findChild<QComboBox *>(QStringLiteral("Combo1")), 1);
        WindowDriver::type(w->box(4), QStringLiteral("3"));
        WindowDriver::type(w->box(5), QStringLiteral("2500"));

        link.holdRequests(true);
        platform->messages.expect();
        QElapsedTimer clock;
        clock.start();
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        QVERIFY2(clock.elapsed() < told, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(platform->messages.calls.size(), 1);
        const QString said = platform->messages.calls.at(0).text;
        QVERIFY2(said.startsWith(QStringLiteral("%1 - Menyimpan ke tabel Pembelian: ").arg(int(DataError::ConnectionLost))),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("tidak menjawab")), qPrintable(said));
        QCOMPARE(w->box(2)->text(), QStringLiteral("Sabun"));
        QCOMPARE(w->box(6)->text(), QStringLiteral("7500"));
        QVERIFY(WindowDriver::button(w, "cmdUpdate")->isEnabled());

        link.holdRequests(false);
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        QVERIFY(WindowDriver::button(w, "cmdAdd")->isEnabled());
        QCOMPARE(storedRows(QStringLiteral("Pembelian"), QStringLiteral("Sabun")), 1);
    }

    // Another desk holds the row (its transaction has not ended): Simpan
    // waits only a few seconds, says the row is in use, keeps the change,
    // and saves it once the other desk is done.
    void rowHeldByAnotherDeskIsToldInTime()
    {
        TestDatabase::insertGuest(QStringLiteral("Satu"), QStringLiteral("KTP Satu"));
        RecordSet guests(Schema::tamu());
        guests.open(Books::connect());
        guests.setText(QStringLiteral("Kota"), QStringLiteral("Malang"));

        const QString name = QStringLiteral("other-desk");
        {
            QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            ServerStore(platform->server()).connect(other);
            QVERIFY(other.transaction());
            QSqlQuery hold(other);
            QVERIFY(hold.exec(QStringLiteral("SELECT 1 FROM \"Tamu\" FOR UPDATE")));
            const auto [error, waited] = failureOf([&] { guests.update(); });
            QCOMPARE(error.number(), int(DataError::Locked));
            QVERIFY2(waited < told, qPrintable(QString::number(waited)));
            QVERIFY2(error.description().contains(QStringLiteral("sedang dipakai meja lain")), qPrintable(error.description()));
            QCOMPARE(guests.editMode(), RecordSet::EditMode::Editing);
            QCOMPARE(guests.text(QStringLiteral("Kota")), QStringLiteral("Malang"));
            hold = QSqlQuery();
            QVERIFY(other.rollback());
            other.close();
        }
        QSqlDatabase::removeDatabase(name);
        guests.update();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT \"Kota\" FROM \"Tamu\"")).first().value(QStringLiteral("Kota")).toString(),
                 QStringLiteral("Malang"));
    }

    // A server that takes the connection and never answers: opening the
    // books fails in time and says the server cannot be reached.
    void silentServerIsToldInTime()
    {
        // Listens; the kernel takes the connection, nobody ever answers.
        const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        QVERIFY(bind(silent, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(listen(silent, 4) == 0);
        QVERIFY(getsockname(silent, reinterpret_cast<sockaddr *>(&address), &length) == 0);
        RecordSet guests(Schema::tamu());
        const auto [error, waited] =
            failureOf([&] {
            Books::useServer(TestServer::overLoopback(platform->server(), ntohs(address.sin_port)));
            guests.open(Books::connect());
        });
        Books::useServer(platform->server());
        close(silent);
        QCOMPARE(error.number(), int(DataError::ConnectionLost));
        QVERIFY2(waited < told, qPrintable(QString::number(waited)));
        QVERIFY2(error.description().contains(QStringLiteral("server tidak dapat dicapai")), qPrintable(error.description()));
    }
};

QTEST_MAIN(TestFlakyLink)
#include "test_flakylink.moc"

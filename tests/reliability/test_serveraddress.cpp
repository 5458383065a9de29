#include "TestPlatform.h"
#include "TestServer.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/server/ServerAddress.h"
#include "data/server/ServerStore.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// The server address: its password never shown or printed, its option
// values passed as libpq reads them, and a failed connection told with its
// reason.
class TestServerAddress : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    static QString program() { return QCoreApplication::applicationDirPath() + QStringLiteral("/../../shell/penginapan"); }

    // Runs the program; gives what it wrote on stdout and stderr.
    static QString run(const QStringList &arguments, int *exitCode = nullptr)
    {
        QProcess p;
        p.start(program(), arguments);
        if (!p.waitForFinished(60000))
            return QStringLiteral("did not finish");
        if (exitCode)
            *exitCode = p.exitCode();
        return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    }

private slots:
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    // Every way an address may write its password is put out of sight, in
    // the address and wherever a text repeats it.
    void passwordIsPutOutOfSight_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QStringList>("secrets");
        QTest::newRow("user part") << QStringLiteral("postgresql://kasir:Rahasia99@kantor/penginapan")
                                   << QStringList{QStringLiteral("Rahasia99")};
        QTest::newRow("percent-encoded") << QStringLiteral("postgresql://kasir:Ra%40ha%20sia@kantor/penginapan")
                                         << QStringList{QStringLiteral("Ra%40ha%20sia"), QStringLiteral("Ra@ha sia")};
        QTest::newRow("parameter") << QStringLiteral("postgresql://kantor/penginapan?user=kasir&password=Rahasia99&sslmode=require")
                                   << QStringList{QStringLiteral("Rahasia99")};
        QTest::newRow("key=value, quoted") << QStringLiteral("host=kantor password='Ra ha\\'sia' dbname=penginapan")
                                           << QStringList{QStringLiteral("Ra ha\\'sia"), QStringLiteral("Ra ha'sia")};
        QTest::newRow("typo in an option") << QStringLiteral("postgresql://kasir:Rahasia99@kantor/penginapan?pasword=x")
                                           << QStringList{QStringLiteral("Rahasia99")};
    }
    void passwordIsPutOutOfSight()
    {
        QFETCH(QString, address);
        QFETCH(QStringList, secrets);
        QVERIFY(ServerAddress::mentionsPassword(address));
        const QString told = ServerAddress::withoutPassword(QStringLiteral("Alamat %1; sandi %2").arg(address, secrets.last()), address);
        for (const QString &secret : secrets)
            QVERIFY2(!told.contains(secret), qPrintable(told));
        QVERIFY2(told.contains(QStringLiteral("***")), qPrintable(told));

        QByteArray argument = ("--server=" + address).toUtf8();
        ServerAddress::hidePasswordIn(argument.data());
        QVERIFY2(!QString::fromUtf8(argument).contains(secrets.first()), argument.constData());
        QCOMPARE(argument.size(), ("--server=" + address).toUtf8().size());
    }

    void addressWithoutPasswordIsLeftAsItIs()
    {
        const QString address = QStringLiteral("postgresql://kasir@kantor/penginapan?sslmode=require");
        QVERIFY(!ServerAddress::mentionsPassword(address));
        QCOMPARE(ServerAddress::withoutPassword(address, address), address);
    }

    // An address libpq cannot read is refused, saying what libpq found
    // wrong, and showing the address without its password.
    void unreadableAddressIsToldWithoutItsPassword()
    {
        const QString address = QStringLiteral("postgresql://kasir:Rahasia99@kantor/penginapan?pasword=x");
        try {
            ServerAddress parsed(address);
            QFAIL("an unknown option was read");
        } catch (const DataError &e) {
            QCOMPARE(e.number(), int(DataError::CannotOpen));
            QVERIFY2(!e.description().contains(QStringLiteral("Rahasia99")), qPrintable(e.description()));
            QVERIFY2(e.description().contains(QStringLiteral("pasword")), qPrintable(e.description()));
            QVERIFY2(e.description().contains(QStringLiteral("kasir:***@kantor")), qPrintable(e.description()));
        }
    }

    // The program, given such an address, says once where the password
    // belongs and never prints it.
    void programNeverPrintsThePassword()
    {
        int exitCode = 0;
        const QString said = run({QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--server"),
                                  QStringLiteral("postgresql://kasir:Rahasia99@127.0.0.1:1/penginapan?pasword=x"),
                                  QStringLiteral("--export-xlsx"), platform->path(QStringLiteral("buku.xlsx"))},
                                 &exitCode);
        QCOMPARE(exitCode, 1);
        QVERIFY2(!said.contains(QStringLiteral("Rahasia99")), qPrintable(said));
        QCOMPARE(said.count(QStringLiteral("~/.pgpass")), 1);
        QVERIFY2(said.contains(QStringLiteral("tidak dapat dibaca")), qPrintable(said));
        const QString help = run({QStringLiteral("--help")});
        QVERIFY2(help.contains(QStringLiteral("~/.pgpass")), qPrintable(help));
    }

    // Each failure of a connection in the administrator's words, from
    // libpq's own reason.
    void refusalIsToldByItsReason_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("words");
        QTest::newRow("password") << QStringLiteral("connection to server at \"kantor\" (192.168.1.5), port 5432 failed: FATAL:  password authentication failed for user \"kasir\"")
                                  << QStringLiteral("kata sandinya ditolak");
        QTest::newRow("no password") << QStringLiteral("connection to server at \"kantor\", port 5432 failed: fe_sendauth: no password supplied")
                                     << QStringLiteral("kata sandinya ditolak");
        QTest::newRow("certificate") << QStringLiteral("connection to server at \"kantor\", port 5432 failed: SSL error: certificate verify failed")
                                     << QStringLiteral("sertifikat");
        QTest::newRow("root certificate") << QStringLiteral("connection to server at \"kantor\", port 5432 failed: could not read root certificate file \"ca;dir/ca.crt\": No such file or directory")
                                          << QStringLiteral("sertifikat");
        QTest::newRow("database") << QStringLiteral("connection to server at \"kantor\", port 5432 failed: FATAL:  database \"penginapan\" does not exist")
                                  << QStringLiteral("database itu tidak ada");
        QTest::newRow("refused") << QStringLiteral("connection to server at \"kantor\" (192.168.1.5), port 5432 failed: Connection refused\n\tIs the server running on that host and accepting TCP/IP connections?")
                                 << QStringLiteral("server tidak dapat dicapai");
        QTest::newRow("timeout") << QStringLiteral("connection to server at \"kantor\" (192.168.1.5), port 5432 failed: timeout expired")
                                 << QStringLiteral("server tidak dapat dicapai");
        QTest::newRow("name") << QStringLiteral("could not translate host name \"kantr\" to address: Name or service not known")
                              << QStringLiteral("server tidak dapat dicapai");
        QTest::newRow("pg_hba.conf") << QStringLiteral("connection to server at \"kantor\", port 5432 failed: FATAL:  no pg_hba.conf entry for host \"192.168.1.9\", user \"kasir\", database \"penginapan\", no encryption")
                                     << QStringLiteral("pg_hba.conf");
    }
    void refusalIsToldByItsReason()
    {
        QFETCH(QString, reason);
        QFETCH(QString, words);
        const QString told = ServerStore::refusalWords(reason);
        QVERIFY2(told.contains(words), qPrintable(told));
    }

    // On the test server: a real refusal names its reason and hides the
    // password; an option value with ';' and blanks reaches the server as
    // written; the workbook and the copy from a real run print no password.
    void realRefusalsAreToldByTheirReason_data()
    {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("user");
        QTest::addColumn<bool>("reachable");
        QTest::addColumn<QString>("options");
        QTest::addColumn<QString>("words");
        QTest::newRow("database missing") << QStringLiteral("tidak_ada") << QString() << true << QString()
                                          << QStringLiteral("database itu tidak ada");
        QTest::newRow("user unknown") << QString() << QStringLiteral("bukan_kasir") << true << QString()
                                      << QStringLiteral("kata sandinya ditolak");
        QTest::newRow("unreachable") << QString() << QString() << false << QString()
                                     << QStringLiteral("server tidak dapat dicapai");
        // The test server speaks no SSL; the CA's path holds ';' and a blank.
        QTest::newRow("SSL refused") << QString() << QString() << true
                                     << QStringLiteral("?sslmode=verify-full&sslrootcert=ca%3Bdir/my%20ca.crt")
                                     << QStringLiteral("sertifikat atau SSL ditolak");
    }
    void realRefusalsAreToldByTheirReason()
    {
        QFETCH(QString, database);
        QFETCH(QString, user);
        QFETCH(bool, reachable);
        QFETCH(QString, options);
        QFETCH(QString, words);
        if (!TestPlatform::onServer())
            QSKIP("Needs the test server.");
        QString address = TestServer::overLoopback(platform->server(), reachable ? TestServer::port() : 1) + options;
        if (!database.isEmpty())
            address.replace(ServerStore::databaseName(platform->server()), database);
        if (!user.isEmpty())
            address.replace(QStringLiteral("://"), QStringLiteral("://%1:Rahasia99@").arg(user)).remove(QRegularExpression(QStringLiteral("@[^@]*(?=@)")));
        const QString name = QStringLiteral("refused");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            try {
                ServerStore(address).connect(db);
                QFAIL(qPrintable(QStringLiteral("connected to %1").arg(address)));
            } catch (const DataError &e) {
                QCOMPARE(e.number(), int(DataError::ConnectionLost));
                QVERIFY2(e.description().contains(words), qPrintable(e.description()));
                QVERIFY2(!e.description().contains(QStringLiteral("Rahasia99")), qPrintable(e.description()));
            }
        }
        QSqlDatabase::removeDatabase(name);
    }

    void optionValueWithSemicolonAndBlanksReachesTheServerAsWritten()
    {
        if (!TestPlatform::onServer())
            QSKIP("Needs the test server.");
        const QString address = TestServer::overLoopback(platform->server(), TestServer::port())
                                + QStringLiteral("?application_name=Meja%20depan%3B%20kasir%201");
        const QString name = QStringLiteral("named");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            ServerStore(address).connect(db);
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("SHOW application_name")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("Meja depan; kasir 1"));
            q = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        QVERIFY(qgetenv("PGAPPNAME").isNull()); // the environment is as it was
    }

    void passwordInAWorkingAddressIsUsedAndNeverPrinted()
    {
        if (!TestPlatform::onServer())
            QSKIP("Needs the test server.");
        // The test server trusts its loopback: the password is taken, not needed.
        const QString address = TestServer::overLoopback(platform->server(), TestServer::port())
                                    .replace(QStringLiteral("://postgres@"), QStringLiteral("://postgres:Rahasia99@"));
        QVERIFY(ServerAddress::mentionsPassword(address));
        int exitCode = 0;
        const QString workbook = platform->path(QStringLiteral("buku.xlsx"));
        QString said = run({QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--server"), address,
                            QStringLiteral("--export-xlsx"), workbook},
                           &exitCode);
        QVERIFY2(exitCode == 0, qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Rahasia99")), qPrintable(said));
        QCOMPARE(said.count(QStringLiteral("~/.pgpass")), 1);
        QFile written(workbook);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(!written.readAll().contains("Rahasia99"));

        { Connection made = Books::openFile(DataFolder::databasePath()); } // the file's books, to copy
        const QString empty = TestServer::createDatabase();
        const QString target = TestServer::overLoopback(empty, TestServer::port())
                                   .replace(QStringLiteral("://postgres@"), QStringLiteral("://postgres:Rahasia99@"));
        said = run({QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--copy-to-server"), target}, &exitCode);
        TestServer::dropDatabase(empty);
        QVERIFY2(exitCode == 0, qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("sudah disalin")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("Rahasia99")), qPrintable(said));
        QCOMPARE(said.count(QStringLiteral("~/.pgpass")), 1);
    }
};

QTEST_MAIN(TestServerAddress)
#include "test_serveraddress.moc"

/*
 * Reaches the PostgreSQL server named by environment variables: each statement opens a short-lived
 * connection through ServerStore, runs, and drops the connection. Test databases get names from
 * the process id and a counter, and URIs for them are made by swapping the path of the server's
 * URI. Any connection or statement failure ends the run with qFatal rather than returning an
 * error.
 */
#include "TestServer.h"

#include "data/DataError.h"
#include "data/server/ServerAddress.h"
#include "data/server/ServerStore.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>
#include <cstdlib>

namespace {

// Runs one statement on the server's maintenance database.
void onServer(const QString &sql, const QString &uri = TestServer::uri())
{
    // One fixed connection name, so calls must not overlap.
    const QString name = QStringLiteral("test-server");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        try {
            ServerStore(uri).connect(db);
        } catch (const DataError &e) {
            qFatal("test server: %s", e.what());
        }
        QSqlQuery q(db);
        if (!q.exec(sql))
            qFatal("test server: %s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        // The query and the handle must be gone before removeDatabase, hence the reset and the
        // inner scope.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

bool TestServer::wanted()
{
    return qEnvironmentVariable("PENGINAPAN_TEST_STORE") == QLatin1String("server");
}

QString TestServer::uri()
{
    return qEnvironmentVariable("PENGINAPAN_TEST_SERVER");
}

void TestServer::skipRunWithoutServer()
{
    if (wanted() && uri().isEmpty()) {
        std::fputs("No test server (PENGINAPAN_TEST_SERVER is not set): skipped.\n", stderr);
        // Exits the whole process, not just the test function, with skipCode.
        std::exit(skipCode);
    }
}

QString TestServer::uriOf(const QString &database)
{
    static const QRegularExpression parts(QStringLiteral("^(postgres(?:ql)?://[^/?]*)(/[^?]*)?(\\?.*)?$"));
    const QRegularExpressionMatch m = parts.match(uri());
    if (!m.hasMatch())
        qFatal("test server URI not understood: %s", qPrintable(uri()));
    return m.captured(1) + QLatin1Char('/') + database + m.captured(3);
}

int TestServer::port()
{
    // toInt() yields 0 when the URI carries no port.
    return ServerAddress(uri()).value(QStringLiteral("port")).toInt();
}

QString TestServer::overLoopback(const QString &databaseUri, int port)
{
    const ServerAddress address(databaseUri);
    // Only the user and database name are carried over; other parts of the URI are dropped.
    return QStringLiteral("postgresql://%1@127.0.0.1:%2/%3")
        .arg(address.value(QStringLiteral("user")))
        .arg(port)
        .arg(address.value(QStringLiteral("dbname")));
}

QString TestServer::createDatabase()
{
    static int counter = 0;
    // The pid keeps names apart across concurrent test processes, the counter within one; pid
    // 4321's second call gives uji_4321_2.
    const QString name = QStringLiteral("uji_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    onServer(QStringLiteral("CREATE DATABASE \"%1\"").arg(name));
    return uriOf(name);
}

void TestServer::dropDatabase(const QString &databaseUri)
{
    // FORCE ends connections still open on it, so a test that left one open does not stop the
    // drop.
    onServer(QStringLiteral("DROP DATABASE IF EXISTS \"%1\" WITH (FORCE)").arg(ServerStore::databaseName(databaseUri)));
}

void TestServer::exec(const QString &databaseUri, const QString &sql)
{
    onServer(sql, databaseUri);
}

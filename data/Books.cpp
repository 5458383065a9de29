/*
 * Holds this run's choice of books in one file-scope URI: empty means the data folder's file, and
 * anything else means a server store at that URI. Every query here branches on that one value, so
 * a later useServer call changes what each returns from then on.
 */
#include "data/Books.h"

#include "data/DataFolder.h"
#include "data/file/FileStore.h"
#include "data/server/ServerAddress.h"
#include "data/server/ServerStore.h"

namespace {
QString g_server;
}

void Books::useServer(const QString &uri)
{
    g_server = uri;
}

Connection Books::connect()
{
    if (!g_server.isEmpty())
        return Connection(std::make_unique<ServerStore>(g_server));
    return openFile(DataFolder::databasePath());
}

Connection Books::openFile(const QString &path)
{
    return Connection(std::make_unique<FileStore>(path));
}

bool Books::hasLocalFile()
{
    return g_server.isEmpty();
}

QString Books::localFile()
{
    return hasLocalFile() ? DataFolder::databasePath() : QString();
}

Books::Backup Books::backup()
{
    return hasLocalFile() ? Backup::CopyOfFile : Backup::NotFromThisDesk;
}

QString Books::description()
{
    if (hasLocalFile())
        return QStringLiteral("berkas di PC ini");
    return QStringLiteral("server %1, database %2")
        .arg(ServerStore::serverName(g_server), ServerStore::databaseName(g_server));
}

bool Books::addressHoldsPassword()
{
    return ServerAddress::mentionsPassword(g_server);
}

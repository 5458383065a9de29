/*
 * Sets up and tears down the books a data-layer test stands on: a temporary folder as DataFolder's
 * root and, in the server run, a fresh database handed to Books.
 */
#include "TestBooks.h"

#include "TestServer.h"

#include "data/Books.h"
#include "data/DataFolder.h"

QDateTime TestBooks::fixedNow()
{
    return QDateTime(QDate(2004, 3, 1), QTime(10, 0, 0));
}

TestBooks::TestBooks()
{
    DataFolder::setRoot(m_dir.path());
    TestServer::skipRunWithoutServer();
    if (TestServer::wanted())
        m_server = TestServer::createDatabase();
    Books::useServer(m_server);
}

TestBooks::~TestBooks()
{
    if (!m_server.isEmpty())
        TestServer::dropDatabase(m_server);
    // Switching Books back to the file keeps later tests off the dropped database.
    Books::useFile();
}

bool TestBooks::onServer()
{
    return TestServer::wanted();
}

/*
 * Gives each Connection its own named Qt database connection, with the name made unique by an
 * atomic counter, and lets the Store open it. The registration is removed again when the
 * constructor fails or the object goes. A moved-from Connection has an empty name and removes
 * nothing.
 */
#include "data/Connection.h"

#include "data/Store.h"

#include <QAtomicInt>

namespace {
QAtomicInt g_counter;
}

Connection::Connection(std::unique_ptr<Store> store)
    : m_store(std::move(store)),
      m_name(QStringLiteral("penginapan-%1").arg(g_counter.fetchAndAddRelaxed(1)))
{
    QSqlDatabase::addDatabase(m_store->driverName(), m_name);
    try {
        open();
    } catch (...) {
        QSqlDatabase::removeDatabase(m_name);
        throw;
    }
}

Connection::Connection(Connection &&other) noexcept : m_store(std::move(other.m_store)), m_name(std::move(other.m_name))
{
    other.m_name.clear();
}

Connection::~Connection()
{
    if (m_name.isEmpty())
        return;
    {
        // The local handle is dropped at the end of this scope before removeDatabase, which Qt
        // wants with no handle still in use.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

void Connection::open()
{
    QSqlDatabase db = QSqlDatabase::database(m_name, false);
    try {
        m_store->open(db);
    } catch (...) {
        db.close();
        throw;
    }
}

DataError Connection::error(const QSqlError &error, const QString &context) const
{
    return m_store->error(database(), error, context);
}

bool Connection::isLost() const
{
    return m_store->isLost(database());
}

void Connection::reconnect()
{
    database().close();
    open();
}

/*
 * The constructor begins the write through the store. commit clears the open flag only after
 * commitWrite returns, so a throwing commit, like a missing one, ends in the destructor's
 * rollback.
 */
#include "data/WriteTransaction.h"

#include "data/Connection.h"
#include "data/Store.h"

#include <QSqlError>

WriteTransaction::WriteTransaction(const Connection &connection, const QString &context)
    : WriteTransaction(connection.store(), connection.database(), context)
{
}

WriteTransaction::WriteTransaction(const Store &store, QSqlDatabase db, const QString &context)
    : m_store(store), m_db(std::move(db)), m_context(context)
{
    // A throw here leaves no object, so no destructor runs and no rollback is tried.
    m_store.beginWrite(m_db, m_context);
}

WriteTransaction::~WriteTransaction()
{
    if (m_open)
        m_db.rollback();
}

void WriteTransaction::commit()
{
    // A refused commit leaves the transaction to the destructor's rollback.
    m_store.commitWrite(m_db, m_context);
    m_open = false;
}

DataError WriteTransaction::error(const QSqlError &error) const
{
    return m_store.error(m_db, error, m_context);
}

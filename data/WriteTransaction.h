#pragma once

#include "data/DataError.h"

#include <QSqlDatabase>
#include <QString>

class Connection;
class QSqlError;
class Store;

// One write transaction on the books, begun the way the store needs it
// (the file's at once, so that two programs never both read a counter
// before either writes it) and rolled back when it goes uncommitted, by a
// throw or a return. Code that must run inside a write transaction takes
// one as a parameter.
class WriteTransaction
{
public:
    // context names the work in messages ("Menyimpan ke tabel Tamu").
    // Throws DataError when the transaction cannot be begun.
    WriteTransaction(const Connection &connection, const QString &context);
    // On a connection of the caller's own, which the store describes.
    WriteTransaction(const Store &store, QSqlDatabase db, const QString &context);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction &) = delete;
    WriteTransaction &operator=(const WriteTransaction &) = delete;

    // Throws DataError when the store refuses the commit; nothing is then written.
    void commit();

    QSqlDatabase database() const { return m_db; }
    const Store &store() const { return m_store; }
    // A failure of a statement inside the transaction, in the program's words.
    DataError error(const QSqlError &error) const;

private:
    const Store &m_store;
    QSqlDatabase m_db;
    QString m_context;
    bool m_open = true;
};

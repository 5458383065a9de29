/*
 * Owns one sqlite3 connection opened straight through the library, with small helpers that each
 * prepare, bind, step and finalize one statement and turn failures into DataError under the
 * connection's context. The constructor picks its flags by mode and opens a file: URI. The prepare
 * with values is the one place where values are bound, and text, number and run finalize their
 * statement before they throw.
 */
#include "data/file/SqliteFile.h"

#include "data/DataError.h"
#include "data/TableDef.h"

#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

SqliteFile::SqliteFile(const QString &path, Mode mode, const QString &context) : m_path(path), m_context(context)
{
    // URI names let Unchanging pass immutable=1 as a query; NOMUTEX drops the connection's own
    // mutex, so one connection must not be used by two threads at once.
    int flags = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    // The path is made absolute so the file: URI names the same file whatever the working
    // directory; fromLocalFile with FullyEncoded escapes characters such as ? and # that would
    // otherwise be read as parts of the URI.
    QUrl url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    switch (mode) {
    case Mode::ReadWrite: flags |= SQLITE_OPEN_READWRITE; break;
    case Mode::Create: flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE; break;
    case Mode::ReadOnly: flags |= SQLITE_OPEN_READONLY; break;
    case Mode::Unchanging:
        flags |= SQLITE_OPEN_READONLY;
        url.setQuery(QStringLiteral("immutable=1"));
        break;
    }
    const int rc = sqlite3_open_v2(url.toString(QUrl::FullyEncoded).toUtf8().constData(), &m_db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 can leave a handle even when it fails; its extended code is taken before
        // the handle is closed, and closing a null handle does nothing.
        const DataError error = DataError::fromCode(m_db ? sqlite3_extended_errcode(m_db) : rc, context);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw error;
    }
    // From here on, failures carry extended codes, so DataError can tell a busy lock from other
    // failures.
    sqlite3_extended_result_codes(m_db, 1);
}

SqliteFile::~SqliteFile()
{
    // close_v2 puts off the close while statements are still unfinalized, instead of failing.
    sqlite3_close_v2(m_db);
}

void SqliteFile::fail(const QString &context) const
{
    // An empty context falls back to the one given when the file was opened.
    throw DataError::fromCode(sqlite3_extended_errcode(m_db), context.isEmpty() ? m_context : context);
}

sqlite3_stmt *SqliteFile::prepare(const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        fail(QString());
    return statement;
}

sqlite3_stmt *SqliteFile::prepare(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = prepare(sql);
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        int rc;
        // Only Int and LongLong bind as integers; every other type, doubles and booleans included,
        // binds as its text. SQLite numbers its parameters from 1.
        if (v.isNull()) {
            rc = sqlite3_bind_null(statement, i + 1);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) {
            rc = sqlite3_bind_int64(statement, i + 1, v.toLongLong());
        } else {
            const QByteArray text = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, because text is freed at the end of
            // this iteration.
            rc = sqlite3_bind_text(statement, i + 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        }
        if (rc != SQLITE_OK) {
            sqlite3_finalize(statement);
            // A bind failure is reported by its return code, not by the connection's last error.
            throw DataError::fromCode(rc, m_context);
        }
    }
    return statement;
}

void SqliteFile::exec(const QString &sql)
{
    if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(QString());
}

QString SqliteFile::text(const QString &sql)
{
    sqlite3_stmt *statement = prepare(sql);
    QString result;
    const int rc = sqlite3_step(statement);
    // A NULL first column gives a null pointer here, which becomes an empty QString.
    if (rc == SQLITE_ROW)
        result = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    // SQLITE_DONE means no row and keeps the empty result; any other code throws once the
    // statement is finalized.
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DataError::fromCode(rc, m_context);
    return result;
}

qint64 SqliteFile::number(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = prepare(sql, values);
    qint64 result = 0;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW)
        result = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw DataError::fromCode(rc, m_context);
    return result;
}

void SqliteFile::run(const QString &sql, const QVariantList &values)
{
    sqlite3_stmt *statement = prepare(sql, values);
    int rc;
    // Steps to the end and drops any rows, so a statement that returns rows also runs in full.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    }
    sqlite3_finalize(statement);
    if (rc != SQLITE_DONE)
        throw DataError::fromCode(rc, m_context);
}

void SqliteFile::setBusyTimeout(int ms)
{
    sqlite3_busy_timeout(m_db, ms);
}

QStringList SqliteFile::columns(const QString &table)
{
    // LIMIT 0 returns no rows; the prepared statement alone gives the column names, in the table's
    // order.
    sqlite3_stmt *statement = prepare(QStringLiteral("SELECT * FROM %1 LIMIT 0").arg(TableDef::quoted(table)));
    QStringList names;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        names << QString::fromUtf8(sqlite3_column_name(statement, i));
    sqlite3_finalize(statement);
    return names;
}

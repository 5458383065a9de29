/*
 * Checks that a finished backup file is a whole database of this program and can fingerprint a
 * database's contents. verify runs its checks in order: the file exists, the file can be read, the
 * application_id matches, every schema table has every field, and integrity_check passes. Only
 * after all of these pass does it count the guests, stays and purchases. Inside verify, a Refusal
 * or a DataError from SQLite is turned into one DataError that names the file and its problem.
 * fingerprint feeds the schema rows, then every row of every table, through hashRows into one
 * SHA-256 hash.
 */
#include "backup/BackupCheck.h"

#include "data/DataError.h"
#include "data/file/SqliteFile.h"
#include "data/Schema.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <sqlite3.h>

namespace {

// What is wrong with a file that opens but is not a good backup.
struct Refusal
{
    // The reason, which follows the file's name in the message.
    QString what;
};

// The message reads "Berkas cadangan <path> <what>." with native separators, and the error kind is
// always NotOurDatabase.
DataError refused(const QString &path, const QString &what)
{
    return DataError(DataError::NotOurDatabase,
                     QStringLiteral("Berkas cadangan %1 %2.").arg(QDir::toNativeSeparators(path), what));
}

// Feeds every value of every row a statement gives, with its type, into the hash.
void hashRows(QCryptographicHash &hash, SqliteFile &file, const QString &sql)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(file.handle(), sql.toUtf8().constData(), -1, &statement, nullptr) != SQLITE_OK)
        file.fail(QString());
    const int columns = sqlite3_column_count(statement);
    int rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        for (int c = 0; c < columns; ++c) {
            const int type = sqlite3_column_type(statement, c);
            // Each value starts with its type code as one digit, so equal bytes under different
            // types hash differently; for example SQLITE_INTEGER (1) adds '1' and SQLITE_FLOAT (2)
            // adds '2'.
            const char tag = char('0' + type);
            hash.addData(QByteArrayView(&tag, 1));
            switch (type) {
            case SQLITE_INTEGER: {
                const sqlite3_int64 v = sqlite3_column_int64(statement, c);
                // The integer's eight raw bytes in this machine's byte order.
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(&v), sizeof v));
                break;
            }
            case SQLITE_FLOAT: {
                const double v = sqlite3_column_double(statement, c);
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(&v), sizeof v));
                break;
            }
            case SQLITE_NULL:
                break;
            default: { // text and blobs: their length, then their bytes
                // The blob accessor hands text over as its stored bytes without conversion, and
                // the size is read after it so the two agree.
                const void *bytes = sqlite3_column_blob(statement, c);
                const qint64 size = sqlite3_column_bytes(statement, c);
                // The length goes in before the bytes so values cannot run together: "ab","c" and
                // "a","bc" give different hashes.
                hash.addData(QByteArrayView(reinterpret_cast<const char *>(&size), sizeof size));
                hash.addData(QByteArrayView(static_cast<const char *>(bytes), size));
                break;
            }
            }
        }
    }
    // The statement is finalized before rc is checked, so it is released on failure too.
    sqlite3_finalize(statement);
    // Any ending other than SQLITE_DONE, such as a busy or corrupt database, throws.
    if (rc != SQLITE_DONE)
        throw DataError::fromCode(rc, file.path());
}

BackupCheck::Contents countRows(SqliteFile &file)
{
    BackupCheck::Contents contents;
    contents.guests = file.number(QStringLiteral("SELECT count(*) FROM \"Tamu\""));
    contents.stays = file.number(QStringLiteral("SELECT count(*) FROM \"Transaksi\""));
    contents.purchases = file.number(QStringLiteral("SELECT count(*) FROM \"Pembelian\""));
    return contents;
}

} // namespace

BackupCheck::Contents BackupCheck::verify(const QString &path)
{
    const QFileInfo info(path);
    // A missing or unreadable file is CannotOpen; every later problem comes out as NotOurDatabase
    // through refused.
    if (!info.isFile())
        throw DataError(DataError::CannotOpen,
                        QStringLiteral("Berkas cadangan %1 tidak ada.").arg(QDir::toNativeSeparators(path)));
    if (!info.isReadable())
        throw DataError(DataError::CannotOpen,
                        QStringLiteral("Berkas cadangan %1 tidak dapat dibaca.").arg(QDir::toNativeSeparators(path)));
    Contents contents;
    try {
        SqliteFile file(path, SqliteFile::Mode::Unchanging, path);
        if (file.number(QStringLiteral("PRAGMA application_id")) != Schema::applicationId)
            throw Refusal{QStringLiteral("bukan database Penginapan")};
        for (const TableDef *def : Schema::tables()) {
            QStringList columns;
            try {
                // A table the copy lacks shows up as a DataError from columns().
                columns = file.columns(def->name);
            } catch (const DataError &) {
                throw Refusal{QStringLiteral("tidak memiliki tabel %1").arg(def->name)};
            }
            // Only presence is checked, so extra columns in the copy are accepted.
            for (const FieldDef &f : def->fields)
                if (!columns.contains(f.name))
                    throw Refusal{QStringLiteral("tidak memiliki field %1 di tabel %2").arg(f.name, def->name)};
        }
        const QString integrity = file.text(QStringLiteral("PRAGMA integrity_check"));
        // A whole database gives the single result "ok"; anything else refuses.
        if (integrity != QLatin1String("ok"))
            throw Refusal{QStringLiteral("rusak (pemeriksaan keutuhan gagal)")};
        // Counting happens only once every check has passed.
        contents = countRows(file);
    } catch (const Refusal &r) {
        throw refused(path, r.what);
    } catch (const DataError &e) {
        // An open or query error of kind NotOurDatabase reads as damaged or foreign; any other
        // error reads as unreadable.
        if (e.number() == DataError::NotOurDatabase)
            throw refused(path, QStringLiteral("rusak atau bukan database Penginapan"));
        throw refused(path, QStringLiteral("tidak dapat dibaca"));
    }
    return contents;
}

// There are no checks here; a DataError from opening or counting passes through unchanged.
BackupCheck::Contents BackupCheck::count(const QString &path)
{
    SqliteFile file(path, SqliteFile::Mode::Unchanging, path);
    return countRows(file);
}

QByteArray BackupCheck::fingerprint(SqliteFile &file)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The schema rows are ordered by name so creation order does not matter, and the sql text is
    // included so a changed definition changes the fingerprint.
    hashRows(hash, file, QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY name"));
    sqlite3_stmt *tables = nullptr;
    if (sqlite3_prepare_v2(file.handle(), "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name", -1,
                           &tables, nullptr) != SQLITE_OK)
        file.fail(QString());
    // The table names are collected and their statement finalized before any table is hashed.
    QStringList names;
    while (sqlite3_step(tables) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(tables, 0)));
    sqlite3_finalize(tables);
    for (const QString &name : names)
        hashRows(hash, file, QStringLiteral("SELECT * FROM %1").arg(TableDef::quoted(name)));
    return hash.result();
}

/*
 * Runs each check against either the file store or the server store, chosen by
 * TestBooks::onServer. Rows are planted with TestDatabase. The books are then made to look older
 * or newer by dropping tables or rewriting the stored version, and Books::connect must upgrade
 * them or refuse them. allRows snapshots the data, and versionOf returns the version with a
 * counter that moves on any schema write, so before-and-after comparisons show whether data or
 * schema changed. onServer reads the server without going through the program.
 */
#include "TestDatabase.h"
#include "TestBooks.h"
#include "TestServer.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/server/ServerStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// Books made by an older program are brought up to date once, in one
// transaction, keeping every row; books of a newer program are refused and
// left exactly as they were.
class TestSchemaUpgrade : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    // Every row of the three tables, as the store gives them.
    static QStringList allRows()
    {
        QStringList rows;
        // Each line reads table:columns=values. QVariantMap iterates its keys in sorted order, so
        // columns and values line up, and rows follow rowid, so two snapshots compare line by
        // line.
        for (const TableDef *table : Schema::tables())
            for (const QVariantMap &row : TestDatabase::rows(
                     QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(table->columnList(), TableDef::quoted(table->name))))
                rows << table->name + QLatin1Char(':') + QStringList(row.keys()).join(QLatin1Char(','))
                            + QLatin1Char('=') + [&] {
                                  QStringList values;
                                  for (const QVariant &v : row)
                                      values << v.toString();
                                  return values.join(QLatin1Char('|'));
                              }();
        return rows;
    }

    // Gives the first column of the first row, or an invalid QVariant when the query fails or
    // returns no row.
    static QVariant value(const Connection &c, const QString &sql)
    {
        QSqlQuery q(c.database());
        if (!q.exec(sql) || !q.next())
            return QVariant();
        return q.value(0);
    }

    // One value read past the program, whose open would change the books.
    QVariant onServer(const QString &sql) const
    {
        const QString name = QStringLiteral("past-the-program");
        QVariant result;
        {
            // A connection under its own name, made through ServerStore; a DataError from connect
            // just leaves the result invalid.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
            const ServerStore server(platform->server());
            try {
                server.connect(db);
            } catch (const DataError &) {
            }
            if (db.isOpen()) {
                QSqlQuery q(db);
                if (q.exec(sql) && q.next())
                    result = q.value(0);
            }
        }
        // Runs only after the block has destroyed db and the query, since Qt warns when a
        // connection still in use is removed.
        QSqlDatabase::removeDatabase(name);
        return result;
    }

    // The stored version, and what changes whenever the schema is written:
    // the file's schema cookie, the server's version row as stored.
    static QString versionOf(const Connection &c)
    {
        // xmin is the transaction that last wrote the version row, so it changes on any rewrite
        // even when Versi keeps its value.
        if (TestBooks::onServer())
            return value(c, QStringLiteral("SELECT \"Versi\" FROM \"VersiSkema\"")).toString() + QLatin1Char('/')
                   + value(c, QStringLiteral("SELECT xmin::text FROM \"VersiSkema\"")).toString();
        // SQLite raises schema_version on every schema change.
        return value(c, QStringLiteral("PRAGMA user_version")).toString() + QLatin1Char('/')
               + value(c, QStringLiteral("PRAGMA schema_version")).toString();
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        // A missing or unreadable file reads as no bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void init() { platform = std::make_unique<TestBooks>(); }
    void cleanup()
    {
        platform.reset();
    }

    void olderBooksAreUpgradedOnceAndKeepEveryRow()
    {
        TestDatabase::insertGuest(QStringLiteral("Ani"), QStringLiteral("KTP 1"));
        TestDatabase::insertStay(QStringLiteral("001"), QStringLiteral("Ani"));
        TestDatabase::insertStay(QStringLiteral("007"), QStringLiteral("Budi"));
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Tanggal"), QStringLiteral("2004-02-28")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Sabun")},
                                                          {QStringLiteral("Total"), 2500.0}});
        // The snapshot is taken before the books are made to look older.
        const QStringList before = allRows();
        // As an older program left them: no version row on the server; on
        // the file no counter table and no version.
        if (TestBooks::onServer()) {
            TestServer::exec(platform->server(), QStringLiteral("DROP TABLE \"VersiSkema\""));
        } else {
            TestDatabase::exec(QStringLiteral("DROP TABLE \"Penomoran\""));
            TestDatabase::exec(QStringLiteral("PRAGMA user_version = 0"));
        }

        QString upgraded;
        {
            const Connection c = Books::connect();
            // The first connect upgrades: the version must now begin with Schema::version and a
            // slash, and the file must have its counter table again.
            upgraded = versionOf(c);
            QVERIFY2(upgraded.startsWith(QString::number(Schema::version) + QLatin1Char('/')), qPrintable(upgraded));
            if (!TestBooks::onServer())
                QCOMPARE(value(c, QStringLiteral("SELECT count(*) FROM sqlite_schema WHERE name = 'Penomoran'")).toInt(), 1);
        }
        QCOMPARE(allRows(), before);
        {
            const Connection c = Books::connect();
            QCOMPARE(versionOf(c), upgraded); // nothing written again
        }
        if (!TestBooks::onServer()) {
            // The counter the step made goes on after the stored numbers.
            RecordSet stays(Schema::transaksi());
            stays.open(Books::connect());
            stays.addNew();
            stays.setText(QStringLiteral("Nama"), QStringLiteral("Citra"));
            stays.update();
            // Stays 001 and 007 exist, so the next number is 008: the rebuilt counter continues
            // after the highest stored number, not after the row count.
            QCOMPARE(stays.text(QStringLiteral("NoTransaksi")), QStringLiteral("008"));
        }
    }

    void newerBooksAreRefusedAndLeftUnchanged()
    {
        TestDatabase::insertGuest(QStringLiteral("Ani"), QStringLiteral("KTP 1"));
        const QString folder = QFileInfo(DataFolder::databasePath()).absolutePath();
        QByteArray bytes;
        QStringList files;
        QVariant stored;
        if (TestBooks::onServer()) {
            TestServer::exec(platform->server(), QStringLiteral("UPDATE \"VersiSkema\" SET \"Versi\" = 99"));
            // On the server the row's xmin is taken without the program; on the file, the file's
            // bytes and the folder's listing, hidden files included, are kept.
            stored = onServer(QStringLiteral("SELECT xmin::text FROM \"VersiSkema\""));
        } else {
            TestDatabase::exec(QStringLiteral("PRAGMA user_version = 99"));
            bytes = bytesOf(DataFolder::databasePath());
            files = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        }

        try {
            const Connection c = Books::connect();
            QFAIL("books of a newer program were opened");
        } catch (const DataError &e) {
            // The message must name schema version 99 and end with the fixed closing sentence.
            QCOMPARE(e.number(), int(DataError::NotOurDatabase));
            QVERIFY2(e.description().contains(QStringLiteral("dibuat oleh versi Penginapan yang lebih baru (skema versi 99")),
                     qPrintable(e.description()));
            QVERIFY2(e.description().endsWith(QStringLiteral("Data itu tidak diubah.")), qPrintable(e.description()));
        }

        if (TestBooks::onServer()) {
            QCOMPARE(onServer(QStringLiteral("SELECT xmin::text FROM \"VersiSkema\"")), stored);
            QCOMPARE(onServer(QStringLiteral("SELECT \"Versi\" FROM \"VersiSkema\"")).toInt(), 99);
            QCOMPARE(onServer(QStringLiteral("SELECT count(*) FROM \"Tamu\"")).toInt(), 1);
        } else {
            // The same bytes and the same set of files show that no journal or side file was made.
            QCOMPARE(bytesOf(DataFolder::databasePath()), bytes);
            QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), files);
        }
    }
};

QTEST_GUILESS_MAIN(TestSchemaUpgrade)
#include "test_schemaupgrade.moc"

/*
 * Checks that rows written through WriteTransaction::database() are kept only if commit() runs
 * before the object goes out of scope, whether it is left by a throw or by simply ending its
 * block. addPurchase inserts through the transaction and throws the transaction's own error on
 * failure, while purchases reads names back through TestDatabase in rowid order. The last test
 * checks that a serial number taken from the store inside a rolled-back transaction is handed out
 * again by the file store.
 */
#include "TestDatabase.h"
#include "TestBooks.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/Schema.h"
#include "data/Store.h"
#include "data/WriteTransaction.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>
#include <memory>

// A write transaction keeps what was written inside it only when it is
// committed: a throw, or leaving it uncommitted, takes everything back.
class TestWriteTransaction : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    static void addPurchase(const WriteTransaction &transaction, const QString &name)
    {
        // The query runs on the transaction's database, so each insert belongs to the open
        // transaction and is undone with it.
        QSqlQuery q(transaction.database());
        q.prepare(QStringLiteral("INSERT INTO \"Pembelian\" (\"Nama\") VALUES (?)"));
        q.addBindValue(name);
        // The thrown error comes from the transaction and wraps the SQL error; throwing it out of
        // the transaction's scope also rolls back.
        if (!q.exec())
            throw transaction.error(q.lastError());
    }

    static QStringList purchases()
    {
        QStringList names;
        for (const QVariantMap &row : TestDatabase::rows(QStringLiteral("SELECT \"Nama\" FROM \"Pembelian\" ORDER BY rowid")))
            names << row.value(QStringLiteral("Nama")).toString();
        return names;
    }

private slots:
    void init() { platform = std::make_unique<TestBooks>(); }
    void cleanup()
    {
        platform.reset();
    }

    void aThrowInsideRollsBack()
    {
        const Connection c = Books::connect();
        bool thrown = false;
        try {
            WriteTransaction transaction(c, QStringLiteral("Menyimpan ke tabel Pembelian"));
            addPurchase(transaction, QStringLiteral("Sabun"));
            addPurchase(transaction, QStringLiteral("Sikat"));
            // Thrown while the transaction is still in scope, so unwinding destroys it uncommitted
            // before the catch runs.
            throw DataError(DataError::StoreFailure, QStringLiteral("di tengah jalan"));
        } catch (const DataError &e) {
            thrown = e.description() == QLatin1String("di tengah jalan");
        }
        QVERIFY(thrown);
        QCOMPARE(purchases(), QStringList());

        // The connection is out of the transaction: the next one commits.
        {
            // Reusing the same connection checks that the rollback ended the earlier transaction:
            // Handuk must be the only row saved.
            WriteTransaction transaction(c, QStringLiteral("Menyimpan ke tabel Pembelian"));
            addPurchase(transaction, QStringLiteral("Handuk"));
            transaction.commit();
        }
        QCOMPARE(purchases(), QStringList({QStringLiteral("Handuk")}));
    }

    void aTransactionLeftUncommittedRollsBack()
    {
        const Connection c = Books::connect();
        {
            WriteTransaction transaction(c, QStringLiteral("Menyimpan ke tabel Pembelian"));
            addPurchase(transaction, QStringLiteral("Sabun"));
        }
        QCOMPARE(purchases(), QStringList());
    }

    void aNumberTakenInARolledBackTransactionIsGivenAgainByTheFile()
    {
        if (TestBooks::onServer())
            QSKIP("The server's sequence never gives a number back, rolled back or not.");
        const Connection c = Books::connect();
        const FieldDef &number = Schema::transaksi().fields.at(Schema::transaksi().indexOf(QStringLiteral("NoTransaksi")));
        // Each pass's transaction is destroyed uncommitted, so both passes must get 001: the
        // number taken in the first is given back by its rollback.
        for (int i = 0; i < 2; ++i) {
            WriteTransaction transaction(c, QStringLiteral("Menyimpan ke tabel Transaksi"));
            QCOMPARE(c.store().nextSerial(transaction, Schema::transaksi(), number), QStringLiteral("001"));
        }
    }
};

QTEST_GUILESS_MAIN(TestWriteTransaction)
#include "test_writetransaction.moc"

/*
 * Compares the books' schema version with the program's. Nothing is done when they match, and
 * newer books are refused. Otherwise the missing steps run inside one write transaction, which
 * takes the store's schema lock and reads the version again first.
 */
#include "data/SchemaUpgrade.h"

#include "data/Schema.h"
#include "data/Store.h"
#include "data/WriteTransaction.h"

#include <QSqlError>
#include <QSqlQuery>

void SchemaUpgrade::run(const Store &store, QSqlDatabase db, const QString &context)
{
    // This read happens outside any transaction, so books that are already current are never
    // locked or written.
    const int found = store.schemaVersion(db);
    if (found > Schema::version)
        throw newer(store, found);
    if (found == Schema::version)
        return;
    // The version is read again under the transaction and lock, so steps another program already
    // ran are not run twice.
    WriteTransaction transaction(store, db, context);
    store.lockSchema(transaction);
    // Another program may have upgraded the books meanwhile.
    apply(transaction, store.schemaVersion(db));
    // If the commit throws, the transaction's destructor rolls everything back, including the
    // recorded version.
    transaction.commit();
}

void SchemaUpgrade::apply(WriteTransaction &transaction, int from)
{
    const Store &store = transaction.store();
    if (from > Schema::version)
        throw newer(store, from);
    if (from == Schema::version)
        return;
    QSqlQuery q(transaction.database());
    for (const Schema::Step &step : Schema::steps()) {
        // A step runs only when its version is above from: from 2 runs step 3 alone.
        if (step.version <= from)
            continue;
        for (const QString &sql : store.stepStatements(step))
            if (!q.exec(sql))
                throw transaction.error(q.lastError());
    }
    // The version is written last, in the same transaction, so a failed step leaves the old
    // version in place.
    store.setSchemaVersion(transaction, Schema::version);
}

DataError SchemaUpgrade::newer(const Store &store, int version)
{
    QString books = store.describe();
    // describe() starts in lower case; the first letter is raised because it begins the message.
    books[0] = books.at(0).toUpper();
    return DataError(DataError::NotOurDatabase,
                     QStringLiteral("%1 dibuat oleh versi Penginapan yang lebih baru (skema versi %2; program ini hanya "
                                    "mengenal sampai versi %3). Bukalah dengan program yang lebih baru. Data itu tidak diubah.")
                         .arg(books)
                         .arg(version)
                         .arg(Schema::version));
}

/*
 * Exercises RecordSet, a cursor over one table with a current row. Its edits and added rows stay
 * pending until update or a move writes them, and requery drops them. RecordSetModel shows the
 * same rows to item views. Rows are planted and read back through TestDatabase, so each test
 * checks both what the cursor shows and what the store really holds. Failures arrive as DataError,
 * and errorOf turns them into numbers.
 */
#include "TestDatabase.h"
#include "TestBooks.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/RecordSetModel.h"
#include "data/Schema.h"

#include <QSignalSpy>
#include <QTest>
#include <memory>

class TestRecordSet : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestBooks> platform;

    // No KTP/KTA is left null; the pending-change test relies on that.
    static void addGuest(const QString &name, const QString &room = QStringLiteral("PM 01"))
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("Nama"), name},
                                                     {QStringLiteral("NoKamar"), room},
                                                     {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                                     {QStringLiteral("Harga"), 60000}});
    }

    // Returns the number of a DataError thrown by work, or 0 when work returns normally; other
    // exception types pass through.
    static int errorOf(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const DataError &e) {
            return e.number();
        }
        return 0;
    }

private slots:
    void init() { platform = std::make_unique<TestBooks>(); }
    void cleanup()
    {
        platform.reset();
    }

    void emptyTableIsAtItsEndAtOnce()
    {
        RecordSet rs(Schema::tamu());
        rs.open(Books::connect());
        QCOMPARE(rs.count(), 0);
        // An empty set is at both ends at once; moving to either end or reading a field is then an
        // error, not a no-op.
        QVERIFY(rs.isEof());
        QVERIFY(rs.isBof());
        QVERIFY(!rs.hasCurrent());
        QCOMPARE(errorOf([&] { rs.moveFirst(); }), int(DataError::NoCurrentRecord));
        QCOMPARE(errorOf([&] { rs.moveLast(); }), int(DataError::NoCurrentRecord));
        QCOMPARE(errorOf([&] { rs.text(0); }), int(DataError::NoCurrentRecord));
    }

    void readsFieldsByNameAndAsBoxesShowThem()
    {
        addGuest(QStringLiteral("Siti"));
        RecordSet rs(Schema::tamu());
        rs.open(Books::connect());
        QCOMPARE(rs.count(), 1);
        // On the single row, absolutePosition reads 1.
        QCOMPARE(rs.absolutePosition(), 1);
        // text shows a value as an edit box would: the stored 2004-02-28 as 28/02/2004, a number
        // without separators, and a null field as an empty string. value returns the stored value.
        QCOMPARE(rs.text(QStringLiteral("Checkin")), QStringLiteral("28/02/2004"));
        QCOMPARE(rs.text(QStringLiteral("Harga")), QStringLiteral("60000"));
        QCOMPARE(rs.text(QStringLiteral("No KTP/KTA")), QString());
        QCOMPARE(rs.value(QStringLiteral("Nama")).toString(), QStringLiteral("Siti"));
    }

    void pendingChangeIsWrittenWhenTheRowMovesAway()
    {
        addGuest(QStringLiteral("Satu"));
        addGuest(QStringLiteral("Dua"));
        RecordSet rs(Schema::tamu());
        rs.open(Books::connect());
        // setText only changes the cursor; the store still holds null until the cursor moves.
        rs.setText(QStringLiteral("No KTP/KTA"), QStringLiteral("KTP-1"));
        rs.setText(QStringLiteral("Checkin"), QStringLiteral("1/3/2004"));
        QCOMPARE(rs.editMode(), RecordSet::EditMode::Editing);
        QVERIFY(TestDatabase::rows(QStringLiteral("SELECT \"No KTP/KTA\" FROM \"Tamu\" WHERE \"Nama\"='Satu'")).first().value(QStringLiteral("No KTP/KTA")).isNull());
        // Moving away writes the pending change and ends editing, and 1/3/2004, read as
        // day/month/year, is stored as 2004-03-01.
        rs.moveNext();
        QCOMPARE(rs.editMode(), RecordSet::EditMode::None);
        const QVariantMap row = TestDatabase::rows(QStringLiteral("SELECT * FROM \"Tamu\" WHERE \"Nama\"='Satu'")).first();
        QCOMPARE(row.value(QStringLiteral("No KTP/KTA")).toString(), QStringLiteral("KTP-1"));
        QCOMPARE(row.value(QStringLiteral("Checkin")).toString(), QStringLiteral("2004-03-01"));
    }

    void requeryDropsPendingChangesAndNewRows()
    {
        addGuest(QStringLiteral("Satu"));
        RecordSet rs(Schema::tamu());
        rs.open(Books::connect());
        rs.setText(QStringLiteral("Nama"), QStringLiteral("Diubah"));
        // requery throws away the unsaved name and reads the row again from the store.
        rs.requery();
        QCOMPARE(rs.text(QStringLiteral("Nama")), QStringLiteral("Satu"));

        // addNew counts its empty row at once and makes it current. After requery the row is gone
        // from both the cursor and the store, and the cursor sits on the first row at position 0.
        rs.addNew();
        QCOMPARE(rs.count(), 2);
        QCOMPARE(rs.text(QStringLiteral("Nama")), QString());
        rs.setText(QStringLiteral("Nama"), QStringLiteral("Baru"));
        rs.requery();
        QCOMPARE(rs.count(), 1);
        QCOMPARE(rs.position(), 0);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT * FROM \"Tamu\"")).size(), 1);
    }

    void addNewIsWrittenByUpdateWithStoreAssignedKeys()
    {
        RecordSet rs(Schema::transaksi());
        rs.open(Books::connect());
        // NoTransaksi is never set here. update takes it from the store, giving 001 and then 002,
        // and the cursor stays on the row just written.
        for (const QString &name : {QStringLiteral("A"), QStringLiteral("B")}) {
            rs.addNew();
            rs.setText(QStringLiteral("Nama"), name);
            rs.setText(QStringLiteral("Lama"), QStringLiteral("2"));
            rs.update();
        }
        QCOMPARE(rs.text(QStringLiteral("NoTransaksi")), QStringLiteral("002"));
        rs.moveFirst();
        QCOMPARE(rs.text(QStringLiteral("NoTransaksi")), QStringLiteral("001"));

        RecordSet guests(Schema::tamu());
        guests.open(Books::connect());
        guests.addNew();
        guests.setText(QStringLiteral("Nama"), QStringLiteral("Tamu"));
        guests.update();
        // A guest's NoID comes from the store as a plain 1, not a padded number.
        QCOMPARE(guests.text(QStringLiteral("NoID")), QStringLiteral("1"));
    }

    void repeatedKeyIsAKeyViolationAndStaysPending()
    {
        // The unique index makes a second K1 a key violation. After the failed update, the row
        // keeps Adding mode and its text, so correcting it to K2 and updating again succeeds.
        TestDatabase::exec(QStringLiteral("CREATE UNIQUE INDEX ktp ON \"Tamu\" (\"No KTP/KTA\")"));
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("No KTP/KTA"), QStringLiteral("K1")}});
        RecordSet rs(Schema::tamu());
        rs.open(Books::connect());
        rs.addNew();
        rs.setText(QStringLiteral("No KTP/KTA"), QStringLiteral("K1"));
        QCOMPARE(errorOf([&] { rs.update(); }), int(DataError::KeyViolation));
        QCOMPARE(rs.editMode(), RecordSet::EditMode::Adding);
        QCOMPARE(rs.text(QStringLiteral("No KTP/KTA")), QStringLiteral("K1"));
        rs.setText(QStringLiteral("No KTP/KTA"), QStringLiteral("K2"));
        rs.update();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT * FROM \"Tamu\"")).size(), 2);
    }

    void textThatTheFieldCannotHoldIsAMismatchNotAKeyViolation()
    {
        RecordSet rs(Schema::tamu());
        rs.open(Books::connect());
        rs.addNew();
        // A 31st of February is kept as typed in the cursor but is refused by update.
        rs.setText(QStringLiteral("Checkin"), QStringLiteral("31/02/2004"));
        QCOMPARE(rs.text(QStringLiteral("Checkin")), QStringLiteral("31/02/2004"));
        QCOMPARE(errorOf([&] { rs.update(); }), int(DataError::TypeMismatch));
        // A comma decimal in Harga is refused even with a valid date, and the whole number 60000
        // then goes through.
        rs.setText(QStringLiteral("Harga"), QStringLiteral("60000,5"));
        rs.setText(QStringLiteral("Checkin"), QStringLiteral("28/02/2004"));
        QCOMPARE(errorOf([&] { rs.update(); }), int(DataError::TypeMismatch));
        rs.setText(QStringLiteral("Harga"), QStringLiteral("60000"));
        rs.update();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT \"Harga\" FROM \"Tamu\"")).first().value(QStringLiteral("Harga")).toInt(), 60000);
    }

    void deleteThenMoveNextLandsOnTheFollowingRow()
    {
        for (const char *n : {"A", "B", "C"})
            addGuest(QString::fromLatin1(n));
        RecordSet rs(Schema::tamu());
        rs.open(Books::connect());
        // Trace: after B is deleted there is no current row, and moveNext lands on C, the row
        // after the deleted one. Deleting C and moving on reaches the end, and moveLast then finds
        // A alone.
        rs.moveNext(); // B
        rs.deleteCurrent();
        QVERIFY(!rs.hasCurrent());
        rs.moveNext();
        QCOMPARE(rs.text(QStringLiteral("Nama")), QStringLiteral("C"));
        rs.deleteCurrent();
        rs.moveNext();
        QVERIFY(rs.isEof());
        rs.moveLast();
        QCOMPARE(rs.text(QStringLiteral("Nama")), QStringLiteral("A"));
        rs.deleteCurrent();
        QCOMPARE(rs.count(), 0);
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT * FROM \"Tamu\"")).size(), 0);
    }

    void gridModelFollowsTheRecordSet()
    {
        addGuest(QStringLiteral("A"));
        RecordSet rs(Schema::tamu());
        // The model is attached before open, so it must follow the open as well as later changes.
        RecordSetModel model(&rs);
        rs.open(Books::connect());
        QCOMPARE(model.rowCount(), 1);
        // Ten columns as in Tamu: column 1 is No KTP/KTA, column 2 Nama and column 6 Checkin,
        // shown in the record set's date format.
        QCOMPARE(model.columnCount(), 10);
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("No KTP/KTA"));
        QCOMPARE(model.index(0, 6).data().toString(), QStringLiteral("28/02/2004"));
        QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
        rs.setText(QStringLiteral("Nama"), QStringLiteral("B"));
        // A single setText gives exactly one dataChanged signal.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(model.index(0, 2).data().toString(), QStringLiteral("B"));
        rs.addNew();
        QCOMPARE(model.rowCount(), 2);
        rs.requery();
        QCOMPARE(model.rowCount(), 1);
    }
};

QTEST_GUILESS_MAIN(TestRecordSet)
#include "test_recordset.moc"

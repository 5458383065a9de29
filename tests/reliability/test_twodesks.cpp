#include "../records/WindowDriver.h"
#include "TestDatabase.h"
#include "TestPlatform.h"
#include "TestServer.h"

#include "data/Books.h"
#include "data/Connection.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "data/server/ServerStore.h"
#include "platform/WindowRegistry.h"
#include "records/frmtamu.h"
#include "reports/frmcetaklap.h"
#include "shell/WindowCatalog.h"

#include <QProcess>
#include <QSet>
#include <QTableView>
#include <QTest>
#include <memory>

// Two desks on one set of books: two programs (or two connections) on one
// store at once, the server database or one Zavav.mdb.
class TestTwoDesks : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    static int errorOf(const std::function<void()> &work)
    {
        try {
            work();
        } catch (const DataError &e) {
            return e.number();
        }
        return 0;
    }

    static void addStay(const QString &number, const QString &name, int price, double expense)
    {
        TestDatabase::insert(QStringLiteral("Transaksi"), {{QStringLiteral("NoTransaksi"), number},
                                                          {QStringLiteral("No ID"), QStringLiteral("1")},
                                                          {QStringLiteral("Nama"), name},
                                                          {QStringLiteral("Checkin"), QStringLiteral("2004-02-28")},
                                                          {QStringLiteral("Checkout"), QStringLiteral("2004-03-01")},
                                                          {QStringLiteral("Lama"), 2},
                                                          {QStringLiteral("JumlahOrang"), 2},
                                                          {QStringLiteral("HargaSewa"), price},
                                                          {QStringLiteral("TotalBayar"), 4.0 * price},
                                                          {QStringLiteral("Pengeluaran"), expense}});
    }

    static QString program(const QString &relative)
    {
        return QCoreApplication::applicationDirPath() + QLatin1Char('/') + relative;
    }

private slots:
    void initTestCase()
    {
        WindowCatalog::registerAll();
    }

    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    // Two programs save 200 stays each at the same time: every save is
    // acknowledged with its own number, and the store holds exactly those.
    void twoProgramsSavingAtOnceNeverShareANumber()
    {
        { Connection made = Books::connect(); } // both programs find the books made
        std::unique_ptr<QProcess> desks[2];
        for (int d = 0; d < 2; ++d) {
            desks[d] = std::make_unique<QProcess>();
            desks[d]->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            desks[d]->start(program(QStringLiteral("reliability_staysaver")),
                            {platform->dataDir(), platform->server(), QStringLiteral("meja%1").arg(d + 1), QStringLiteral("200")});
        }
        QHash<QString, QString> acknowledged; // name -> number
        int refused = 0;
        for (auto &desk : desks) {
            QVERIFY(desk->waitForFinished(240000));
            QCOMPARE(desk->exitCode(), 0);
            for (const QByteArray &line : desk->readAllStandardOutput().split('\n')) {
                const QStringList words = QString::fromUtf8(line).split(QLatin1Char(' '));
                if (words.first() == QLatin1String("ACK"))
                    acknowledged.insert(words.at(1), words.at(2));
                else if (words.first() == QLatin1String("REFUSED"))
                    ++refused;
            }
        }
        QCOMPARE(acknowledged.size(), 400);
        const auto rows = TestDatabase::rows(QStringLiteral("SELECT \"NoTransaksi\", \"Nama\" FROM \"Transaksi\""));
        QCOMPARE(rows.size(), 400);
        QSet<QString> numbers;
        for (const QVariantMap &row : rows) {
            const QString number = row.value(QStringLiteral("NoTransaksi")).toString();
            numbers.insert(number);
            QCOMPARE(acknowledged.value(row.value(QStringLiteral("Nama")).toString()), number);
        }
        QCOMPARE(numbers.size(), 400);
        qInfo("400 stays saved by two programs, 400 distinct numbers, %d saves refused and tried again", refused);
    }

    // Two desks edit one row: the second save is refused, not written over
    // the first; its change stays pending, and a requery shows the first.
    void secondSaveOfAnEditedRowIsRefused()
    {
        TestDatabase::insertGuest(QStringLiteral("Satu"), QStringLiteral("KTP Satu"));
        RecordSet first(Schema::tamu());
        RecordSet second(Schema::tamu());
        first.open(Books::connect());
        second.open(Books::connect());
        first.setText(QStringLiteral("Kota"), QStringLiteral("Malang"));
        first.update();
        second.setText(QStringLiteral("Alamat"), QStringLiteral("Jl. Kenari 9"));
        QCOMPARE(errorOf([&] { second.update(); }), int(DataError::Conflict));
        QCOMPARE(second.editMode(), RecordSet::EditMode::Editing);
        QCOMPARE(second.text(QStringLiteral("Alamat")), QStringLiteral("Jl. Kenari 9"));
        const auto stored = TestDatabase::rows(QStringLiteral("SELECT \"Alamat\", \"Kota\" FROM \"Tamu\""));
        QCOMPARE(stored.first().value(QStringLiteral("Kota")).toString(), QStringLiteral("Malang"));
        QCOMPARE(stored.first().value(QStringLiteral("Alamat")).toString(), QStringLiteral("Jl. Mawar 1"));
        second.requery();
        QCOMPARE(second.text(QStringLiteral("Kota")), QStringLiteral("Malang"));
        // Read afresh, the row saves.
        second.setText(QStringLiteral("Alamat"), QStringLiteral("Jl. Kenari 9"));
        second.update();
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT \"Alamat\" FROM \"Tamu\"")).first().value(QStringLiteral("Alamat")).toString(),
                 QStringLiteral("Jl. Kenari 9"));
    }

    // The same through the guest window: Simpan tells the number and the
    // description; Batal brings the row as the other desk saved it.
    void guestWindowTellsTheConflictAndBatalShowsTheOtherDesksRow()
    {
        TestDatabase::insertGuest(QStringLiteral("Satu"), QStringLiteral("KTP Satu"));
        auto *w = WindowDriver::open<frmtamu>(QStringLiteral("frmtamu"));
        QVERIFY(w);
        QVERIFY(WindowDriver::click(w, "cmdEdit"));
        w->box(3)->selectAll();
        WindowDriver::type(w->box(3), QStringLiteral("Jl. Kenari 9"));

        RecordSet otherDesk(Schema::tamu());
        otherDesk.open(Books::connect());
        otherDesk.setText(QStringLiteral("Nama"), QStringLiteral("Satu Dua"));
        otherDesk.update();

        platform->messages.expect();
        QVERIFY(WindowDriver::click(w, "cmdUpdate"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QVERIFY2(platform->messages.calls.at(0).text.startsWith(QStringLiteral("%1 - Record ini sudah diubah").arg(int(DataError::Conflict))),
                 qPrintable(platform->messages.calls.at(0).text));
        QCOMPARE(w->box(3)->text(), QStringLiteral("Jl. Kenari 9"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("Satu"));
        QVERIFY(WindowDriver::click(w, "cmdCancel"));
        QCOMPARE(w->box(2)->text(), QStringLiteral("Satu Dua"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("Jl. Mawar 1"));
    }

    // Two desks act on one row, each on what it read; the second action is
    // refused, whichever it is, and the store keeps what the first did.
    void secondActionOnARowTheOtherDeskChangedOrDeletedIsRefused_data()
    {
        QTest::addColumn<bool>("firstDeletes");
        QTest::addColumn<bool>("secondDeletes");
        QTest::addColumn<int>("refusal");
        QTest::newRow("changed, then deleted") << false << true << int(DataError::Conflict);
        QTest::newRow("deleted, then changed") << true << false << int(DataError::NoCurrentRecord);
        QTest::newRow("deleted, then deleted") << true << true << int(DataError::NoCurrentRecord);
    }
    void secondActionOnARowTheOtherDeskChangedOrDeletedIsRefused()
    {
        QFETCH(bool, firstDeletes);
        QFETCH(bool, secondDeletes);
        QFETCH(int, refusal);
        TestDatabase::insertGuest(QStringLiteral("Satu"), QStringLiteral("KTP Satu"));
        TestDatabase::insertGuest(QStringLiteral("Dua"), QStringLiteral("KTP Dua"));
        RecordSet first(Schema::tamu());
        RecordSet second(Schema::tamu());
        first.open(Books::connect());
        second.open(Books::connect());
        const auto act = [](RecordSet &desk, bool deletes) {
            if (deletes) {
                desk.deleteCurrent();
            } else {
                desk.setText(QStringLiteral("Kota"), QStringLiteral("Malang"));
                desk.update();
            }
        };
        act(first, firstDeletes);
        QCOMPARE(errorOf([&] { act(second, secondDeletes); }), refusal);
        const auto stored = TestDatabase::rows(QStringLiteral("SELECT \"Nama\", \"Kota\" FROM \"Tamu\" ORDER BY rowid"));
        QCOMPARE(stored.size(), firstDeletes ? 1 : 2);
        QCOMPARE(stored.first().value(QStringLiteral("Nama")).toString(),
                 firstDeletes ? QStringLiteral("Dua") : QStringLiteral("Satu"));
        if (!firstDeletes)
            QCOMPARE(stored.first().value(QStringLiteral("Kota")).toString(), QStringLiteral("Malang"));
        if (secondDeletes && !firstDeletes) {
            // The refused desk shows the row as stored, and may delete it now.
            QCOMPARE(second.count(), 2);
            QCOMPARE(second.text(QStringLiteral("Kota")), QStringLiteral("Malang"));
            QCOMPARE(second.editMode(), RecordSet::EditMode::None);
            second.deleteCurrent();
            QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT 1 FROM \"Tamu\"")).size(), 1);
        } else if (secondDeletes) {
            // The row is gone from this desk as well; the next one is current.
            QCOMPARE(second.count(), 1);
            QCOMPARE(second.text(QStringLiteral("Nama")), QStringLiteral("Dua"));
        }
    }

    // Another program changes or deletes the guest this desk shows; the
    // window's Hapus says so, deletes nothing, and the grid and the boxes
    // show the row as stored.
    void guestWindowRefusesToDeleteARowAnotherProgramChangedOrDeleted_data()
    {
        QTest::addColumn<QStringList>("otherProgram");
        QTest::addColumn<QString>("said");
        QTest::addColumn<int>("rowsLeft");
        QTest::newRow("changed") << QStringList{QStringLiteral("Kota"), QStringLiteral("Malang")}
                                 << QStringLiteral("Record ini sudah diubah di tabel Tamu oleh program lain sejak dibaca") << 2;
        QTest::newRow("deleted") << QStringList{QStringLiteral("--delete")}
                                 << QStringLiteral("Record ini sudah dihapus dari tabel Tamu oleh program lain.") << 1;
    }
    void guestWindowRefusesToDeleteARowAnotherProgramChangedOrDeleted()
    {
        QFETCH(QStringList, otherProgram);
        QFETCH(QString, said);
        QFETCH(int, rowsLeft);
        TestDatabase::insertGuest(QStringLiteral("Satu"), QStringLiteral("KTP Satu"));
        TestDatabase::insertGuest(QStringLiteral("Dua"), QStringLiteral("KTP Dua"));
        auto *w = WindowDriver::open<frmtamu>(QStringLiteral("frmtamu"));
        QVERIFY(w);
        QCOMPARE(w->box(2)->text(), QStringLiteral("Satu"));

        QProcess other;
        other.start(program(QStringLiteral("reliability_rowchanger")),
                    QStringList{platform->dataDir(), platform->server(), QStringLiteral("Satu")} + otherProgram);
        QVERIFY(other.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(other.readAllStandardOutput()).trimmed(), QStringLiteral("DONE"));

        platform->messages.expect(Messages::Answer::Yes);
        platform->messages.expect();
        QVERIFY(WindowDriver::click(w, "cmdDelete"));
        QCOMPARE(platform->messages.calls.size(), 2);
        QVERIFY2(platform->messages.calls.at(1).text.startsWith(said), qPrintable(platform->messages.calls.at(1).text));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT 1 FROM \"Tamu\"")).size(), rowsLeft);
        QCOMPARE(w->grid()->model()->rowCount(), rowsLeft);
        if (rowsLeft == 2) {
            QCOMPARE(w->box(2)->text(), QStringLiteral("Satu"));
            QCOMPARE(w->box(6)->text(), QStringLiteral("Malang"));
            QCOMPARE(w->grid()->model()->index(0, Schema::tamu().indexOf(QStringLiteral("Kota"))).data().toString(),
                     QStringLiteral("Malang"));
        } else {
            QCOMPARE(w->box(2)->text(), QStringLiteral("Dua"));
        }
        QVERIFY(WindowDriver::click(w, "cmdAdd")); // the window is usable, in Browsing
        QVERIFY(WindowDriver::click(w, "cmdCancel"));
    }

    // A desk's rows are a snapshot; a requery brings the other desk's rows.
    void otherDesksRowsComeWithARequery()
    {
        RecordSet mine(Schema::tamu());
        mine.open(Books::connect());
        TestDatabase::insertGuest(QStringLiteral("Dari meja lain"), QStringLiteral("KTP Dari meja lain"));
        QCOMPARE(mine.count(), 0);
        mine.requery();
        QCOMPARE(mine.count(), 1);
        QCOMPARE(mine.text(QStringLiteral("Nama")), QStringLiteral("Dari meja lain"));
    }

    // The server drops the connection in the middle of the work: the save
    // fails with its own number, the row stays pending, and the next save
    // opens the connection again and writes it.
    void lostServerConnectionKeepsTheRowAndTheNextSaveReconnects()
    {
        if (!TestPlatform::onServer())
            QSKIP("Only a server connection can be lost.");
        RecordSet purchases(Schema::pembelian());
        purchases.open(Books::connect());
        purchases.addNew();
        purchases.setText(QStringLiteral("Nama"), QStringLiteral("Sabun"));
        purchases.setText(QStringLiteral("Jumlah"), QStringLiteral("2"));
        // The server ends every connection to this database, as when it stops.
        TestServer::exec(TestServer::uri(),
                         QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = '%1'")
                             .arg(ServerStore::databaseName(platform->server())));
        DataError lost(0, QString());
        try {
            purchases.update();
            QFAIL("the save on a dropped connection succeeded");
        } catch (const DataError &e) {
            lost = e;
        }
        QCOMPARE(lost.number(), int(DataError::ConnectionLost));
        QVERIFY2(lost.description().contains(QStringLiteral("terputus")), qPrintable(lost.description()));
        QCOMPARE(purchases.editMode(), RecordSet::EditMode::Adding);
        QCOMPARE(purchases.text(QStringLiteral("Nama")), QStringLiteral("Sabun"));
        purchases.update();
        QCOMPARE(purchases.editMode(), RecordSet::EditMode::None);
        const auto rows = TestDatabase::rows(QStringLiteral("SELECT \"Nama\", \"Jumlah\" FROM \"Pembelian\""));
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().value(QStringLiteral("Jumlah")).toDouble(), 2.0);
    }

    // The books of a file moved to the server with the program's
    // --copy-to-server: the receipts report from the server is the report
    // from the file, byte for byte; a second copy into it is refused.
    void copyToServerGivesTheSameReport()
    {
        if (!TestPlatform::onServer())
            QSKIP("Needs the test server.");
        const QString target = platform->server();
        Books::useServer(QString()); // seed the file
        TestDatabase::insertGuest(QStringLiteral("Satu"), QStringLiteral("KTP Satu"));
        TestDatabase::insertGuest(QStringLiteral("O'Neil"), QStringLiteral("KTP O'Neil"));
        for (int i = 1; i <= 23; ++i)
            addStay(QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0')), QStringLiteral("Tamu %1").arg(i),
                    i % 2 ? 60000 : 75000, i * 1250.5);
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Tanggal"), QStringLiteral("2004-02-28")},
                                                          {QStringLiteral("Nama"), QStringLiteral("Sabun")},
                                                          {QStringLiteral("Jumlah"), 2.5},
                                                          {QStringLiteral("Harga"), 1000.0},
                                                          {QStringLiteral("Total"), 2500.0}});
        auto *report = qobject_cast<frmcetaklap *>(WindowRegistry::instance().show(QStringLiteral("frmcetaklap")));
        report->TampilData(QStringLiteral("SEMUA DATA"));
        const QString fromFile = report->paneText();
        WindowRegistry::instance().unloadAll();

        QProcess copy;
        copy.start(program(QStringLiteral("../../shell/penginapan")),
                   {QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--copy-to-server"), target});
        QVERIFY(copy.waitForFinished(60000));
        const QString said = QString::fromUtf8(copy.readAllStandardOutput());
        QVERIFY2(copy.exitCode() == 0, qPrintable(said + QString::fromUtf8(copy.readAllStandardError())));
        QVERIFY2(said.contains(QStringLiteral("Tamu: 2 baris")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Transaksi: 23 baris")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Pembelian: 1 baris")), qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("Pengeluaran 345138")), qPrintable(said)); // 1250.5 x (1 + ... + 23)

        Books::useServer(target);
        report = qobject_cast<frmcetaklap *>(WindowRegistry::instance().show(QStringLiteral("frmcetaklap")));
        report->TampilData(QStringLiteral("SEMUA DATA"));
        QCOMPARE(report->paneText(), fromFile);
        WindowRegistry::instance().unloadAll();

        // The server's numbers go on after the copied ones.
        RecordSet stays(Schema::transaksi());
        stays.open(Books::connect());
        stays.addNew();
        stays.setText(QStringLiteral("Nama"), QStringLiteral("Baru"));
        stays.update();
        QCOMPARE(stays.text(QStringLiteral("NoTransaksi")), QStringLiteral("024"));
        stays.close();

        // A target that holds books already is refused, and nothing is written.
        QProcess again;
        again.start(program(QStringLiteral("../../shell/penginapan")),
                    {QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--copy-to-server"), target});
        QVERIFY(again.waitForFinished(60000));
        QCOMPARE(again.exitCode(), 1);
        const QString refused = QString::fromUtf8(again.readAllStandardError());
        QVERIFY2(refused.contains(QStringLiteral("tidak kosong")), qPrintable(refused));
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT 1 FROM \"Transaksi\"")).size(), 24);
    }
};

QTEST_MAIN(TestTwoDesks)
#include "test_twodesks.moc"

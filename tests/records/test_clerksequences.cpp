/*
 * Drives the three record windows frmtamu, frmtransaksi and frmpembelian through scripted clerk
 * sequences and checks what ends up in the database, in message boxes, on the printer and in the
 * grid. Each test opens a window through WindowDriver on a fresh TestPlatform made in init, and
 * cleanup verifies that platform before dropping it. run turns one short step string into a click,
 * a typed text or a picker choice. Its X step hides the window's table behind a rename so that
 * Batal's re-read fails, then puts the table back. checkStored then holds each row whose text was
 * not there before the sequence to the field and arithmetic rules of its table.
 */
#include "ClerkFixture.h"
#include "TestPlatform.h"
#include "TestServer.h"
#include "WindowDriver.h"

#include "data/DataFolder.h"
#include "records/DataControl.h"
#include "records/DataNavigator.h"
#include "records/ListPicker.h"
#include "records/RecordWindow.h"
#include "records/frmtransaksi.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QToolButton>
#include <cmath>
#include <memory>

using namespace WindowDriver;

// What the clerk saves is what they meant: whatever the order of keys,
// saves, grid clicks and cancels, every stored stay and purchase is
// consistent and no stored row lacks a field Simpan checks; a stay shows,
// edits and prints its own guest; the keyboard leaves the grid.
class TestClerkSequences : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Maps a window name to the table the checks read.
    static QString tableOf(const QString &window)
    {
        // Only the exact names frmtamu and frmtransaksi are matched; any other name, frmpembelian
        // included, falls through to Pembelian.
        return window == QLatin1String("frmtamu")        ? QStringLiteral("Tamu")
               : window == QLatin1String("frmtransaksi") ? QStringLiteral("Transaksi")
                                                         : QStringLiteral("Pembelian");
    }

    // Two amounts count as equal when they differ by less than 0.005, so 7500 and 7500.004 pass
    // but 7500 and 7500.01 do not.
    static bool near(double a, double b) { return std::abs(a - b) < 0.005; }

    // Reads a field of a stored row as a double.
    static double number(const QVariantMap &row, const char *field)
    {
        return row.value(QString::fromLatin1(field)).toDouble();
    }

    // One step of a sequence: T Tambah, E Edit, S Simpan, B Batal, X Batal
    // whose re-read fails, N the guest navigator's next, "r<row>" a click on
    // a row of the grid, "p<entry>" an entry of the window's picker,
    // "k<box>=<text>" keys typed into a box, "a<box>" Alt+R, Alt+X, Alt+G in it.
    void run(RecordWindow *w, const QString &table, const QString &step)
    {
        // Every step must be at least one character long, since its first character picks the
        // action.
        const QChar op = step.at(0);
        // The rest of the step is the argument: "k12=2" gives "12=2", and "r1" gives "1".
        const QString arg = step.mid(1);
        if (op == QLatin1Char('T'))
            button(w, "cmdAdd")->click();
        else if (op == QLatin1Char('E'))
            button(w, "cmdEdit")->click();
        else if (op == QLatin1Char('S'))
            button(w, "cmdUpdate")->click();
        else if (op == QLatin1Char('B'))
            button(w, "cmdCancel")->click();
        else if (op == QLatin1Char('X')) {
            // For Pembelian the table is moved aside to Pembelian_tersimpan while Batal runs.
            const QString aside = table + QStringLiteral("_tersimpan");
            // The expectation is queued before the click, because the failed re-read raises a
            // message box during the click.
            platform->messages.expect(); // the re-read's failure is told
            // With the table renamed away, Batal's re-read of the window's table finds no table
            // and fails.
            rawExec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(table, aside));
            // Batal runs while the table is missing; this is the only point at which the re-read
            // can fail.
            button(w, "cmdCancel")->click();
            // The table is put back at once, so that later steps and checkStored read the real
            // rows again.
            rawExec(QStringLiteral("ALTER TABLE \"%1\" RENAME TO \"%2\"").arg(aside, table));
        } else if (op == QLatin1Char('N')) {
            // The cast yields a usable pointer only for frmtransaksi windows; the N step appears
            // only in frmtransaksi sequences.
            auto *stays = qobject_cast<frmtransaksi *>(w);
            // Clicks the cmdNext button inside the guest navigator, which moves the guest it shows
            // without touching the stay's own stored guest.
            QTest::mouseClick(stays->guestNavigator()->findChild<QToolButton *>(QStringLiteral("cmdNext")),
                              Qt::LeftButton);
        } else if (op == QLatin1Char('r')) {
            // Clicking a row is how the clerk leaves the pending row, which forces Simpan or a
            // refusal.
            QTableView *grid = w->grid();
            // Column 1 of the given row is clicked at its centre; "r0" clicks the first row.
            const QRect cell = grid->visualRect(grid->model()->index(arg.toInt(), 1));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        } else if (op == QLatin1Char('p')) {
            // Chooses the picker entry by index, as a clerk would pick from the list rather than
            // type into it.
            choose(w->findChild<QComboBox *>(QStringLiteral("Combo1")), arg.toInt());
        } else if (op == QLatin1Char('k')) {
            // For "k12=2" the box number is 12.
            const int box = arg.section(QLatin1Char('='), 0, 0).toInt();
            // section from index 1 to the end keeps everything after the first '=', so "k13=a=b"
            // types "a=b" into box 13, and "k12=\r" types a carriage return.
            type(w->box(box), arg.section(QLatin1Char('='), 1));
        } else if (op == QLatin1Char('a')) {
            // The box gets focus first so that the Alt keys reach it and not whatever widget held
            // focus before.
            QLineEdit *box = w->box(arg.toInt());
            box->setFocus();
            // Alt+R, Alt+X and Alt+G are sent in turn; the frmtamu check in
            // everySavedRowIsConsistent then asserts that no stored Nama contains an x or a g.
            for (char letter : {'r', 'x', 'g'})
                QTest::keyClick(box, letter, Qt::AltModifier);
        }
    }

    // A statement past the store's own checks, which would refuse to open a
    // database with a table missing.
    void rawExec(const QString &sql)
    {
        // On a server platform the statement goes to the server's own connection instead of the
        // SQLite file.
        if (TestPlatform::onServer()) {
            TestServer::exec(platform->server(), sql);
            // The SQLite branch below must not run on the server.
            return;
        }
        {
            // A separate named connection keeps the statement off the default connection the
            // windows use.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("mentah"));
            db.setDatabaseName(DataFolder::databasePath());
            // A failed QVERIFY here records the failure and returns from rawExec only, not from
            // the calling test.
            QVERIFY(db.open());
            QSqlQuery q(db);
            // On failure the SQL error text is printed with the check.
            QVERIFY2(q.exec(sql), qPrintable(q.lastError().text()));
        }
        // removeDatabase is called after the scope closes, so db and q are already destroyed and
        // the connection is no longer in use when it is removed.
        QSqlDatabase::removeDatabase(QStringLiteral("mentah"));
    }

    // Queues forty Ok answers so that every message box a sequence raises is answered without
    // stopping the test.
    void answerEverything()
    {
        // Forty is a cap: a sequence that raises more message boxes than this has answers for only
        // the first forty.
        for (int i = 0; i < 40; ++i)
            platform->messages.expect(Messages::Answer::Ok);
    }

    // Checks each row now stored in table against the rules Simpan is meant to keep; before holds
    // the row texts as the day began.
    void checkStored(const QString &table, const QStringList &before)
    {
        // Every row is read, and rows are matched only by their text and not by their key.
        for (const QVariantMap &row : TestDatabase::rows(QStringLiteral("SELECT * FROM \"%1\"").arg(table))) {
            const QString shown = ClerkFixture::rowText(row);
            // A row whose text equals a row from before is skipped, even if it was edited and then
            // set back to the same values.
            if (before.contains(shown))
                continue; // as the day began
            QStringList checked;
            // A stay must carry its guest's ID, identity number, name and address.
            if (table == QLatin1String("Transaksi")) {
                checked = {"No ID", "No KTP/KTA", "Nama", "Alamat"};
                // Example: Lama 2, HargaSewa 100000 and JumlahOrang 2 need TotalBayar 400000.
                const double lama = number(row, "Lama");
                const double total = number(row, "TotalBayar");
                QVERIFY2(near(total, lama * number(row, "HargaSewa") * number(row, "JumlahOrang")), qPrintable(shown));
                // For that stay Pengeluaran must equal 2 × 0.25 × 400000, which is 200000.
                QVERIFY2(near(number(row, "Pengeluaran"), lama * 0.25 * total), qPrintable(shown));
            } else if (table == QLatin1String("Pembelian")) {
                // A purchase must carry its date, name, kind and quantity.
                checked = {"Tanggal", "Nama", "Jenis", "Jumlah"};
                // Example: Jumlah 3 and Harga 2500 need a Total of 7500.
                QVERIFY2(near(number(row, "Total"), number(row, "Jumlah") * number(row, "Harga")), qPrintable(shown));
            } else {
                // Any other table is the guest register, whose rows must have all eight of these
                // fields filled.
                checked = {"NoKamar", "No KTP/KTA", "Nama", "Alamat", "Checkin", "No Telpon", "Kota", "Harga"};
            }
            // A null field converts to an empty string, so a missing field fails here as well, and
            // the failure names the field and the row.
            for (const QString &field : std::as_const(checked))
                QVERIFY2(!row.value(field).toString().isEmpty(), qPrintable(field + QStringLiteral(": ") + shown));
        }
    }

private slots:
    // Registers the three record windows once, before any test opens them.
    void initTestCase() { ClerkFixture::registerWindows(); }

    // A new platform for each test means no test sees messages, printer jobs or keystrokes left by
    // another.
    void init() { platform = std::make_unique<TestPlatform>(); }

    void cleanup()
    {
        // This verification runs before the reset, so any leftovers in the platform are reported
        // against the test that produced them.
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    // Each row names a window and the steps run on it; steps that do not start with T act on the
    // row that was current when the window opened.
    void everySavedRowIsConsistent_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("steps");
        // The row name is the test tag; window and steps become the two columns.
        const auto row = [](const char *name, const char *window, const QStringList &steps) {
            QTest::newRow(name) << QString::fromLatin1(window) << steps;
        };
        row("stay saved straight after the persons", "frmtransaksi", {"T", "N", "k12=2", "S"});
        row("stay, persons, then Enter, then Simpan", "frmtransaksi", {"T", "k12=3", "k12=\r", "S"});
        // Moving to another row while a stay is pending forces either a save or a refusal, and
        // both must leave the stored rows consistent.
        row("stay left for another row mid-way", "frmtransaksi", {"T", "N", "k12=4", "r0"});
        row("stay left before any key", "frmtransaksi", {"T", "r1"});
        row("stay edited, persons changed", "frmtransaksi", {"r1", "E", "k12=5", "S"});
        row("stay edited, total typed over", "frmtransaksi", {"E", "k13=999", "k14=1", "S"});
        row("stay edited, left for another row", "frmtransaksi", {"E", "k12=7", "r1", "r0"});
        // After a failed Batal, a second Tambah and a Simpan must still store a consistent stay.
        row("stay cancelled with a failing re-read", "frmtransaksi", {"T", "k12=2", "X", "T", "S"});
        row("stay Alt keys in the persons", "frmtransaksi", {"T", "k12=2", "a12", "S"});
        row("purchase saved", "frmpembelian", {"T", "k2=Sabun", "p1", "k4=3", "k5=2500", "S"});
        row("purchase total typed last", "frmpembelian", {"T", "k2=Sapu", "p0", "k4=2", "k5=7000", "k6=5", "S"});
        row("purchase edited, price changed, grid click", "frmpembelian", {"E", "k5=0", "r1"});
        row("purchase without a kind, grid click", "frmpembelian", {"T", "k2=Ember", "k4=1", "r0", "B"});
        row("purchase cancelled with a failing re-read", "frmpembelian", {"T", "k2=Ember", "X", "T", "S", "B"});
        // A blank new row, a failed re-read, then Tambah again and a row click: nothing half-made
        // may be stored.
        row("purchase left blank, failing re-read, Tambah again", "frmpembelian", {"T", "X", "T", "r0", "B"});
        row("guest without a room, grid click", "frmtamu", {"T", "k2=Rina", "r0", "B"});
        // A whole guest with Alt keys sent into the name box; p3 picks the fourth picker entry.
        row("guest whole", "frmtamu", {"T", "k2=Rina", "a2", "k6=Batu", "k3=Jl. Apel 3", "k1=KTP 9", "k5=0812",
                                         "p3", "S"});
        row("guest cancelled with a failing re-read", "frmtamu", {"T", "k2=Rina", "X", "T", "r1", "B"});
    }

    // Runs one sequence and then checks the messages, the stored rows and, for guests, the names.
    void everySavedRowIsConsistent()
    {
        QFETCH(QString, window);
        QFETCH(QStringList, steps);
        // Seeds the database with the rows of the first day before the window opens.
        ClerkFixture::firstDay();
        const QString table = tableOf(window);
        // Taken before the window opens, so only rows the sequence wrote or changed are checked.
        const QStringList before = ClerkFixture::rows(table);
        auto *w = open<RecordWindow>(window);
        QVERIFY(w);
        // Answers are queued before any step, since any step may raise a message box.
        answerEverything();
        for (const QString &step : std::as_const(steps))
            run(w, table, step);
        // A message beginning "Data error" means a write reached the database and failed there,
        // which no sequence may cause.
        for (const ScriptedMessages::Call &call : std::as_const(platform->messages.calls))
            QVERIFY2(!call.text.startsWith(QLatin1String("Data error")), qPrintable(call.text));
        // Drops the unused answers from answerEverything before cleanup verifies the platform.
        platform->messages.reset();
        checkStored(table, before);
        // SQLite's LIKE ignores ASCII case, so the query also catches an X or a G left by the Alt
        // keys.
        if (window == QLatin1String("frmtamu"))
            QVERIFY(TestDatabase::rows(QStringLiteral("SELECT * FROM \"Tamu\" WHERE \"Nama\" LIKE '%x%' OR \"Nama\" LIKE '%g%'")).isEmpty());
    }

    // A move away from a pending row that Simpan refuses does not happen:
    // the row stays pending and current, and the grid shows it.
    void aRefusedSimpanKeepsThePendingRow()
    {
        // The first day's data gives Pembelian two stored rows, as the row counts at 216 and 220
        // show.
        ClerkFixture::firstDay();
        auto *w = open<RecordWindow>(QStringLiteral("frmpembelian"));
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        type(w->box(2), QStringLiteral("Ember"));
        // Exactly one message is expected: the refusal of Simpan.
        platform->messages.expect();
        // The click on row 0 tries to save the new row; with no kind and no quantity Simpan
        // refuses.
        run(w, QStringLiteral("Pembelian"), QStringLiteral("r0"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls.at(0).text, QStringLiteral("Semua data harus diisi!"));
        // The pending new row is row 2, after the two stored rows, and it stays current.
        QCOMPARE(w->grid()->currentIndex().row(), 2);
        QCOMPARE(w->box(2)->text(), QStringLiteral("Ember"));
        QVERIFY(button(w, "cmdUpdate")->isEnabled());
        // Nothing was written by the refused move.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT * FROM \"Pembelian\"")).size(), 2);
        // With entry 2 chosen as the kind and a quantity of 1, the same click can now save.
        choose(w->findChild<QComboBox *>(QStringLiteral("Combo1")), 2);
        type(w->box(4), QStringLiteral("1"));
        run(w, QStringLiteral("Pembelian"), QStringLiteral("r0"));
        // The move saved the row, and the window then moved to row 0.
        QCOMPARE(TestDatabase::rows(QStringLiteral("SELECT * FROM \"Pembelian\"")).size(), 3);
        QCOMPARE(w->box(2)->text(), QStringLiteral("Sabun mandi"));
        // A disabled Simpan shows the window is back to Browsing.
        QVERIFY(!button(w, "cmdUpdate")->isEnabled());
    }

    // Batal after Tambah, when the re-read fails: the failure is told, the
    // new row is gone and the window is Browsing.
    void batalDropsTheNewRowWhenTheReReadFails()
    {
        // The window opens on the two stored purchases of the first day.
        ClerkFixture::firstDay();
        auto *w = open<RecordWindow>(QStringLiteral("frmpembelian"));
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        // Tambah adds a third, unsaved row to the grid.
        QCOMPARE(w->grid()->model()->rowCount(), 3);
        run(w, QStringLiteral("Pembelian"), QStringLiteral("X"));
        // The failed re-read is told in exactly one message.
        QCOMPARE(platform->messages.calls.size(), 1);
        // The new row is gone even though the re-read failed.
        QCOMPARE(w->grid()->model()->rowCount(), 2);
        QVERIFY(button(w, "cmdAdd")->isEnabled());
        // EditMode None means no add or edit is still pending.
        QCOMPARE(w->mainData().records().editMode(), RecordSet::EditMode::None);
    }

    // The stay must show its own guest whether or not that guest is still in the guest register.
    void aStayPrintsAndKeepsItsOwnGuest_data()
    {
        QTest::addColumn<bool>("guestGone");
        QTest::newRow("guest in the register") << false;
        QTest::newRow("guest no longer in the register") << true;
    }

    // Checks the display, the receipt and the saved fields of stay 001 against its own guest.
    void aStayPrintsAndKeepsItsOwnGuest()
    {
        QFETCH(bool, guestGone);
        ClerkFixture::firstDay();
        if (guestGone)
            TestDatabase::exec(QStringLiteral("DELETE FROM \"Tamu\" WHERE \"NoID\" = 1"));
        // The register is snapshotted after any deletion, so the final comparison asserts that the
        // steps neither add nor change a guest.
        const QStringList guests = ClerkFixture::rows(QStringLiteral("Tamu"));
        auto *w = open<frmtransaksi>(QStringLiteral("frmtransaksi"));
        QVERIFY(w);
        // Row 1 is Joko Widodo's stay; showing it first makes the check on row 0 prove the boxes
        // really changed.
        run(w, QStringLiteral("Transaksi"), QStringLiteral("r1"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("Joko Widodo"));
        run(w, QStringLiteral("Transaksi"), QStringLiteral("r0"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("Budi Santoso"));
        // Box 1 shows the stay's No ID, here guest 1.
        QCOMPARE(w->box(1)->text(), QStringLiteral("1"));

        // The clerk steps the navigator elsewhere; the receipt of the saved
        // stay still names its own guest.
        run(w, QStringLiteral("Transaksi"), QStringLiteral("N"));
        // Command1 prints the receipt of the current stay.
        QVERIFY(click(w, "Command1"));
        QCOMPARE(platform->printer.jobs.size(), 1);
        const QString receipt = platform->printer.jobs.at(0).text;
        // The receipt text runs each label straight into its value, hence "NamaBudi Santoso".
        QVERIFY2(receipt.contains(QLatin1String("NamaBudi Santoso")), qPrintable(receipt));
        QVERIFY2(receipt.contains(QLatin1String("AlamatJl. Kawi 12, Malang")), qPrintable(receipt));
        // No text from the other guest may appear, even after the navigator moved.
        QVERIFY2(!receipt.contains(QLatin1String("Joko")), qPrintable(receipt));

        // Edit goes back to the stay's own guest and stores it.
        QVERIFY(click(w, "cmdEdit"));
        QCOMPARE(w->box(3)->text(), QStringLiteral("Budi Santoso"));
        // Changing the number of persons gives Simpan something to write.
        type(w->box(12), QStringLiteral("2"));
        QVERIFY(click(w, "cmdUpdate"));
        const QVariantMap stay =
            TestDatabase::rows(QStringLiteral("SELECT * FROM \"Transaksi\" WHERE \"NoTransaksi\" = '001'")).at(0);
        // The saved stay keeps guest 1's ID, name, identity number and address, whether that guest
        // came from the register or only from the stay itself.
        QCOMPARE(stay.value(QStringLiteral("No ID")).toString(), QStringLiteral("1"));
        QCOMPARE(stay.value(QStringLiteral("Nama")).toString(), QStringLiteral("Budi Santoso"));
        QCOMPARE(stay.value(QStringLiteral("No KTP/KTA")).toString(), QStringLiteral("3507-1122-0001"));
        QCOMPARE(stay.value(QStringLiteral("Alamat")).toString(), QStringLiteral("Jl. Kawi 12, Malang"));
        // The guest register is unchanged, so a guest deleted before the test is not written back.
        QCOMPARE(ClerkFixture::rows(QStringLiteral("Tamu")), guests);
    }

    // For each window, the names of the widgets that Tab and Shift+Tab reach from the grid.
    void tabLeavesTheGrid_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("previous");
        QTest::newRow("frmtamu") << "frmtamu" << "cmdClearSearch" << "txtFields_7";
        QTest::newRow("frmtransaksi") << "frmtransaksi" << "txtFields_14" << "cmdLast";
        QTest::newRow("frmpembelian") << "frmpembelian" << "Text1_1" << "cmdFindNext";
    }

    void tabLeavesTheGrid()
    {
        QFETCH(QString, window);
        QFETCH(QString, next);
        QFETCH(QString, previous);
        ClerkFixture::firstDay();
        auto *w = open<RecordWindow>(window);
        QVERIFY(w);
        // The grid is the widget whose Tab handling is under test.
        QTableView *grid = w->grid();
        grid->setFocus();
        // Tab must leave the grid instead of moving to the next cell.
        QTest::keyClick(grid, Qt::Key_Tab);
        QCOMPARE(focusName(w), next);
        // The current row stays 0, so Tab did not step through the grid's rows either.
        QCOMPARE(grid->currentIndex().row(), 0);
        grid->setFocus();
        // Backtab is sent with Shift held, as the key arrives from the keyboard.
        QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(w), previous);
        QCOMPARE(grid->currentIndex().row(), 0);
    }

    // Runs on each of the three windows.
    void returnOnTambahAddsARow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("frmtamu") << "frmtamu";
        QTest::newRow("frmtransaksi") << "frmtransaksi";
        QTest::newRow("frmpembelian") << "frmpembelian";
    }

    void returnOnTambahAddsARow()
    {
        QFETCH(QString, window);
        ClerkFixture::firstDay();
        auto *w = open<RecordWindow>(window);
        QVERIFY(w);
        // The row count is taken before Tambah so that exactly one added row can be checked.
        const int rows = w->grid()->model()->rowCount();
        button(w, "cmdAdd")->setFocus();
        // Return on the focused Tambah button must act like a click.
        QTest::keyClick(button(w, "cmdAdd"), Qt::Key_Return);
        QCOMPARE(w->grid()->model()->rowCount(), rows + 1);
        // An enabled Simpan shows the window is Adding.
        QVERIFY(button(w, "cmdUpdate")->isEnabled());
        // Batal drops the added row again.
        QVERIFY(click(w, "cmdCancel"));
    }

    // On the day the books start the grid is empty when the window opens;
    // the rows saved then show whole, and the columns fill the grid.
    void columnsFitTheRowsSaved()
    {
        // firstDay is not called, so the grid is empty when the window opens.
        auto *w = open<RecordWindow>(QStringLiteral("frmpembelian"));
        QVERIFY(w);
        // A fixed width of 1000 gives the column checks a known viewport.
        w->resize(1000, w->height());
        QVERIFY(click(w, "cmdAdd"));
        // A long name tests that the column widens to fit the text.
        type(w->box(2), QStringLiteral("Sabun mandi wangi kemasan besar"));
        choose(w->findChild<QComboBox *>(QStringLiteral("Combo1")), 2);
        type(w->box(4), QStringLiteral("12"));
        type(w->box(5), QStringLiteral("2500"));
        QVERIFY(click(w, "cmdUpdate"));
        QTableView *grid = w->grid();
        QHeaderView *header = grid->horizontalHeader();
        int columns = 0;
        for (int c = 0; c < header->count(); ++c) {
            // wanted is the pixel width of the longest text in column c, over every row.
            int wanted = 0; // the widest text of the column, whole
            for (int r = 0; r < grid->model()->rowCount(); ++r)
                wanted = qMax(wanted, grid->fontMetrics().horizontalAdvance(
                                          grid->model()->index(r, c).data().toString()));
            // Each column must be at least its widest text, capped at thirty average characters:
            // if the widest text is 400 pixels and thirty characters take 210, then 210 pixels are
            // enough.
            QVERIFY2(header->sectionSize(c) >= qMin(wanted, grid->fontMetrics().averageCharWidth() * 30),
                     qPrintable(QString::number(c)));
            // The widths are summed to check that the columns fill the grid.
            columns += header->sectionSize(c);
        }
        // The columns together must be at least as wide as the viewport, leaving no empty band on
        // the right.
        QVERIFY(columns >= grid->viewport()->width());
        // Resized, the grid is filled again.
        w->resize(1300, w->height());
        // The widths are summed afresh after the resize.
        columns = 0;
        for (int c = 0; c < header->count(); ++c)
            columns += header->sectionSize(c);
        // At 1300 the columns must again reach the viewport's width.
        QVERIFY(columns >= grid->viewport()->width());
    }
};

// Creates the application and runs every private slot of TestClerkSequences, each between init and
// cleanup.
QTEST_MAIN(TestClerkSequences)
#include "test_clerksequences.moc"

/*
 * Tests the purchase window frmpembelian against its Pembelian table: its layout and names, its
 * live total, how typed numbers and dates are parsed and stored under the running locale, and what
 * Simpan refuses. Purchases are seeded straight into the table with addPurchase, read back in
 * rowid order with purchases(), and compared with what the boxes show. Each test gets a new
 * TestPlatform whose scripted messages must be expected before a message box appears, and cleanup
 * verifies it. Some data rows exist only when the system locale is id_ID or en_GB, so which cases
 * run depends on where the tests run.
 */
#include "TestDatabase.h"
#include "TestPlatform.h"
#include "WindowDriver.h"

#include "data/DataError.h"
#include "records/DataControl.h"
#include "records/frmpembelian.h"

#include <QAbstractItemModel>
#include <QLocale>
#include <QTableView>
#include <memory>

using namespace WindowDriver;

class TestFrmpembelian : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Opens the window through the registry entry made in initTestCase.
    static frmpembelian *openWindow() { return open<frmpembelian>(QStringLiteral("frmpembelian")); }
    // Combo1 is the picker of purchase kinds.
    static QComboBox *kinds(frmpembelian *w) { return w->findChild<QComboBox *>(QStringLiteral("Combo1")); }
    static QList<QVariantMap> purchases()
    {
        // Ordering by rowid puts rows in insertion order, so at(0) is the first row seeded and
        // at(1) the next one saved.
        return TestDatabase::rows(QStringLiteral("SELECT * FROM \"Pembelian\" ORDER BY rowid"));
    }
    static void addPurchase(const QString &name, double jumlah, double harga, double total)
    {
        // The total is passed in separately, so a seeded row can hold a total that is not jumlah ×
        // harga; the date and the kind are fixed.
        TestDatabase::insert(QStringLiteral("Pembelian"), {{QStringLiteral("Tanggal"), QStringLiteral("2004-02-28")},
                                                          {QStringLiteral("Nama"), name},
                                                          {QStringLiteral("Jenis"), QStringLiteral("001 PERLENGKAPAN")},
                                                          {QStringLiteral("Jumlah"), jumlah},
                                                          {QStringLiteral("Harga"), harga},
                                                          {QStringLiteral("Total"), total}});
    }

private slots:
    void initTestCase()
    {
        // Only frmpembelian is registered, since this suite opens no other window.
        WindowRegistry::instance().registerWindow(QStringLiteral("frmpembelian"), [] { return new frmpembelian; });
    }

    void init()
    {
        // Resetting first destroys the previous platform before the new one is built; a plain
        // assignment would build the new one while the old one still existed.
        platform.reset();
        platform = std::make_unique<TestPlatform>();
    }

    void cleanup()
    {
        // Leftover expectations, messages or jobs are reported against the test that left them.
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void layoutAndNames()
    {
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral(" "));
        // Checks the window's background colour.
        QCOMPARE(w->palette().color(QPalette::Window), QColor(255, 224, 192));
        // The window's main data control is named adopembelian.
        QCOMPARE(w->mainData().objectName(), QStringLiteral("adopembelian"));
        QVERIFY(w->findChild<QTableView *>(QStringLiteral("DataGrid1")));
        for (int i = 1; i <= 6; ++i) {
            QCOMPARE(w->box(i)->objectName(), QStringLiteral("Text1_%1").arg(i));
            // Box 3 is hidden; it holds the kind chosen in the picker, as typedKindIsNotStored
            // shows.
            QCOMPARE(w->box(i)->isVisible(), i != 3);
        }
        QComboBox *c = kinds(w);
        QCOMPARE(c->count(), 3);
        QCOMPARE(c->itemText(0), QStringLiteral("001 PERLENGKAPAN"));
        QCOMPARE(c->itemText(1), QStringLiteral("002 PERAWTAN"));
        QCOMPARE(c->itemText(2), QStringLiteral("003 SERVICE MAKAN"));
        QVERIFY(button(w, "cmdRefresh")->isVisible());
        // This window has no print button.
        QVERIFY(!button(w, "Command1"));
        for (int i = 1; i <= 6; ++i)
            QVERIFY(w->box(i)->isReadOnly()); // Browsing: no box takes the clerk's text
    }

    void recordsAPurchase()
    {
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        QCOMPARE(w->box(1)->text(), QStringLiteral("01/03/2004"));
        // Tambah moves focus to the name box.
        QCOMPARE(focusName(w), QStringLiteral("Text1_2"));
        type(w->box(2), QStringLiteral("Sabun"));
        // Entry 1 is "002 PERAWTAN", which is what the stored Jenis shows.
        choose(kinds(w), 1);
        type(w->box(4), QStringLiteral("3"));
        type(w->box(5), QStringLiteral("2500"));
        // The total is computed as the quantity and price are typed: 3 × 2500 = 7500.
        QCOMPARE(w->box(6)->text(), QStringLiteral("7500"));
        QVERIFY(click(w, "cmdUpdate"));
        const auto rows = purchases();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.at(0).value(QStringLiteral("Tanggal")).toString(), QStringLiteral("2004-03-01"));
        QCOMPARE(rows.at(0).value(QStringLiteral("Nama")).toString(), QStringLiteral("Sabun"));
        QCOMPARE(rows.at(0).value(QStringLiteral("Jenis")).toString(), QStringLiteral("002 PERAWTAN"));
        QCOMPARE(rows.at(0).value(QStringLiteral("Jumlah")).toDouble(), 3.0);
        QCOMPARE(rows.at(0).value(QStringLiteral("Harga")).toDouble(), 2500.0);
        QCOMPARE(rows.at(0).value(QStringLiteral("Total")).toDouble(), 7500.0);
        // After Simpan the window is back to Browsing, Tambah is enabled again and every box is
        // read-only once more.
        QVERIFY(button(w, "cmdAdd")->isEnabled());
        for (int i = 1; i <= 6; ++i)
            QVERIFY(w->box(i)->isReadOnly());
    }

    void totalRule_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<QString>("total");
        QTest::newRow("3 x 2500") << "3" << "2500" << "7500";
        // An empty price counts as 0, so the total shows 0.
        QTest::newRow("empty price") << "3" << "" << "0";
        // The total reads the number at the start of "2 buah", giving 2 × 1000 = 2000, though
        // refusesAQuantityTheFieldCannotHold shows that Simpan refuses the same text.
        QTest::newRow("quantity with a unit word") << "2 buah" << "1000" << "2000";
    }

    void totalRule()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, harga);
        QFETCH(QString, total);
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        // Only quantity and price are typed, because the total depends on nothing else.
        type(w->box(4), jumlah);
        type(w->box(5), harga);
        QCOMPARE(w->box(6)->text(), total);
    }

    // Quantity and price typed as a clerk writes them under the locale the
    // test runs in, saved with Simpan: the stored row holds the numbers meant,
    // the total shows in general number format, and the saved row stays as
    // it is through the next Tambah, Batal, Refresh and moves.
    void typedNumbersAreStoredAsMeant_data()
    {
        QTest::addColumn<QString>("jumlah");
        QTest::addColumn<QString>("harga");
        QTest::addColumn<double>("storedJumlah");
        QTest::addColumn<double>("storedHarga");
        QTest::addColumn<double>("storedTotal");
        // How the price box shows the value after Simpan.
        QTest::addColumn<QString>("shownHarga"); // after Simpan
        // How the total box shows the value both while typing and after Simpan.
        QTest::addColumn<QString>("shownTotal"); // before and after Simpan

        // Each entry is one case, tied to the locale it belongs to.
        const struct
        {
            // An empty locale string means the row runs under any locale.
            const char *locale; // empty: every locale
            const char *name;
            const char *jumlah, *harga;
            double storedJumlah, storedHarga, storedTotal;
            const char *shownHarga, *shownTotal;
        } rows[] = {
            {"", "plain digits", "3", "2500", 3, 2500, 7500, "2500", "7500"},
            {"", "a blank inside", "1", "25 000", 1, 25000, 25000, "25000", "25000"},
            {"id_ID", "price grouped", "2", "1.250", 2, 1250, 2500, "1250", "2500"},
            {"id_ID", "twenty-five thousand", "1", "25.000", 1, 25000, 25000, "25000", "25000"},
            {"id_ID", "millions", "2", "1.250.000", 2, 1250000, 2500000, "1250000", "2500000"},
            {"id_ID", "decimal comma", "2", "18750,25", 2, 18750.25, 37500.5, "18750,25", "37500,5"},
            {"id_ID", "fractional quantity", "1,5", "3", 1.5, 3, 4.5, "3", "4,5"},
            {"id_ID", "grouped and decimal", "1", "1.234,5", 1, 1234.5, 1234.5, "1234,5", "1234,5"},
            {"en_GB", "quantity grouped", "1,200", "100", 1200, 100, 120000, "100", "120000"},
            {"en_GB", "decimal point", "2.5", "1,000", 2.5, 1000, 2500, "1000", "2500"},
            {"en_GB", "grouped and decimal", "1", "1,234.5", 1, 1234.5, 1234.5, "1234.5", "1234.5"},
        };
        // The locale is read once; rows for other locales are left out, not failed.
        const QString locale = QLocale::system().name();
        for (const auto &r : rows)
            if (!*r.locale || locale == QLatin1String(r.locale))
                QTest::newRow(r.name) << QString::fromUtf8(r.jumlah) << QString::fromUtf8(r.harga) << r.storedJumlah
                                      << r.storedHarga << r.storedTotal << QString::fromUtf8(r.shownHarga)
                                      << QString::fromUtf8(r.shownTotal);
    }

    void typedNumbersAreStoredAsMeant()
    {
        QFETCH(QString, jumlah);
        QFETCH(QString, harga);
        QFETCH(double, storedJumlah);
        QFETCH(double, storedHarga);
        QFETCH(double, storedTotal);
        QFETCH(QString, shownHarga);
        QFETCH(QString, shownTotal);
        // The seeded total 999 is not 2 × 5000, so any recomputation of a stored total would show
        // up.
        addPurchase(QStringLiteral("Lampu"), 2, 5000, 999); // a stored total that differs
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        type(w->box(2), QStringLiteral("Sabun"));
        choose(kinds(w), 0);
        type(w->box(4), jumlah);
        type(w->box(5), harga);
        // Checked before Simpan: for "1,5" × "3" under id_ID the total shows 4,5.
        QCOMPARE(w->box(6)->text(), shownTotal);
        QVERIFY(click(w, "cmdUpdate"));

        const auto saved = purchases();
        QCOMPARE(saved.size(), 2);
        // at(1) is the new row, since the seeded row was inserted first.
        QCOMPARE(saved.at(1).value(QStringLiteral("Jumlah")).toDouble(), storedJumlah);
        QCOMPARE(saved.at(1).value(QStringLiteral("Harga")).toDouble(), storedHarga);
        QCOMPARE(saved.at(1).value(QStringLiteral("Total")).toDouble(), storedTotal);
        // Saving the new row did not recompute the seeded total.
        QCOMPARE(saved.at(0).value(QStringLiteral("Total")).toDouble(), 999.0);
        QCOMPARE(w->mainData().records().editMode(), RecordSet::EditMode::None); // nothing left pending
        // After Simpan the price shows without grouping, so "1.250" shows as 1250.
        QCOMPARE(w->box(5)->text(), shownHarga);
        QCOMPARE(w->box(6)->text(), shownTotal);

        // Tambah followed by Batal must not disturb the stored rows.
        QVERIFY(click(w, "cmdAdd"));
        QVERIFY(click(w, "cmdCancel"));
        QCOMPARE(purchases(), saved);
        // After Refresh the values come from the database again.
        QVERIFY(click(w, "cmdRefresh"));
        // Selecting the saved row shows its stored total in the same form as before.
        w->grid()->selectRow(1);
        QCOMPARE(w->box(6)->text(), shownTotal);
        w->grid()->selectRow(0);
        // The seeded row still shows its stored 999, not 10000.
        QCOMPARE(w->box(6)->text(), QStringLiteral("999"));
        // Tambah and Batal are repeated with the saved row current.
        w->grid()->selectRow(1);
        QVERIFY(click(w, "cmdAdd"));
        QVERIFY(click(w, "cmdCancel"));
        QCOMPARE(purchases(), saved);
        // Nothing is left pending after Batal.
        QCOMPARE(w->mainData().records().editMode(), RecordSet::EditMode::None);
    }

    // A purchase date typed as a clerk writes it is stored as that day and
    // shown as dd/MM/yyyy after Simpan.
    void datesAsTyped_data()
    {
        // Dates in three typed forms must be stored as the same ISO day.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("stored");
        QTest::newRow("as shown") << "28/02/2004" << "2004-02-28";
        // "28-02-04" has a two-digit year and must be read as 2004.
        QTest::newRow("dashes, two-digit year") << "28-02-04" << "2004-02-28";
        QTest::newRow("points, one-digit day and month") << "1.3.2004" << "2004-03-01";
    }

    void datesAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, stored);
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        // Selecting all first lets the typed date replace the date Tambah filled in.
        w->box(1)->selectAll();
        type(w->box(1), typed);
        type(w->box(2), QStringLiteral("Sabun"));
        // A kind and a quantity are given so that Simpan does not refuse for a blank field.
        choose(kinds(w), 0);
        type(w->box(4), QStringLiteral("1"));
        QVERIFY(click(w, "cmdUpdate"));
        QCOMPARE(purchases().at(0).value(QStringLiteral("Tanggal")).toString(), stored);
        // After Simpan the box shows the stored day in dd/MM/yyyy, so "1.3.2004" comes back as
        // 01/03/2004.
        QCOMPARE(w->box(1)->text(), QDate::fromString(stored, Qt::ISODate).toString(QStringLiteral("dd/MM/yyyy")));
    }

    // A quantity the number field cannot hold as typed is refused at Simpan
    // with the type-mismatch message; nothing is written.
    void refusesAQuantityTheFieldCannotHold_data()
    {
        // Each row is one quantity the number field cannot take as typed.
        QTest::addColumn<QString>("jumlah");
        QTest::newRow("a unit word") << "2 buah";
        QTest::newRow("a sign alone") << "-";
        // Under id_ID the point is the group separator, so "2.5" is refused.
        if (QLocale::system().name() == QLatin1String("id_ID"))
            QTest::newRow("a decimal point") << "2.5";
        // Under en_GB the comma is the group separator, so "2,5" is refused.
        if (QLocale::system().name() == QLatin1String("en_GB"))
            QTest::newRow("a decimal comma") << "2,5";
    }

    void refusesAQuantityTheFieldCannotHold()
    {
        QFETCH(QString, jumlah);
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        type(w->box(2), QStringLiteral("Sabun"));
        choose(kinds(w), 0);
        type(w->box(4), jumlah);
        type(w->box(5), QStringLiteral("100"));
        // Exactly one message is expected: the type-mismatch refusal.
        platform->messages.expect();
        QVERIFY(click(w, "cmdUpdate"));
        QCOMPARE(platform->messages.calls.size(), 1);
        const QString text = platform->messages.calls.at(0).text;
        // The message begins with the number of DataError::TypeMismatch and " - ".
        QVERIFY2(text.startsWith(QString::number(DataError::TypeMismatch) + QStringLiteral(" - ")), qPrintable(text));
        // The message quotes the text as the clerk typed it.
        QVERIFY2(text.contains(QLatin1Char('"') + jumlah + QLatin1Char('"')), qPrintable(text));
        QCOMPARE(purchases().size(), 0);
        // Simpan still enabled shows the window is still Adding.
        QVERIFY(button(w, "cmdUpdate")->isEnabled()); // still Adding, the text kept
        // The typed text is kept so the clerk can correct it.
        QCOMPARE(w->box(4)->text(), jumlah);
    }

    // A purchase with no kind is refused and focus is sent to the picker.
    void simpanWithoutAKindFocusesThePicker()
    {
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        type(w->box(2), QStringLiteral("Beras"));
        // Only name and quantity are filled; no kind is chosen.
        type(w->box(4), QStringLiteral("1"));
        platform->messages.expect();
        QVERIFY(click(w, "cmdUpdate"));
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls.at(0).text, QStringLiteral("Semua data harus diisi!"));
        // The refusal uses the critical icon.
        QCOMPARE(platform->messages.calls.at(0).icon, Messages::Icon::Critical);
        // Focus moves to the picker, the field left empty.
        QCOMPARE(focusName(w), QStringLiteral("Combo1"));
        QCOMPARE(purchases().size(), 0);
    }

    // A kind typed into the picker is no choice, even when it names an entry.
    void typedKindIsNotStored_data()
    {
        // Typed text, then the key used to leave the picker.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("leaveWith");
        QTest::newRow("start of an entry, Enter") << "003" << int(Qt::Key_Return);
        QTest::newRow("a whole entry, Enter") << "002 PERAWTAN" << int(Qt::Key_Return);
        // The case differs from the entry here, and Tab is used instead of Enter.
        QTest::newRow("a whole entry, Tab") << "001 perlengkapan" << int(Qt::Key_Tab);
    }

    void typedKindIsNotStored()
    {
        QFETCH(QString, typed);
        QFETCH(int, leaveWith);
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        QComboBox *c = kinds(w);
        c->setFocus();
        // Typing into the picker must not set the kind.
        QTest::keyClicks(c, typed);
        QTest::keyClick(c, Qt::Key(leaveWith));
        // Box 3, which holds the chosen kind, stays empty after the typing.
        QCOMPARE(w->box(3)->text(), QString());
        // A real choice from the list is what sets the kind.
        choose(c, 2);
        QCOMPARE(w->box(3)->text(), QStringLiteral("003 SERVICE MAKAN"));
        // Batal leaves nothing pending for cleanup.
        QVERIFY(click(w, "cmdCancel"));
    }

    void showingAnotherRecordWhileBrowsingKeepsItsTotal()
    {
        // The first row's total fits 2 × 5000.
        addPurchase(QStringLiteral("Sapu"), 2, 5000, 10000);
        // The second row's total does not, so a recomputation would change it.
        addPurchase(QStringLiteral("Lampu"), 2, 5000, 999); // stored total differs
        frmpembelian *w = openWindow();
        QVERIFY(w);
        // Selecting the row while Browsing shows the stored total, not the product.
        w->grid()->selectRow(1);
        QCOMPARE(w->box(6)->text(), QStringLiteral("999"));
        choose(kinds(w), 2); // the picker changes nothing while browsing
        // Box 3 keeps the record's own kind after a choice made while browsing.
        QCOMPARE(w->box(3)->text(), QStringLiteral("001 PERLENGKAPAN"));
        // Moving away must write nothing into row 1.
        w->grid()->selectRow(0);
        // Neither the total nor the kind of row 1 changed in the database.
        QCOMPARE(purchases().at(1).value(QStringLiteral("Total")).toDouble(), 999.0);
        QCOMPARE(purchases().at(1).value(QStringLiteral("Jenis")).toString(), QStringLiteral("001 PERLENGKAPAN"));
    }

    void showingAnotherRecordWhileEditingKeepsItsTotal()
    {
        addPurchase(QStringLiteral("Sapu"), 2, 5000, 10000);
        addPurchase(QStringLiteral("Lampu"), 2, 5000, 999);
        frmpembelian *w = openWindow();
        QVERIFY(w);
        // Edit is clicked before the move, so the move happens while editing.
        QVERIFY(click(w, "cmdEdit"));
        w->grid()->selectRow(1);
        // Showing the record in Edit mode does not recompute its total.
        QCOMPARE(w->box(6)->text(), QStringLiteral("999"));
        w->grid()->selectRow(0); // leaving the record writes nothing into it
        // The stored 999 survives leaving the record while editing.
        QCOMPARE(purchases().at(1).value(QStringLiteral("Total")).toDouble(), 999.0);
    }

    void duplicateKey()
    {
        // A unique index on Nama makes a second "Sapu" fail at the database.
        TestDatabase::exec(QStringLiteral("CREATE UNIQUE INDEX \"Pembelian_Nama\" ON \"Pembelian\" (\"Nama\")"));
        // The seeded "Sapu" is the row the new one collides with.
        addPurchase(QStringLiteral("Sapu"), 1, 1, 1);
        frmpembelian *w = openWindow();
        QVERIFY(w);
        QVERIFY(click(w, "cmdAdd"));
        type(w->box(2), QStringLiteral("Sapu"));
        choose(kinds(w), 0);
        type(w->box(4), QStringLiteral("1"));
        platform->messages.expect();
        // Simpan runs and is refused by the unique index.
        QVERIFY(click(w, "cmdUpdate"));
        QCOMPARE(platform->messages.calls.size(), 1);
        // The duplicate is reported with this fixed text and title, not with the raw database
        // error.
        QCOMPARE(platform->messages.calls.at(0).text,
                 QStringLiteral("No Transaksi tersebut sudah ada.\r\nGanti dengan yang lain!"));
        QCOMPARE(platform->messages.calls.at(0).title, QStringLiteral("No Transaksi Dobel?"));
        // Focus goes to the date box after the refusal.
        QCOMPARE(focusName(w), QStringLiteral("Text1_1"));
        // Still Adding; Tambah left the search bar enabled.
        QVERIFY(button(w, "cmdUpdate")->isEnabled());
        // The search bar is still enabled, as Tambah left it.
        QVERIFY(w->picUtility()->isEnabled());
        // Only the seeded row is stored.
        QCOMPARE(purchases().size(), 1);
    }

    void enterMovesAlongTheTabOrder_data()
    {
        // from is the index of the box given focus, and to is where Enter must move focus.
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("to");
        QTest::newRow("Tanggal to Nama") << 1 << "Text1_2";
        QTest::newRow("Nama to Jumlah") << 2 << "Text1_4";
        QTest::newRow("Jumlah to Harga") << 4 << "Text1_5";
        // Enter in box 5 leaves focus where it is.
        QTest::newRow("Harga is outside the Enter range") << 5 << "Text1_5";
    }

    void enterMovesAlongTheTabOrder()
    {
        QFETCH(int, from);
        QFETCH(QString, to);
        frmpembelian *w = openWindow();
        QVERIFY(w);
        // No Tambah is clicked, so Enter moves focus while the window is Browsing.
        w->box(from)->setFocus();
        QTest::keyClick(w->box(from), Qt::Key_Return);
        // Lets any queued focus change take effect before focusName reads the focused widget.
        QCoreApplication::processEvents();
        QCOMPARE(focusName(w), to);
    }

    void tabOrder()
    {
        frmpembelian *w = openWindow();
        QVERIFY(w);
        // After Edit the search bar is disabled and the editing buttons are enabled, which sets
        // which widgets Tab can reach.
        QVERIFY(click(w, "cmdEdit")); // search bar disabled, editing buttons enabled
        w->grid()->setFocus();
        QStringList order;
        // Ten Tabs from the grid visit all nine stops and come back to the grid.
        for (int i = 0; i < 10; ++i) {
            order << focusName(w);
            // Tab goes through the platform's keystroke sender rather than QTest, so it reaches
            // whichever widget holds focus.
            platform->keystrokes.send(w, QStringLiteral("{Tab}"));
        }
        // The hidden box 3 and the disabled search bar are left out of the cycle; the picker comes
        // after Batal.
        QCOMPARE(order.join(QLatin1Char(' ')),
                 QStringLiteral("DataGrid1 Text1_1 Text1_2 Text1_4 Text1_5 Text1_6 cmdUpdate cmdCancel Combo1 DataGrid1"));
    }
};

// Creates the application and runs every private slot of TestFrmpembelian, each between init and
// cleanup.
QTEST_MAIN(TestFrmpembelian)
#include "test_frmpembelian.moc"

/*
 * Tests RecordSearch, which searches a RecordSet over the Tamu table box by box, writes its
 * findings to a SearchResultView and to the InfoMirror file, and can enable or disable Find First.
 * Each test inserts guests, then openGuests opens the record set and builds the search over five
 * boxes. Prompt answers and message answers are queued on the TestPlatform before the call that
 * uses them. The test then checks the view text, the mirror file's bytes, the record position and
 * the search's criteria. For each test, init makes the platform's data folder the current
 * directory, and cleanup restores the folder and destroys the search before its record set.
 */
#include "JayaExample.h"
#include "TestDatabase.h"
#include "TestPlatform.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/Schema.h"
#include "search/InfoMirror.h"
#include "search/RecordSearch.h"
#include "search/SearchResultView.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

namespace {
// Stands in for the result window and notes what the search did with it.
struct FakeView : SearchResultView
{
    // The last text the search set or appended.
    QString text;
    bool findFirstEnabled = true;
    // Counts showAtEnd calls; in the tests below, one call is made per entry added to the text.
    int shownAtEnd = 0;
    // Counts showResults calls.
    int shown = 0;

    QString resultText() const override { return text; }
    void setResultText(const QString &t) override { text = t; }
    void setFindFirstEnabled(bool enabled) override { findFirstEnabled = enabled; }
    void showResults() override { ++shown; }
    void showAtEnd() override { ++shownAtEnd; }
};


// Returns an empty array when the file cannot be opened, so a missing mirror and an empty one
// compare equal.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestRecordSearch : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;
    QString startDir;
    // The search keeps a reference to this record set, so the record set must outlive the search;
    // cleanup resets search first.
    std::unique_ptr<RecordSet> records;
    std::unique_ptr<RecordSearch> search;
    FakeView view;
    // Written by the enable callback passed to RecordSearch, separately from the view's own flag.
    bool windowFindFirstEnabled = true;

    // Every guest shares one room and one ID number, so only Nama, Alamat and Checkin tell the
    // guests apart. Passing QVariant() as checkin stores an empty date.
    static void addGuest(const QString &nama, const QString &alamat = QString(),
                         const QVariant &checkin = QStringLiteral("2004-02-28"))
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("NoKamar"), QStringLiteral("PM 01")},
                                                     {QStringLiteral("No KTP/KTA"), QStringLiteral("KTP-7")},
                                                     {QStringLiteral("Nama"), nama},
                                                     {QStringLiteral("Alamat"), alamat},
                                                     {QStringLiteral("Checkin"), checkin}});
    }

    // The guest register's run of boxes over the Tamu table.
    void openGuests()
    {
        // Tests insert their rows before calling this. Box numbers run from 0 and appear one
        // higher as "Kolom ke" in the result text.
        records = std::make_unique<RecordSet>(Schema::tamu());
        records->open(Books::connect());
        search = std::make_unique<RecordSearch>(
            *records,
            QList<RecordSearch::Box>{{0, QStringLiteral("NoKamar")}, {1, QStringLiteral("No KTP/KTA")},
                                     {2, QStringLiteral("Nama")}, {3, QStringLiteral("Alamat")},
                                     {4, QStringLiteral("Checkin")}},
            [this] { return &view; }, [this](bool enabled) { windowFindFirstEnabled = enabled; });
    }

    void findFirst(const QString &typed)
    {
        // The answer must be queued before findFirst, since the search asks the prompt for its
        // criterion.
        platform->prompt.expect(typed);
        search->findFirst();
    }

    void verifyNotFoundMessage(const QString &criterion)
    {
        // Checks only the most recent message call.
        QVERIFY(!platform->messages.calls.isEmpty());
        const ScriptedMessages::Call &call = platform->messages.calls.last();
        QCOMPARE(call.text, QStringLiteral("Data %1 tidak ditemukan!").arg(criterion));
        QCOMPARE(call.title, QStringLiteral("Tidak Ditemukan"));
        QCOMPARE(call.icon, Messages::Icon::Critical);
        QCOMPARE(call.buttons, Messages::Buttons::Ok);
    }

private slots:
    void init()
    {
        platform.reset(); // left over when a failed check ended cleanup() early
        platform = std::make_unique<TestPlatform>();
        startDir = QDir::currentPath();
        QDir::setCurrent(platform->dataDir());
        // Each test starts with an empty text, Find First enabled and both show counters at zero.
        view = FakeView();
        windowFindFirstEnabled = true;
    }
    void cleanup()
    {
        // The search goes first because it refers to records.
        search.reset();
        records.reset();
        QDir::setCurrent(startDir);
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    // "jaya" first matches record 2, in both Nama and Alamat, so the search stops there with two
    // entries. The criterion is stored in upper case, as both kriteriaCari and kriteriaLama.
    // isiTerakhir holds the last box's text, the check-in date as dd/MM/yyyy. A hit disables Find
    // First in both the window and the view, and the mirror file holds the view text as UTF-8.
    void jayaExampleGivesTheGoldenText()
    {
        addGuest(QStringLiteral("Budi"), QStringLiteral("Jl. Mawar 1"));
        addGuest(QStringLiteral("Jaya Abadi"), QStringLiteral("Jl. Jaya 5"));
        addGuest(QStringLiteral("Siti"), QStringLiteral("Jl. Jaya 9"));
        openGuests();
        findFirst(QStringLiteral("jaya"));

        QCOMPARE(platform->prompt.calls.size(), 1);
        QCOMPARE(platform->prompt.calls.first().message, QStringLiteral("Masukkan data apa saja yang diketahui: "));
        QCOMPARE(platform->prompt.calls.first().title, QStringLiteral("Cari Data"));
        QCOMPARE(platform->prompt.calls.first().defaultText, QString());
        QCOMPARE(view.text, jayaGolden());
        QCOMPARE(fileBytes(InfoMirror::path()), jayaGolden().toUtf8());
        QCOMPARE(records->absolutePosition(), 2);
        QCOMPARE(view.shownAtEnd, 2);
        QCOMPARE(search->kriteriaCari(), QStringLiteral("JAYA"));
        QCOMPARE(search->kriteriaLama(), QStringLiteral("JAYA"));
        QCOMPARE(search->isiTerakhir(), QStringLiteral("28/02/2004"));
        QVERIFY(!windowFindFirstEnabled);
        QVERIFY(!view.findFirstEnabled);
    }

    // Matching is a case-insensitive substring test; blanks and punctuation must match exactly,
    // and É matches é.
    void matchingIgnoresLetterCaseOnly_data()
    {
        QTest::addColumn<QString>("boxText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("upper") << "JAYA" << "jaya" << true;
        QTest::newRow("title") << "Jaya" << "jaya" << true;
        QTest::newRow("inside") << "taJAYAn" << "jaya" << true;
        QTest::newRow("typed upper") << "kota jaya" << "JAYA" << true;
        QTest::newRow("blank inside") << "JA YA" << "jaya" << false;
        QTest::newRow("punctuation counts") << "Jl.Jaya" << "jl. jaya" << false;
        QTest::newRow("accented letters") << "Rumah Café" << "CAFÉ" << true;
    }
    void matchingIgnoresLetterCaseOnly()
    {
        QFETCH(QString, boxText);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        addGuest(boxText);
        openGuests();
        // A miss shows a message, so its answer is queued first.
        if (!matches)
            platform->messages.expect();
        findFirst(typed);
        const QString criterion = typed.toUpper();
        QCOMPARE(search->kriteriaCari(), criterion);
        if (matches) {
            QVERIFY(view.text.startsWith(QStringLiteral("Ditemukan data '%1' pada:\r\n").arg(criterion)));
            QVERIFY(view.text.contains(QStringLiteral("  - Isi field : %1\r\n").arg(boxText)));
        } else {
            verifyNotFoundMessage(criterion);
        }
    }

    // "04" occurs in NoKamar, Nama and Checkin but not in "123" or "Jl. Kenari", so the one record
    // gives three entries, each repeating "Record ke-1". The dash line matches the header's
    // length: "Ditemukan data '04' pada:" is 25 characters, and the dash line has 25 dashes.
    void severalMatchingBoxesGiveOneEntryEach()
    {
        TestDatabase::insert(QStringLiteral("Tamu"), {{QStringLiteral("NoKamar"), QStringLiteral("PT 04")},
                                                     {QStringLiteral("No KTP/KTA"), QStringLiteral("123")},
                                                     {QStringLiteral("Nama"), QStringLiteral("Ani 04")},
                                                     {QStringLiteral("Alamat"), QStringLiteral("Jl. Kenari")},
                                                     {QStringLiteral("Checkin"), QStringLiteral("2004-03-01")}});
        openGuests();
        findFirst(QStringLiteral("04"));
        QCOMPARE(view.text, QStringLiteral("Ditemukan data '04' pada:\r\n"
                                           "-------------------------\r\n"
                                           "\r\n"
                                           "  Record ke-1\r\n"
                                           "  - Nama field: NoKamar\r\n"
                                           "  - Isi field : PT 04\r\n"
                                           "  - Kolom ke  : 1 di tabel.\r\n"
                                           "\r\n"
                                           "  Record ke-1\r\n"
                                           "  - Nama field: Nama\r\n"
                                           "  - Isi field : Ani 04\r\n"
                                           "  - Kolom ke  : 3 di tabel.\r\n"
                                           "\r\n"
                                           "  Record ke-1\r\n"
                                           "  - Nama field: Checkin\r\n"
                                           "  - Isi field : 01/03/2004\r\n"
                                           "  - Kolom ke  : 5 di tabel.\r\n"));
        QCOMPARE(view.shownAtEnd, 3);
    }

    // Record 1 matches in two boxes, records 2 to 4 do not match, and record 5 matches in Nama.
    // Find Next therefore moves from 1 to 5 and appends one entry, bringing showAtEnd to 3.
    void findNextAlwaysLeavesTheRecordItStartsOn()
    {
        addGuest(QStringLiteral("Jaya"), QStringLiteral("Jaya"));
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Toko Jaya"));
        addGuest(QStringLiteral("Siti"));
        openGuests();
        findFirst(QStringLiteral("jaya"));
        const QString first = view.text;

        search->findNext();
        QCOMPARE(records->absolutePosition(), 5);
        QCOMPARE(view.text, first + QStringLiteral("\r\n"
                                                   "  Record ke-5\r\n"
                                                   "  - Nama field: Nama\r\n"
                                                   "  - Isi field : Toko Jaya\r\n"
                                                   "  - Kolom ke  : 3 di tabel.\r\n"));
        QCOMPARE(view.shownAtEnd, 3);

        // No further match: the message, the last record, the text as it was.
        const QString found = view.text;
        const QByteArray mirrored = fileBytes(InfoMirror::path());
        platform->messages.expect();
        // With no match after record 5, the search ends on record 6, shows the not-found message,
        // and leaves the view text and mirror unchanged. Find First stays disabled.
        search->findNext();
        verifyNotFoundMessage(QStringLiteral("JAYA"));
        QCOMPARE(records->absolutePosition(), 6);
        QCOMPARE(view.text, found);
        QCOMPARE(fileBytes(InfoMirror::path()), mirrored);
        QVERIFY(!view.findFirstEnabled);
    }

    // With no criterion yet, Find Next prompts and gives the same result as Find First.
    void findNextBeforeAnySearchPrompts()
    {
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Jaya Abadi"), QStringLiteral("Jl. Jaya 5"));
        openGuests();
        platform->prompt.expect(QStringLiteral("jaya"));
        search->findNext();
        QCOMPARE(platform->prompt.calls.size(), 1);
        QCOMPARE(view.text, jayaGolden());
    }

    // An empty answer and a cancelled prompt, which gives no value, must behave the same.
    void emptyOrCancelledPromptEndsSilentlyOnTheFirstRecord_data()
    {
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::newRow("empty") << std::optional<QString>(QString());
        QTest::newRow("cancelled") << std::optional<QString>();
    }
    void emptyOrCancelledPromptEndsSilentlyOnTheFirstRecord()
    {
        QFETCH(std::optional<QString>, answer);
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Siti"));
        openGuests();
        // Starting on the last record shows that an abandoned search still moves to record 1.
        records->moveLast();
        platform->prompt.expect(answer);
        search->findFirst();
        QCOMPARE(records->absolutePosition(), 1);
        QCOMPARE(search->kriteriaCari(), QString());
        QCOMPARE(view.text, QString());
        QVERIFY(!QFile::exists(InfoMirror::path()));
    }

    // A miss replaces the earlier text with the not-found line and writes that line to the mirror.
    // It leaves the position on the last record, calls neither show method, and keeps Find First
    // enabled.
    void notFoundReplacesTheTextWithoutShowingIt()
    {
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Siti"));
        openGuests();
        view.text = QStringLiteral("earlier results\r\n");
        platform->messages.expect();
        findFirst(QStringLiteral("zz"));
        verifyNotFoundMessage(QStringLiteral("ZZ"));
        QCOMPARE(view.text, QStringLiteral("Data ZZ tidak ditemukan!\r\n"));
        QCOMPARE(fileBytes(InfoMirror::path()), QByteArray("Data ZZ tidak ditemukan!\r\n"));
        QCOMPARE(records->absolutePosition(), 2);
        QCOMPARE(view.shownAtEnd + view.shown, 0);
        QVERIFY(windowFindFirstEnabled);
    }

    // After a confirmed clear, a failed search and then a Find First without a prompt, the last
    // found criterion JAYA is used again, and its result is appended after the not-found line.
    void findFirstAfterNotFoundRepeatsTheLastFoundCriterion()
    {
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Jaya Abadi"), QStringLiteral("Jl. Jaya 5"));
        openGuests();
        findFirst(QStringLiteral("jaya"));
        platform->messages.expect(Messages::Answer::Yes);
        search->clearSearch();
        platform->messages.expect();
        findFirst(QStringLiteral("zz"));

        search->findFirst(); // no prompt
        QCOMPARE(search->kriteriaCari(), QStringLiteral("JAYA"));
        QCOMPARE(view.text, QStringLiteral("Data ZZ tidak ditemukan!\r\n") + jayaGolden());
    }

    // With no earlier found criterion, this press changes nothing and does not prompt; the
    // following press prompts again.
    void findFirstAfterNotFoundWithoutEarlierMatchPromptsOnTheNextPress()
    {
        addGuest(QStringLiteral("Budi"));
        openGuests();
        platform->messages.expect();
        findFirst(QStringLiteral("zz"));
        const QString text = view.text;

        search->findFirst(); // does nothing visible
        QCOMPARE(search->kriteriaCari(), QString());
        QCOMPARE(view.text, text);
        QCOMPARE(platform->prompt.calls.size(), 1);

        findFirst(QStringLiteral("budi"));
        QCOMPARE(platform->prompt.calls.size(), 2);
        QVERIFY(view.text.startsWith(text + QStringLiteral("Ditemukan data 'BUDI' pada:")));
    }

    void findNextWithoutCriterionStartsAfresh()
    {
        // A not-found search leaves the last box's text behind; a Find First
        // that then had no earlier criterion emptied the criterion.
        addGuest(QStringLiteral("Budi"));
        addGuest(QStringLiteral("Jaya Abadi"), QStringLiteral("Jl. Jaya 5"));
        openGuests();
        platform->messages.expect();
        findFirst(QStringLiteral("zz"));
        search->findFirst();
        QVERIFY(!search->isiTerakhir().isEmpty());

        platform->prompt.expect(QStringLiteral("jaya"));
        search->findNext();
        QCOMPARE(platform->prompt.calls.size(), 2);
        QCOMPARE(view.text, QStringLiteral("Data ZZ tidak ditemukan!\r\n") + jayaGolden());
    }

    // The matching record's last box, Checkin, is empty, so isiTerakhir is empty. Find Next then
    // starts over from record 1 without prompting, finds the same record and appends the same text
    // again.
    void blankLastBoxMakesFindNextStartOver()
    {
        addGuest(QStringLiteral("Jaya"), QString(), QVariant());
        addGuest(QStringLiteral("Budi"));
        openGuests();
        findFirst(QStringLiteral("jaya"));
        QCOMPARE(search->isiTerakhir(), QString());
        const QString once = view.text;
        QCOMPARE(once, QStringLiteral("Ditemukan data 'JAYA' pada:\r\n"
                                      "---------------------------\r\n"
                                      "\r\n"
                                      "  Record ke-1\r\n"
                                      "  - Nama field: Nama\r\n"
                                      "  - Isi field : Jaya\r\n"
                                      "  - Kolom ke  : 3 di tabel.\r\n"));
        search->findNext();
        QCOMPARE(view.text, once + once);
        QCOMPARE(records->absolutePosition(), 1);
        QCOMPARE(platform->prompt.calls.size(), 1);
    }

    void clearSearch_data()
    {
        QTest::addColumn<bool>("searched");
        // Held as int because the data table stores the answer as a plain value.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("no criterion") << false << int(Messages::Answer::Ok) << false;
        QTest::newRow("no") << true << int(Messages::Answer::No) << false;
        QTest::newRow("yes") << true << int(Messages::Answer::Yes) << true;
    }
    // Without a criterion, clearing only informs the user. With one, it asks for Yes or No. Yes
    // empties the view text, kriteriaCari and isiTerakhir, and enables Find First again, but keeps
    // kriteriaLama. The mirror file is never touched.
    void clearSearch()
    {
        QFETCH(bool, searched);
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        addGuest(QStringLiteral("Jaya Abadi"), QStringLiteral("Jl. Jaya 5"));
        openGuests();
        if (searched)
            findFirst(QStringLiteral("jaya"));
        const QString text = view.text;
        const QByteArray mirrored = fileBytes(InfoMirror::path());

        platform->messages.expect(Messages::Answer(answer));
        search->clearSearch();
        const ScriptedMessages::Call &call = platform->messages.calls.last();
        if (searched) {
            QCOMPARE(call.text, QStringLiteral("Kriteria pencarian sebelumnya = JAYA\rAnda yakin ingin menghapusnya?"));
            QCOMPARE(call.title, QStringLiteral("Reset Pencarian"));
            QCOMPARE(call.icon, Messages::Icon::Question);
            QCOMPARE(call.buttons, Messages::Buttons::YesNo);
        } else {
            QCOMPARE(call.text, QStringLiteral("Belum ada kriteria pencarian."));
            QCOMPARE(call.title, QStringLiteral("Kriteria Masih Kosong"));
            QCOMPARE(call.icon, Messages::Icon::Information);
            QCOMPARE(call.buttons, Messages::Buttons::Ok);
        }
        QCOMPARE(view.text, cleared ? QString() : text);
        QCOMPARE(search->kriteriaCari(), searched && !cleared ? QStringLiteral("JAYA") : QString());
        QCOMPARE(search->kriteriaLama(), searched ? QStringLiteral("JAYA") : QString());
        QCOMPARE(search->isiTerakhir().isEmpty(), !searched || cleared);
        QCOMPARE(windowFindFirstEnabled, !searched || cleared);
        QCOMPARE(view.findFirstEnabled, !searched || cleared);
        QCOMPARE(fileBytes(InfoMirror::path()), mirrored);
    }

    // On an empty table, both Find First and Find Next end in the not-found message.
    void emptyTableFindsNothingWithoutHarm()
    {
        openGuests();
        platform->messages.expect();
        findFirst(QStringLiteral("jaya"));
        verifyNotFoundMessage(QStringLiteral("JAYA"));
        QCOMPARE(view.text, QStringLiteral("Data JAYA tidak ditemukan!\r\n"));
        platform->messages.expect();
        search->findNext();
        verifyNotFoundMessage(QStringLiteral("JAYA"));
    }

    // A folder at the mirror's path makes the file write fail. The view then keeps the text
    // without the final "\r\n" that every other found text ends with.
    void unwritableMirrorLeavesTheTextAsBuilt()
    {
        QVERIFY(QDir().mkdir(InfoMirror::path())); // a folder where the file should be
        addGuest(QStringLiteral("Jaya"));
        openGuests();
        findFirst(QStringLiteral("jaya"));
        QCOMPARE(view.text, QStringLiteral("Ditemukan data 'JAYA' pada:\r\n"
                                           "---------------------------\r\n"
                                           "\r\n"
                                           "  Record ke-1\r\n"
                                           "  - Nama field: Nama\r\n"
                                           "  - Isi field : Jaya\r\n"
                                           "  - Kolom ke  : 3 di tabel."));
        QCOMPARE(view.shownAtEnd, 1);
    }

    void failedPendingWriteIsReported()
    {
        addGuest(QStringLiteral("Jaya"));
        openGuests();
        // The pending edit of a date box with non-date text makes findFirst report an error whose
        // message starts with the TypeMismatch number and " - ", before any prompt.
        records->setText(QStringLiteral("Checkin"), QStringLiteral("bukan tanggal"));
        platform->messages.expect();
        search->findFirst();
        QVERIFY2(platform->messages.calls.last().text.startsWith(
                     QString::number(int(DataError::TypeMismatch)) + QStringLiteral(" - ")),
                 qPrintable(platform->messages.calls.last().text));
        QCOMPARE(platform->prompt.calls.size(), 0);
    }

    void matchOnTheLastOf100000RecordsMovesOnlyToIt()
    {
        // The recursive query inserts 99999 guests, so the Jaya guest added next is record 100000.
        TestDatabase::exec(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 99999) "
            "INSERT INTO \"Tamu\" (\"NoKamar\", \"No KTP/KTA\", \"Nama\", \"Alamat\", \"Checkin\", \"Harga\") "
            "SELECT 'PM 01', 'KTP-' || i, 'Tamu ' || i, 'Jl. Mawar ' || i, '2004-02-28', 60000 FROM n"));
        addGuest(QStringLiteral("Jaya"));
        openGuests();
        QCOMPARE(records->count(), 100000);
        QSignalSpy moves(records.get(), &RecordSet::currentChanged);
        findFirst(QStringLiteral("jaya"));
        QCOMPARE(records->absolutePosition(), 100000);
        // The spy counts currentChanged, so exactly two moves show that the search did not step
        // through the records in between.
        QCOMPARE(moves.size(), 2); // to the first record, then straight to the match
    }
};

// Runs the tests with a full application object.
QTEST_MAIN(TestRecordSearch)
#include "test_recordsearch.moc"

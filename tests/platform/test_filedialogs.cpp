/*
 * Tests the save-file dialog service through TestPlatform's scripted fakes: fileDialogs.expect
 * sets the path the dialog returns, messages.expect sets the answer to the next question, and
 * messages.calls records each question asked. saveFileName adds the filter's first extension when
 * the typed name has none, asks before replacing an existing file, and returns an empty string on
 * a cancel or a No. FileDialogs::toQtFilter turns name|pattern filters into the text the Qt dialog
 * shows, with entries joined by ";;". cleanup runs VERIFY_PLATFORM_CLEAN on the platform before
 * dropping it.
 */
#include "TestPlatform.h"

#include "platform/FileDialogs.h"
#include "platform/Platform.h"

#include <QFile>
#include <QTest>
#include <memory>

// The save dialog service: a name typed without its extension gets the
// filter's, and a file that is there already is replaced only after Ya.
class TestFileDialogs : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // A failed QVERIFY returns only from this helper, so the calling test goes on; the file is
    // closed when f is destroyed.
    static void write(const QString &path, const QByteArray &bytes)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

private slots:
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void extensionIsAddedWhenNoneIsTyped_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("report") << "*.txt|*.txt" << "laporan" << "laporan.txt";
        QTest::newRow("pdf") << "Dokumen PDF (*.pdf)|*.pdf" << "kuitansi" << "kuitansi.pdf";
        QTest::newRow("workbook") << "Buku kerja Excel (*.xlsx)|*.xlsx" << "buku" << "buku.xlsx";
        // A typed extension stays, even one that differs from the filter's.
        QTest::newRow("own extension kept") << "*.txt|*.txt" << "laporan.lap" << "laporan.lap";
        // With several patterns, only the first, .txt, is added.
        QTest::newRow("first of several") << "Teks|*.txt;*.log" << "catatan" << "catatan.txt";
        // The "*.*" pattern has no extension to add, so the name stays as typed.
        QTest::newRow("any file") << "Semua|*.*" << "catatan" << "catatan";
        // The dot in the folder name does not count as an extension, so .txt is still added to the
        // last part of the path.
        QTest::newRow("dot in a folder name") << "*.txt|*.txt" << "maret.2004/laporan" << "maret.2004/laporan.txt";
    }

    void extensionIsAddedWhenNoneIsTyped()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        platform->fileDialogs.expect(platform->path(typed));
        QCOMPARE(Platform::fileDialogs().saveFileName(QStringLiteral("Simpan"), filter), platform->path(saved));
        // No file exists under the saved name, so no question may be asked.
        QVERIFY(platform->messages.calls.isEmpty());
    }

    void replacingAsksFirst_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("Ya") << "laporan.txt" << int(Messages::Answer::Yes) << true;
        QTest::newRow("Tidak") << "laporan.txt" << int(Messages::Answer::No) << false;
        // Typed without an extension, the name only meets the existing laporan.txt after .txt is
        // added, so the question must still come.
        QTest::newRow("typed without extension, Tidak") << "laporan" << int(Messages::Answer::No) << false;
        QTest::newRow("typed without extension, Ya") << "laporan" << int(Messages::Answer::Yes) << true;
    }

    void replacingAsksFirst()
    {
        QFETCH(QString, typed);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        const QString existing = platform->path(QStringLiteral("laporan.txt"));
        write(existing, "bulan lalu");
        platform->fileDialogs.expect(platform->path(typed));
        platform->messages.expect(Messages::Answer(answer));
        const QString name = Platform::fileDialogs().saveFileName(QStringLiteral("Simpan sebagai file..."),
                                                                  QStringLiteral("*.txt|*.txt"));
        // A No gives an empty name, the same result as a cancel.
        QCOMPARE(name, replaced ? existing : QString());
        QCOMPARE(platform->messages.calls.size(), 1);
        const ScriptedMessages::Call &asked = platform->messages.calls.at(0);
        // The question shows the existing path with native separators, followed by " sudah ada.
        // Ganti?".
        QCOMPARE(asked.text, QDir::toNativeSeparators(existing) + QStringLiteral(" sudah ada. Ganti?"));
        QCOMPARE(asked.title, QStringLiteral("Simpan sebagai file..."));
        QCOMPARE(asked.icon, Messages::Icon::Question);
        // No is the default button, so confirming the question without a choice keeps the older
        // file.
        QCOMPARE(asked.buttons, Messages::Buttons::YesNoDefaultNo);
    }

    void aCancelAsksNothing()
    {
        // An empty path stands for a cancelled dialog; a cancel must return empty without asking
        // anything.
        platform->fileDialogs.expect(QString());
        QCOMPARE(Platform::fileDialogs().saveFileName(QStringLiteral("Simpan"), QStringLiteral("*.txt|*.txt")),
                 QString());
        QVERIFY(platform->messages.calls.isEmpty());
    }

    void eachFilterShowsItsPatternOnce_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("pdf") << "Dokumen PDF (*.pdf)|*.pdf" << "Dokumen PDF (*.pdf)";
        QTest::newRow("workbook") << "Buku kerja Excel (*.xlsx)|*.xlsx" << "Buku kerja Excel (*.xlsx)";
        QTest::newRow("books") << "Database Penginapan (*.mdb)|*.mdb" << "Database Penginapan (*.mdb)";
        // When the name is the pattern itself it is shown once, not repeated in brackets after
        // itself.
        QTest::newRow("report") << "*.txt|*.txt" << "*.txt";
        // A name without a pattern gets its patterns appended in brackets, with the ";" separators
        // turned into spaces.
        QTest::newRow("named without pattern") << "Teks|*.txt;*.log" << "Teks (*.txt *.log)";
        // Each name|pattern pair becomes its own entry, joined by ";;".
        QTest::newRow("two entries") << "Teks|*.txt|Semua|*.*" << "Teks (*.txt);;Semua (*.*)";
    }

    void eachFilterShowsItsPatternOnce()
    {
        QFETCH(QString, filter);
        QFETCH(QString, shown);
        QCOMPARE(FileDialogs::toQtFilter(filter), shown);
    }
};

QTEST_MAIN(TestFileDialogs)
#include "test_filedialogs.moc"

#include "ClerkFixture.h"
#include "TestPlatform.h"
#include "WindowDriver.h"

#include "records/RecordWindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QRandomGenerator>
#include <QTableView>
#include <memory>

using namespace WindowDriver;

// A clerk new to the program, hammering the keyboard of a record window
// that is Browsing, and clicking rows of its grid: whatever the keys do
// (typing, access keys, Tab and Return onto buttons), every dialog answered
// No or Cancel, and the window brought back to Browsing with Batal after any
// key that left it, the books hold exactly the rows they held before.
class TestClerkMonkey : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    static QStringList books()
    {
        QStringList all;
        for (const char *table : {"Tamu", "Transaksi", "Pembelian"})
            all << QString::fromLatin1(table) << ClerkFixture::rows(QString::fromLatin1(table));
        return all;
    }

    struct Key
    {
        int key;
        Qt::KeyboardModifiers modifiers;
        char character; // for the keys typed as characters
    };

    static Key randomKey(QRandomGenerator &rng)
    {
        static const char characters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"
                                         ".,;:-_/'\"!?()[]{}+*=&%$#@ ";
        static const int keys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Enter,
                                   Qt::Key_Up,   Qt::Key_Down,    Qt::Key_Left,   Qt::Key_Right,
                                   Qt::Key_Home, Qt::Key_End,     Qt::Key_Backspace, Qt::Key_Delete,
                                   Qt::Key_Escape, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Space};
        const int kind = int(rng.bounded(10));
        if (kind < 4)
            return {0, Qt::NoModifier, characters[rng.bounded(int(sizeof characters) - 1)]};
        if (kind < 6) {
            const char letter = char('a' + rng.bounded(26));
            return {0, rng.bounded(3) == 0 ? Qt::AltModifier | Qt::ShiftModifier : Qt::AltModifier, letter};
        }
        const int key = keys[rng.bounded(int(sizeof keys / sizeof keys[0]))];
        return {key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier, 0};
    }

    // Answers for every dialog the keys can bring up; far more than used.
    void answerEverything(int count)
    {
        for (int i = 0; i < count; ++i) {
            platform->messages.expect(Messages::Answer::No);
            platform->prompt.expect(std::nullopt);
            platform->fileDialogs.expect(QString());
        }
    }

private slots:
    void initTestCase() { ClerkFixture::registerWindows(); }

    void init() { platform = std::make_unique<TestPlatform>(); }

    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void browsingKeysChangeNoRow_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<quint32>("seed");
        QTest::newRow("frmtamu") << "frmtamu" << quint32(20040301);
        QTest::newRow("frmtransaksi") << "frmtransaksi" << quint32(20040302);
        QTest::newRow("frmpembelian") << "frmpembelian" << quint32(20040303);
    }

    void browsingKeysChangeNoRow()
    {
        QFETCH(QString, window);
        QFETCH(quint32, seed);
        const int events = 10000;
        qInfo("%s: %d events, seed %u", qPrintable(window), events, seed);
        ClerkFixture::firstDay();
        const QStringList before = books();
        WindowRegistry &registry = WindowRegistry::instance();
        auto *w = open<RecordWindow>(window);
        QVERIFY(w);
        answerEverything(3 * events);

        QRandomGenerator rng(seed);
        QAbstractItemModel *model = w->grid()->model();
        int clicks = 0;
        int leftBrowsing = 0;
        for (int i = 0; i < events; ++i) {
            if (!w->isVisible()) // Keluar
                registry.show(window);
            if (QApplication::activeWindow() != w) // back from a result window
                w->activateWindow();
            if (button(w, "cmdUpdate")->isEnabled()) { // Tambah or Edit: the clerk says Batal
                ++leftBrowsing;
                button(w, "cmdCancel")->click();
            }
            if (rng.bounded(12) == 0 && model->rowCount() > 0) {
                const QRect cell = w->grid()->visualRect(
                    model->index(int(rng.bounded(model->rowCount())), int(rng.bounded(model->columnCount()))));
                if (cell.isValid() && w->grid()->viewport()->rect().contains(cell.center())) {
                    QTest::mouseClick(w->grid()->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
                    ++clicks;
                }
                continue;
            }
            QWidget *target = w->focusWidget() ? w->focusWidget() : static_cast<QWidget *>(w);
            const Key k = randomKey(rng);
            if (k.key)
                QTest::keyClick(target, Qt::Key(k.key), k.modifiers);
            else
                QTest::keyClick(target, k.character, k.modifiers);
        }
        if (button(w, "cmdUpdate")->isEnabled())
            button(w, "cmdCancel")->click();
        qInfo("%s: %d grid clicks, left Browsing %d times", qPrintable(window), clicks, leftBrowsing);

        // The only messages a Browsing window may show: the question of
        // Hapus (answered No), the search's own texts and the printer's.
        for (const ScriptedMessages::Call &call : std::as_const(platform->messages.calls)) {
            QVERIFY2(!call.text.startsWith(QLatin1String("Data error")), qPrintable(call.text));
            QVERIFY2(call.text != QLatin1String("Semua data harus diisi!"), qPrintable(call.text));
            QVERIFY2(!call.text.contains(QLatin1String("sudah ada")), qPrintable(call.text));
        }
        platform->messages.reset();
        platform->prompt.reset();
        platform->fileDialogs.reset();
        QCOMPARE(books(), before);
    }
};

QTEST_MAIN(TestClerkMonkey)
#include "test_clerkmonkey.moc"

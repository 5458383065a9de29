/*
 * Tests the main menu window inside this process and the built program's handling of bad
 * arguments. initTestCase registers every window with WindowCatalog once, so that WindowRegistry
 * can show windows by name, and each test gets a fresh TestPlatform that cleanup verifies. The
 * in-process tests show frmmenu, compare its menu bar and title labels with the design, and
 * trigger menu actions to check that a window exists once and is created anew after it unloads.
 * Two tests start the program as a child process and check that a refused argument ends with exit
 * code 2 and an Indonesian message on stderr.
 */
#include "TestPlatform.h"

#include "platform/WindowRegistry.h"
#include "shell/frmmenu.h"
#include "shell/WindowCatalog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <memory>

class TestShell : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Finds an action by object name anywhere under the window; callers use the result directly,
    // so a missing name would crash the test.
    static QAction *item(QWidget *menuWindow, const char *name)
    {
        return menuWindow->findChild<QAction *>(QLatin1String(name));
    }

private slots:
    void initTestCase() { WindowCatalog::registerAll(); }
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void menuBarIsAsDesigned()
    {
        // qobject_cast gives null if the window shown under that name is not a frmmenu, which the
        // next check catches.
        auto *menu = qobject_cast<frmmenu *>(WindowRegistry::instance().show(QStringLiteral("frmmenu")));
        QVERIFY(menu);
        QCOMPARE(menu->windowTitle(), QStringLiteral("PENGINAPAN RERAR MERBALUNTA KALISOR"));

        // Each item is written as "objectName|text", so one list comparison checks both names and
        // captions in their order.
        struct Entry { const char *menu; const char *caption; QStringList items; };
        const QList<Entry> expected = {
            {"mnfile", "&File", {"mnDataTamu|Data &Tamu", "mnPapanKamar|Papan &Kamar"}},
            {"mntransaksi", "&Transaksi", {"mnPembelian|Transaksi Pembelian", "mnZavav|Transaksi Penginapan"}},
            {"mnlaporan", "&Laporan", {"mncetaktrans|Cetak Transaksi", "mnRekapitulasi|Cetak Rekapitulasi",
                                        "mnRingkasan|Ringkasan &Usaha"}},
            {"mnUtilitas", "&Utilitas", {"mnCadangkan|&Cadangkan Sekarang", "mnPulihkan|&Pulihkan dari Cadangan...",
                                         "mnFolderKedua|Folder Cadangan &Kedua...", "mnFolderData|Buka Folder &Data", "mnEksporExcel|&Ekspor ke Excel..."}},
            {"mnabout", "&About", {"mna|Programmer"}},
            {"", "&Close", {}},
        };
        const QList<QAction *> bar = menu->menuBar()->actions();
        // Equal counts first, so indexing expected with the bar's index stays in range.
        QCOMPARE(bar.size(), expected.size());
        for (int i = 0; i < bar.size(); ++i) {
            QCOMPARE(bar.at(i)->text(), QString::fromLatin1(expected.at(i).caption));
            QMenu *sub = bar.at(i)->menu();
            // An entry with no items marks the bar action that has no submenu, and that action
            // must be mnClose.
            if (expected.at(i).items.isEmpty()) {
                QVERIFY(!sub);
                QCOMPARE(bar.at(i)->objectName(), QStringLiteral("mnClose"));
                continue;
            }
            QVERIFY(sub);
            QCOMPARE(sub->objectName(), QString::fromLatin1(expected.at(i).menu));
            QStringList items;
            for (QAction *a : sub->actions()) {
                // Every item is enabled, plain, not a separator and without a keyboard shortcut.
                QVERIFY(a->isEnabled() && !a->isCheckable() && !a->isSeparator() && a->shortcut().isEmpty());
                items << a->objectName() + QLatin1Char('|') + a->text();
            }
            QCOMPARE(items, expected.at(i).items);
            // Within a menu no two items share an access letter; every
            // added item has one.
            QSet<QChar> letters;
            for (QAction *a : sub->actions()) {
                // The access letter is the character after '&', uppercased so that '&c' and '&C'
                // count as the same letter; for example "&Cadangkan Sekarang" gives C and
                // "&Pulihkan dari Cadangan..." gives P.
                const int amp = a->text().indexOf(QLatin1Char('&'));
                // Only the Utilitas items must have a letter; items elsewhere such as "Cetak
                // Transaksi" pass without one.
                QVERIFY2(amp >= 0 || sub->objectName() != QLatin1String("mnUtilitas"), qPrintable(a->text()));
                if (amp >= 0) {
                    const QChar letter = a->text().at(amp + 1).toUpper();
                    QVERIFY2(!letters.contains(letter), qPrintable(a->text()));
                    letters.insert(letter);
                }
            }
        }

        // Both title lines show whole.
        for (const char *name : {"Label1_0", "Label1_1"}) {
            auto *label = menu->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(label);
            // Two checks against clipping: the label ends inside the central widget, and the
            // text's advance fits the label's contents rectangle.
            QVERIFY(label->geometry().right() < menu->centralWidget()->width());
            QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        }
    }

    // The two title lines show whole in whatever face draws them: wide
    // enough for the text and tall enough for its descenders (the J of "JL.").
    void titleLinesShowWhole()
    {
        auto *menu = qobject_cast<frmmenu *>(WindowRegistry::instance().show(QStringLiteral("frmmenu")));
        QVERIFY(menu);
        for (const char *name : {"Label1_0", "Label1_1"}) {
            const QLabel *line = menu->findChild<QLabel *>(QLatin1String(name));
            QVERIFY(line);
            // Metrics come from the label's own font, so the check holds for whichever face draws
            // the text.
            const QFontMetrics metrics(line->font());
            // The font height covers ascent plus descent, so a label at least this tall keeps the
            // descenders.
            QVERIFY2(line->height() >= metrics.height(), name);
            QVERIFY2(line->width() >= metrics.horizontalAdvance(line->text()), name);
            QVERIFY2(line->geometry().right() < menu->centralWidget()->width(), name);
            QVERIFY2(line->geometry().bottom() < menu->centralWidget()->height(), name);
        }
    }

    void windowsExistOnceAndUnloadToAFreshOne()
    {
        WindowRegistry &r = WindowRegistry::instance();
        QWidget *menu = r.show(QStringLiteral("frmmenu"));
        item(menu, "mna")->trigger();
        QWidget *about = r.existing(QStringLiteral("frmabout"));
        QVERIFY(about && about->isVisible());
        // A dynamic property marks this instance; a window created anew has none, which reads as
        // invalid later on.
        about->setProperty("marker", 1);
        item(menu, "mna")->trigger();
        // A second trigger hands back the same window with its marker, so it was reused rather
        // than rebuilt.
        QCOMPARE(r.existing(QStringLiteral("frmabout")), about);
        QCOMPARE(about->property("marker").toInt(), 1);

        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Command1")), Qt::LeftButton);
        // Clicking Command1 unloads the window; QTRY_VERIFY retries until the registry no longer
        // has it.
        QTRY_VERIFY(!r.existing(QStringLiteral("frmabout")));
        item(menu, "mna")->trigger();
        QVERIFY(r.existing(QStringLiteral("frmabout")));
        QVERIFY(!r.existing(QStringLiteral("frmabout"))->property("marker").isValid());
    }

    void closeUnloadsOnlyTheMainWindow()
    {
        WindowRegistry &r = WindowRegistry::instance();
        QWidget *menu = r.show(QStringLiteral("frmmenu"));
        item(menu, "mna")->trigger();
        item(menu, "mnClose")->trigger();
        QTRY_VERIFY(!r.existing(QStringLiteral("frmmenu")));
        // Close unloads only the menu window; the About window it opened stays up and visible.
        QVERIFY(r.existing(QStringLiteral("frmabout"))->isVisible());
    }

    // "--data" with an empty name would make the current directory the data
    // folder without a word: the program refuses it and says why.
    void emptyDataFolderNameIsRefused()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        program.setProcessEnvironment(env);
        // The working directory is the empty data folder, so if the empty name were taken as the
        // current directory, files would show up there; the last check proves none did.
        program.setWorkingDirectory(platform->dataDir());
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../../shell/penginapan"),
                      {QStringLiteral("--data"), QString()});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(said.contains(QLatin1String("--data")) && said.contains(QLatin1String("kosong")), qPrintable(said));
        QVERIFY(QDir(platform->dataDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
    }

    // No screen to be had: an option the program does not know is told in
    // Indonesian, with the exit code 2, before any screen is asked for.
    void unknownOptionWithoutAScreenIsToldInIndonesian()
    {
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        // xcb with no DISPLAY makes any attempt to open a screen fail with a platform plugin
        // error; the last check proves the option was refused before that.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(env);
        program.setWorkingDirectory(platform->dataDir());
        program.start(QCoreApplication::applicationDirPath() + QStringLiteral("/../../shell/penginapan"),
                      {QStringLiteral("--data"), platform->dataDir(), QStringLiteral("--tidak-ada")});
        QVERIFY(program.waitForFinished(20000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), 2);
        const QString said = QString::fromUtf8(program.readAllStandardError());
        QVERIFY2(said.contains(QLatin1String("pilihan tidak dikenal: --tidak-ada")), qPrintable(said));
        QVERIFY2(!said.contains(QLatin1String("platform plugin")), qPrintable(said));
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"

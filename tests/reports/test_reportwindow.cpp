/*
 * Exercises the two report windows as a clerk meets them: opening from the main menu, title and
 * status bar at load, menus, buttons and shortcuts, control placement on resize, the printer list,
 * saving and opening text, printing with its confirmation and error messages, the database
 * connection's lifetime and a database of another shape. Windows come from
 * WindowCatalog::registerAll and are opened through WindowRegistry. Each test function and data
 * row gets a fresh TestPlatform whose clock, printers, file dialogs, messages, preview and server
 * are scripted before the window is used. Controls are found by object name.
 */
#include "TestPlatform.h"
#include "TestServer.h"

#include "data/DataFolder.h"
#include "data/server/ServerStore.h"
#include "platform/WindowRegistry.h"
#include "reports/frmcetaklap.h"
#include "reports/frmlaprek.h"
#include "shell/WindowCatalog.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSqlDatabase>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <memory>

class TestReportWindow : public QObject
{
    Q_OBJECT

    std::unique_ptr<TestPlatform> platform;

    // Shows the window by name through the registry and casts it with qobject_cast, which yields
    // null for any widget that is not a ReportWindow.
    static ReportWindow *open(const QString &name)
    {
        return qobject_cast<ReportWindow *>(WindowRegistry::instance().show(name));
    }
    // Uses qFatal rather than QVERIFY, because QVERIFY can only return from a void function. That
    // also lets it run inside the lambda in panelsShowWholeSideBySide, which returns a QString.
    template<typename T>
    static T *child(QWidget *w, const char *name)
    {
        T *c = w->findChild<T *>(QLatin1String(name));
        if (!c)
            qFatal("no %s", name);
        return c;
    }
    // Panel labels are numbered from 1, as Panels_1 to Panels_5.
    static QString panel(QWidget *w, int index)
    {
        return w->findChild<QLabel *>(QStringLiteral("Panels_%1").arg(index))->text();
    }
    // Shared data rows for tests that run the same checks on both windows.
    static void windows()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("frmcetaklap") << QStringLiteral("frmcetaklap");
        QTest::newRow("frmlaprek") << QStringLiteral("frmlaprek");
    }
    // The QFile destructor closes the file and flushes the bytes before the caller reads the path.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }

private slots:
    // Registers every window, including frmmenu, which opensFromTheMainMenu shows.
    void initTestCase() { WindowCatalog::registerAll(); }
    void init() { platform = std::make_unique<TestPlatform>(); }
    void cleanup()
    {
        VERIFY_PLATFORM_CLEAN(*platform);
        platform.reset();
    }

    void opensFromTheMainMenu_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("Cetak Transaksi") << QStringLiteral("mncetaktrans") << QStringLiteral("frmcetaklap");
        QTest::newRow("Cetak Rekapitulasi") << QStringLiteral("mnRekapitulasi") << QStringLiteral("frmlaprek");
    }

    void opensFromTheMainMenu()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        QWidget *menu = WindowRegistry::instance().show(QStringLiteral("frmmenu"));
        menu->findChild<QAction *>(item)->trigger();
        // existing returns the window already open under that name, so a non-null result shows the
        // menu item opened it.
        auto *w = qobject_cast<ReportWindow *>(WindowRegistry::instance().existing(name));
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QVERIFY(menu->isVisible());
        QVERIFY(child<QTimer>(w, "Timer1")->isActive());
    }

    void showsTheDayDateAndClockAtLoad_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("time");
        // A leap day late in the evening, for a fixed-width date and clock check.
        const QDateTime sunday(QDate(2004, 2, 29), QTime(23, 5, 9));
        QTest::newRow("frmcetaklap on a Sunday") << QStringLiteral("frmcetaklap") << sunday
                                                 << QStringLiteral("Minggu, 29/02/2004") << QStringLiteral("23:05:09");
        QTest::newRow("frmlaprek on a Sunday") << QStringLiteral("frmlaprek") << sunday
                                               << QStringLiteral("Minggu, 29/02/2004") << QStringLiteral("23:05:09");
        QTest::newRow("frmcetaklap on a Monday") << QStringLiteral("frmcetaklap") << TestPlatform::fixedNow()
                                                 << QStringLiteral("Senin, 01/03/2004") << QStringLiteral("10:00:00");
    }

    void showsTheDayDateAndClockAtLoad()
    {
        QFETCH(QString, name);
        QFETCH(QDateTime, now);
        QFETCH(QString, day);
        QFETCH(QString, time);
        platform->clock.set(now);
        ReportWindow *w = open(name);
        QCOMPARE(w->windowTitle(), QStringLiteral("PENGINAPAN RERAR MERBALUNTA KALISOR"));

        struct Panel { int width; const char *text; const char *tip; };
        // Widths are in twips. Panels 4 and 5 have no fixed text, because they show the date and
        // clock.
        const Panel panels[] = {
            {6350, "Pilih kategori laporan dari menu di atas...", ""},
            {1870, "F1=Bantuan", "Tekan F1 untuk menampilkan bantuan"},
            {1817, "", "Kategori yang dipilih"},
            {2822, "", "Hari dan tanggal setempat saat ini"},
            {1587, "", "Pukul setempat saat ini"},
        };
        QStatusBar *bar = child<QStatusBar>(w, "StatusBar1");
        for (int i = 0; i < 5; ++i) {
            auto *label = bar->findChild<QLabel *>(QStringLiteral("Panels_%1").arg(i + 1));
            QVERIFY(label);
            // Twips become pixels at 15 per pixel, rounded to the nearest. For example, 6350 gives
            // (6350 + 7) / 15 = 423.
            QCOMPARE(label->width(), (panels[i].width + 7) / 15);
            QCOMPARE(label->toolTip(), QString::fromLatin1(panels[i].tip));
            if (i != 3 && i != 4)
                QCOMPARE(label->text(), QString::fromLatin1(panels[i].text));
        }
        QCOMPARE(panel(w, 4), day);
        QCOMPARE(panel(w, 5), time);

        // The clock runs; the date stays as it was at load.
        QTimer *timer = child<QTimer>(w, "Timer1");
        QCOMPARE(timer->interval(), 500);
        QVERIFY(timer->isActive());
        // The clock moves on a day and a second. The time panel follows within two seconds of
        // polling, and since "hh:mm:ss" drops the date the expected text is now + 1 s. The day
        // panel keeps the load date.
        platform->clock.set(now.addDays(1).addSecs(1));
        QTRY_COMPARE_WITH_TIMEOUT(panel(w, 5), now.addSecs(1).toString(QStringLiteral("hh:mm:ss")), 2000);
        QCOMPARE(panel(w, 4), day);
    }

    void hasItsMenusAndButtons_data()
    {
        QTest::addColumn<QString>("name");
        // Each entry is a menu's object name, its caption and its items as "name:caption".
        // Separators have an empty caption, so a named one reads "mngrs:" and an unnamed one ":".
        QTest::addColumn<QStringList>("menus"); // "name|caption|item name:caption,..."
        QTest::newRow("frmcetaklap")
            << QStringLiteral("frmcetaklap")
            << QStringList{QStringLiteral("mnuFile|&File|mnuBuka:&Buka,mnuSimpan:&Simpan,mnCetak:&Cetak,mngrs:,mnExit:Keluar,"
                                          ":,mnPratinjau:Pratinjau Cetak...,mnSimpanPdf:Simpan sebagai PDF..."),
                           QStringLiteral("mnKategori|&Kategori|mnSemuadata:Semua Data,mnTanggal:Tanggal,"
                                          "mnNoTrans:No Transaksi,mnNama:Nama,mnHarga:Harga")};
        QTest::newRow("frmlaprek") << QStringLiteral("frmlaprek") << QStringList{QStringLiteral(
            "mnfile|File|mncetak:Cetak,:,mnPratinjau:Pratinjau Cetak...,mnSimpanPdf:Simpan sebagai PDF...")};
    }

    void hasItsMenusAndButtons()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, menus);
        ReportWindow *w = open(name);
        QStringList got;
        // Walks the menu bar in order, building one string per top-level menu in the same shape as
        // the data.
        for (QAction *top : w->menuBar()->actions()) {
            QStringList items;
            for (QAction *a : top->menu()->actions())
                items << a->objectName() + QLatin1Char(':') + (a->isSeparator() ? QString() : a->text());
            got << top->menu()->objectName() + QLatin1Char('|') + top->text() + QLatin1Char('|')
                       + items.join(QLatin1Char(','));
        }
        QCOMPARE(got, menus);

        QCOMPARE(child<QPushButton>(w, "cmdSimpan")->text(), QStringLiteral("&Simpan"));
        QCOMPARE(child<QPushButton>(w, "cmdCetak")->text(), QStringLiteral("&Cetak"));
        QCOMPARE(child<QPushButton>(w, "cmdKeluar")->text(), QStringLiteral("&Keluar"));
        QCOMPARE(child<QLabel>(w, "lblPrinter")->text(), QStringLiteral("Nama printer:"));
        // A fixed-pitch pane keeps report columns aligned, and it starts empty.
        QVERIFY(child<QPlainTextEdit>(w, "rtfLap1")->font().fixedPitch());
        QCOMPARE(child<QPlainTextEdit>(w, "rtfLap1")->toPlainText(), QString());
    }

    // "&Kategori" and "&Keluar" share K: the first Alt+K opens the menu the
    // status bar points to, and never leaves the focus on Keluar, where Enter
    // would close the window.
    void altKOpensTheKategoriMenuAtOnce()
    {
        ReportWindow *w = open(QStringLiteral("frmcetaklap"));
        // Waiting for activation makes the key click reach this window.
        QVERIFY(QTest::qWaitForWindowActive(w));
        QPushButton *keluar = child<QPushButton>(w, "cmdKeluar");
        QMenu *kategori = child<QMenu>(w, "mnKategori");
        QTest::keyClick(w, Qt::Key_K, Qt::AltModifier);
        // The popup opens asynchronously, so the check polls. Focus must not rest on Keluar, where
        // Enter would close the window.
        QTRY_VERIFY(kategori->isVisible());
        QVERIFY(!keluar->hasFocus());
        // Escape closes only the menu, and the window stays open.
        QTest::keyClick(kategori, Qt::Key_Escape);
        QTRY_VERIFY(!kategori->isVisible());
        QVERIFY(w->isVisible());
        QCOMPARE(keluar->text(), QStringLiteral("&Keluar"));
        // The other buttons keep their keys.
        QCOMPARE(child<QPushButton>(w, "cmdCetak")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_C));
        QCOMPARE(child<QPushButton>(w, "cmdSimpan")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
    }

    void panelsShowWholeSideBySide_data() { windows(); }

    // At the opening size and however narrow the clerk makes the window, the
    // five panels keep their widths and lie side by side inside the bar.
    void panelsShowWholeSideBySide()
    {
        QFETCH(QString, name);
        ReportWindow *w = open(name);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Returns an empty string when the panels lie side by side inside the bar, otherwise a
        // description of the first offender. Each panel must start at or after the previous right
        // edge plus one and end inside the bar width.
        const auto verifyPanels = [w] {
            const QWidget *bar = w->statusBar();
            int right = 0;
            for (int i = 1; i <= 5; ++i) {
                const QLabel *p = child<QLabel>(const_cast<QWidget *>(bar), qPrintable(QStringLiteral("Panels_%1").arg(i)));
                const QRect g = p->geometry();
                if (g.left() < right || g.right() >= bar->width())
                    return QStringLiteral("panel %1 at %2..%3, bar %4 wide").arg(i).arg(g.left()).arg(g.right()).arg(bar->width());
                right = g.right() + 1;
            }
            return QString();
        };
        // Polled, because the status bar lays itself out after the window is exposed.
        QTRY_COMPARE(verifyPanels(), QString());
        w->resize(300, w->height());
        QTRY_COMPARE(verifyPanels(), QString());
        // The window stays wider than the 300 pixels asked for, which is what keeps the five fixed
        // widths whole.
        QVERIFY(w->width() > 300);
    }

    void listsThePrintersWithTheDefaultShown()
    {
        // Three printers with the middle one as default. The combo keeps their order and selects
        // the default.
        platform->printer.names = {QStringLiteral("Dapur"), QStringLiteral("Kantor"), QStringLiteral("Lobi")};
        platform->printer.defaultName = QStringLiteral("Kantor");
        QComboBox *printers = child<QComboBox>(open(QStringLiteral("frmcetaklap")), "cmbPrinter");
        QCOMPARE(printers->count(), 3);
        QCOMPARE(printers->itemText(2), QStringLiteral("Lobi"));
        QCOMPARE(printers->currentText(), QStringLiteral("Kantor"));
    }

    void placesTheControlsOnResize()
    {
        ReportWindow *w = open(QStringLiteral("frmcetaklap"));
        w->resize(1200, 600);
        QWidget *client = w->centralWidget();
        QTRY_COMPARE(client->height() > 300, true);
        const int sw = client->width();
        const int sh = client->height();
        // Same rounding as the panels. Client pixels times 15 give back twips. For example, a 1200
        // px client is 18000 twips, and the pane width is px(17950) = 17957 / 15 = 1197.
        const auto px = [](int twips) { return (twips + 7) / 15; };
        QPlainTextEdit *pane = child<QPlainTextEdit>(w, "rtfLap1");
        QCOMPARE(pane->geometry(), QRect(px(50), px(50), px(sw * 15 - 50), px(sh * 15 - 1100)));
        QPushButton *keluar = child<QPushButton>(w, "cmdKeluar");
        QPushButton *cetak = child<QPushButton>(w, "cmdCetak");
        QPushButton *simpan = child<QPushButton>(w, "cmdSimpan");
        // The three buttons line up leftward from Keluar, each touching the next, with Keluar's
        // right edge 250 twips from the client edge.
        QCOMPARE(keluar->geometry().right() + 1, px(sw * 15 - 250));
        QCOMPARE(cetak->geometry().right() + 1, keluar->x());
        QCOMPARE(simpan->geometry().right() + 1, cetak->x());
        QCOMPARE(keluar->y(), px(sh * 15 - 700));
        QCOMPARE(child<QComboBox>(w, "cmbPrinter")->x(), child<QLabel>(w, "lblPrinter")->width() + px(100));
        // The progress bar's width is derived from the frame width, not the client width.
        QCOMPARE(child<QProgressBar>(w, "prgBar1")->geometry(),
                 QRect(px(100), px(sh * 15 - 1000), px(w->frameGeometry().width() * 15 - 500), px(225)));

        // Too low for the pane: it keeps its size, the rest is still placed.
        const QRect paneBefore = pane->geometry();
        // Takes the client height down to 50 pixels.
        w->resize(1200, w->height() - sh + 50);
        QTRY_COMPARE(client->height(), 50);
        // 50 pixels is 750 twips, less than the pane's 1100-twip allowance, so the pane keeps its
        // old geometry. Keluar moves to px(750 - 700) = px(50) = 3.
        QCOMPARE(pane->geometry(), paneBefore);
        QCOMPARE(keluar->y(), px(50 * 15 - 700));
    }

    void savesThePaneAndOpensAFile()
    {
        ReportWindow *w = open(QStringLiteral("frmcetaklap"));
        // The pane holds LF line ends, but the saved file below has CRLF and a trailing CRLF.
        child<QPlainTextEdit>(w, "rtfLap1")->setPlainText(QStringLiteral("baris satu\nbaris dua"));
        const QString path = platform->path(QStringLiteral("laporan.txt"));

        platform->fileDialogs.expect(path);
        QTest::mouseClick(child<QPushButton>(w, "cmdSimpan"), Qt::LeftButton);
        // The filter is given in "description|pattern" form.
        QCOMPARE(platform->fileDialogs.calls.at(0).title, QStringLiteral("Simpan sebagai file..."));
        QCOMPARE(platform->fileDialogs.calls.at(0).filter, QStringLiteral("*.txt|*.txt"));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("baris satu\r\nbaris dua\r\n"));

        // Opening it again shows one empty line more; the status bar stays.
        child<QPlainTextEdit>(w, "rtfLap1")->clear();
        platform->fileDialogs.expect(path);
        child<QAction>(w, "mnuBuka")->trigger();
        // The second dialog call is an open, not a save.
        QCOMPARE(platform->fileDialogs.calls.at(1).save, false);
        QCOMPARE(platform->fileDialogs.calls.at(1).filter, QStringLiteral("*.txt|*.txt"));
        QCOMPARE(w->paneText(), QStringLiteral("baris satu\r\nbaris dua\r\n"));
        // Opening a file leaves the status bar's hint as it was at load.
        QCOMPARE(panel(w, 1), QStringLiteral("Pilih kategori laporan dari menu di atas..."));
    }

    void cancelledOrFailingFileDialogsChangeNothing()
    {
        ReportWindow *w = open(QStringLiteral("frmcetaklap"));
        child<QPlainTextEdit>(w, "rtfLap1")->setPlainText(QStringLiteral("isi"));
        // An empty path from the dialog stands for Cancel. The next two steps use a save into a
        // missing folder and an open of a missing file.
        platform->fileDialogs.expect(QString());
        child<QAction>(w, "mnuSimpan")->trigger();
        platform->fileDialogs.expect(QString());
        child<QAction>(w, "mnuBuka")->trigger();
        platform->fileDialogs.expect(platform->path(QStringLiteral("tidak/ada/folder.txt")));
        child<QAction>(w, "mnuSimpan")->trigger();
        platform->fileDialogs.expect(platform->path(QStringLiteral("tidak-ada.txt")));
        child<QAction>(w, "mnuBuka")->trigger();
        QCOMPARE(w->paneText(), QStringLiteral("isi"));
        // The pane is unchanged and no .txt file appears in the data folder.
        QCOMPARE(QDir(platform->dataDir()).entryList(QStringList{QStringLiteral("*.txt")}, QDir::Files), QStringList());
    }

    void printsThePane_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("printerName");
        QTest::addColumn<QString>("pane");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("answer"); // "Yes", "No" or empty: not asked
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::addColumn<qreal>("pointSize");
        QTest::addColumn<bool>("fromPreview"); // the preview's own "Cetak" in place of the button
        const QString printer = QStringLiteral("Kantor");
        const QString text = QStringLiteral("LAPORAN\nbaris");
        const QString paperOut = QStringLiteral("Kesalahan nomor: 482. Keterangan: Kesalahan printer (kertas habis)\r\r"
                                                "Kemungkinan printer belum diaktifkan\ratau kertas habis/belum dipasang!\r"
                                                "Nyalakan printer atau pasang kertas,\rlalu klik menu Cetak kembali!");
        // Rows without a printer, with an empty pane, or with a failing printer get one critical
        // Ok message and print nothing. The others ask for confirmation.
        QTest::newRow("no printer") << "frmcetaklap" << QString() << text << false << QString()
                                    << "Belum ada printer terinstall di\rkomputer Anda. Silahkan install\rprinter terlebih dulu!"
                                    << "Printer Belum Diinstall" << 8.0 << false;
        QTest::newRow("no printer, empty pane") << "frmlaprek" << QString() << QString() << false << QString()
                                                << "Belum ada printer terinstall di\rkomputer Anda. Silahkan install\rprinter terlebih dulu!"
                                                << "Printer Belum Diinstall" << 9.0 << false;
        QTest::newRow("nothing to print") << "frmcetaklap" << printer << QString() << false << QString()
                                          << "Belum ada informasi yang akan dicetak!\rPilih kategori laporan yang akan Anda\r"
                                             "cetak, lalu klik menu Cetak."
                                          << "Data Tidak Ada" << 8.0 << false;
        QTest::newRow("printer fails") << "frmlaprek" << printer << text << true << QString() << paperOut
                                       << "Printer Error" << 9.0 << false;
        QTest::newRow("frmcetaklap, Yes") << "frmcetaklap" << printer << text << false << "Yes"
                                          << "Hasil cetakan sudah benar?" << "Cetak" << 8.0 << false;
        QTest::newRow("frmcetaklap, No") << "frmcetaklap" << printer << text << false << "No"
                                         << "Hasil cetakan sudah benar?" << "Cetak" << 8.0 << false;
        QTest::newRow("frmlaprek, Yes") << "frmlaprek" << printer << text << false << "Yes"
                                        << "Hasil cetakan sudah benar?" << "Cetak" << 9.0 << false;
        QTest::newRow("printer fails, from the preview") << "frmcetaklap" << printer << text << true << QString()
                                                         << paperOut << "Printer Error" << 8.0 << true;
        QTest::newRow("frmlaprek, Yes, from the preview") << "frmlaprek" << printer << text << false << "Yes"
                                                          << "Hasil cetakan sudah benar?" << "Cetak" << 9.0 << true;
    }

    void printsThePane()
    {
        QFETCH(QString, name);
        QFETCH(QString, printerName);
        QFETCH(QString, pane);
        QFETCH(bool, fails);
        QFETCH(QString, answer);
        QFETCH(QString, message);
        QFETCH(QString, title);
        QFETCH(qreal, pointSize);
        QFETCH(bool, fromPreview);
        platform->printer.defaultName = printerName;
        // The failure is armed before the window opens and applies to the next job.
        if (fails)
            platform->printer.nextFailure = Printer::printerFailure(QStringLiteral("kertas habis"));
        ReportWindow *w = open(name);
        child<QPlainTextEdit>(w, "rtfLap1")->setPlainText(pane);
        // An empty answer means the message is informational, so Ok is scripted.
        platform->messages.expect(answer == QLatin1String("Yes") ? Messages::Answer::Yes
                                  : answer == QLatin1String("No") ? Messages::Answer::No : Messages::Answer::Ok);

        // fromPreview prints through the preview's own Cetak, scripted to print, instead of
        // clicking the button.
        if (fromPreview) {
            platform->printPreview.expect(ScriptedPrintPreview::Then::Print);
            child<QAction>(w, "mnPratinjau")->trigger();
        } else {
            QTest::mouseClick(child<QPushButton>(w, "cmdCetak"), Qt::LeftButton);
        }

        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].text, message);
        QCOMPARE(platform->messages.calls[0].title, title);
        // Asked rows show a question with Yes and No, and unasked rows a critical message with
        // only Ok.
        QCOMPARE(platform->messages.calls[0].icon, answer.isEmpty() ? Messages::Icon::Critical : Messages::Icon::Question);
        QCOMPARE(platform->messages.calls[0].buttons, answer.isEmpty() ? Messages::Buttons::Ok : Messages::Buttons::YesNo);
        // A job exists exactly when the question was asked, so the question comes after the text
        // has gone to the printer.
        QCOMPARE(platform->printer.jobs.size(), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty()) {
            // The pane's LF text reaches the printer with CRLF line ends and a trailing CRLF, in
            // Courier New at the window's size.
            QCOMPARE(platform->printer.jobs[0].text, QStringLiteral("LAPORAN\r\nbaris\r\n"));
            QCOMPARE(platform->printer.jobs[0].fontFamily, QStringLiteral("Courier New"));
            QCOMPARE(platform->printer.jobs[0].pointSize, pointSize);
        }
        // Yes clears the pane, while No or any error keeps it. An empty pane is empty either way.
        QCOMPARE(w->paneText().isEmpty(), answer == QLatin1String("Yes") || pane.isEmpty());
    }

    // With the print service off no printer is known: the clerk is told the
    // service is off, not that no printer is installed, and nothing prints.
    void printServiceOff_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("pane");
        QTest::newRow("frmcetaklap") << "frmcetaklap" << "LAPORAN\nbaris";
        QTest::newRow("frmlaprek, empty pane") << "frmlaprek" << QString();
    }

    void printServiceOff()
    {
        QFETCH(QString, name);
        QFETCH(QString, pane);
        // With the print service stopped, no printer is known. The title must say the service is
        // off rather than that no printer is installed.
        platform->printer.running = false;
        ReportWindow *w = open(name);
        child<QPlainTextEdit>(w, "rtfLap1")->setPlainText(pane);
        platform->messages.expect();
        QTest::mouseClick(child<QPushButton>(w, "cmdCetak"), Qt::LeftButton);
        QCOMPARE(platform->messages.calls.size(), 1);
        QCOMPARE(platform->messages.calls[0].title, QStringLiteral("Layanan Cetak Mati"));
        QVERIFY2(platform->messages.calls[0].text.startsWith(QStringLiteral("Layanan cetak di komputer ini tidak berjalan")),
                 qPrintable(platform->messages.calls[0].text));
        QCOMPARE(platform->messages.calls[0].icon, Messages::Icon::Critical);
        QVERIFY(platform->printer.jobs.isEmpty());
        // The pane keeps whatever it held.
        QCOMPARE(w->paneText().isEmpty(), pane.isEmpty());
    }

    void printsAnOpenedFileFromTheMenu()
    {
        const QString path = platform->path(QStringLiteral("lama.txt"));
        // The file already ends in CRLF. Once opened and printed, the job text ends in two CRLFs.
        writeFile(path, "Laporan lama\r\n");
        ReportWindow *w = open(QStringLiteral("frmcetaklap"));
        platform->fileDialogs.expect(path);
        child<QAction>(w, "mnuBuka")->trigger();
        platform->messages.expect(Messages::Answer::No);
        child<QAction>(w, "mnCetak")->trigger();
        QCOMPARE(platform->printer.jobs.size(), 1);
        // The printed text is the opened text plus the trailing CRLF that every print adds.
        QCOMPARE(platform->printer.jobs[0].text, QStringLiteral("Laporan lama\r\n\r\n"));

        // No kept the text: it prints again.
        platform->messages.expect(Messages::Answer::No);
        QTest::mouseClick(child<QPushButton>(w, "cmdCetak"), Qt::LeftButton);
        QCOMPARE(platform->printer.jobs.size(), 2);
        // Answering No keeps the pane, so the second print sends the same text.
        QCOMPARE(platform->printer.jobs[1].text, platform->printer.jobs[0].text);
    }

    void ownsItsConnectionWhileLoaded_data() { windows(); }

    void ownsItsConnectionWhileLoaded()
    {
        QFETCH(QString, name);
        // Counts the process's named connections, so the check holds however many other tests left
        // open.
        const int before = int(QSqlDatabase::connectionNames().size());
        ReportWindow *w = open(name);
        QCOMPARE(int(QSqlDatabase::connectionNames().size()), before + 1);
        QTest::mouseClick(child<QPushButton>(w, "cmdKeluar"), Qt::LeftButton);
        // Closing completes asynchronously, so the check polls until the registry no longer holds
        // the window, then the count must be back.
        QTRY_VERIFY(!WindowRegistry::instance().existing(name));
        QCOMPARE(int(QSqlDatabase::connectionNames().size()), before);
    }

    void reportsADatabaseThatIsNotOurs_data() { windows(); }

    void reportsADatabaseThatIsNotOurs()
    {
        QFETCH(QString, name);
        const bool server = TestPlatform::onServer();
        if (server) {
            // On a server the store gets a foreign table. Otherwise a text file is written at the
            // database path, so either way the store exists but is not the expected database.
            TestServer::exec(platform->server(), QStringLiteral("CREATE TABLE \"Daftar\" (\"Nama\" text)"));
        } else {
            QDir().mkpath(QFileInfo(DataFolder::databasePath()).path());
            writeFile(DataFolder::databasePath(), "Daftar tamu\r\n");
        }
        platform->messages.expect();
        ReportWindow *w = open(name);
        QCOMPARE(platform->messages.calls.size(), 1);
        // The message names the server database or the database file, depending on the mode.
        QVERIFY(platform->messages.calls[0].text.contains(
            server ? QStringLiteral("Database %1 di server ").arg(ServerStore::databaseName(platform->server()))
                   : QStringLiteral("Zavav.mdb")));
        QCOMPARE(platform->messages.calls[0].icon, Messages::Icon::Critical);

        // A build tells the same error; the window stays usable.
        platform->messages.expect();
        // Building a report after that must show a second message ending with the first message's
        // text.
        w->TampilData(QStringLiteral("SEMUA DATA"));
        QCOMPARE(platform->messages.calls.size(), 2);
        QVERIFY(platform->messages.calls[1].text.endsWith(platform->messages.calls[0].text));
        QVERIFY(child<QPlainTextEdit>(w, "rtfLap1")->isVisible());
        // The server case stops here. For the file case, the bytes must be left exactly as
        // written.
        if (server)
            return;
        QFile db(DataFolder::databasePath());
        QVERIFY(db.open(QIODevice::ReadOnly));
        QCOMPARE(db.readAll(), QByteArray("Daftar tamu\r\n"));
    }
};

QTEST_MAIN(TestReportWindow)
#include "test_reportwindow.moc"

/*
 * Opens Qt's own dialogs and menus through the program's wrappers and checks that their titles,
 * labels, buttons, tooltips and entries are the Indonesian texts once QtTranslation::install has
 * run. Every blocking call that opens a modal dialog is preceded by a whenModal call. whenModal
 * arms a timer that waits for the dialog, reads what it shows, and then closes it, so that the
 * blocking call can return with the answer the chosen button gives. The page setup and print
 * dialogs are instead shown non-modally, and their widgets are read directly.
 */
#include "platform/print/QtPrintPreview.h"
#include "platform/QtChoice.h"
#include "platform/QtFileDialogs.h"
#include "platform/QtMessages.h"
#include "platform/QtPrompt.h"
#include "platform/QtTranslation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

// Qt's own dialogs, opened for real (offscreen), speak Indonesian whatever
// the locale the test runs under.
class TestQtTranslation : public QObject
{
    Q_OBJECT

    // Runs look on the next modal dialog once it is up; look closes it.
    static void whenModal(const std::function<void(QWidget *)> &look)
    {
        // The timer has no parent and outlives this call. It is freed with deleteLater once it has
        // found its dialog.
        auto *timer = new QTimer;
        // Polls every 10 ms until a modal widget is up. Until then each tick does nothing.
        timer->setInterval(10);
        // look is captured by copy because whenModal returns long before the dialog opens, while
        // the caller's argument may already be gone.
        QObject::connect(timer, &QTimer::timeout, timer, [timer, look] {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            // The timer is stopped before look runs, because look may close the dialog and open or
            // wait for another one; a second tick would otherwise act on that next dialog.
            timer->stop();
            timer->deleteLater();
            look(dialog);
        });
        timer->start();
    }

    // Collects the texts of the next modal dialog's buttons and labels, then
    // closes it with the button whose text is closeWith (mnemonic marks ignored).
    static void whenModal(QStringList *texts, const QString &closeWith)
    {
        whenModal([texts, closeWith](QWidget *dialog) {
            QAbstractButton *close = nullptr;
            // Only the buttons in the dialog's button box are collected and can be used to close
            // the dialog.
            const QList<QAbstractButton *> buttons =
                dialog->findChild<QDialogButtonBox *>()->findChildren<QAbstractButton *>();
            for (QAbstractButton *b : buttons) {
                // Hidden buttons are skipped, so only texts the clerk could see are recorded.
                if (!b->isVisible())
                    continue;
                *texts << b->text();
                // The closing text is matched without '&', so "Tidak" finds the button labelled
                // "&Tidak", while texts still records "&Tidak" with its mark.
                if (QString(b->text()).remove(QLatin1Char('&')) == closeWith)
                    close = b;
            }
            for (const QLabel *l : dialog->findChildren<QLabel *>())
                if (l->isVisible() && !l->text().isEmpty())
                    *texts << l->text();
            // Clicking the named button makes the blocking call return that button's answer.
            // Without a match, the dialog is simply closed.
            if (close)
                close->click();
            else
                dialog->close();
        });
    }

    // Every text a shown window puts on screen: its title, labels, buttons,
    // frames' titles and the entries of its drop-down lists.
    static QStringList shownTexts(const QWidget *window)
    {
        QStringList texts{window->windowTitle()};
        for (const QLabel *l : window->findChildren<QLabel *>())
            if (l->isVisible())
                texts << l->text();
        for (const QAbstractButton *b : window->findChildren<QAbstractButton *>())
            if (b->isVisible())
                texts << b->text() << b->toolTip();
        for (const QGroupBox *g : window->findChildren<QGroupBox *>())
            if (g->isVisible())
                texts << g->title();
        for (const QComboBox *c : window->findChildren<QComboBox *>())
            if (c->isVisible())
                for (int i = 0; i < c->count(); ++i)
                    texts << c->itemText(i);
        // Empty titles and tooltips are dropped, so the list holds only texts that appear.
        texts.removeAll(QString());
        return texts;
    }

    static void expectAll(const QStringList &texts, const QStringList &expected)
    {
        // Each expected text that is missing fails the test with its own message, which lists all
        // collected texts joined by '|'.
        for (const QString &e : expected)
            QVERIFY2(texts.contains(e), qPrintable(e + QStringLiteral(" missing in ") + texts.join(QLatin1Char('|'))));
    }

    static QStringList menuTexts(QMenu *menu)
    {
        QStringList texts;
        for (const QAction *a : menu->actions())
            if (!a->isSeparator())
                texts << a->text().section(QLatin1Char('\t'), 0, 0);
        return texts;
    }

private slots:
    void initTestCase()
    {
        // Every other test depends on the translation being installed, so a failure here stops the
        // whole run.
        QVERIFY2(QtTranslation::install(), "penginapan_id.qm not found beside the program");
    }

    void messageBoxYesNo()
    {
        QtMessages messages;
        QStringList texts;
        // Closing with "Tidak" must come back as Answer::No, which proves the translated button
        // still maps to No.
        whenModal(&texts, QStringLiteral("Tidak"));
        QCOMPARE(messages.show(QStringLiteral("Yakin record ini mau dihapus"), QStringLiteral("Hapus Record"),
                               Messages::Icon::Question, Messages::Buttons::YesNo),
                 Messages::Answer::No);
        QVERIFY2(texts.contains(QStringLiteral("&Ya")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("&Tidak")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void messageBoxOk()
    {
        QtMessages messages;
        QStringList texts;
        // Here the button keeps the text "OK" in Indonesian.
        whenModal(&texts, QStringLiteral("OK"));
        QCOMPARE(messages.show(QStringLiteral("Semua data harus diisi!"), QStringLiteral("Isi Semua Data"),
                               Messages::Icon::Critical, Messages::Buttons::Ok),
                 Messages::Answer::Ok);
        QVERIFY2(texts.contains(QStringLiteral("OK")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void promptOkBatal()
    {
        QtPrompt prompt;
        QStringList texts;
        // Cancelling the prompt with "Batal" must yield no value at all, not an empty string.
        whenModal(&texts, QStringLiteral("Batal"));
        QCOMPARE(prompt.ask(QStringLiteral("Masukkan harga satuan:"), QStringLiteral("Harga"), QStringLiteral("3000000")),
                 std::nullopt);
        QVERIFY2(texts.contains(QStringLiteral("OK")), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("Batal")), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void fileDialogs_data()
    {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("accept");
        QTest::newRow("simpan") << true << QStringLiteral("&Simpan");
        QTest::newRow("buka") << false << QStringLiteral("&Buka");
    }

    void fileDialogs()
    {
        QFETCH(bool, save);
        QFETCH(QString, accept);
        QtFileDialogs dialogs;
        QStringList texts;
        // Both variants cancel with "Batal", so the returned name must be empty.
        whenModal(&texts, QStringLiteral("Batal"));
        const QString name = save ? dialogs.saveFileName(QStringLiteral("Simpan sebagai file..."),
                                                         QStringLiteral("*.txt|*.txt"), QStringLiteral("HasilCari"))
                                  : dialogs.openFileName(QString(), QStringLiteral("*.txt|*.txt"));
        QVERIFY(name.isEmpty());
        const QString all = texts.join(QLatin1Char('|'));
        // These are the labels of Qt's own file dialog. The accept button's text depends on the
        // row: "&Simpan" when saving, "&Buka" when opening.
        for (const QString &expected : {accept, QStringLiteral("Batal"), QStringLiteral("Lihat di:"),
                                        QStringLiteral("&Nama berkas:"), QStringLiteral("Jenis berkas:")})
            QVERIFY2(texts.contains(expected), qPrintable(expected + QStringLiteral(" missing in ") + all));
    }

    void contextMenus()
    {
        QLineEdit box(QStringLiteral("PM 01"));
        QPlainTextEdit pane(QStringLiteral("Data tidak ditemukan!"));
        // A read-only pane offers only copying and selecting, so its menu must hold just those two
        // entries.
        pane.setReadOnly(true);
        QPlainTextEdit editable(QStringLiteral("x"));
        // The menus returned by createStandardContextMenu belong to the caller, so each is held by
        // a unique_ptr and freed at the end of the test.
        const std::unique_ptr<QMenu> boxMenu(box.createStandardContextMenu());
        const std::unique_ptr<QMenu> paneMenu(pane.createStandardContextMenu());
        const std::unique_ptr<QMenu> editableMenu(editable.createStandardContextMenu());
        QCOMPARE(menuTexts(boxMenu.get()),
                 QStringList({QStringLiteral("&Batalkan"), QStringLiteral("&Ulangi"), QStringLiteral("Po&tong"),
                              QStringLiteral("&Salin"), QStringLiteral("&Tempel"), QStringLiteral("Hapus"),
                              QStringLiteral("Pilih Semua")}));
        QCOMPARE(menuTexts(paneMenu.get()), QStringList({QStringLiteral("&Salin"), QStringLiteral("Pilih Semua")}));
        // An editable plain text edit must offer the same seven entries, in the same order, as the
        // line edit.
        QCOMPARE(menuTexts(editableMenu.get()),
                 QStringList({QStringLiteral("&Batalkan"), QStringLiteral("&Ulangi"), QStringLiteral("Po&tong"),
                              QStringLiteral("&Salin"), QStringLiteral("&Tempel"), QStringLiteral("Hapus"),
                              QStringLiteral("Pilih Semua")}));
    }

    void choiceDialog()
    {
        QtChoice choice;
        QStringList texts;
        // Cancelling the choice must return -1, not the index of either entry.
        whenModal(&texts, QStringLiteral("Batal"));
        QCOMPARE(choice.choose(QStringLiteral("Pilih cadangan yang akan dikembalikan:"), QStringLiteral("Kembalikan Data"),
                               {QStringLiteral("2026-12-11 09.00"), QStringLiteral("2026-12-10 17.30")}),
                 -1);
        expectAll(texts, {QStringLiteral("OK"), QStringLiteral("Batal"),
                          QStringLiteral("Pilih cadangan yang akan dikembalikan:")});
    }

    // The preview's toolbar shows its actions as icons; their names show as
    // tooltips, and the window's own title stays the program's.
    void printPreview()
    {
        QtPrintPreview preview;
        QString title;
        QStringList actions;
        QStringList tips;
        // Captures by reference, which is valid because preview.show below blocks until this look
        // has closed the dialog.
        whenModal([&](QWidget *dialog) {
            title = dialog->windowTitle();
            for (const QAction *a : dialog->findChildren<QAction *>())
                if (!a->text().isEmpty())
                    actions << a->text();
            for (const QToolButton *b : dialog->findChildren<QToolButton *>())
                if (!b->toolTip().isEmpty())
                    tips << b->toolTip();
            dialog->close();
        });
        // The arguments are the sheet to start with, a painter callback that draws the page, and
        // the callback for printing. The test fails if the print callback runs just because the
        // preview was closed.
        preview.show(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                     [](QPagedPaintDevice &sheet) {
                         QPainter painter(&sheet);
                         painter.drawText(QPointF(100, 100), QStringLiteral("KALISOR"));
                     },
                     [](const QPageLayout &) { QFAIL("closing the preview printed"); });
        QCOMPARE(title, QStringLiteral("Pratinjau Cetak"));
        const QStringList expected{QStringLiteral("Halaman berikutnya"), QStringLiteral("Halaman sebelumnya"),
                                   QStringLiteral("Halaman pertama"), QStringLiteral("Halaman terakhir"),
                                   QStringLiteral("Sesuaikan lebar"), QStringLiteral("Sesuaikan halaman"),
                                   QStringLiteral("Perbesar"), QStringLiteral("Perkecil"),
                                   QStringLiteral("Tegak"), QStringLiteral("Mendatar"),
                                   QStringLiteral("Tampilkan satu halaman"),
                                   QStringLiteral("Tampilkan halaman berhadapan"),
                                   QStringLiteral("Tampilkan ikhtisar semua halaman"),
                                   QStringLiteral("Pengaturan halaman"), QStringLiteral("Cetak")};
        // Every expected name must appear both as an action text and as a tool button tooltip.
        expectAll(actions, expected);
        expectAll(tips, expected);
    }

    // The preview's "Cetak" does not open Qt's print dialog, which would
    // report a refused job as printed: it closes the preview, and then the
    // window prints the way it always does.
    void printPreviewLeavesPrintingToTheWindow()
    {
        QtPrintPreview preview;
        bool clicked = false;
        // Whatever stays open after the click is closed, and noted.
        QStringList leftOpen;
        // The closer lives on the stack and is only started once the preview is up. Every 500 ms
        // it closes whatever modal widget is open and records its title. The test expects it never
        // finds one: a print dialog opened by "Cetak" would otherwise show up here.
        QTimer closer;
        closer.setInterval(500);
        QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
            if (QWidget *open = QApplication::activeModalWidget()) {
                leftOpen << open->windowTitle();
                open->close();
            }
        });
        whenModal([&](QWidget *dialog) {
            closer.start();
            for (QAction *a : dialog->findChildren<QAction *>())
                if (a->text() == QLatin1String("Cetak")) {
                    clicked = true;
                    // Triggering "Cetak" must close the preview and then call the print callback
                    // exactly once.
                    a->trigger();
                }
        });
        int printed = 0;
        QWidget *openWhenPrinting = nullptr;
        preview.show(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()),
                     [](QPagedPaintDevice &sheet) {
                         QPainter painter(&sheet);
                         painter.drawText(QPointF(100, 100), QStringLiteral("KALISOR"));
                     },
                     [&](const QPageLayout &) {
                         ++printed;
                         // No modal widget may be active when the window prints, which shows that
                         // the preview has already closed by then.
                         openWhenPrinting = QApplication::activeModalWidget();
                     });
        QVERIFY(clicked);
        QCOMPARE(leftOpen, QStringList());
        QCOMPARE(printed, 1);
        QCOMPARE(openWhenPrinting, nullptr);
    }

    // What the clerk sets up in the preview's "Pengaturan halaman" is the
    // sheet its "Cetak" hands on; several pages per sheet, which the
    // printout would not honour, is not offered.
    void printPreviewPrintsThePageSetUp()
    {
        QtPrintPreview preview;
        bool perSheetShown = false;
        bool a5Offered = false;
        whenModal([&](QWidget *dialog) {
            QAction *setup = nullptr;
            QAction *print = nullptr;
            for (QAction *a : dialog->findChildren<QAction *>()) {
                if (a->text() == QLatin1String("Pengaturan halaman"))
                    setup = a;
                if (a->text() == QLatin1String("Cetak"))
                    print = a;
            }
            // If either action is missing, the preview is closed without printing, so printed
            // stays empty and QVERIFY(printed) fails.
            if (!setup || !print) {
                dialog->close();
                return;
            }
            // This inner watcher is armed before setup is triggered, so it is already polling when
            // the page setup dialog comes up.
            whenModal([&](QWidget *pageSetup) {
                // Found by its object name in Qt's page setup widget. If it is missing,
                // perSheetShown stays false.
                if (QWidget *perSheet = pageSetup->findChild<QWidget *>(QStringLiteral("pagesPerSheetButtonGroup")))
                    perSheetShown = perSheet->isVisible();
                if (auto *sizes = pageSetup->findChild<QComboBox *>(QStringLiteral("pageSizeCombo"))) {
                    for (int i = 0; i < sizes->count(); ++i)
                        if (sizes->itemData(i).value<QPageSize>().id() == QPageSize::A5) {
                            sizes->setCurrentIndex(i);
                            a5Offered = true;
                        }
                }
                if (auto *landscape = pageSetup->findChild<QAbstractButton *>(QStringLiteral("landscape")))
                    landscape->click();
                // Accepting applies the choices; the following print trigger must hand on A5 in
                // landscape, not the A4 portrait sheet the preview started with.
                static_cast<QDialog *>(pageSetup)->accept();
            });
            setup->trigger();
            print->trigger();
        });
        std::optional<QPageLayout> printed;
        preview.show(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)),
                     [](QPagedPaintDevice &sheet) {
                         QPainter painter(&sheet);
                         painter.drawText(QPointF(100, 100), QStringLiteral("KALISOR"));
                     },
                     [&](const QPageLayout &sheet) { printed = sheet; });
        QVERIFY(!perSheetShown);
        QVERIFY(a5Offered);
        QVERIFY(printed);
        QCOMPARE(printed->pageSize().id(), QPageSize::A5);
        QCOMPARE(printed->orientation(), QPageLayout::Landscape);
    }

    // A text too wide for an upright sheet turns it: the toolbar shows the
    // sheet turned and does not offer upright, which would print turned
    // all the same.
    void printPreviewShowsATurnedSheetTurned()
    {
        QtPrintPreview preview;
        // Both flags start at the opposite of the expected result, so a missing action fails the
        // checks below.
        bool portraitEnabled = true;
        bool landscapeChecked = false;
        whenModal([&](QWidget *dialog) {
            for (QAction *a : dialog->findChildren<QAction *>()) {
                if (a->text() == QLatin1String("Tegak"))
                    portraitEnabled = a->isEnabled();
                if (a->text() == QLatin1String("Mendatar"))
                    landscapeChecked = a->isChecked();
            }
            dialog->close();
        });
        preview.show(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)),
                     [](QPagedPaintDevice &sheet) {
                         // The painter callback turns the sheet itself, so the toolbar has to
                         // follow the device and not the upright layout it was given.
                         sheet.setPageOrientation(QPageLayout::Landscape);
                         QPainter painter(&sheet);
                         painter.drawText(QPointF(100, 100), QStringLiteral("KALISOR"));
                     },
                     [](const QPageLayout &) { QFAIL("closing the preview printed"); });
        QVERIFY(!portraitEnabled);
        QVERIFY(landscapeChecked);
    }

    // The dialogs the preview's "Pengaturan halaman" and "Cetak" open.
    void printerDialogs()
    {
        QPrinter printer(QPrinter::HighResolution);
        QPageSetupDialog pageSetup(&printer);
        // Both dialogs are shown non-modally, so their texts can be read at once with no timer.
        pageSetup.show();
        expectAll(shownTexts(&pageSetup),
                  {QStringLiteral("Pengaturan Halaman"), QStringLiteral("Kertas"), QStringLiteral("Ukuran halaman:"),
                   QStringLiteral("Orientasi"), QStringLiteral("Tegak"), QStringLiteral("Mendatar"),
                   QStringLiteral("Margin"), QStringLiteral("Milimeter (mm)"), QStringLiteral("OK"),
                   QStringLiteral("Batal")});
        pageSetup.close();

        QPrintDialog print(&printer);
        print.show();
        expectAll(shownTexts(&print), {QStringLiteral("Cetak"), QStringLiteral("&Nama:"), QStringLiteral("&Opsi >>"),
                                       QStringLiteral("&Cetak"), QStringLiteral("Batal")});
        print.close();
    }
};

QTEST_MAIN(TestQtTranslation)
#include "test_qttranslation.moc"

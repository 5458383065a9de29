#include "platform/print/QtPrintPreview.h"

#include <QAction>
#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace {

QAction *actionNamed(QPrintPreviewDialog &dialog, const char *source)
{
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", source);
    for (QAction *action : dialog.findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

} // namespace

void QtPrintPreview::show(const QPageLayout &sheet, const Paint &paint, const Print &print)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Penginapan"));
    printer.setPageLayout(sheet);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Pratinjau Cetak"));
    QAction *portrait = actionNamed(dialog, "Portrait");
    QAction *landscape = actionNamed(dialog, "Landscape");
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter *device) {
        const QPageLayout::Orientation chosen = device->pageLayout().orientation();
        paint(*device);
        // A text too wide for the sheet upright turns it: the toolbar shows
        // the sheet as it is printed, and upright is not offered again until
        // the clerk sets up the page anew.
        const bool turned = device->pageLayout().orientation() != chosen;
        if (portrait && landscape) {
            (device->pageLayout().orientation() == QPageLayout::Landscape ? landscape : portrait)->setChecked(true);
            portrait->setEnabled(!turned);
        }
    });
    QPrintPreviewWidget *sheets = dialog.findChild<QPrintPreviewWidget *>();
    // The page setup offers what the printout honours: paper, orientation
    // and margins. Several pages on one sheet would be the print service's
    // doing on a document the preview never shows, so it is not offered.
    if (QAction *setup = actionNamed(dialog, "Page setup")) {
        setup->disconnect(&dialog);
        QObject::connect(setup, &QAction::triggered, &dialog, [&] {
            QPageSetupDialog pageSetup(&printer, &dialog);
            if (QWidget *perSheet = pageSetup.findChild<QWidget *>(QStringLiteral("pagesPerSheetButtonGroup")))
                perSheet->hide();
            if (pageSetup.exec() != QDialog::Accepted)
                return;
            if (portrait)
                portrait->setEnabled(true);
            if (sheets)
                sheets->updatePreview();
        });
    }
    // The dialog's own print action would hand the sheets to Qt's print
    // dialog, which reports a job the printer refused as printed. It closes
    // the preview instead, and the window prints on the sheet shown.
    bool printAsked = false;
    if (QAction *printAction = actionNamed(dialog, "Print")) {
        printAction->disconnect(&dialog);
        QObject::connect(printAction, &QAction::triggered, &dialog, [&] {
            printAsked = true;
            dialog.accept();
        });
    }
    dialog.exec();
    if (printAsked)
        print(printer.pageLayout());
}

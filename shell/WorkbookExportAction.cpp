/*
 * Asks where to save, then writes the books to an Excel workbook through WorkbookExport while a
 * progress bar sits in the window's status bar. Afterwards it reports either the DataError or the
 * number of rows written for each schema table.
 */
#include "shell/WorkbookExportAction.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/Schema.h"
#include "data/TableDef.h"
#include "export/WorkbookExport.h"
#include "platform/Clock.h"
#include "platform/FileDialogs.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/WorkProgress.h"

#include <QDir>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <memory>

void WorkbookExportAction::run(QMainWindow *window)
{
    const QString name = Platform::fileDialogs().saveFileName(
        QStringLiteral("Ekspor ke Excel..."), QStringLiteral("Buku kerja Excel (*.xlsx)|*.xlsx"),
        QStringLiteral("Penginapan %1.xlsx").arg(Platform::clock().today().toString(QStringLiteral("yyyy-MM-dd"))));
    if (name.isEmpty())
        return;

    // The bar stands in the window's status bar while the export runs.
    const bool hadStatusBar = window->findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
    // statusBar() creates a status bar when the window has none; hadStatusBar records that, so the
    // bar can be removed again afterwards.
    auto bar = std::make_unique<QProgressBar>();
    bar->setObjectName(QStringLiteral("prgEkspor"));
    window->statusBar()->addPermanentWidget(bar.get(), 1);
    QList<qint64> counts;
    std::optional<DataError> failure;
    try {
        Connection connection = Books::connect();
        WorkProgress progress(bar.get(), window);
        counts = WorkbookExport::write(connection, name, [&](qint64 done, qint64 total) { progress.step(done, total); });
    } catch (const DataError &e) {
        failure = e;
    }
    // The bar is removed before any message, so the status bar is back as it was while the report
    // is shown.
    bar.reset();
    if (!hadStatusBar)
        window->setStatusBar(nullptr);

    const QString file = QDir::toNativeSeparators(name);
    if (failure) {
        Platform::messages().show(QStringLiteral("Data tidak dapat diekspor ke\r%1\r\r%2").arg(file, failure->description()),
                                  QStringLiteral("Ekspor Gagal"), Messages::Icon::Critical);
        return;
    }
    QString text = QStringLiteral("Data sudah diekspor ke\r%1\r").arg(file);
    const QList<const TableDef *> tables = Schema::tables();
    // counts is paired with Schema::tables() by position: the i-th count is printed next to the
    // i-th table's name.
    for (int i = 0; i < tables.size(); ++i)
        text += QStringLiteral("\r%1: %2 baris").arg(tables.at(i)->name).arg(counts.at(i));
    Platform::messages().show(text, QStringLiteral("Ekspor ke Excel"), Messages::Icon::Information);
}

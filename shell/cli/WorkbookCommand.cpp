/*
 * Runs the workbook export from the command line. option is the --export-xlsx switch that main
 * looks for and reads. run checks the file name and the local database, then writes the workbook
 * through WorkbookExport. It prints one line naming every sheet with its row count.
 */
#include "shell/cli/WorkbookCommand.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/Schema.h"
#include "data/TableDef.h"
#include "export/WorkbookExport.h"

#include <QCommandLineOption>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QTextStream>

const QCommandLineOption &WorkbookCommand::option()
{
    static const QCommandLineOption option(QStringLiteral("export-xlsx"),
                                           QStringLiteral("Ekspor data tamu, transaksi dan pembelian ke buku kerja "
                                                          "Excel FILE (.xlsx), lalu selesai."),
                                           QStringLiteral("FILE"));
    return option;
}

int WorkbookCommand::run(const QString &fileName)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (fileName.isEmpty()) {
        err << QStringLiteral("Nama berkas buku kerja kosong.") << Qt::endl;
        return 1;
    }
    // The existence check applies only when the books are kept in a local file. Against a server
    // there is no file to look for, so any trouble is left to Books::connect to report.
    if (Books::hasLocalFile() && !QFileInfo::exists(Books::localFile())) {
        err << QStringLiteral("Database tidak ada: %1").arg(QDir::toNativeSeparators(Books::localFile())) << Qt::endl;
        return 1;
    }
    try {
        Connection connection = Books::connect();
        const QList<qint64> counts = WorkbookExport::write(connection, fileName);
        QStringList sheets;
        const QList<const TableDef *> tables = Schema::tables();
        // counts.at(i) is read as the row count of tables.at(i), so write is expected to give one
        // count per schema table, in schema order. For example, tables Tamu and Transaksi with
        // counts 3 and 5 yield "Tamu 3 baris, Transaksi 5 baris".
        for (int i = 0; i < tables.size(); ++i)
            sheets << QStringLiteral("%1 %2 baris").arg(tables.at(i)->name).arg(counts.at(i));
        out << QStringLiteral("Diekspor ke %1: %2.").arg(QDir::toNativeSeparators(fileName), sheets.join(QStringLiteral(", ")))
            << Qt::endl;
        return 0;
    } catch (const DataError &e) {
        err << e.description() << Qt::endl;
        return 1;
    }
}

// Measures the program on years of data, each case beside a reference made
// in the same run, and prints one table (medians of several runs).
//   penginapan_bench [--runs N] [--out FILE] [--only TEXT] [--server URI]
// With --server, URI names an empty PostgreSQL database that the suite fills
// for the server cases.

#include "BenchData.h"
#include "BenchTable.h"

#include "backup/BackupFolder.h"
#include "backup/BackupWriter.h"
#include "data/Books.h"
#include "data/BusinessSummary.h"
#include "data/Connection.h"
#include "data/DataFolder.h"
#include "data/file/Database.h"
#include "data/HouseGuests.h"
#include "data/ReportQuery.h"
#include "data/Schema.h"
#include "data/server/ServerStore.h"
#include "data/TableDef.h"
#include "data/TextForms.h"
#include "export/WorkbookExport.h"
#include "platform/Platform.h"
#include "platform/QtKeystrokes.h"
#include "platform/scripted/FixedClock.h"
#include "platform/scripted/ScriptedFileDialogs.h"
#include "platform/scripted/ScriptedMessages.h"
#include "platform/scripted/ScriptedPrinter.h"
#include "platform/scripted/ScriptedPrompt.h"
#include "platform/WindowRegistry.h"
#include "records/ListPicker.h"
#include "records/RecordWindow.h"
#include "reports/BarisLaporan.h"
#include "reports/frmcetaklap.h"
#include "reports/frmlaprek.h"
#include "reports/ReceiptsReport.h"
#include "shell/WindowCatalog.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSysInfo>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <memory>
#include <vector>

namespace {

// Every reference adds a count to this volatile sink, so the rows it reads feed a result that the
// compiler cannot drop.
volatile qint64 g_sink = 0;

// Reads a whole table with one prepared SELECT * into memory.
void readTable(QSqlDatabase &db, const QString &table)
{
    // Forward-only reading keeps the driver from holding rows back for backward navigation. Every
    // cell is then copied into a vector, so the reference pays for bringing all values into
    // memory.
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT * FROM \"%1\"").arg(table));
    q.exec();
    std::vector<QVariant> cells;
    const int columns = q.record().count();
    while (q.next())
        for (int c = 0; c < columns; ++c)
            cells.push_back(q.value(c));
    g_sink += qint64(cells.size());
}

// The same from the database file.
void readTable(const QString &table)
{
    // Each call opens a fresh named connection, so the reference pays its own opening cost. The
    // inner block ends the QSqlDatabase handle before removeDatabase, because Qt only removes a
    // connection cleanly once no handle to it remains.
    const QString name = QStringLiteral("bench-reference");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(DataFolder::databasePath());
        db.open();
        readTable(db, table);
    }
    QSqlDatabase::removeDatabase(name);
}

// The store's own reading of who is in the house: the same anti-join and
// the day's two counts, through the driver, the rows into memory.
void readHouse(QSqlDatabase &db)
{
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // The guests in the house are those that no stay names: a stay's No ID is text, so the guest's
    // NoID is cast to text to match it. The 9 columns read below are exactly the 9 in the select
    // list.
    q.exec(QStringLiteral("SELECT \"NoID\", \"No KTP/KTA\", \"Nama\", \"Alamat\", \"Kota\", \"No Telpon\", \"Checkin\","
                          " \"NoKamar\", \"Harga\" FROM \"Tamu\" WHERE NOT EXISTS (SELECT 1 FROM \"Transaksi\""
                          " WHERE \"Transaksi\".\"No ID\" = CAST(\"Tamu\".\"NoID\" AS TEXT)) ORDER BY \"NoID\""));
    std::vector<QVariant> cells;
    while (q.next())
        for (int c = 0; c < 9; ++c)
            cells.push_back(q.value(c));
    // The day's check-ins and check-outs are counted for 2004-03-01, which is the bench clock's
    // date.
    q.prepare(QStringLiteral("SELECT (SELECT count(*) FROM \"Tamu\" WHERE \"Checkin\" = ?),"
                             " (SELECT count(*) FROM \"Transaksi\" WHERE \"Checkout\" = ?)"));
    q.addBindValue(QStringLiteral("2004-03-01"));
    q.addBindValue(QStringLiteral("2004-03-01"));
    q.exec();
    q.next();
    g_sink += qint64(cells.size()) + q.value(0).toLongLong() + q.value(1).toLongLong();
}

// The board's reading, checked to have found the guests in the house.
void readBoard(int inHouse)
{
    Connection books = Books::connect();
    // Books::connect uses whichever store Books is set to (the server between useServer calls),
    // and the run stops if the board's guest count is not the expected one.
    if (HouseGuests::read(books, QDate(2004, 3, 1)).guests.size() != inHouse)
        qFatal("the board found the wrong guests in the house");
}

// Reads VmHWM, the peak resident size, from the Linux /proc status file. A line such as "VmHWM:
// 12345 kB" loses its label, is trimmed, and its first space-separated token is the kilobytes. The
// result is -1 when the file cannot be opened or holds no such line.
qint64 peakKilobytes(qint64 pid = 0)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void resetPeak()
{
    // On Linux, writing "5" to clear_refs resets the peak resident size to the current size, so
    // the next VmHWM reading covers only the work that follows.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// Installs scripted messages, prompt, file dialogs, printer and a clock fixed at 10:00 on 1 March
// 2004, so windows run without a user and see the same date on every run. Platform is given the
// members' addresses, so the object must outlive every window; main builds it before any window is
// shown.
class BenchPlatform
{
public:
    BenchPlatform() : clock(QDateTime(QDate(2004, 3, 1), QTime(10, 0)))
    {
        // An English (United Kingdom) locale gives day-first dates, as in the "01/03/2004" typed
        // into the guest window below.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        Platform::setMessages(&messages);
        Platform::setPrompt(&prompt);
        Platform::setFileDialogs(&files);
        Platform::setKeystrokes(&keys);
        Platform::setClock(&clock);
        Platform::setPrinter(&printer);
    }
    ScriptedMessages messages;
    ScriptedPrompt prompt;
    ScriptedFileDialogs files;
    QtKeystrokes keys;
    FixedClock clock;
    ScriptedPrinter printer;
};

QTableView *gridOf(QWidget *w)
{
    return w->findChild<QTableView *>();
}

// The same driver the program uses, on the server, for the references.
template<typename Work>
void onServer(const QString &uri, Work work)
{
    // A separately named QPSQL connection, so the reference never shares the program's own
    // connection. A failure to connect ends the run.
    const QString name = QStringLiteral("bench-server-reference");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        try {
            ServerStore(uri).connect(db);
        } catch (const DataError &e) {
            qFatal("server: %s", e.what());
        }
        // Filling a million rows takes longer than a desk's statement may.
        QSqlQuery(db).exec(QStringLiteral("SET statement_timeout = 0"));
        work(db);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// frmtamu on 100,000 guests and the recapitulation over 1,000,000 stays,
// on a PostgreSQL server over its socket, beside the server's own reading.
void serverCases(BenchTable &table, const QString &uri, QTextStream &out)
{
    WindowRegistry &registry = WindowRegistry::instance();
    out << "filling the server database (100,000 guests, 1,000,000 stays)...\n";
    out.flush();
    { Connection made(std::make_unique<ServerStore>(uri)); } // the schema
    onServer(uri, [](QSqlDatabase &db) {
        QSqlQuery q(db);
        // Fills in bulk on the server with generate_series. Even i gets PM 01 at 60000, odd i gets
        // PT 11 at 75000, and dates spread over 700 days from 2004-02-28. Stay i carries No ID i
        // as text. ANALYZE then refreshes the planner's statistics for the newly filled tables.
        const bool filled =
            q.exec(QStringLiteral("INSERT INTO \"Tamu\" (\"No KTP/KTA\", \"Nama\", \"Alamat\", \"Kota\", \"No Telpon\","
                                  " \"Checkin\", \"NoKamar\", \"Harga\", \"Status\") SELECT 'KTP-' || i, 'Tamu ' || i,"
                                  " 'Jl. Mawar ' || i, 'Kalisor', '0341-' || i, DATE '2004-02-28' + (i % 700),"
                                  " CASE WHEN i % 2 = 0 THEN 'PM 01' ELSE 'PT 11' END,"
                                  " CASE WHEN i % 2 = 0 THEN 60000 ELSE 75000 END, 'Isi' FROM generate_series(1, 100000) AS i"))
            && q.exec(QStringLiteral("INSERT INTO \"Transaksi\" (\"NoTransaksi\", \"No ID\", \"Nama\", \"Checkin\","
                                     " \"No Kamar\", \"HargaSewa\", \"Checkout\", \"Lama\", \"JumlahOrang\","
                                     " \"TotalBayar\", \"Pengeluaran\") SELECT lpad(i::text, 7, '0'), i::text,"
                                     " 'Tamu ' || i, DATE '2004-02-28' + (i % 700), 'PM 01', 60000,"
                                     " DATE '2004-03-01' + (i % 700), 1 + i % 5, 1 + i % 3, 60000.0 * (1 + i % 5) * (1 + i % 3),"
                                     " (i % 40000) * 0.25 FROM generate_series(1, 1000000) AS i"))
            && q.exec(QStringLiteral("ANALYZE"));
        if (!filled)
            qFatal("server fill: %s", qPrintable(q.lastError().text()));
    });
    // From here the windows and readBoard work on the server, until the useServer call at the end
    // of this function.
    Books::useServer(uri);

    // Unloading frmtamu in the lambda given before the measured one means show has to build the
    // window anew instead of reusing it.
    table.add(QStringLiteral("Server: open frmtamu on 100,000 guests"), [&] { registry.unload(QStringLiteral("frmtamu")); },
              [&] {
                  QWidget *shown = registry.show(QStringLiteral("frmtamu"));
                  QCoreApplication::processEvents();
                  // Requiring all 100,000 rows shows that the window loaded every guest, not just
                  // the first part of them.
                  if (gridOf(shown)->model()->rowCount() != 100000)
                      qFatal("frmtamu shows the wrong number of rows");
              },
              [&] {
                  onServer(uri, [](QSqlDatabase &db) { readTable(db, QStringLiteral("Tamu")); });
              },
              2.0, QStringLiteral("QPSQL over the local socket; reference: SELECT * through the same driver"));
    // Unloaded so that the cases after this one start without the window.
    registry.unload(QStringLiteral("frmtamu"));

    // The window is shown once, outside the measured work, so only TampilData is timed.
    auto *w = qobject_cast<frmlaprek *>(registry.show(QStringLiteral("frmlaprek")));
    table.add(QStringLiteral("Server: recapitulation, 1,000,000 stays"), nullptr,
              [&] { w->TampilData(QStringLiteral("SEMUA DATA")); },
              [&] {
                  onServer(uri, [](QSqlDatabase &db) {
                      QSqlQuery q(db);
                      q.exec(QStringLiteral("SELECT sum(\"Lama\" * \"JumlahOrang\" * \"HargaSewa\"), sum(\"Pengeluaran\"),"
                                            " sum(\"Lama\" * \"JumlahOrang\" * \"HargaSewa\" - \"Pengeluaran\") FROM \"Transaksi\""));
                      q.next();
                      g_sink += q.value(0).toLongLong();
                  });
              },
              1.5, QStringLiteral("reference: the server's own SUM query"));
    registry.unloadAll();

    // Who is in the house: the guests whose stays are not there.
    onServer(uri, [](QSqlDatabase &db) {
        QSqlQuery q(db);
        // Removing the stays whose No ID is 11 to 15 leaves exactly five guests without a stay,
        // which readBoard(5) then requires.
        if (!q.exec(QStringLiteral("DELETE FROM \"Transaksi\" WHERE \"No ID\" IN ('11', '12', '13', '14', '15')")))
            qFatal("server: %s", qPrintable(q.lastError().text()));
    });
    table.add(QStringLiteral("Server: who is in the house, 100,000 guests, 1,000,000 stays"), nullptr, [] { readBoard(5); },
              [&] { onServer(uri, [](QSqlDatabase &db) { readHouse(db); }); }, 2.0,
              QStringLiteral("the room board's reading; reference: the same queries through the driver"));
    Books::useServer(QString());
}

} // namespace

int main(int argc, char *argv[])
{
    // Set before QApplication is built, so no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Runs per case."), QStringLiteral("N"), QStringLiteral("5"));
    const QCommandLineOption outOption(QStringLiteral("out"), QStringLiteral("Write the table to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption onlyOption(QStringLiteral("only"), QStringLiteral("Run only the cases whose name holds TEXT."),
                                        QStringLiteral("TEXT"));
    const QCommandLineOption serverOption(QStringLiteral("server"),
                                          QStringLiteral("Also measure on this empty PostgreSQL database."), QStringLiteral("URI"));
    parser.addOptions({runsOption, outOption, onlyOption, serverOption});
    parser.addHelpOption();
    parser.process(app);
    // A missing or non-numeric count reads as 0 and is raised to 1.
    const int runs = qMax(1, parser.value(runsOption).toInt());

    BenchPlatform platform;
    // The windows must be registered before any registry.show.
    WindowCatalog::registerAll();
    WindowRegistry &registry = WindowRegistry::instance();
    BenchTable table(runs, parser.value(onlyOption));
    QTextStream out(stdout);

    // Record windows, search and saving on 100,000 rows a table.
    QTemporaryDir big;
    // Every database below lives under a temporary folder, which is removed when big goes out of
    // scope.
    DataFolder::setRoot(big.path());
    out << "making 100,000 rows in each table...\n";
    out.flush();
    // 99,999 generated guests plus the named one make 100,000, with the named guest last.
    BenchData::guests(99999);
    BenchData::lastGuestNamed(QStringLiteral("Zulaikha Terakhir"));
    BenchData::stays(100000);
    BenchData::purchases(100000);

    // What start-up adds on a large file: the checks of the database the
    // program makes before anything is written, damage included, on a copy
    // that this process has never opened.
    table.addAbsolute(QStringLiteral("Start-up checks of a database with 100,000 rows a table"), [&] {
        QTemporaryDir copy;
        // Database/Zavav.mdb under the copy's root, the same layout the start-up case later looks
        // for.
        const QString path = copy.filePath(QStringLiteral("Database/Zavav.mdb"));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile::copy(DataFolder::databasePath(), path);
        QElapsedTimer t;
        t.start();
        // Only Database::ensure is timed; the lambda returns its own milliseconds instead of
        // leaving the timing to the table.
        Database::ensure(path);
        return double(t.nsecsElapsed()) / 1e6;
    }, 500.0, QStringLiteral("plus the start-up below"));

    const QList<QPair<QString, QString>> windows = {{QStringLiteral("frmtamu"), QStringLiteral("Tamu")},
                                                    {QStringLiteral("frmtransaksi"), QStringLiteral("Transaksi")},
                                                    {QStringLiteral("frmpembelian"), QStringLiteral("Pembelian")}};
    for (const auto &[window, tableName] : windows) {
        // The names are copied through init-captures, because structured bindings cannot be
        // captured directly before C++20.
        table.add(QStringLiteral("Open %1 on 100,000 rows").arg(window), [&, w = window] { registry.unload(w); },
                  [&, w = window] {
                      QWidget *shown = registry.show(w);
                      QCoreApplication::processEvents();
                      if (gridOf(shown)->model()->rowCount() == 0)
                          qFatal("%s shows no rows", qPrintable(w));
                  },
                  [&, t = tableName] { readTable(t); }, 2.0,
                  window == QLatin1String("frmtransaksi") ? QStringLiteral("reads Tamu too, for the guest navigator")
                                                          : QString());
        registry.unload(window);
    }

    {
        // The texts the search examines, read beforehand for the plain loop.
        QStringList texts;
        {
            Connection c = Books::openFile(DataFolder::databasePath());
            QSqlQuery q(c.database());
            // Reads the same five fields of each guest in rowid order, with dates turned into
            // their display text. The reference loop then scans these texts, and since the match
            // is the last guest it scans all of them.
            q.exec(QStringLiteral("SELECT NoKamar, \"No KTP/KTA\", Nama, Alamat, Checkin FROM Tamu ORDER BY rowid"));
            while (q.next()) {
                texts << q.value(0).toString() << q.value(1).toString() << q.value(2).toString() << q.value(3).toString()
                      << TextForms::displayText(FieldType::Date, q.value(4));
            }
        }
        table.add(QStringLiteral("Find First matching the last of 100,000 guests"),
                  [&] {
                      registry.unload(QStringLiteral("frmtamu"));
                      registry.unload(QStringLiteral("frminfo"));
                      registry.show(QStringLiteral("frmtamu"));
                      // The scripted prompt is given "zulaikha" as the answer to the search's
                      // question.
                      platform.prompt.expect(QStringLiteral("zulaikha"));
                  },
                  [&] {
                      QWidget *w = registry.existing(QStringLiteral("frmtamu"));
                      w->findChild<QPushButton *>(QStringLiteral("cmdFindFirst"))->click();
                      // frminfo appearing is the sign that the search found a guest.
                      if (!registry.existing(QStringLiteral("frminfo")))
                          qFatal("the search found nothing");
                  },
                  [&] {
                      int found = -1;
                      for (int i = 0; i < texts.size() && found < 0; ++i)
                          if (texts.at(i).toUpper().contains(QStringLiteral("ZULAIKHA")))
                              found = i;
                      g_sink += found;
                  },
                  2.0);
        registry.unloadAll();
    }

    {
        // The books as a workbook, beside reading the same rows.
        const QString workbook = big.filePath(QStringLiteral("buku.xlsx"));
        table.addWithLimit(QStringLiteral("Export 100,000 rows a table to .xlsx"), nullptr,
                           [&] {
                               Connection c = Books::openFile(DataFolder::databasePath());
                               // write returns one row count for each table, and all three must
                               // reach 100,000.
                               const QList<qint64> rows = WorkbookExport::write(c, workbook);
                               if (rows != QList<qint64>{100000, 100000, 100000})
                                   qFatal("the workbook misses rows");
                           },
                           [&] {
                               for (const TableDef *t : Schema::tables())
                                   readTable(t->name);
                           },
                           3000.0, QStringLiteral("reference: the three tables read into memory"));
    }

    {
        // The window is shown once, and every run adds another guest; the counter n keeps the
        // names apart.
        auto *guests = qobject_cast<RecordWindow *>(registry.show(QStringLiteral("frmtamu")));
        int n = 0;
        // The reference: one connection and one prepared INSERT, each run in
        // a transaction of its own (the connection writes with synchronous FULL).
        Connection reference = Books::openFile(DataFolder::databasePath());
        QSqlQuery insert(reference.database());
        insert.prepare(QStringLiteral("INSERT INTO Tamu (\"No KTP/KTA\", Nama, Alamat, Kota, \"No Telpon\", Checkin, NoKamar, Harga, Status)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        const QVariantList values = {QStringLiteral("K"), QStringLiteral("N"), QStringLiteral("A"), QStringLiteral("Kota"),
                                     QStringLiteral("0812"), QStringLiteral("2004-03-01"), QStringLiteral("PM 04"), 60000,
                                     QStringLiteral("Isi")};
        for (int i = 0; i < values.size(); ++i)
            insert.bindValue(i, values.at(i));
        table.add(QStringLiteral("Save one new guest (durable) beside 100,000"), nullptr,
                  [&] {
                      guests->button(QStringLiteral("cmdAdd"))->click();
                      for (int box = 1; box <= 6; ++box)
                          guests->box(box)->setText(box == 4 ? QStringLiteral("01/03/2004") : QStringLiteral("Baru %1").arg(n));
                      auto *rooms = guests->findChild<ListPicker *>(QStringLiteral("Combo1"));
                      // The room is picked by index, and chosen is emitted by hand as a user's
                      // pick would emit it.
                      rooms->setCurrentIndex(3);
                      emit rooms->chosen(3);
                      guests->button(QStringLiteral("cmdUpdate"))->click();
                      // The Add button is enabled again only once the save has finished.
                      if (!guests->button(QStringLiteral("cmdAdd"))->isEnabled())
                          qFatal("the save did not land");
                      ++n;
                  },
                  [&] {
                      QSqlDatabase db = reference.database();
                      db.transaction();
                      insert.exec(); // the values stay bound from run to run
                      db.commit();
                  },
                  1.5);
        registry.unloadAll();
    }

    {
        // A verified backup (copy, sync, integrity check, rename) beside the
        // sqlite3 shell's plain .backup of the same file.
        QTemporaryDir copies;
        const BackupFolder folder(copies.path());
        const QString reference = copies.filePath(QStringLiteral("reference.mdb"));
        QDateTime stamp(QDate(2004, 3, 1), QTime(10, 0));
        // The backup folder is emptied between runs, so each run writes into an empty folder.
        auto clear = [&] {
            for (const QString &f : QDir(copies.path()).entryList(QDir::Files))
                QFile::remove(copies.filePath(f));
        };
        auto ours = [&] {
            // Each run is one second later than the last, so no two backups get the same time.
            stamp = stamp.addSecs(1);
            if (BackupWriter::backUp(DataFolder::databasePath(), folder, stamp, false).isEmpty())
                qFatal("no backup written");
        };
        auto shellBackup = [&] {
            QProcess shell;
            // Needs the sqlite3 shell on PATH; each call waits up to 60 seconds.
            shell.start(QStringLiteral("sqlite3"), {DataFolder::databasePath(), QStringLiteral(".backup '%1'").arg(reference)});
            if (!shell.waitForFinished(60000) || shell.exitCode() != 0)
                qFatal("sqlite3 .backup failed");
        };
        table.add(QStringLiteral("Backup of 100,000 rows a table"), clear, ours, shellBackup, 1.5,
                  QStringLiteral("reference: sqlite3 shell .backup"));
        // The same work done by the shell: the copy, then its check.
        table.add(QStringLiteral("Backup of 100,000 rows a table, beside .backup and integrity_check"), clear, ours,
                  [&] {
                      shellBackup();
                      QProcess check;
                      check.start(QStringLiteral("sqlite3"), {reference, QStringLiteral("PRAGMA integrity_check")});
                      // integrity_check prints "ok" only for a sound file; any other output stops
                      // the run.
                      if (!check.waitForFinished(60000) || check.readAllStandardOutput().trimmed() != "ok")
                          qFatal("sqlite3 integrity_check of the copy failed");
                  },
                  1.5, QStringLiteral("reference: sqlite3 shell .backup, then PRAGMA integrity_check of the copy"));
    }

    // The receipts report at the most rows its layout holds.
    QTemporaryDir report;
    // A fresh folder with 999 stays, the most rows the report's layout holds.
    DataFolder::setRoot(report.path());
    BenchData::stays(999);
    {
        auto *w = qobject_cast<frmcetaklap *>(registry.show(QStringLiteral("frmcetaklap")));
        table.add(QStringLiteral("Receipts report \"Semua Data\", 999 rows"), nullptr,
                  [&] { w->TampilData(QStringLiteral("SEMUA DATA")); },
                  [&] {
                      Connection c = Books::openFile(DataFolder::databasePath());
                      ReportQuery q(c, ReportQuery::Category::All);
                      // Builds the same text directly from ReportQuery and ReceiptsReport and
                      // writes it to a file, without the window.
                      ReceiptsReport text(QString(), QStringLiteral("SEMUA DATA"), QStringLiteral("Senin"), QDate(2004, 3, 1));
                      QString all = text.header();
                      while (q.next()) {
                          all += text.startRow();
                          all += text.row(BarisLaporan::fromRecord([&](const QString &f) { return q.value(f); }));
                      }
                      all += text.closing();
                      QFile f(report.filePath(QStringLiteral("reference.txt")));
                      f.open(QIODevice::WriteOnly);
                      f.write(all.toUtf8());
                  },
                  3.0);
        registry.unloadAll();
    }

    // The recapitulation over a million stays.
    QTemporaryDir million;
    DataFolder::setRoot(million.path());
    out << "making 1,000,000 stays...\n";
    out.flush();
    BenchData::stays(1000000);
    {
        auto *w = qobject_cast<frmlaprek *>(registry.show(QStringLiteral("frmlaprek")));
        // The largest growth over all runs; resetPeak runs before each run, so every reading
        // starts from the current size.
        qint64 growth = 0;
        table.add(QStringLiteral("Recapitulation, 1,000,000 stays"), [&] { resetPeak(); },
                  [&] {
                      const qint64 before = peakKilobytes();
                      w->TampilData(QStringLiteral("SEMUA DATA"));
                      growth = qMax(growth, peakKilobytes() - before);
                  },
                  [&] {
                      Connection c = Books::openFile(DataFolder::databasePath());
                      QSqlQuery q(c.database());
                      q.exec(QStringLiteral("SELECT sum(Lama * JumlahOrang * HargaSewa), sum(Pengeluaran),"
                                            " sum(Lama * JumlahOrang * HargaSewa - Pengeluaran) FROM Transaksi"));
                      q.next();
                      g_sink += q.value(0).toLongLong();
                  },
                  2.0);
        out << "recapitulation peak memory growth: " << growth / 1024.0 << " MB\n";
        registry.unloadAll();
    }

    // The owner's overview over the same stays and a million purchases,
    // every year they span (2000 to 2024) chosen.
    out << "making 1,000,000 purchases...\n";
    out.flush();
    BenchData::purchases(1000000);
    {
        // 2000 to 2024 covers every date isoDay can give, since 9000 days from 2000 end in 2024.
        QList<int> years;
        for (int y = 2000; y <= 2024; ++y)
            years << y;
        Connection c = Books::openFile(DataFolder::databasePath());
        table.add(QStringLiteral("Owner's overview figures, 1,000,000 stays and 1,000,000 purchases"), nullptr,
                  [&] { g_sink += BusinessSummary::read(c, years).year(2004).income; },
                  [&] {
                      // The store's own grouped sums of the same columns.
                      QSqlQuery q(c.database());
                      q.exec(QStringLiteral("SELECT substr(Checkout, 1, 7), count(*), sum(JumlahOrang), sum(Lama),"
                                            " sum(Lama * JumlahOrang * HargaSewa), sum(Pengeluaran) FROM Transaksi"
                                            " GROUP BY 1"));
                      while (q.next())
                          g_sink += q.value(4).toLongLong();
                      q.exec(QStringLiteral("SELECT substr(Tanggal, 1, 7), Jenis, sum(Total) FROM Pembelian GROUP BY 1, 2"));
                      while (q.next())
                          g_sink += q.value(2).toLongLong();
                  },
                  2.0);
    }

    // Who is in the house on the room board, beside the same million stays:
    // 100,000 guests of whom twenty have no stay.
    const QString houseCase = QStringLiteral("Who is in the house, 100,000 guests, 1,000,000 stays");
    // Only when the case is wanted, because it first adds 100,000 guests and deletes stays.
    if (table.wants(houseCase)) {
        BenchData::guests(100000);
        {
            Connection c = Books::openFile(DataFolder::databasePath());
            QSqlQuery q(c.database());
            // The guests' NoIDs run from 1 to 100,000 and each has the stay with the matching No
            // ID. Deleting No ID 50001 to 50020 leaves twenty guests without a stay, which
            // readBoard(20) requires.
            if (!q.exec(QStringLiteral("DELETE FROM Transaksi WHERE CAST(\"No ID\" AS INTEGER) BETWEEN 50001 AND 50020")))
                qFatal("bench data: %s", qPrintable(q.lastError().text()));
        }
        table.add(houseCase, nullptr, [] { readBoard(20); },
                  [&] {
                      const QString name = QStringLiteral("bench-reference");
                      {
                          QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
                          db.setDatabaseName(DataFolder::databasePath());
                          db.open();
                          readHouse(db);
                      }
                      QSqlDatabase::removeDatabase(name);
                  },
                  2.0, QStringLiteral("the room board's reading; reference: the same queries through the driver"));
    }

    if (parser.isSet(serverOption))
        serverCases(table, parser.value(serverOption), out);

    // Start-up of the real program on an empty data folder, until its main
    // window shows (the program makes its database right after showing it).
    const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/../shell/penginapan");
    qint64 startupPeak = 0;
    table.addAbsolute(QStringLiteral("Start-up until the main window shows"), [&] {
        QTemporaryDir empty;
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        p.start(program, {QStringLiteral("--data"), empty.path()});
        const QString db = empty.filePath(QStringLiteral("Database/Zavav.mdb"));
        // Polls every half millisecond for up to 10 seconds until the database file appears, which
        // the program makes right after its main window shows. If the file never appears, the time
        // returned is about 10 seconds.
        while (!QFile::exists(db) && t.elapsed() < 10000)
            QThread::usleep(500);
        const double ms = double(t.nsecsElapsed()) / 1e6;
        // The peak is read before the kill, while the process's /proc entry still exists.
        startupPeak = qMax(startupPeak, peakKilobytes(p.processId()));
        p.kill();
        p.waitForFinished();
        return ms;
    }, 500.0);
    out << "start-up peak memory: " << startupPeak / 1024.0 << " MB\n\n";

    QString result;
    QTextStream r(&result);
    r << table.markdown() << "\n";
    r << "Start-up peak memory (VmHWM): " << QString::number(startupPeak / 1024.0, 'f', 1) << " MB.\n";
    r << "Machine: " << QSysInfo::prettyProductName() << ", " << QThread::idealThreadCount() << " cores; medians of "
      << runs << " runs.\n";
    out << result;
    if (parser.isSet(outOption)) {
        // QSaveFile writes to a temporary file and replaces FILE only on commit, so a failed write
        // leaves any old table whole.
        QSaveFile f(parser.value(outOption));
        f.open(QIODevice::WriteOnly);
        f.write(result.toUtf8());
        f.commit();
    }
    // The exit status is 1 unless table.allMet() is true, so a script can tell from it alone.
    return table.allMet() ? 0 : 1;
}

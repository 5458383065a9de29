/*
 * Reads the store options off the command line and acts on them. addOptions registers --server and
 * --copy-to-server. chooseStore points Books at the server that was given, or else at the one
 * named in the settings. tellPasswordInAddress warns about a password in either address and masks
 * it, and run performs the copy and prints its report. chooseStore has to come before
 * tellPasswordInAddress, because that method asks Books whether the address it now holds carries a
 * password.
 */
#include "shell/cli/StoreCommands.h"

#include "data/Books.h"
#include "data/DataError.h"
#include "data/server/ServerAddress.h"
#include "data/server/ServerCopy.h"
#include "data/server/ServerStore.h"
#include "data/Settings.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>

namespace {
// One name shared by addOptions and chooseStore, so the option that is registered and the one that
// is queried cannot drift apart.
const QString kServer = QStringLiteral("server");
}

void StoreCommands::addOptions(QCommandLineParser &parser)
{
    parser.addOption(QCommandLineOption(
        kServer,
        QStringLiteral("Pakai buku di server PostgreSQL, bukan berkas Zavav.mdb; URI contohnya "
                       "postgresql://kasir@kantor/penginapan (kata sandi di ~/.pgpass, bukan di URI). "
                       "Tanpa pilihan ini dipakai Server di bagian [Database] berkas DIR/penginapan.ini, bila ada."),
        QStringLiteral("URI")));
    parser.addOption(copyOption());
}

// A function-local static, built once, so registration, parser.value and main's scan of the raw
// arguments all use the same option object.
const QCommandLineOption &StoreCommands::copyOption()
{
    static const QCommandLineOption option(
        QStringLiteral("copy-to-server"),
        QStringLiteral("Salin buku dari DIR/Database/Zavav.mdb ke database server yang masih kosong, dalam satu "
                       "transaksi, lalu laporkan jumlah baris dan jumlah setiap field angka di kedua sisi."),
        QStringLiteral("URI"));
    return option;
}

void StoreCommands::chooseStore(const QCommandLineParser &parser)
{
    if (parser.isSet(kServer)) {
        Books::useServer(parser.value(kServer));
        return;
    }
    // Without --server, the Database/Server setting is used with its spaces trimmed. It is passed
    // on even when it is empty or missing.
    Books::useServer(Settings::value(QStringLiteral("Database/Server")).toString().trimmed());
}

QString StoreCommands::tellPasswordInAddress(const QCommandLineParser &parser, int argc, char *argv[])
{
    const QString copyTarget = parser.value(copyOption());
    // Both the address Books now holds and the copy target are checked. When neither holds a
    // password, nothing is printed or masked, and the empty result tells main there is no notice
    // to show.
    if (!Books::addressHoldsPassword() && !ServerAddress::mentionsPassword(copyTarget))
        return QString();
    // Starts at 1 to leave the program name alone, and masks each argument in place so the process
    // listing no longer shows the password.
    for (int i = 1; i < argc; ++i)
        ServerAddress::hidePasswordIn(argv[i]);
    const QString notice = ServerAddress::passwordNotice();
    QTextStream(stderr) << QStringLiteral("penginapan: ") << notice << Qt::endl;
    return notice;
}

int StoreCommands::run(const QCommandLineParser &parser)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QString uri = parser.value(copyOption());
    try {
        // ServerCopy::copy signals any failure by throwing DataError, so a report is printed only
        // after a complete copy. Each report line is indented by two spaces.
        const QStringList report = ServerCopy::copy(Books::localFile(), uri);
        out << QStringLiteral("Buku dari %1 sudah disalin ke %2 (baris dan jumlah field angka sama di kedua sisi):")
                   .arg(Books::localFile(), ServerStore(uri).describe())
            << Qt::endl;
        for (const QString &line : report)
            out << QStringLiteral("  ") << line << Qt::endl;
        return 0;
    } catch (const DataError &e) {
        // Both the error number and its description go to stderr, and the exit code is 1.
        err << QStringLiteral("Penyalinan ke server gagal (%1): %2").arg(e.number()).arg(e.description()) << Qt::endl;
        return 1;
    }
}

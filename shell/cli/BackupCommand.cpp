/*
 * Adds the --backup and --restore options to the command line and, when one is given, runs it
 * without any window. A backup prints the path of the file written; a restore restores from the
 * given file and says so. Problems go to stderr and results to stdout, each flushed at once. The
 * exit code is 0 on success, 1 when the data layer fails and 2 when the options are misused.
 */
#include "shell/cli/BackupCommand.h"

#include "backup/Backups.h"
#include "backup/Restorer.h"
#include "data/DataError.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDateTime>
#include <QDir>

#include <cstdio>

const QCommandLineOption &BackupCommand::backupOption()
{
    // Function-local statics, so the parser and run() test the very same option objects.
    static const QCommandLineOption option(QStringLiteral("backup"),
                                           QStringLiteral("Buat cadangan database sekarang di DIR/Cadangan dan tampilkan namanya."));
    return option;
}

const QCommandLineOption &BackupCommand::restoreOption()
{
    static const QCommandLineOption option(QStringLiteral("restore"),
                                           QStringLiteral("Pulihkan database dari berkas cadangan FILE (database sekarang dicadangkan dulu)."),
                                           QStringLiteral("FILE"));
    return option;
}

namespace {

void say(FILE *stream, const QString &text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    fflush(stream);
}

} // namespace

void BackupCommand::addOptions(QCommandLineParser &parser)
{
    parser.addOption(backupOption());
    parser.addOption(restoreOption());
}

int BackupCommand::run(const QCommandLineParser &parser)
{
    if (parser.isSet(backupOption()) && parser.isSet(restoreOption())) {
        say(stderr, QStringLiteral("--backup dan --restore tidak dapat dipakai bersama."));
        return 2;
    }
    try {
        if (parser.isSet(backupOption())) {
            const Backups::Outcome outcome = Backups::run(QDateTime::currentDateTime(), false);
            say(stdout, QDir::toNativeSeparators(outcome.written));
            if (!outcome.secondProblem.isEmpty())
                say(stderr, Backups::secondProblemText(outcome.secondProblem));
            return 0;
        }
        // This is also reached when neither option is set: value() is then empty, so the call ends
        // with the usage message and exit code 2.
        const QString file = parser.value(restoreOption());
        if (file.isEmpty()) {
            say(stderr, QStringLiteral("Berikan berkas cadangan setelah --restore."));
            return 2;
        }
        // There are no windows to close here, so the restore gets an empty callback.
        Restorer::restore(file, QDateTime::currentDateTime(), [] {});
        say(stdout, QStringLiteral("Data sudah dipulihkan dari %1.").arg(QDir::toNativeSeparators(file)));
        return 0;
    } catch (const DataError &e) {
        say(stderr, e.description());
        return 1;
    }
}

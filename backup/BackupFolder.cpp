/*
 * Keeps one folder of backups named prefix, stamp and suffix, so sorting by name is sorting by
 * time. A copy is written under temporaryName, and that name carries this computer's tag and
 * process id. Those two parts let removeLeftovers delete only the temporaries whose makers on this
 * computer are gone. place then gives the finished copy a final name without replacing any file,
 * trying successive seconds, and syncs the folder. prune asks RetentionPlan which stamps to drop.
 * copyFile and sync write through POSIX calls with fsync, and they throw DataError with the
 * system's error text.
 */
#include "backup/BackupFolder.h"

#include "backup/RetentionPlan.h"
#include "data/DataError.h"
#include "data/file/FileNaming.h"
#include "data/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString prefix = QStringLiteral("Zavav-");
const QString suffix = QStringLiteral(".mdb");
const QString temporaryMark = QStringLiteral(".sementara");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

// This computer's name as it may stand in a file name: a second folder on a
// network share may hold copies that programs on other computers are making.
QString hostTag()
{
    QString host = QSysInfo::machineHostName();
    // Every character other than ASCII letters, digits and underscore becomes "_", so
    // "kasir-1.lan" becomes "kasir_1_lan". The tag then matches the \w+ capture in
    // removeLeftovers' pattern and cannot add path separators.
    host.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_]")), QStringLiteral("_"));
    return host.isEmpty() ? QStringLiteral("pc") : host;
}

} // namespace

BackupFolder BackupFolder::primary()
{
    return BackupFolder(DataFolder::root() + QStringLiteral("/Cadangan"));
}

QString BackupFolder::fileName(const QDateTime &stamp)
{
    // The fixed-width yyyyMMdd-HHmmss form is what makes name order equal time order.
    return prefix + stamp.toString(QStringLiteral("yyyyMMdd-HHmmss")) + suffix;
}

QDateTime BackupFolder::stampOf(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^Zavav-(\\d{8}-\\d{6})\\.mdb$"));
    const QRegularExpressionMatch m = pattern.match(fileName);
    if (!m.hasMatch())
        return QDateTime();
    // A name that matches the pattern can still give an invalid time, for example month 13, and
    // that name is then treated as no backup.
    return QDateTime::fromString(m.captured(1), QStringLiteral("yyyyMMdd-HHmmss"));
}

QStringList BackupFolder::backups() const
{
    // The wildcard also lets through names like Zavav-x.mdb, which stampOf filters out below.
    const QStringList names = QDir(m_path).entryList({prefix + QStringLiteral("*") + suffix}, QDir::Files, QDir::Name | QDir::Reversed);
    QStringList paths;
    for (const QString &name : names)
        if (stampOf(name).isValid())
            paths << m_path + QLatin1Char('/') + name;
    return paths;
}

void BackupFolder::make() const
{
    if (!QDir().mkpath(m_path))
        throw DataError(DataError::CannotOpen, QStringLiteral("Folder cadangan %1 tidak dapat dibuat.").arg(native(m_path)));
}

QString BackupFolder::temporaryName(const QDateTime &stamp) const
{
    // The first arg fills %1–%3 with the folder, the final name and the host tag, then %4 gets the
    // pid and %5 the mark. The result is a hidden ".Zavav-….mdb.<host>-<pid>.sementara".
    return QStringLiteral("%1/.%2.%3-%4%5").arg(m_path, fileName(stamp), hostTag()).arg(QCoreApplication::applicationPid()).arg(temporaryMark);
}

void BackupFolder::removeLeftovers() const
{
    static const QRegularExpression pattern(QStringLiteral("^\\.Zavav-\\d{8}-\\d{6}\\.mdb\\.(\\w+)-(\\d+)\\.sementara$"));
    // Hidden is needed because temporary names begin with a dot.
    const QStringList names = QDir(m_path).entryList({QStringLiteral(".Zavav-*") + temporaryMark}, QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        const QRegularExpressionMatch m = pattern.match(name);
        // Other computers' files are skipped, since their process ids mean nothing here.
        if (!m.hasMatch() || m.captured(1) != hostTag())
            continue;
        // Signal 0 only tests whether the process exists. A file is removed when its pid is this
        // program's own or no such process is found (ESRCH); EPERM keeps it.
        const pid_t pid = pid_t(m.captured(2).toLongLong());
        // A copy still being made by a running program is left alone.
        if (pid == pid_t(QCoreApplication::applicationPid()) || (::kill(pid, 0) != 0 && errno == ESRCH))
            QFile::remove(m_path + QLatin1Char('/') + name);
    }
}

QString BackupFolder::place(const QString &temporary, const QDateTime &stamp) const
{
    int error = 0;
    // There are at most 60 tries, at the stamp, then one second later, and so on up to 59 seconds.
    for (int step = 0; step < 60; ++step) {
        const QString target = m_path + QLatin1Char('/') + fileName(stamp.addSecs(step));
        // A second name never replaces an existing file, where a rename would.
        error = FileNaming::addName(temporary, target);
        if (error == 0) {
            // Dropping the temporary name leaves the backup under its final name only, and the
            // folder sync makes that entry last.
            FileNaming::remove(temporary);
            sync(m_path);
            return target;
        }
        // EEXIST means the name is taken, so the next second is tried.
        if (error == EEXIST)
            continue;
        // Folders without hard links (a USB stick's FAT): look, then rename.
        if (QFile::exists(target))
            continue;
        error = FileNaming::rename(temporary, target);
        if (error != 0)
            break;
        sync(m_path);
        return target;
    }
    // error holds the code of the last failing call.
    throw DataError(DataError::WriteFailed, QStringLiteral("Cadangan tidak dapat diberi nama akhir di folder %1 (%2).")
                                                .arg(native(m_path), DataError::systemErrorText(error)));
}

QStringList BackupFolder::prune(const QDateTime &now) const
{
    QHash<QDateTime, QString> byStamp;
    QList<QDateTime> stamps;
    for (const QString &path : backups()) {
        const QDateTime stamp = stampOf(QFileInfo(path).fileName());
        byStamp.insert(stamp, path);
        stamps << stamp;
    }
    QStringList deleted;
    // A backup that cannot be removed is left out of the returned list.
    for (const QDateTime &stamp : RetentionPlan::toDelete(stamps, now))
        if (QFile::remove(byStamp.value(stamp)))
            deleted << byStamp.value(stamp);
    return deleted;
}

void BackupFolder::sync(const QString &path)
{
    // A read-only descriptor is enough for fsync, whether on a file or on a folder, where it makes
    // new names durable.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        // errno is saved before close can change it.
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        throw DataError(DataError::WriteFailed, QStringLiteral("%1 tidak dapat disimpan ke disk (%2).")
                                                    .arg(native(path), DataError::systemErrorText(error)));
    }
    ::close(fd);
}

void BackupFolder::copyFile(const QString &from, const QString &to)
{
    const int in = ::open(QFile::encodeName(from).constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw DataError(DataError::CannotOpen, QStringLiteral("Berkas cadangan %1 tidak dapat dibaca (%2).")
                                                   .arg(native(from), DataError::systemErrorText(errno)));
    // Never through a link someone left at the copy's name.
    const int out = ::open(QFile::encodeName(to).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (out < 0) {
        const int error = errno;
        ::close(in);
        throw DataError(DataError::CannotOpen, QStringLiteral("Salinan cadangan %1 tidak dapat dibuat (%2).")
                                                   .arg(native(to), DataError::systemErrorText(error)));
    }
    // The copy goes through a 1 MiB buffer.
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    int error = 0;
    for (;;) {
        const ssize_t got = ::read(in, buffer.data(), size_t(buffer.size()));
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 means end of file; a negative read other than EINTR is an error.
        if (got <= 0) {
            if (got < 0)
                error = errno;
            break;
        }
        // Short writes are continued from offset done; a 1 MiB read written as 600 KiB leaves the
        // rest for the next pass.
        for (ssize_t done = 0; done < got && !error;) {
            const ssize_t put = ::write(out, buffer.constData() + done, size_t(got - done));
            if (put < 0 && errno != EINTR)
                error = errno;
            else if (put > 0)
                done += put;
        }
        if (error)
            break;
    }
    // The first error wins, and fsync runs only when every write succeeded.
    if (!error && ::fsync(out) != 0)
        error = errno;
    if (::close(out) != 0 && !error)
        error = errno;
    ::close(in);
    if (error)
        throw DataError(DataError::WriteFailed, QStringLiteral("Salinan cadangan %1 tidak dapat ditulis (%2).")
                                                    .arg(native(to), DataError::systemErrorText(error)));
}


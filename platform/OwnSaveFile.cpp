/*
 * Writes a file under a QTemporaryFile beside its target. commit flushes it, sets its permissions,
 * syncs it to the disk and renames it over the target, then syncs the folder. fail records the
 * system's error text and removes the temporary file.
 */
#include "platform/OwnSaveFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Opened read-only only to call fsync; O_NOFOLLOW keeps it off a link's target.
bool syncPath(const QByteArray &path)
{
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace

OwnSaveFile::OwnSaveFile(const QString &fileName)
    : m_fileName(fileName),
      m_temporary(QFileInfo(fileName).dir().filePath(QStringLiteral(".%1-XXXXXX").arg(QFileInfo(fileName).fileName())))
{
}

bool OwnSaveFile::open()
{
    if (m_temporary.open())
        return true;
    m_error = m_temporary.errorString();
    return false;
}

bool OwnSaveFile::fail(int error)
{
    m_error = QString::fromLocal8Bit(std::strerror(error));
    m_temporary.remove();
    return false;
}

bool OwnSaveFile::commit()
{
    // A caller that wrote by name has already closed the file, and the flush is skipped.
    if (m_temporary.isOpen()) {
        const bool flushed = m_temporary.flush();
        m_temporary.close();
        if (!flushed || m_temporary.error() != QFileDevice::NoError) {
            m_error = m_temporary.errorString();
            m_temporary.remove();
            return false;
        }
    }
    const QByteArray temporary = QFile::encodeName(m_temporary.fileName());
    const QByteArray target = QFile::encodeName(m_fileName);
    // The permissions of the file replaced; a link or a new name gets a
    // new file's.
    struct stat old;
    // Replacing a 0600 file keeps 0600, with setuid, setgid and sticky bits kept by the 07777
    // mask.
    const mode_t mode = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    // QTemporaryFile makes its file readable by the owner only, so the mode is set explicitly
    // before the rename.
    if (::chmod(temporary.constData(), mode) != 0 || !syncPath(temporary))
        return fail(errno);
    // rename() replaces what stands at the name, a link included, and never
    // follows it.
    if (std::rename(temporary.constData(), target.constData()) != 0)
        return fail(errno);
    // The temporary name no longer exists after the rename; auto-removal is turned off for the
    // object's destruction.
    m_temporary.setAutoRemove(false);
    // Here false comes after the file already has its new name; only the folder entry may not be
    // on the disk yet.
    if (!syncPath(QFile::encodeName(QFileInfo(m_fileName).absolutePath()))) {
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

/*
 * Wraps POSIX link, rename and remove: each encodes its paths with QFile::encodeName and returns 0
 * on success, or the errno the call left, read straight after it.
 */
#include "data/file/FileNaming.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <unistd.h>

int FileNaming::addName(const QString &from, const QString &to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

int FileNaming::rename(const QString &from, const QString &to)
{
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0 ? 0 : errno;
}

int FileNaming::remove(const QString &path)
{
    return ::remove(QFile::encodeName(path).constData()) == 0 ? 0 : errno;
}

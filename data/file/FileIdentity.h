#pragma once

#include <QByteArray>
#include <QString>

// What tells one state of a file from another: its device and inode, size
// and modification time (stat here; a build for Windows would use
// GetFileInformationByHandle). Used to look for damage in the database only
// when the file has changed since it was last checked.
class FileIdentity
{
public:
    // Empty when the file cannot be looked at.
    static QByteArray of(const QString &path);
};

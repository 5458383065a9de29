#pragma once

#include <QString>

// The calls that give a finished file its name or take a name away, the
// only places where the program names files through POSIX itself (a build
// for Windows gives this class MoveFileExW and DeleteFileW). Each returns 0,
// or the system's error number.
class FileNaming
{
public:
    // Gives `from` the name `to` as well, never replacing a file already
    // there (EEXIST then); `from` keeps its own name.
    static int addName(const QString &from, const QString &to);
    // Moves `from` to `to`, replacing a file already there.
    static int rename(const QString &from, const QString &to);
    static int remove(const QString &path);
};

#pragma once

#include <QString>

class QFile;

// A file the program writes as it goes (Lap.txt while a report is built). A
// symbolic link at its name is replaced by the program's own file; the
// link's target is never opened for writing. Files written whole go
// through OwnSaveFile.
class OwnFile
{
public:
    // Opens the file at path for writing, emptied, never through a link.
    // False, with the system's error number, when it cannot.
    static bool openEmptied(QFile &file, const QString &path, int *error);
};

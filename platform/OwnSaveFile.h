#pragma once

#include <QString>
#include <QTemporaryFile>

class QIODevice;

// A file the program writes at a name the clerk chose (a PDF, a workbook, a
// report or search text) or at a name of its own (Info.txt). It is written
// whole under a temporary name beside the chosen one, put on the disk, and
// then takes the chosen name in one rename: until then the name keeps what
// it had, and a failed write leaves nothing behind. A symbolic link at the
// chosen name is replaced by the file itself; the link's target is never
// opened, written or created.
class OwnSaveFile
{
public:
    explicit OwnSaveFile(const QString &fileName);

    // Makes the temporary file, open for writing. False, with the reason,
    // when it cannot be made (a missing folder, one that may not be written).
    bool open();
    // Where to write; or write to temporaryName() by name and close it first.
    QIODevice &device() { return m_temporary; }
    QString temporaryName() const { return m_temporary.fileName(); }

    // Puts the file on the disk and gives it the chosen name, with the
    // permissions of the file it replaces, if any. False, with the reason,
    // when it cannot; the temporary file is then gone and the name keeps
    // what it had.
    bool commit();

    QString errorString() const { return m_error; }

private:
    bool fail(int error);

    QString m_fileName;
    QTemporaryFile m_temporary;
    QString m_error;
};

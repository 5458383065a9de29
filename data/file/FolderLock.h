#pragma once

#include <QString>

// Holds an advisory lock on the database folder while a missing database is
// made, so two programs starting together never make it at once. The lock is
// on the folder, never on a file SQLite uses (flock here; a build for
// Windows would use LockFileEx on a lock file in the folder).
class FolderLock
{
public:
    explicit FolderLock(const QString &dir);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

private:
    int m_fd;
};

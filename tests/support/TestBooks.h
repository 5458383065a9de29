#pragma once

#include <QDateTime>
#include <QString>
#include <QTemporaryDir>

// What a test of the data layer stands on: a fresh data folder whose file
// holds the books, or in the run against the server a fresh database on it,
// which Books then hands out. Create one per test function (in init()).
class TestBooks
{
public:
    TestBooks();
    ~TestBooks();
    TestBooks(const TestBooks &) = delete;
    TestBooks &operator=(const TestBooks &) = delete;

    QString dataDir() const { return m_dir.path(); }
    QString path(const QString &relative) const { return m_dir.filePath(relative); }

    // Monday 1 March 2004 10:00:00, the moment the tests work at.
    static QDateTime fixedNow();
    // True in the run against the server: checks of the file itself skip.
    static bool onServer();
    // The fresh server database's URI; empty with the file.
    QString server() const { return m_server; }

private:
    QTemporaryDir m_dir;
    QString m_server;
};

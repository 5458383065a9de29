#pragma once

#include <QString>

class QCommandLineOption;
class QCommandLineParser;

// Where this run keeps the books, from the command line: --server URI, or
// else Server in the [Database] group of DATA/penginapan.ini, puts them on a
// PostgreSQL server instead of the file; --copy-to-server URI moves the
// file's books to an empty server database, without a window.
class StoreCommands
{
public:
    static void addOptions(QCommandLineParser &parser);
    static const QCommandLineOption &copyOption();
    // Chooses the server for this run, when one is given.
    static void chooseStore(const QCommandLineParser &parser);
    // When the server address of this run (--server, penginapan.ini or
    // --copy-to-server) holds a password: says once, on stderr, that it
    // belongs in ~/.pgpass, and hides it in the command line the system
    // shows (ps). Gives what was said, or nothing.
    static QString tellPasswordInAddress(const QCommandLineParser &parser, int argc, char *argv[]);
    // Runs --copy-to-server; gives the exit code.
    static int run(const QCommandLineParser &parser);
};

#pragma once

#include "data/Connection.h"

#include <QString>

// Where this run's books are: the database file of the data folder
// (DATA/Database/Zavav.mdb) or a database on a PostgreSQL server. Start-up
// says which, once; everything else asks here for a connection and for what
// the books allow (a file on this PC to copy, how they are backed up, how
// the clerk knows them). Nothing else opens the books from the data folder
// or a server address.
class Books
{
public:
    // The books on the server at a libpq connection URI (postgresql://...);
    // an empty URI keeps them in the data folder's file.
    static void useServer(const QString &uri);
    static void useFile() { useServer(QString()); }

    // A connection to this run's books, made (the file, or the tables of an
    // empty server database) or upgraded when need be. Throws DataError when
    // they cannot be opened, are not ours or are newer than the program.
    static Connection connect();
    // A connection to the database file at path, whatever this run's books
    // are: a copy being restored, the file being moved to a server.
    static Connection openFile(const QString &path);

    // Whether the books are a file on this PC, which backups copy and a
    // restore replaces.
    static bool hasLocalFile();
    // That file; empty when the books are elsewhere.
    static QString localFile();

    enum class Backup {
        CopyOfFile,       // a checked copy of the file in DATA/Cadangan
        NotFromThisDesk,  // the server's books: backed up on the server, not by a desk
    };
    static Backup backup();

    // The books as the clerk knows them, never with a password: "berkas di
    // PC ini", "server kantor, database penginapan".
    static QString description();
    // Whether the server's address was given with its password written in
    // it (which belongs in ~/.pgpass).
    static bool addressHoldsPassword();
};

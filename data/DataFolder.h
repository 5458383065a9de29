#pragma once

#include <QString>

// The folder that stands in for the drive the data lives on.
class DataFolder
{
public:
    static void setRoot(const QString &dir);
    static QString root();
    // DIR/Database/Zavav.mdb, the file of the books when they are kept on
    // this PC (Books says whether they are).
    static QString databasePath();
    // DIR/Lap.txt, the report file of the report windows.
    static QString reportFilePath();
    // $XDG_DATA_HOME/penginapan
    static QString defaultRoot();
};

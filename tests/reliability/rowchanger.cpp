// Another desk: changes or deletes one guest row through the data layer's
// record set, as a second program on the same books does, and says DONE (or
// FAILED and the error's number) on its output.
//   rowchanger DATA SERVER NAME FIELD TEXT   sets FIELD of the guest NAME to TEXT
//   rowchanger DATA SERVER NAME --delete     deletes the guest NAME
// (SERVER empty: the books are the file of the data folder DATA)

#include "data/Books.h"
#include "data/DataError.h"
#include "data/DataFolder.h"
#include "data/RecordSet.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool deletes = args.size() == 5 && args.at(4) == QLatin1String("--delete");
    if (args.size() != 6 && !deletes) {
        std::fputs("usage: rowchanger DATA SERVER NAME FIELD TEXT | rowchanger DATA SERVER NAME --delete\n", stderr);
        return 2;
    }
    DataFolder::setRoot(args.at(1));
    Books::useServer(args.at(2));
    try {
        RecordSet guests(Schema::tamu());
        guests.open(Books::connect());
        for (int row = 0; row < guests.count(); ++row) {
            guests.moveTo(row);
            if (guests.text(QStringLiteral("Nama")) != args.at(3))
                continue;
            if (deletes) {
                guests.deleteCurrent();
            } else {
                guests.setText(args.at(4), args.at(5));
                guests.update();
            }
            std::puts("DONE");
            return 0;
        }
        std::puts("FAILED no such guest");
    } catch (const DataError &e) {
        std::printf("FAILED %d\n", e.number());
    }
    return 1;
}

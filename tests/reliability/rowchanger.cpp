// Another desk: changes or deletes one guest row through the data layer's
// record set, as a second program on the same books does, and says DONE (or
// FAILED and the error's number) on its output.
//   rowchanger LOCATION NAME FIELD TEXT   sets FIELD of the guest NAME to TEXT
//   rowchanger LOCATION NAME --delete     deletes the guest NAME

#include "data/DataError.h"
#include "data/RecordSet.h"
#include "data/Schema.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const bool deletes = args.size() == 4 && args.at(3) == QLatin1String("--delete");
    if (args.size() != 5 && !deletes) {
        std::fputs("usage: rowchanger LOCATION NAME FIELD TEXT | rowchanger LOCATION NAME --delete\n", stderr);
        return 2;
    }
    try {
        RecordSet guests(Schema::tamu());
        guests.open(args.at(1));
        for (int row = 0; row < guests.count(); ++row) {
            guests.moveTo(row);
            if (guests.text(QStringLiteral("Nama")) != args.at(2))
                continue;
            if (deletes) {
                guests.deleteCurrent();
            } else {
                guests.setText(args.at(3), args.at(4));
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

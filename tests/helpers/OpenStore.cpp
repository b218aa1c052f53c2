// A separate process that opens the store in a given folder, as a start of the app does:
// tests start several at once, or one without the right to write the folder.
//   velmora-open-store FOLDER [--at MSECS_SINCE_EPOCH] [--as-nobody] [--add-trip TITLE]
// Prints "trip: TITLE" per stored trip, then "added" or "refused: SENTENCE" for --add-trip;
// "error: TEXT" and status 1 when the store does not open.
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"
#include "views/common/StoreErrorText.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>
#include <QThread>

#include <unistd.h>

namespace {

// Root writes any folder; the read-only case needs an ordinary user.
bool becomeNobody()
{
    constexpr uid_t NOBODY = 65534;
    return ::geteuid() != 0 || (::setgid(NOBODY) == 0 && ::setuid(NOBODY) == 0);
}

void waitUntil(qint64 msecsSinceEpoch)
{
    const qint64 wait = msecsSinceEpoch - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = QCoreApplication::arguments().mid(1);
    QTextStream out(stdout);
    if (args.isEmpty()) {
        out << "usage: velmora-open-store FOLDER [--at MSECS] [--as-nobody] [--add-trip TITLE]\n";
        return 2;
    }
    VelmoraDAO::setDatabaseDir(args.takeFirst());
    QString tripToAdd;
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--as-nobody") && !becomeNobody())
            return 3;
        if (option == QLatin1String("--at") && !args.isEmpty())
            waitUntil(args.takeFirst().toLongLong());
        if (option == QLatin1String("--add-trip") && !args.isEmpty())
            tripToAdd = args.takeFirst();
    }
    VelmoraDAO dao;
    try {
        for (const AllTripDetails &trip : dao.getTrips())
            out << "trip: " << trip.title << '\n';
    } catch (const DatabaseError &error) {
        out << "error: " << error.text() << '\n';
        return 1;
    }
    if (tripToAdd.isEmpty())
        return 0;
    try {
        Trips trip;
        trip.title = tripToAdd;
        dao.createTrip(trip);
        out << "added\n";
    } catch (const DatabaseError &error) {
        out << "refused: " << StoreErrorText::sentence(error) << '\n';
    }
    return 0;
}

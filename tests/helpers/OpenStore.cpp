// A separate process that opens the store in a given folder, as a start of the app does;
// tests start several at once.
//   velmora-open-store FOLDER [--at MSECS_SINCE_EPOCH]
// Prints "error: TEXT" and ends with status 1 when the store does not open.
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <QTextStream>
#include <QThread>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream out(stdout);
    if (args.size() != 2 && !(args.size() == 4 && args.at(2) == QLatin1String("--at"))) {
        out << "usage: velmora-open-store FOLDER [--at MSECS_SINCE_EPOCH]\n";
        return 2;
    }
    VelmoraDAO::setDatabaseDir(args.at(1));
    // All processes of a test wait for one moment, so their opens meet.
    const qint64 wait = args.value(3).toLongLong() - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
    VelmoraDAO dao;
    try {
        dao.getTrips();
    } catch (const DatabaseError &error) {
        out << "error: " << error.text() << '\n';
        return 1;
    }
    return 0;
}

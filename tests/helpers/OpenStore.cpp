// A separate process that opens the store in a given folder, as a start of the app does;
// tests start several at once.
//   velmora-open-store FOLDER [--at MSECS_SINCE_EPOCH]
//   velmora-open-store FOLDER --add-expense TRIP_ID AMOUNT   (stores an expense, as another copy of the app does)
// Prints "error: TEXT" and ends with status 1 when the store does not open.
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"
#include "model/Records.h"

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
    const bool adding = args.size() == 5 && args.at(2) == QLatin1String("--add-expense");
    if (args.size() != 2 && !(args.size() == 4 && args.at(2) == QLatin1String("--at")) && !adding) {
        out << "usage: velmora-open-store FOLDER [--at MSECS_SINCE_EPOCH]\n";
        return 2;
    }
    VelmoraDAO::setDatabaseDir(args.at(1));
    // All processes of a test wait for one moment, so their opens meet: a real instant shared by
    // processes, not a date, so it is the system's time and not the app's clock (which tests fix).
    const qint64 wait = adding ? 0 : args.value(3).toLongLong() - QDateTime::currentMSecsSinceEpoch();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
    VelmoraDAO dao;
    try {
        dao.getTrips();
        if (adding) {
            Expense expense;
            expense.trip_id = args.at(3).toInt();
            expense.expType_id = 3;
            expense.paidCurrency = QStringLiteral("EUR");
            expense.homeCurrency = QStringLiteral("CAD");
            expense.expDate = QStringLiteral("March 5, 2001");
            expense.amount = args.at(4).toDouble();
            expense.exchangeRate = 1.5;
            expense.description = QStringLiteral("From the other copy");
            dao.createExpense(expense);
        }
    } catch (const DatabaseError &error) {
        out << "error: " << error.text() << '\n';
        return 1;
    }
    return 0;
}

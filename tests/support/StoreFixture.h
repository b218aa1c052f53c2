#pragma once

#include "model/Records.h"

#include <QList>
#include <QString>
#include <QStringList>

class VelmoraDAO;

// Records the screens' tests put straight into the store.
namespace StoreFixture {

// Stores trip and returns its id: that of the newest trip with its title.
int addTrip(VelmoraDAO &dao, Trips trip);
void addExpense(VelmoraDAO &dao, int tripId, int typeId, const QString &date, double amount,
                const QString &paid, const QString &home, double rate, const QString &description);
// Stores a plan of the trip; when: month, day, year, hour and minute as the plan form stores them.
void addPlan(VelmoraDAO &dao, int tripId, const QStringList &when, const QString &what,
             const QString &where, const QString &info);

// The ids of records, in their order.
template <class Record>
QList<int> ids(const QList<Record> &records)
{
    QList<int> out;
    for (const Record &r : records)
        out.append(r.id);
    return out;
}

} // namespace StoreFixture

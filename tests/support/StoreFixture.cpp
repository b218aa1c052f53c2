/*
 * Fills the store through the DAO's own create calls; a trip comes first, as its id is handed on
 * to expenses and plans.
 */
#include "StoreFixture.h"
#include "TestRecords.h"

#include "model/VelmoraDAO.h"

#include <algorithm>

namespace StoreFixture {

int addTrip(VelmoraDAO &dao, Trips trip)
{
    dao.createTrip(trip);
    // The id is read back as the highest among trips of this title: 5 for ids 2 and 5, and 0 when
    // none matches.
    int id = 0;
    for (const AllTripDetails &t : dao.getTrips()) {
        if (t.title == trip.title)
            id = std::max(id, t.id);
    }
    return id;
}

void addExpense(VelmoraDAO &dao, int tripId, int typeId, const QString &date, double amount,
                const QString &paid, const QString &home, double rate, const QString &description)
{
    Expense expense = TestRecords::expense(tripId, typeId, amount, rate, date, paid, home, description);
    dao.createExpense(expense);
}

void addPlan(VelmoraDAO &dao, int tripId, const QStringList &when, const QString &what,
             const QString &where, const QString &info)
{
    Plan plan;
    plan.trip_id = tripId;
    // A part left out of when is stored as an empty text.
    plan.when_month = when.value(0);
    plan.when_day = when.value(1);
    plan.when_year = when.value(2);
    plan.when_hour = when.value(3);
    plan.when_minute = when.value(4);
    plan.plan_what = what;
    plan.plan_where = where;
    plan.info = info;
    dao.createPlan(plan);
}

} // namespace StoreFixture

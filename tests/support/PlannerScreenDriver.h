#pragma once

// Drives Planner screens the way a traveller does, on top of the shared ScreenDriver: the
// plan list and its rows, and a few records put straight into the store. Shared by the
// Planner screen's test programs.

#include "ScreenDriver.h"
#include "StoreFixture.h"

#include "model/VelmoraDAO.h"
#include "views/planner/PlannerView.h"
#include "views/common/TabNavigator.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"
#include "views/components/Popup.h"

#include <QListView>

namespace PlannerData {

inline int addTrip(VelmoraDAO &dao, const QString &title)
{
    Trips trip;
    trip.title = title;
    trip.homeCurrency = QStringLiteral("EUR");
    trip.tripCurrency = QStringLiteral("USD");
    return StoreFixture::addTrip(dao, trip);
}

// when: "March 5, 2012 14:30" split as the plan form stores it.
inline void addPlan(VelmoraDAO &dao, int tripId, const QString &month, const QString &day,
                    const QString &year, const QString &hour, const QString &minute,
                    const QString &what, const QString &where = QStringLiteral("Somewhere"))
{
    StoreFixture::addPlan(dao, tripId, {month, day, year, hour, minute}, what, where, QString());
}

inline QStringList whats(const QList<Plan> &plans)
{
    QStringList result;
    for (const Plan &p : plans)
        result.append(p.plan_what);
    return result;
}

} // namespace PlannerData

class PlannerScreenDriver : public ScreenDriver {
public:
    // root: the first screen of the tab.
    explicit PlannerScreenDriver(TabView *root)
        : ScreenDriver(root)
    {
    }

    PlannerView *planner() const { return qobject_cast<PlannerView *>(screen()); }

    QListView *planList() const { return find<QListView>(PLANS); }

    // The lines of every row of the plan list, in the order shown.
    QList<QStringList> rows() const { return ScreenDriver::rows(PLANS); }
    // The first line of every row: what is planned.
    QStringList rowTitles() const { return ScreenDriver::rowTitles(PLANS); }

    bool tapRow(int row) const { return ScreenDriver::tapRow(PLANS, row); }
    bool tapRowMenu(int row) const { return ScreenDriver::tapRow(PLANS, row, RowPart::TrailingIcon); }

private:
    static inline const QString PLANS = QStringLiteral("lstPlans");
};

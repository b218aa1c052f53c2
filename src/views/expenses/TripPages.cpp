/*
 * Opens the pages that belong to one trip on the tab's navigation stack, doing nothing when the
 * screen has no stack.
 */
#include "views/expenses/TripPages.h"

#include "views/common/TabNavigator.h"
#include "views/common/TabView.h"
#include "views/companions/BalancesView.h"
#include "views/companions/CompanionsView.h"
#include "views/expenses/SpendingView.h"
#include "views/planner/PlannerView.h"
#include "views/sync/ShareView.h"
#include "sync/SyncService.h"

namespace TripPages {

void push(TabView *screen, Page page, std::optional<int> tripId, TripBalances *prepared)
{
    TabNavigator *stack = screen->navigator();
    if (!stack || !tripId)
        return;
    // Read afresh from the store, so the page starts from the trip as stored now, and a trip
    // deleted meanwhile opens nothing.
    const QList<Trips> trips = screen->dbsrv.getTrip(QString::number(*tripId));
    if (trips.isEmpty())
        return;
    const Trips &trip = trips.first();
    // Balances is the final else: a value added to Page would open it too unless it gets its own
    // branch. Only that page uses prepared.
    if (page == Page::Spending)
        stack->pushView(new SpendingView(trip));
    else if (page == Page::Companions)
        stack->pushView(new CompanionsView(trip));
    else if (page == Page::Share)
        stack->pushView(new ShareView(trip, SyncService::current()));
    else
        stack->pushView(new BalancesView(trip, prepared));
}

void pushPlans(TabView *screen, const AllTripDetails &trip)
{
    if (TabNavigator *stack = screen->navigator())
        PlannerView::pushTripPlans(stack, trip);
}

} // namespace TripPages

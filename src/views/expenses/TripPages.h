#pragma once

#include "model/Records.h"

#include <optional>

class TabView;
class TripBalances;

// The pages of one trip that the Expenses screen leads to, pushed onto its tab's stack over it:
// the Planner's plans, Spending's charts, the companions, their balances and the trip's Share page.
namespace TripPages {

enum class Page { Spending, Companions, Balances, Share };

// The page for the stored trip tripId; nothing without a stack or such a trip. The Balances
// page shows what prepared has ready for the trip.
void push(TabView *screen, Page page, std::optional<int> tripId, TripBalances *prepared = nullptr);
// "View Plans" of the trip's row.
void pushPlans(TabView *screen, const AllTripDetails &trip);

} // namespace TripPages

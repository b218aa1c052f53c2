/*
 * Reads the plans from the database and remembers the trip it was opened with; without one, setDef
 * is false and trpId is 0. Activation shows advice when the loaded list is empty.
 */
#include "views/PlannerView.h"

#include <QVBoxLayout>

PlannerView::PlannerView(const std::optional<AllTripDetails> &trip, QWidget *parent)
    : TabView(tr("Planner"),
              {KEY_TRIP_OPTS, KEY_TRIP_DELETE, KEY_DATE_PICKER, KEY_LIST_SELECTOR, KEY_ALERT}, parent)
    , setDef(trip.has_value())
    , trpId(trip ? trip->id : 0)
    , m_layout(new QVBoxLayout(this))
{
    loadAtCreation();
    m_layout->setContentsMargins(0, 0, 0, 0);
}

void PlannerView::loadData()
{
    dsPlans = dbsrv.getPlans();
}

void PlannerView::onActivated()
{
    if (dsPlans.isEmpty())
        showAdvice(tr("To create a Plan\nclick the plus icon\nat the bottom right."));
}

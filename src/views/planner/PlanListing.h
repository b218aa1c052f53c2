#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/planner/PlanListScope.h"

#include <QObject>

class ChangeFollower;
class PlansPanel;
class TabView;

// The plan list at work: the plans of a scope read a window at a time as the list scrolls,
// their count beside the scope once the first rows are painted, and the same scope read
// again whenever the store says plans or trips (their titles show in the rows) changed.
class PlanListing : public QObject {
    Q_OBJECT
public:
    PlanListing(TabView *screen, PlansPanel *panel);

    void show(const PlanListScope &scope);
    // Shows first, rows already read, continued by next; the count of scope beside it.
    void showRead(const QList<Plan> &first, const RecordListModel<Plan>::WindowFunction &next,
                  const PlanListScope &scope, bool counted);
    // The scope's plans, a window at a time, read through the screen's store.
    static RecordListModel<Plan>::WindowFunction windows(TabView *screen, const PlanListScope &scope);
    // Nothing read or counted before is shown any more.
    void stop();

private:
    void showCount(const PlanListScope &scope);

    TabView *m_screen;
    PlansPanel *m_panel;
    ChangeFollower *m_follower;
    // The list shown; a count reports only for the list it was asked for.
    PlanListScope m_shown = PlanListScope::all();
    int m_generation = 0;
};

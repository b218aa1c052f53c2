#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/planner/PlanListScope.h"

#include <QObject>

class ChangeFollower;
class PlansPanel;
class StoreTask;
class TabView;

// The plan list at work: the plans of a scope read a window at a time as the list scrolls,
// their count beside the scope once the first rows are painted (a long list's on a thread of
// its own), and the same scope read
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
    void showCounted(const PlanListScope &scope, int count);

    TabView *m_screen;
    PlansPanel *m_panel;
    ChangeFollower *m_follower;
    // A long list's count reads all of its plans: on a thread of its own.
    StoreTask *m_counting;
    // The list shown; a count reports only for the list it was asked for.
    PlanListScope m_shown = PlanListScope::all();
    int m_generation = 0;
};

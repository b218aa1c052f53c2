/*
 * Feeds the plans panel from the store and keeps it up to date. Calling show reads the first
 * window of a scope and then asks for its count, while showRead takes rows that were read earlier.
 * Changes to plans or trips go through the follower, which shows m_shown again. A count can arrive
 * after the list has moved on, so each request takes a number from m_generation and its result is
 * dropped if that number is no longer current.
 */
#include "views/planner/PlanListing.h"

#include "model/DataEvents.h"
#include "views/common/ChangeFollower.h"
#include "views/common/StoreTask.h"
#include "views/common/TabView.h"
#include "views/planner/PlansPanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListView>

PlanListing::PlanListing(TabView *screen, PlansPanel *panel)
    : QObject(screen)
    , m_screen(screen)
    , m_panel(panel)
    , m_follower(new ChangeFollower(screen, [this] { show(m_shown); }))
    , m_counting(new StoreTask(this))
{
    m_panel->planModel->setFailureFunction([this](const QString &reason) { m_screen->showMessage(reason); });
    connect(DataEvents::instance(), &DataEvents::plansChanged, m_follower, &ChangeFollower::request);
    // A trip's new title shows in its plans' rows.
    connect(DataEvents::instance(), &DataEvents::tripsChanged, m_follower, &ChangeFollower::request);
}

// The scope is captured by value, so the function can go on reading further windows after the
// caller's scope is gone. The screen is captured as a pointer and must outlive the function.
RecordListModel<Plan>::WindowFunction PlanListing::windows(TabView *screen, const PlanListScope &scope)
{
    return storeWindows<Plan>([screen, scope](WindowKey &key, int limit) {
        return screen->dbsrv.getPlansWindow(scope.scope, scope.args, key, limit);
    });
}

void PlanListing::show(const PlanListScope &scope)
{
    // A re-read still waiting is dropped, as this call reads the store anyway.
    m_follower->cancel();
    // When the follower calls, scope is a reference to m_shown itself, so m_shown must not be
    // cleared before this point.
    m_shown = scope;
    m_panel->showPlans(windows(m_screen, scope), scope.text);
    showCount(scope);
}

void PlanListing::showRead(const QList<Plan> &first, const RecordListModel<Plan>::WindowFunction &next,
                           const PlanListScope &scope, bool counted)
{
    m_panel->planModel->setWindows(first, next);
    // This path goes past showPlans, so the hint for an empty list is set here.
    m_panel->lblEmpty->setVisible(first.isEmpty());
    if (counted)
        showCount(scope);
}

void PlanListing::stop()
{
    m_follower->cancel();
    // Any count still under way now carries an old number and is ignored when it arrives.
    ++m_generation;
}

// The count goes beside the scope once the first rows are on screen. Counting a long list
// reads every one of its plans (a million on a big store, most of a start's reading): on a
// thread, the screen usable meanwhile.
void PlanListing::showCount(const PlanListScope &scope)
{
    const int generation = ++m_generation;
    // Paints at once instead of waiting for the event loop, so the rows are visible before
    // counting begins.
    m_panel->lstPlans->repaint();
    if (m_panel->planModel->canFetchMore(QModelIndex())) {
        // The scope alone until its count comes.
        m_panel->showScope(scope.text);
        m_counting->start(
            [this, scope, generation](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
                // Uses the store handed to the task, not the screen's. The panel is touched in the
                // returned function, after the generation check.
                const int n = store.countPlans(scope.scope, scope.args);
                return [this, scope, generation, n] {
                    if (generation == m_generation)
                        showCounted(scope, n);
                };
            },
            [this](const QString &reason) { m_screen->showMessage(reason); });
        return;
    }
    // All rows fit in the first window, so counting is cheap and needs no thread; queueing it lets
    // this call return first.
    QMetaObject::invokeMethod(
        this,
        [this, scope, generation] {
            if (generation != m_generation)
                return;
            m_screen->guarded([&] { showCounted(scope, m_screen->dbsrv.countPlans(scope.scope, scope.args)); });
        },
        Qt::QueuedConnection);
}

void PlanListing::showCounted(const PlanListScope &scope, int n)
{
    // Two source texts, so that English without a translation also reads "1 plan" and "12 plans".
    const QString count = n == 1 ? QCoreApplication::translate("PlannerView", "%n plan", nullptr, n)
                                 : QCoreApplication::translate("PlannerView", "%n plans", nullptr, n);
    m_panel->showScope(count + QStringLiteral("  \u00b7  ") + scope.text);
}

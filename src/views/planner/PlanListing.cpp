#include "views/planner/PlanListing.h"

#include "model/DataEvents.h"
#include "views/common/ChangeFollower.h"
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
{
    m_panel->planModel->setFailureFunction([this](const QString &reason) { m_screen->showMessage(reason); });
    connect(DataEvents::instance(), &DataEvents::plansChanged, m_follower, &ChangeFollower::request);
    // A trip's new title shows in its plans' rows.
    connect(DataEvents::instance(), &DataEvents::tripsChanged, m_follower, &ChangeFollower::request);
}

RecordListModel<Plan>::WindowFunction PlanListing::windows(TabView *screen, const PlanListScope &scope)
{
    return storeWindows<Plan>([screen, scope](WindowKey &key, int limit) {
        return screen->dbsrv.getPlansWindow(scope.scope, scope.args, key, limit);
    });
}

void PlanListing::show(const PlanListScope &scope)
{
    m_follower->cancel();
    m_shown = scope;
    m_panel->showPlans(windows(m_screen, scope), scope.text);
    showCount(scope);
}

void PlanListing::showRead(const QList<Plan> &first, const RecordListModel<Plan>::WindowFunction &next,
                           const PlanListScope &scope, bool counted)
{
    m_panel->planModel->setWindows(first, next);
    m_panel->lblEmpty->setVisible(first.isEmpty());
    if (counted)
        showCount(scope);
}

void PlanListing::stop()
{
    m_follower->cancel();
    ++m_generation;
}

// The count goes beside the scope once the first rows are on screen.
void PlanListing::showCount(const PlanListScope &scope)
{
    const int generation = ++m_generation;
    m_panel->lstPlans->repaint();
    QMetaObject::invokeMethod(
        this,
        [this, scope, generation] {
            if (generation != m_generation)
                return;
            m_screen->guarded([&] {
                const int n = m_screen->dbsrv.countPlans(scope.scope, scope.args);
                const QString count = n == 1 ? QCoreApplication::translate("PlannerView", "%n plan", nullptr, n)
                                             : QCoreApplication::translate("PlannerView", "%n plans", nullptr, n);
                m_panel->showScope(count + QStringLiteral("  \u00b7  ") + scope.text);
            });
        },
        Qt::QueuedConnection);
}

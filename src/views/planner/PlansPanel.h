#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"

#include <QWidget>

class PlannerFilter;
class PlanRowDelegate;
class QLabel;
class QListView;
class QPushButton;
class QToolButton;
class ScreenHeader;

// The plans panel: a header with the way back and the filter button, the filter panel, the
// plan list, and below it which plans are shown and the add button at the bottom right. It only lays out its controls; the
// Planner screen runs them.
class PlansPanel : public QWidget {
    Q_OBJECT
    // Before the controls, so its title label exists when lblPlansTitle is set.
    ScreenHeader *const m_header;

public:
    explicit PlansPanel(QWidget *parent = nullptr);

    // Shows the plans read by next, a window at a time as the list scrolls; scope says in a
    // few words which plans they are.
    void showPlans(RecordListModel<Plan>::WindowFunction next, const QString &scope);
    void showScope(const QString &scope);
    // The plan of the list's selected row, or nullptr when no row is selected.
    const Plan *selectedPlan() const;

    QToolButton *const btnBack0;
    QLabel *const lblPlansTitle;
    QLabel *const lblScope;
    QToolButton *const btnFilter;
    PlannerFilter *const pnlFilter;
    QListView *const lstPlans;
    RecordListModel<Plan> *const planModel;
    PlanRowDelegate *const planRow;
    QLabel *lblEmpty;
    // The empty list's own way to the first plan.
    QPushButton *btnPlanFirst;
    QToolButton *const btnAddPlan;

signals:
    // The options of the selected plan were asked for (its row's icon).
    void optionsAsked();

private:
    QWidget *buildHeader();
    QWidget *buildList();
    QWidget *buildFooter();
};

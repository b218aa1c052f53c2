/*
 * Builds the plans panel and gives its screen a few calls to run it with. The constructor stacks
 * header, filter panel, list area and footer, and the three build functions fill in controls that
 * mostly exist already from the initialiser list. Afterwards showPlans hands the model a function
 * that reads plans in windows, and the model feeds the list view, whose rows planRow is created to
 * draw. A tap on a row's icon leaves the panel as optionsAsked, and the screen then learns which
 * plan is meant through selectedPlan.
 */
#include "views/planner/PlansPanel.h"

#include "views/components/Theme.h"
#include "views/common/EmptyListHint.h"
#include "views/common/IconButton.h"
#include "views/planner/PlannerFilter.h"
#include "views/planner/PlanRowDelegate.h"
#include "views/common/ScreenHeader.h"
#include "views/common/TouchList.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QToolButton>
#include <QVBoxLayout>

PlansPanel::PlansPanel(QWidget *parent)
    : QWidget(parent)
    , m_header(new ScreenHeader(QStringLiteral("lblPlansTitle"), this))
    , btnBack0(makeIconButton(QStringLiteral("btnBack0"), QStringLiteral("back"), tr("Back"), this))
    , lblPlansTitle(m_header->titleLabel())
    , lblScope(new QLabel(this))
    , btnFilter(makeIconButton(QStringLiteral("btnFilter"), QStringLiteral("filter"), tr("Filter"), this))
    , pnlFilter(new PlannerFilter(this))
    , lstPlans(new QListView(this))
    , planModel(new RecordListModel<Plan>(&PlanRowDelegate::lines, this))
    , planRow(new PlanRowDelegate(lstPlans))
    , btnAddPlan(new QToolButton(this))
{
    setObjectName(QStringLiteral("pnlPlans"));
    // A hidden widget takes no room in the layout, so the list begins directly under the header
    // until the filter panel is shown.
    pnlFilter->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(pnlFilter);
    layout->addWidget(buildList(), 1);
    layout->addWidget(buildFooter());
    // optionsAsked carries no row, so the receiver depends on the list's selection to know the
    // plan.
    connect(planRow, &RowDelegate::iconClicked, this, &PlansPanel::optionsAsked);
}

QWidget *PlansPanel::buildHeader()
{
    m_header->setObjectName(QStringLiteral("plansHeader"));
    lblPlansTitle->setText(tr("Planner"));
    m_header->setBackButton(btnBack0);
    m_header->addActionButton(btnFilter);
    return m_header;
}

// Also sets lblEmpty and btnPlanFirst, which the initialiser list leaves unset. They must not be
// used before this has run, and showPlans relies on lblEmpty.
QWidget *PlansPanel::buildList()
{
    auto *area = new QWidget(this);
    lstPlans->setObjectName(QStringLiteral("lstPlans"));
    lstPlans->setModel(planModel);
    makeTouchList(lstPlans);
    auto *empty = new EmptyListHint(lstPlans, tr("No plans to show."), tr("Plan something"));
    lblEmpty = empty->label();
    lblEmpty->setObjectName(QStringLiteral("lblEmpty"));
    btnPlanFirst = empty->actionButton();
    auto *grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(lstPlans, 0, 0);
    return area;
}

// Below the list rather than over it, so the add button never hides a row's menu icon.
QWidget *PlansPanel::buildFooter()
{
    auto *footer = new QWidget(this);
    footer->setObjectName(QStringLiteral("plansFooter"));
    footer->setProperty("plannerFooter", true);
    footer->setAttribute(Qt::WA_StyledBackground);
    lblScope->setObjectName(QStringLiteral("lblScope"));
    lblScope->setProperty("hint", true);
    // The label gets all the spare width of the row, and a long text wraps onto more lines instead
    // of squeezing the fixed-size button.
    lblScope->setWordWrap(true);
    btnAddPlan->setObjectName(QStringLiteral("btnAddPlan"));
    btnAddPlan->setProperty("floatingAction", true);
    // White, to stand out on the accent-coloured round button.
    btnAddPlan->setIcon(whiteIcon(Theme::icon(QStringLiteral("add")), QSize(30, 30)));
    btnAddPlan->setIconSize(QSize(30, 30));
    // The 30 pixel icon in a 56 pixel button leaves 13 pixels free on each side.
    btnAddPlan->setFixedSize(56, 56);
    btnAddPlan->setToolTip(tr("Add a plan"));
    btnAddPlan->setAccessibleName(tr("Add a plan"));
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(16, 8, 16, 8);
    row->addWidget(lblScope, 1);
    row->addWidget(btnAddPlan);
    return footer;
}

void PlansPanel::showPlans(RecordListModel<Plan>::WindowFunction next, const QString &scope)
{
    planModel->setWindows(std::move(next));
    showScope(scope);
    // Has to follow setWindows, because the hint must be judged by the new records and not by
    // those of the previous filter.
    lblEmpty->setVisible(planModel->records().isEmpty());
}

void PlansPanel::showScope(const QString &scope)
{
    lblScope->setText(scope);
}

// The pointer refers to the model's record and is not a copy, so use it before the list is filled
// again and don't store it.
const Plan *PlansPanel::selectedPlan() const
{
    const QModelIndexList rows = lstPlans->selectionModel()->selectedIndexes();
    if (rows.isEmpty())
        return nullptr;
    return &planModel->record(rows.first().row());
}

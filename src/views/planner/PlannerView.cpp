#include "views/planner/PlannerView.h"

#include "platform/Clock.h"
#include "views/common/ChooseFrom.h"
#include "views/common/DateFilterButtons.h"
#include "views/common/TabNavigator.h"
#include "views/common/WideLayout.h"
#include "views/common/AskFirst.h"
#include "views/components/Options.h"
#include "views/helpers/ViewHelpers.h"
#include "views/planner/PlanForm.h"
#include "views/planner/PlanListing.h"
#include "views/planner/PlannerFilter.h"
#include "views/planner/PlannerStyle.h"
#include "views/planner/PlansPanel.h"

#include <QHBoxLayout>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

PlannerView::PlannerView(const std::optional<AllTripDetails> &trip, QWidget *parent)
    : TabView(tr("Planner"),
              {KEY_TRIP_OPTS, KEY_TRIP_DELETE, KEY_DATE_PICKER, KEY_LIST_SELECTOR, KEY_ALERT}, parent)
    , setDef(trip.has_value())
    , trpId(trip ? trip->id : 0)
    , sMonth(ViewHelpers::PLACEHOLDER_MONTH)
    , sDay(ViewHelpers::PLACEHOLDER_DAY)
    , sYear(ViewHelpers::PLACEHOLDER_YEAR)
    , when(Clock::now())
{
    loadAtCreation();
    stylePlanner(this);
    m_plans = new PlansPanel(this);
    m_filter = m_plans->pnlFilter;
    m_dates = new DateFilterButtons(this, m_filter->btnMonth, m_filter->btnDay, m_filter->btnYear);
    m_form = new PlanForm(this);
    m_form->runOn(this, {&dsTrips, &aTripName, &aTripID, &when});
    m_form->hide();
    m_listing = new PlanListing(this, m_plans);
    // Side by side, so a tablet keeps the plans beside the plan form.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_plans);
    layout->addWidget(m_form);
    m_plans->btnBack0->setVisible(setDef);
    m_plans->planModel->keepRecordsIn(&dsPlans);
    // Opened for one trip, the list is that trip's from the first activation on.
    m_listing->showRead(dsPlans, m_loadedWindows, PlanListScope::all(), !setDef);
    connectControls();
}

void PlannerView::pushTripPlans(TabNavigator *stack, const AllTripDetails &trip)
{
    // Built once for the stack and re-targeted at each trip: its controls are not built and
    // polished against the style sheet again.
    if (PlannerView *kept = stack->keptView<PlannerView>()) {
        kept->showTrip(trip);
        stack->pushView(kept);
        return;
    }
    auto *planner = new PlannerView(trip);
    stack->keepWhenPopped(planner);
    stack->pushView(planner);
}

void PlannerView::showTrip(const AllTripDetails &trip)
{
    // As a screen built for the trip would be: the list, no filter chosen, an empty form.
    setDef = true;
    trpId = trip.id;
    m_listing->stop();
    WideLayout::showPanes(m_plans, m_form, false, this);
    m_form->setEditing(false);
    when = Clock::now();
    initPlanForm();
    m_filter->hide();
    m_filter->clearMode();
    m_dates->reset();
    setTripFilter(QStringLiteral("Select a Trip"), QString());
    guarded([this] {
        loadData();
        m_listing->showRead(dsPlans, m_loadedWindows, PlanListScope::all(), false);
    });
}

void PlannerView::connectControls()
{
    connect(m_plans->btnBack0, &QToolButton::clicked, this, &PlannerView::goBack);
    connect(m_plans->btnFilter, &QToolButton::clicked, this, &PlannerView::showFilter);
    connect(m_plans->btnAddPlan, &QToolButton::clicked, this, [this] { handlePanel(Panel::NewPlan); });
    connect(m_plans->btnPlanFirst, &QPushButton::clicked, m_plans->btnAddPlan, &QToolButton::click);
    connect(m_plans->lstPlans, &QListView::clicked, this, &PlannerView::onPlanTapped);
    connect(m_plans, &PlansPanel::optionsAsked, this, [this] { guarded([this] { popupMenu(QStringLiteral("plans")); }); });

    connect(m_filter->rdoTrip, &QRadioButton::clicked, this, &PlannerView::handleTripFilter);
    connect(m_filter->rdoDate, &QRadioButton::clicked, this, &PlannerView::handleDateFilter);
    connect(m_filter->btnTrip, &QPushButton::clicked, this, [this] { showListSelector(QStringLiteral("trip")); });
    // sMonth, sDay and sYear follow the date buttons.
    connect(m_dates, &DateFilterButtons::changed, this, [this] { m_dates->copyCaptions(sMonth, sDay, sYear); });
    connect(m_filter->btnApply, &QPushButton::clicked, this, &PlannerView::applyFilter);
    connect(m_filter->btnClear, &QPushButton::clicked, this, &PlannerView::clearFilter);

    connect(m_form->btnBack1, &QToolButton::clicked, this, [this] { handlePanel(Panel::Plans); });
    connect(m_form->btnSave1, &QToolButton::clicked, this, &PlannerView::savePlan);
}

void PlannerView::loadData()
{
    // Only the rows a screen shows: the tab must not read every plan before the window is up.
    // Opened for one trip, one plan says whether any exist, for the first activation's advice.
    m_loadedWindows = PlanListing::windows(this, PlanListScope::all());
    dsPlans = m_loadedWindows(setDef ? 1 : WINDOW_ROWS);
}

void PlannerView::onActivated()
{
    if (dsPlans.isEmpty())
        showAdvice(tr("To create a Plan\nclick the plus icon\nat the bottom right."));
    checkForDefaultTrip();
}

void PlannerView::checkForDefaultTrip()
{
    if (!setDef) {
        m_plans->btnBack0->hide();
        return;
    }
    guarded([this] {
        dsTrips = dbsrv.getTrips();
        m_filter->rdoTrip->setChecked(true);
        // Button and label name the same trip, the default one, until another is picked.
        setTripFilter(ViewHelpers::getTripTitle(dsTrips, trpId), QString::number(trpId));
        m_listing->show(PlanListScope::trip(trpId, tripName));
        handleTripFilter();
    });
    m_plans->btnBack0->show();
}

// Values outside the enum's range, possible through a cast, are ignored. Going to the plans
// reloads the full list and empties the form; a new plan reads the trips and empties the form.
// EditPlan loads and clears nothing, so the form must be filled before the call, as editPlan does.
void PlannerView::handlePanel(Panel n)
{
    if (n < Panel::Plans || n > Panel::EditPlan)
        return;
    WideLayout::showPanes(m_plans, m_form, n != Panel::Plans, this);
    guarded([this, n] {
        if (n == Panel::Plans) {
            showAllPlans();
            initPlanForm();
        } else if (n == Panel::NewPlan) {
            dsTrips = dbsrv.getTrips();
            initPlanForm();
        }
    });
    m_form->setEditing(n == Panel::EditPlan);
}

void PlannerView::layoutPanes()
{
    // isHidden reports whether the form itself was hidden. isVisible would also be false while the
    // whole screen is not showing, and an open form would then be taken for a closed one.
    WideLayout::showPanes(m_plans, m_form, !m_form->isHidden(), this);
}

void PlannerView::showFilter()
{
    m_filter->setVisible(m_filter->isHidden());
}

void PlannerView::handleTripFilter()
{
    guarded([this] { dsTrips = dbsrv.getTrips(); });
    // The caption follows tripName, so it always names the trip whose id lblTripID holds.
    setTripFilter(tripName, tripID);
    m_filter->showGroup(true);
}

void PlannerView::handleDateFilter()
{
    m_dates->reset();
    m_filter->showGroup(false);
}

void PlannerView::applyFilter()
{
    guarded([this] {
        if (m_filter->rdoTrip->isChecked()) {
            // The trip chosen, by the id lblTripID shows.
            m_listing->show(tripID.isEmpty() ? PlanListScope{PlanScope::Trip, {0}, tr("No trip chosen")}
                                             : PlanListScope::trip(tripID.toInt(), tripName));
        } else if (m_filter->rdoDate->isChecked()) {
            if (const auto scope = PlanListScope::date(m_dates->month(), m_dates->day(), m_dates->year()))
                m_listing->show(*scope);
        }
    });
    m_filter->hide();
}

// Only the mode is cleared: tripName and tripID keep their values, so choosing the trip filter
// again offers the trip picked before.
void PlannerView::clearFilter()
{
    m_filter->clearMode();
    guarded([this] { showAllPlans(); });
}

void PlannerView::popupMenu(const QString &source)
{
    const Plan *plan = m_plans->selectedPlan();
    if (!plan)
        return;
    chooseOption(this, source, plan->id, [this](const OptionsEvent &e) {
        const Plan *chosen = m_plans->selectedPlan();
        if (e.option == Options::OPT_EDIT && chosen)
            editPlan(QString::number(chosen->id));
        else if (e.option == Options::OPT_DELETE)
            deletePlan();
    });
}

void PlannerView::onPlanTapped(const QModelIndex &index)
{
    if (index.isValid())
        editPlan(QString::number(m_plans->planModel->record(index.row()).id));
}

void PlannerView::initPlanForm() { m_form->start(); }

void PlannerView::savePlan()
{
    guarded([this] {
        if (!m_form->save())
            return;
        initPlanForm();
        handlePanel(Panel::Plans);
    });
}

void PlannerView::editPlan(const QString &id)
{
    guarded([this, &id] {
        dsTrips = dbsrv.getTrips();
        if (!m_form->edit(id)) {
            // Deleted on the other Planner screen since this list was read.
            showAllPlans();
            showMessage(tr("This plan no longer exists."));
            return;
        }
        handlePanel(Panel::EditPlan);
    });
}

void PlannerView::deletePlan()
{
    confirmDelete(this, tr("Delete Plan"), tr("Are you sure you want to\ndelete this plan?"), [this] {
        // The plan selected when the traveller confirms.
        if (const Plan *plan = m_plans->selectedPlan()) {
            dbsrv.deletePlan(plan->id);
            showAllPlans();
        }
    });
}

void PlannerView::showListSelector(const QString &listType)
{
    if (m_dates->showListSelector(listType))
        return;
    if (listType == QLatin1String("atrip")) {
        m_form->chooseTrip();
        return;
    }
    if (listType != QLatin1String("trip"))
        return;
    guarded([this] {
        // The list the title is looked up in later is the one the traveller chose from.
        dsTrips = dbsrv.getTrips();
        chooseFrom(this, tr("Select a Trip"), dsTrips, QStringLiteral("title"),
                   [this](const ListSelectorEvent &e) { setTripFilter(e.resultLabel, e.resultID); },
                   QStringLiteral("trip"));
    });
}

void PlannerView::showDatePicker() { m_form->chooseWhen(); }

void PlannerView::goBack()
{
    if (TabNavigator *nav = navigator())
        nav->popView();
}

void PlannerView::showAllPlans()
{
    m_listing->show(PlanListScope::all());
}

void PlannerView::setTripFilter(const QString &name, const QString &id)
{
    tripName = name;
    tripID = id;
    m_filter->showTrip(tripName, tripID);
}

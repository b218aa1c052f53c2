#include "views/planner/PlannerView.h"
#include "model/DataEvents.h"
#include "platform/Clock.h"

#include "views/components/Theme.h"
#include "views/common/DateFilterButtons.h"
#include "views/common/WideLayout.h"
#include "views/planner/PlanForm.h"
#include "views/common/PlanWhenText.h"
#include "views/planner/PlannerFilter.h"
#include "views/planner/PlanRowDelegate.h"
#include "views/planner/PlansPanel.h"
#include "views/common/TabNavigator.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/Confirm.h"
#include "views/components/DatePicker.h"
#include "views/components/ListSelector.h"
#include "views/components/Options.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString SOURCE_PLANS = QStringLiteral("plans");

// The screen's own look on top of the application style: footer, cards, chooser fields.
const char *const PLANNER_STYLE = R"(
QWidget[plannerFooter="true"] { background: @surface; border-top: 1px solid @line; }
QLabel[sectionTitle="true"] { font-size: 17px; font-weight: bold; color: @accentText; }
QLabel[hint="true"] { font-size: 14px; color: @muted; }
QLabel[fieldCaption="true"] { font-size: 14px; font-weight: bold; color: @muted; }
QFrame[plannerCard="true"] { background: @surface; border-bottom: 1px solid @line; }
QPushButton[selectorField="true"] {
    text-align: left; padding: 0 12px; min-height: 46px; border: 1px solid @border;
    border-radius: 10px; background: @surface; color: @text;
}
QPushButton[primary="true"] { background: @accent; border-color: @accent; color: @onAccent; font-weight: bold; }
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QLineEdit[chooserField="true"] { background: @surface2; }
QToolButton[floatingAction="true"] {
    min-width: 56px; max-width: 56px; min-height: 56px; max-height: 56px;
    background: @accent; border: none; border-radius: 28px;
}
QToolButton[floatingAction="true"]:pressed { background: @accentPressed; }
QWidget#formFields { background: @window; }
)";

} // namespace

PlannerView::PlannerView(const std::optional<AllTripDetails> &trip, QWidget *parent)
    : TabView(tr("Planner"),
              {KEY_TRIP_OPTS, KEY_TRIP_DELETE, KEY_DATE_PICKER, KEY_LIST_SELECTOR, KEY_ALERT}, parent)
    , setDef(trip.has_value())
    , trpId(trip ? trip->id : 0)
    , sMonth(ViewHelpers::PLACEHOLDER_MONTH)
    , sDay(ViewHelpers::PLACEHOLDER_DAY)
    , sYear(ViewHelpers::PLACEHOLDER_YEAR)
    , when(Clock::now())
    , m_plans(nullptr)
    , m_filter(nullptr)
    , m_dates(nullptr)
    , m_form(nullptr)
{
    m_follower = new ChangeFollower(this, [this] { showPlans(m_shownScope, m_shownArgs, m_shownScopeText); });
    loadAtCreation();
    Theme::style(this, PLANNER_STYLE);
    m_plans = new PlansPanel(this);
    m_filter = m_plans->pnlFilter;
    m_dates = new DateFilterButtons(this, m_filter->btnMonth, m_filter->btnDay, m_filter->btnYear);
    m_form = new PlanForm(this);
    m_form->hide();
    // Side by side, so a tablet keeps the plans beside the plan form.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_plans);
    layout->addWidget(m_form);
    m_plans->btnBack0->setVisible(setDef);
    m_plans->planModel->keepRecordsIn(&dsPlans);
    m_plans->planModel->setFailureFunction([this](const QString &reason) { showMessage(reason); });
    m_plans->planModel->setWindows(dsPlans, m_loadedWindows);
    m_plans->lblEmpty->setVisible(dsPlans.isEmpty());
    // Opened for one trip, the list is that trip's from the first activation on.
    if (!setDef)
        showCount(PlanScope::All, {}, tr("All plans"));
    connectControls();
    connect(DataEvents::instance(), &DataEvents::plansChanged, m_follower, &ChangeFollower::request);
    // A trip's new title shows in its plans' rows.
    connect(DataEvents::instance(), &DataEvents::tripsChanged, m_follower, &ChangeFollower::request);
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
    m_follower->cancel();
    ++m_listGeneration;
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
        m_plans->planModel->setWindows(dsPlans, m_loadedWindows);
    });
    m_plans->lblEmpty->setVisible(dsPlans.isEmpty());
}

void PlannerView::connectControls()
{
    connect(m_plans->btnBack0, &QToolButton::clicked, this, &PlannerView::goBack);
    connect(m_plans->btnFilter, &QToolButton::clicked, this, &PlannerView::showFilter);
    connect(m_plans->btnAddPlan, &QToolButton::clicked, this, [this] { handlePanel(Panel::NewPlan); });
    connect(m_plans->btnPlanFirst, &QPushButton::clicked, m_plans->btnAddPlan, &QToolButton::click);
    connect(m_plans->lstPlans, &QListView::clicked, this, &PlannerView::onPlanTapped);
    connect(m_plans->planRow, &RowDelegate::iconClicked, this, [this] { popupMenu(SOURCE_PLANS); });

    connect(m_filter->rdoTrip, &QRadioButton::clicked, this, &PlannerView::handleTripFilter);
    connect(m_filter->rdoDate, &QRadioButton::clicked, this, &PlannerView::handleDateFilter);
    connect(m_filter->btnTrip, &QPushButton::clicked, this, [this] { showListSelector(QStringLiteral("trip")); });
    // sMonth, sDay and sYear follow the date buttons.
    connect(m_dates, &DateFilterButtons::changed, this, [this] { m_dates->copyCaptions(sMonth, sDay, sYear); });
    connect(m_filter->btnApply, &QPushButton::clicked, this, &PlannerView::applyFilter);
    connect(m_filter->btnClear, &QPushButton::clicked, this, &PlannerView::clearFilter);

    connect(m_form, &PlanForm::tripTapped, this, [this] { showListSelector(QStringLiteral("atrip")); });
    connect(m_form, &PlanForm::whenTapped, this, &PlannerView::showDatePicker);
    connect(m_form->btnBack1, &QToolButton::clicked, this, [this] { handlePanel(Panel::Plans); });
    connect(m_form->btnSave1, &QToolButton::clicked, this, &PlannerView::savePlan);
}

void PlannerView::loadData()
{
    // Only the rows a screen shows: the tab must not read every plan before the window is up.
    // Opened for one trip, one plan says whether any exist, for the first activation's advice.
    m_loadedWindows = planWindows(PlanScope::All, {});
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
        showPlans(PlanScope::Trip, {trpId}, tripScope(tripName));
        handleTripFilter();
    });
    m_plans->btnBack0->show();
}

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
            const QString id = m_filter->lblTripID->text();
            showPlans(PlanScope::Trip, {id.toInt()},
                      id.isEmpty() ? tr("No trip chosen") : tripScope(m_filter->btnTrip->text()));
        } else if (m_filter->rdoDate->isChecked()) {
            filterByDate();
        }
    });
    m_filter->hide();
}

void PlannerView::filterByDate()
{
    const QString month = m_dates->month();
    const QString day = m_dates->day();
    const QString year = m_dates->year();
    const bool m = month != ViewHelpers::PLACEHOLDER_MONTH;
    const bool d = day != ViewHelpers::PLACEHOLDER_DAY;
    const bool y = year != ViewHelpers::PLACEHOLDER_YEAR;
    if (!m && !d && !y)
        return;
    PlanScope scope = PlanScope::Year;
    QVariantList args{year};
    if (m && d && y) {
        scope = PlanScope::Date;
        args = {month, day, year};
    } else if (m && d) {
        scope = PlanScope::MonthDay;
        args = {month, day};
    } else if (m && y) {
        scope = PlanScope::MonthYear;
        args = {month, year};
    } else if (m) {
        scope = PlanScope::Month;
        args = {month};
    } else if (d && y) {
        scope = PlanScope::DayYear;
        args = {day, year};
    } else if (d) {
        scope = PlanScope::Day;
        args = {day};
    }

    QStringList parts;
    if (m)
        parts << month;
    if (d)
        parts << (m ? day : tr("day %1").arg(day));
    if (y)
        parts << year;
    showPlans(scope, args, tr("Date: %1").arg(parts.join(QLatin1Char(' '))));
}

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
    auto *menu = new Options(this);
    menu->setSource(source);
    menu->setTripId(plan->id);
    connect(menu, &Options::optionSet, this, &PlannerView::onOptionSet);
    connect(menu, &Options::optionCancel, this, &PlannerView::onOptionCancel);
    openPopup(menu, KEY_TRIP_OPTS);
}

void PlannerView::onOptionSet(const OptionsEvent &e)
{
    onOptionCancel(e);
    if (e.source != SOURCE_PLANS)
        return;
    const Plan *plan = m_plans->selectedPlan();
    if (e.option == Options::OPT_EDIT && plan)
        editPlan(QString::number(plan->id));
    else if (e.option == Options::OPT_DELETE)
        deletePlan();
}

void PlannerView::onOptionCancel(const OptionsEvent &)
{
    if (optsMenu)
        optsMenu->disconnect(this);
}

void PlannerView::onPlanTapped(const QModelIndex &index)
{
    if (index.isValid())
        editPlan(QString::number(m_plans->planModel->record(index.row()).id));
}

void PlannerView::initPlanForm()
{
    m_form->lblPlanID->clear();
    m_form->txtWhat->clear();
    m_form->txtWhere->clear();
    m_form->txtInfo->clear();
    setFormTrip(QString(), QString());
    m_form->txtWhen->clear();
}

void PlannerView::savePlan()
{
    guarded([this] {
        Plan plan = planFromForm();
        // Without an existing trip the plan would be stored but listed nowhere.
        if (m_form->txtWhere->text().isEmpty() || m_form->txtWhen->text().isEmpty() || plan.trip_id == 0) {
            showMessage(QStringLiteral("A Trip, When and Where is required."));
            return;
        }
        if (m_form->lblPlanID->text().isEmpty())
            dbsrv.createPlan(plan);
        else
            dbsrv.updatePlan(plan);
        initPlanForm();
        handlePanel(Panel::Plans);
    });
}

Plan PlannerView::planFromForm() const
{
    Plan plan;
    const QString id = m_form->lblPlanID->text();
    if (!id.isEmpty())
        plan.id = id.toInt();
    // The trip chosen, by its id: two trips may share a title, and a plan must not move to
    // the other one when it is saved. An id no longer among the trips counts as none.
    const int tripId = aTripID.toInt();
    const bool known = std::any_of(dsTrips.cbegin(), dsTrips.cend(),
                                   [tripId](const AllTripDetails &trip) { return trip.id == tripId; });
    plan.trip_id = known ? tripId : 0;
    PlanWhenText::split(m_form->txtWhen->text(), plan);
    plan.plan_what = m_form->txtWhat->text();
    plan.plan_where = m_form->txtWhere->text();
    plan.info = m_form->txtInfo->toPlainText();
    return plan;
}

void PlannerView::editPlan(const QString &id)
{
    guarded([this, &id] {
        dsTrips = dbsrv.getTrips();
        const QList<Plan> found = dbsrv.getPlan(id);
        if (found.isEmpty()) {
            // Deleted on the other Planner screen since this list was read.
            showAllPlans();
            showMessage(tr("This plan no longer exists."));
            return;
        }
        const Plan &plan = found.first();
        m_form->lblPlanID->setText(id);
        m_form->txtWhat->setText(plan.plan_what);
        m_form->txtWhere->setText(plan.plan_where);
        m_form->txtInfo->setPlainText(plan.info);
        m_form->txtWhen->setText(PlanWhenText::fromPlan(plan));
        setFormTrip(ViewHelpers::getTripTitle(dsTrips, plan.trip_id), QString::number(plan.trip_id));
        handlePanel(Panel::EditPlan);
    });
}

void PlannerView::deletePlan()
{
    auto *confirm = new Confirm(this);
    confirm->setTitle(tr("Delete Plan"));
    confirm->setMessage(tr("Are you sure you want to\ndelete this plan?"));
    confirm->setDestructive(tr("Delete"));
    connect(confirm, &Confirm::resSet, this, &PlannerView::onDeleteConfirmed);
    connect(confirm, &Confirm::resCancel, this, &PlannerView::onDeleteCancelled);
    openPopup(confirm, KEY_TRIP_DELETE);
}

void PlannerView::onDeleteConfirmed(const ConfirmEvent &e)
{
    onDeleteCancelled(e);
    const Plan *plan = m_plans->selectedPlan();
    if (!plan)
        return;
    const int id = plan->id;
    guarded([this, id] {
        dbsrv.deletePlan(id);
        showAllPlans();
    });
}

void PlannerView::onDeleteCancelled(const ConfirmEvent &)
{
    if (confirmPopup)
        confirmPopup->disconnect(this);
}

void PlannerView::showListSelector(const QString &listType)
{
    if (m_dates->showListSelector(listType))
        return;
    const bool filterTrip = listType == QLatin1String("trip");
    if (!filterTrip && listType != QLatin1String("atrip"))
        return;
    guarded([this, &listType, filterTrip] {
        auto *selector = new ListSelector(this);
        selector->setListType(listType);
        // The list the title is looked up in later is the one the traveller chose from.
        dsTrips = dbsrv.getTrips();
        selector->setListTitle(tr("Select a Trip"));
        selector->setListSource(dsTrips);
        selector->setDisplayField(QStringLiteral("title"));
        connect(selector, &ListSelector::listSelectorSet, this,
                filterTrip ? &PlannerView::onTripChosen : &PlannerView::onFormTripChosen);
        connect(selector, &ListSelector::listSelectorCancel, this, &PlannerView::onListSelectorCancel);
        openPopup(selector, KEY_LIST_SELECTOR);
    });
}

void PlannerView::onTripChosen(const ListSelectorEvent &e)
{
    setTripFilter(e.resultLabel, e.resultID);
    onListSelectorCancel(e);
}

void PlannerView::onFormTripChosen(const ListSelectorEvent &e)
{
    setFormTrip(e.resultLabel, e.resultID);
    onListSelectorCancel(e);
}

void PlannerView::onListSelectorCancel(const ListSelectorEvent &)
{
    if (lstSelect)
        lstSelect->disconnect(this);
}

void PlannerView::showDatePicker()
{
    auto *picker = new DatePicker(this);
    picker->setShowTime(true);
    // An edited plan's picker starts at the plan's own time, or one OK would move the plan.
    if (!m_form->txtWhen->text().isEmpty())
        when = PlanWhenText::parse(m_form->txtWhen->text());
    picker->setCurrentDate(when);
    connect(picker, &DatePicker::datePickerSet, this, &PlannerView::onDatePickerSet);
    connect(picker, &DatePicker::datePickerCancel, this, &PlannerView::onDatePickerCancel);
    openPopup(picker, KEY_DATE_PICKER);
}

void PlannerView::onDatePickerSet(const DatePickerEvent &e)
{
    when = e.date;
    m_form->txtWhen->setText(PlanWhenText::format(when));
    onDatePickerCancel(e);
}

void PlannerView::onDatePickerCancel(const DatePickerEvent &)
{
    if (dtPicker)
        dtPicker->disconnect(this);
}

void PlannerView::goBack()
{
    if (TabNavigator *nav = navigator())
        nav->popView();
}

RecordListModel<Plan>::WindowFunction PlannerView::planWindows(PlanScope scope, const QVariantList &args)
{
    return storeWindows<Plan>(
        [this, scope, args](WindowKey &key, int limit) { return dbsrv.getPlansWindow(scope, args, key, limit); });
}

void PlannerView::showPlans(PlanScope scope, const QVariantList &args, const QString &scopeText)
{
    m_follower->cancel();
    m_shownScope = scope;
    m_shownArgs = args;
    m_shownScopeText = scopeText;
    m_plans->showPlans(planWindows(scope, args), scopeText);
    showCount(scope, args, scopeText);
}

// The count goes beside the scope once the first rows are on screen.
void PlannerView::showCount(PlanScope scope, const QVariantList &args, const QString &scopeText)
{
    const int generation = ++m_listGeneration;
    m_plans->lstPlans->repaint();
    QMetaObject::invokeMethod(
        this,
        [this, scope, args, scopeText, generation] {
            if (generation != m_listGeneration)
                return;
            guarded([&] {
                const int n = dbsrv.countPlans(scope, args);
                const QString count = n == 1 ? tr("%n plan", nullptr, n) : tr("%n plans", nullptr, n);
                m_plans->showScope(count + QStringLiteral("  \u00b7  ") + scopeText);
            });
        },
        Qt::QueuedConnection);
}

void PlannerView::showAllPlans()
{
    showPlans(PlanScope::All, {}, tr("All plans"));
}

QString PlannerView::tripScope(const QString &title) const
{
    return tr("Trip: %1").arg(title);
}

void PlannerView::setTripFilter(const QString &name, const QString &id)
{
    tripName = name;
    tripID = id;
    m_filter->btnTrip->setText(tripName);
    m_filter->lblTripID->setText(tripID);
}

void PlannerView::setFormTrip(const QString &name, const QString &id)
{
    aTripName = name;
    aTripID = id;
    m_form->btnATrip->setText(aTripName);
}

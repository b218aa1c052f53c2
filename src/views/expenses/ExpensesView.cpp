#include "views/expenses/ExpensesView.h"

#include "views/common/TabNavigator.h"
#include "views/common/WideLayout.h"
#include "views/companions/BalancesView.h"
#include "views/companions/CompanionsView.h"
#include "views/components/Options.h"
#include "views/expenses/CalculatorOverlay.h"
#include "views/expenses/ConversionRequest.h"
#include "views/expenses/ExpenseForm.h"
#include "views/expenses/ExpenseTypesPanel.h"
#include "views/expenses/ExpensesStyle.h"
#include "views/expenses/ExpensesTopBar.h"
#include "views/expenses/SpendingView.h"
#include "views/expenses/TripExpensesPanel.h"
#include "views/expenses/TripForm.h"
#include "views/expenses/TripsPanel.h"
#include "views/planner/PlannerView.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
const QString SOURCE_TRIPS = QStringLiteral("trips");
const QString SOURCE_EXPENSES = QStringLiteral("texps");
const QString SOURCE_TYPES = QStringLiteral("expty");
} // namespace

ExpensesView::ExpensesView(QWidget *parent)
    : TabView(tr("Expenses"), {KEY_TRIP_OPTS, KEY_TRIP_DELETE, KEY_DATE_PICKER, KEY_LIST_SELECTOR, KEY_ALERT},
              parent)
    , m_header(new ExpensesTopBar(this))
    , pnlTrips(new TripsPanel(this, this))
    , pnlAddTrip(new TripForm(this, ddCurr, this))
    , pnlQuickAdd(new ExpenseForm(this, {&dsTrips, &ddCurr, &ddExpType}, this))
    , pnlTripExpenses(new TripExpensesPanel(this, this))
    , pnlExpType(new ExpenseTypesPanel(this, ddExpType, this))
    , dsTripEx(pnlTripExpenses->shown)
    , tripdate(pnlAddTrip->pickedDate)
    , date1(pnlQuickAdd->pickedDate)
    , m_detail(new QVBoxLayout)
    , grpCalculator(new CalculatorOverlay(this))
{
    loadAtCreation();
    Theme::style(this, EXPENSES_STYLE);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    // The trips beside the other panels: on a tablet the trips stay beside a trip's expenses.
    auto *panes = new QHBoxLayout;
    panes->setSpacing(0);
    // No stretch factors: an empty side (all its panels hidden) then takes no room.
    panes->addWidget(pnlTrips);
    panes->addLayout(m_detail);
    layout->addLayout(panes, 1);
    const QList<std::pair<QWidget *, QString>> panels = {{pnlTrips, QStringLiteral("pnlTrips")},
                                                         {pnlAddTrip, QStringLiteral("pnlAddTrip")},
                                                         {pnlQuickAdd, QStringLiteral("pnlQuickAdd")},
                                                         {pnlTripExpenses, QStringLiteral("pnlTripExpenses")},
                                                         {pnlExpType, QStringLiteral("pnlExpType")}};
    for (const auto &[panel, name] : panels) {
        panel->setObjectName(name);
        if (panel != pnlTrips)
            m_detail->addWidget(panel, 1);
    }
    setPanelTitle(pnlTrips, tr("My Trips"));
    setPanelTitle(pnlExpType, tr("Expense Types"));
    connectPanels();
    pnlTrips->showTrips(dsTrips);
    showPanel(pnlTrips);
}

void ExpensesView::loadData()
{
    dsTrips = dbsrv.getTrips();
    ddCurr = dbsrv.getCurrencies();
}

ExpensesView::~ExpensesView() = default;

void ExpensesView::onActivated()
{
    // A trip deleted here leaves the list read before it; a return to the screen must not
    // offer that trip again.
    dsTrips = dbsrv.getTrips();
    if (dsTrips.isEmpty())
        showStartAdvice();
    pnlTrips->showTrips(dsTrips);
    // Back from the charts or another tab: expenses may have changed meanwhile.
    if (!pnlTripExpenses->isHidden() && pnlTripExpenses->tripId()) {
        pnlTripExpenses->read();
        pnlTripExpenses->showBalancesButton();
    }
}

void ExpensesView::connectPanels()
{
    connect(m_header, &ExpensesTopBar::addTripAsked, this, action(&ExpensesView::openTripForm));
    connect(m_header, &ExpensesTopBar::addExpenseAsked, this, action(&ExpensesView::openQuickAdd));
    connect(m_header, &ExpensesTopBar::typesAsked, this, action(&ExpensesView::openExpenseTypes));
    connect(m_header, &ExpensesTopBar::exportCsvAsked, this, [this] { guarded([this] { pnlTripExpenses->exportCsv(); }); });
    connect(m_header, &ExpensesTopBar::exportSpreadsheetAsked, this,
            [this] { guarded([this] { pnlTripExpenses->exportSpreadsheet(); }); });
    connectTripPanels();
    connectExpensePanels();
    connect(pnlExpType, &ExpenseTypesPanel::optionsAsked, this, [this] { guarded([this] { popupMenu(SOURCE_TYPES); }); });
    connect(pnlExpType, &ExpenseTypesPanel::backAsked, this, [this] { guarded([this] { handlePanels(Panel::Trips); }); });
}

void ExpensesView::connectTripPanels()
{
    connect(pnlTrips, &TripsPanel::tripOpened, this, action(&ExpensesView::lstTrips_clickHandler));
    connect(pnlTrips, &TripsPanel::optionsAsked, this, [this] { guarded([this] { popupMenu(SOURCE_TRIPS); }); });
    connect(pnlTrips, &TripsPanel::firstTripAsked, this, action(&ExpensesView::openTripForm));
    connect(pnlAddTrip, &TripForm::tripSaved, this, [this] { handlePanels(Panel::Trips); });
    connect(pnlAddTrip, &TripForm::backAsked, this, [this] { guarded([this] { handlePanels(Panel::Trips); }); });
}

void ExpensesView::connectExpensePanels()
{
    TripExpensesPanel *expenses = pnlTripExpenses;
    connect(expenses, &TripExpensesPanel::expenseChosen, this, [this](int id) { guarded([&] { editTripExpense(id); }); });
    connect(expenses, &TripExpensesPanel::optionsAsked, this, [this] { guarded([this] { popupMenu(SOURCE_EXPENSES); }); });
    connect(expenses, &TripExpensesPanel::addExpenseAsked, this, action(&ExpensesView::addExpense));
    connect(expenses, &TripExpensesPanel::spendingAsked, this, action(&ExpensesView::openSpending));
    connect(expenses, &TripExpensesPanel::balancesAsked, this, [this] {
        pushTripPage(pnlTripExpenses->tripId(), [](const Trips &trip) -> TabView * { return new BalancesView(trip); });
    });
    connect(expenses, &TripExpensesPanel::backAsked, this, [this] {
        guarded([this] { handlePanels(Panel::Trips); });
        pnlQuickAdd->clear();
    });
    connect(pnlQuickAdd, &ExpenseForm::expenseSaved, this, &ExpensesView::handleBack);
    connect(pnlQuickAdd, &ExpenseForm::backAsked, this, action(&ExpensesView::handleBack));
    connect(pnlQuickAdd, &ExpenseForm::calculatorAsked, this, &ExpensesView::showCalculator);
    connect(grpCalculator, &CalculatorOverlay::displayChosen, this, [this](const QString &display) {
        if (pnlQuickAdd->useCalculatorDisplay(display))
            grpCalculator->hide();
    });
}

std::function<void()> ExpensesView::action(void (ExpensesView::*handler)())
{
    return [this, handler] { guarded([this, handler] { (this->*handler)(); }); };
}

// ---- Panels

void ExpensesView::handlePanels(Panel n)
{
    switch (n) {
    case Panel::Trips:
        showPanel(pnlTrips);
        dsTrips = dbsrv.getTrips();
        pnlTrips->showTrips(dsTrips);
        pnlTripExpenses->setPhotoVisible(false);
        break;
    case Panel::QuickAdd:
        if (dsTrips.isEmpty()) {
            showStartAdvice();
            return;
        }
        setPanelTitle(pnlQuickAdd, tr("Add Expense"));
        showPanel(pnlQuickAdd);
        pnlQuickAdd->setTripFieldVisible(true);
        pnlQuickAdd->setMode(ExpenseForm::QUICK_ADD);
        dsTrips = dbsrv.getTrips();
        ddExpType = dbsrv.getExpenseTypes();
        break;
    case Panel::TripForm:
        showPanel(pnlAddTrip);
        break;
    case Panel::TripExpenses:
        showPanel(pnlTripExpenses);
        pnlTripExpenses->setPhotoVisible(true);
        pnlQuickAdd->setTripFieldVisible(false);
        pnlTripExpenses->read();
        break;
    case Panel::ExpenseForm:
        showPanel(pnlQuickAdd);
        ddExpType = dbsrv.getExpenseTypes();
        pnlQuickAdd->setMode(ExpenseForm::PER_TRIP);
        break;
    case Panel::ExpenseTypes:
        showPanel(pnlExpType);
        pnlExpType->read();
        break;
    default:
        break;
    }
}

void ExpensesView::showPanel(QWidget *panel)
{
    for (QWidget *each : std::initializer_list<QWidget *>{pnlTrips, pnlQuickAdd, pnlAddTrip, pnlTripExpenses, pnlExpType})
        each->setVisible(each == panel);
    if (pnlSpending)
        pnlSpending->setVisible(pnlSpending == panel);
    layoutPanes();
    m_header->setTitle(panel->windowTitle());
    m_header->setExportVisible(panel == pnlTripExpenses);
    // The calculator belongs to the expense form; it must not float over the other panels.
    if (panel != pnlQuickAdd)
        grpCalculator->hide();
}

void ExpensesView::layoutPanes()
{
    if (!pnlTripExpenses->isHidden())
        WideLayout::showPanes(pnlTrips, pnlTripExpenses, true, this);
    else if (pnlSpending && !pnlSpending->isHidden())
        WideLayout::showPanes(pnlTrips, pnlSpending, true, this);
    else
        pnlTrips->setMaximumWidth(QWIDGETSIZE_MAX); // alone again: the whole width
}

void ExpensesView::setPanelTitle(QWidget *panel, const QString &title)
{
    panel->setWindowTitle(title);
    if (!panel->isHidden())
        m_header->setTitle(title);
}

void ExpensesView::showStartAdvice()
{
    showAdvice(tr("Start by creating a Trip.\n\nClick the menu button\non your device\nand choose Add Trip."));
}

void ExpensesView::openTripForm()
{
    pnlAddTrip->clear();
    setPanelTitle(pnlAddTrip, tr("Add Trip"));
    handlePanels(Panel::TripForm);
}

void ExpensesView::openQuickAdd()
{
    pnlQuickAdd->clear();
    handlePanels(Panel::QuickAdd);
    pnlQuickAdd->presetNew();
}

void ExpensesView::openExpenseTypes()
{
    pnlExpType->clearForm();
    handlePanels(Panel::ExpenseTypes);
}

// ---- Options of a row

void ExpensesView::popupMenu(const QString &source)
{
    const std::optional<AllTripDetails> trip = pnlTrips->selectedTrip();
    if (source == SOURCE_TRIPS && !trip)
        return;
    auto *menu = new Options(this);
    if (source == SOURCE_TRIPS)
        menu->setTripId(trip->id);
    menu->setSource(source);
    connect(menu, &Options::optionSet, this, [this](const OptionsEvent &e) { guarded([&] { optionSet(e); }); });
    openPopup(menu, KEY_TRIP_OPTS);
}

void ExpensesView::optionSet(const OptionsEvent &e)
{
    const bool edit = e.option == Options::OPT_EDIT;
    const bool remove = e.option == Options::OPT_DELETE;
    if (e.source == SOURCE_TRIPS) {
        const std::optional<AllTripDetails> trip = pnlTrips->selectedTrip();
        if (!trip)
            return;
        if (e.option == Options::OPT_VIEW_EXP)
            lstTrips_clickHandler();
        else if (e.option == Options::OPT_VIEW_PLAN && navigator())
            PlannerView::pushTripPlans(navigator(), *trip);
        else if (e.option == Options::OPT_COMPANIONS)
            pushTripPage(trip->id, [](const Trips &open) -> TabView * { return new CompanionsView(open); });
        else if (edit)
            editTrip(trip->id);
        else if (remove)
            deleteTrip();
    } else if (e.source == SOURCE_EXPENSES) {
        const std::optional<AllTripDetails> expense = pnlTripExpenses->selectedExpense();
        if (expense && edit)
            editTripExpense(expense->id);
        else if (expense && remove)
            deleteTripExpense();
    } else if (e.source == SOURCE_TYPES) {
        const std::optional<ExpenseType> type = pnlExpType->selectedType();
        if (type && edit)
            editExpenseType(type->id);
        else if (type && remove)
            deleteExpenseType();
    }
}

// ---- Trips

void ExpensesView::lstTrips_clickHandler()
{
    if (const std::optional<AllTripDetails> trip = pnlTrips->selectedTrip())
        showTripExpenses(*trip);
}

void ExpensesView::showTripExpenses(const AllTripDetails &trip)
{
    setPanelTitle(pnlTripExpenses, tr("%1 - Expenses").arg(trip.title));
    pnlTripExpenses->open(trip, width());
    handlePanels(Panel::TripExpenses);
    pnlTrips->markOpenTrip(trip.id);
    pnlTripExpenses->showBalancesButton();
    pnlQuickAdd->convertPending(trip.id);
}

void ExpensesView::saveTrip() { pnlAddTrip->save(); }

void ExpensesView::editTrip(int id)
{
    if (!pnlAddTrip->edit(id))
        return;
    setPanelTitle(pnlAddTrip, tr("Edit Trip"));
    handlePanels(Panel::TripForm);
}

void ExpensesView::deleteTrip() { pnlTrips->deleteSelected(); }

void ExpensesView::openSpending()
{
    const std::optional<int> tripId = pnlTripExpenses->tripId();
    const QList<Trips> trips = tripId ? dbsrv.getTrip(QString::number(*tripId)) : QList<Trips>();
    if (trips.isEmpty())
        return;
    if (WideLayout::isWide(this))
        showSpendingPane(trips.first());
    else if (TabNavigator *stack = navigator())
        stack->pushView(new SpendingView(trips.first()));
}

// The trips stay beside the charts, which take the rest of the width.
void ExpensesView::showSpendingPane(const Trips &trip)
{
    if (pnlSpending)
        pnlSpending->deleteLater();
    pnlSpending = new SpendingView(trip, this);
    pnlSpending->setObjectName(QStringLiteral("pnlSpending"));
    pnlSpending->setWindowTitle(m_header->title());
    m_detail->addWidget(pnlSpending, 1);
    connect(pnlSpending, &SpendingView::closed, this, [this] { showPanel(pnlTripExpenses); });
    showPanel(pnlSpending);
}

void ExpensesView::pushTripPage(std::optional<int> tripId, const std::function<TabView *(const Trips &)> &make)
{
    const QList<Trips> trips = tripId ? dbsrv.getTrip(QString::number(*tripId)) : QList<Trips>();
    if (TabNavigator *stack = navigator(); stack && !trips.isEmpty())
        stack->pushView(make(trips.first()));
}

// ---- Expenses

void ExpensesView::addExpense()
{
    if (dsTrips.isEmpty()) {
        showStartAdvice();
        return;
    }
    pnlQuickAdd->startNew(pnlTripExpenses->tripId());
    setPanelTitle(pnlQuickAdd, tr("%1: Add").arg(pnlTripExpenses->windowTitle()));
    handlePanels(Panel::ExpenseForm);
    pnlQuickAdd->presetNew();
}

void ExpensesView::editTripExpense(int id)
{
    handlePanels(Panel::ExpenseForm);
    pnlQuickAdd->clear();
    setPanelTitle(pnlQuickAdd, tr("%1: Edit").arg(pnlTripExpenses->windowTitle()));
    pnlQuickAdd->edit(id);
}

void ExpensesView::saveTripExpense() { pnlQuickAdd->save(); }

void ExpensesView::handleBack()
{
    handlePanels(pnlQuickAdd->isQuickAdd() ? Panel::Trips : Panel::TripExpenses);
}

void ExpensesView::deleteTripExpense() { pnlTripExpenses->deleteSelected(); }

void ExpensesView::handleExcAmount() { pnlQuickAdd->convert(); }

void ExpensesView::exsrv_result(const FormService::Answer &answer) { pnlQuickAdd->conversion()->answer(answer); }

void ExpensesView::showCalculator()
{
    grpCalculator->openOver(pnlQuickAdd->amountGroup(), getScreenWidth());
}

// ---- Expense types

void ExpensesView::saveExpType() { pnlExpType->save(); }

void ExpensesView::editExpenseType(int id) { pnlExpType->edit(id); }

void ExpensesView::deleteExpenseType() { pnlExpType->deleteSelected(); }

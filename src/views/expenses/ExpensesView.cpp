/*
 * Coordinates the panels of the expenses screen: they report what the user asked for through
 * signals, and this class answers by switching panels and refreshing data. handlePanels() picks
 * the data and mode for a destination, then showPanel() sets visibility, title and exports. One
 * ExpenseForm serves quick add, adding to a trip and editing, so each route must clear and set it
 * up itself. The form holds the addresses of the trip, currency and type lists kept here, so
 * assigning a new read to a list is enough to update its choices.
 */
#include "views/expenses/ExpensesView.h"

#include "views/common/WideLayout.h"
#include "views/expenses/ExpenseForm.h"
#include "views/expenses/ExpenseTypesPanel.h"
#include "views/expenses/ExpensesStyle.h"
#include "views/expenses/ExpensesTopBar.h"
#include "views/expenses/SpendingView.h"
#include "views/expenses/TripExpensesPanel.h"
#include "views/expenses/TripForm.h"
#include "views/expenses/TripPages.h"
#include "views/expenses/TripsPanel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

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
    // These panels share one column. showPanel() leaves at most one of them visible, so equal
    // stretch factors do not split the space.
    for (QWidget *panel : std::initializer_list<QWidget *>{pnlAddTrip, pnlQuickAdd, pnlTripExpenses, pnlExpType})
        m_detail->addWidget(panel, 1);
    connectPanels();
    // Each trip's spent line is a read of its own: they wait until the screen is opened.
    pnlTrips->listTrips(dsTrips);
    showPanel(pnlTrips);
}

// Expense types are not read here; handlePanels() reads them when a panel that needs them opens.
void ExpensesView::loadData()
{
    dsTrips = dbsrv.getTrips();
    ddCurr = dbsrv.getCurrencies();
}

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
    connect(m_header, &ExpensesTopBar::addExpenseAsked, this, action([this] {
        // The form may still hold an earlier expense, so it is emptied before it appears. The
        // presets come last, once the panel switch has set quick-add mode.
        pnlQuickAdd->clear();
        handlePanels(Panel::QuickAdd);
        pnlQuickAdd->presetNew();
    }));
    connect(m_header, &ExpensesTopBar::typesAsked, this, action([this] {
        pnlExpType->clearForm();
        handlePanels(Panel::ExpenseTypes);
    }));
    connect(m_header, &ExpensesTopBar::exportCsvAsked, this, action([this] { pnlTripExpenses->exportCsv(); }));
    connect(m_header, &ExpensesTopBar::exportSpreadsheetAsked, this,
            action([this] { pnlTripExpenses->exportSpreadsheet(); }));
    connect(pnlExpType, &ExpenseTypesPanel::backAsked, this, action([this] { handlePanels(Panel::Trips); }));
    connect(pnlTrips, &TripsPanel::tripOpened, this, action(&ExpensesView::lstTrips_clickHandler));
    // action() wraps steps without arguments, so signals whose id is needed are wrapped by hand.
    connect(pnlTrips, &TripsPanel::editAsked, this, [this](int id) { guarded([&] { editTrip(id); }); });
    connect(pnlTrips, &TripsPanel::firstTripAsked, this, action(&ExpensesView::openTripForm));
    connect(pnlAddTrip, &TripForm::tripSaved, this, [this] { handlePanels(Panel::Trips); });
    connect(pnlAddTrip, &TripForm::backAsked, this, action([this] { handlePanels(Panel::Trips); }));
    TripExpensesPanel *expenses = pnlTripExpenses;
    connect(expenses, &TripExpensesPanel::expenseChosen, this, [this](int id) { guarded([&] { editTripExpense(id); }); });
    connect(expenses, &TripExpensesPanel::addExpenseAsked, this, action(&ExpensesView::addExpense));
    connect(expenses, &TripExpensesPanel::spendingAsked, this, action(&ExpensesView::openSpending));
    connect(expenses, &TripExpensesPanel::balancesAsked, this,
            action([this] { TripPages::push(this, TripPages::Page::Balances, pnlTripExpenses->tripId(), pnlTripExpenses->balances()); }));
    connect(expenses, &TripExpensesPanel::backAsked, this, [this] {
        guarded([this] { handlePanels(Panel::Trips); });
        pnlQuickAdd->clear();
    });
    // Qt drops the trip id that expenseSaved carries, since handleBack() takes no argument; the
    // form's mode decides where to return.
    connect(pnlQuickAdd, &ExpenseForm::expenseSaved, this, &ExpensesView::handleBack);
    connect(pnlQuickAdd, &ExpenseForm::backAsked, this, action(&ExpensesView::handleBack));
}

std::function<void()> ExpensesView::action(void (ExpensesView::*handler)())
{
    return action([this, handler] { (this->*handler)(); });
}

// The step is copied into the returned function, which outlives this call as a connected slot. The
// guard applies each time the signal fires, not when the connection is made.
std::function<void()> ExpensesView::action(std::function<void()> step)
{
    return [this, step] { guarded(step); };
}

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
        // Without a trip there is nothing to add an expense to, so the advice appears and the
        // current panel stays.
        if (dsTrips.isEmpty()) {
            showStartAdvice();
            return;
        }
        // The title is set before the panel is shown because showPanel() copies it into the
        // header. It also replaces a title left by adding to or editing in a trip.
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
        // The trip field is hidden here and not in the ExpenseForm case. That case relies on being
        // reached from a trip's expenses, so a new route to it would have to hide the field too.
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

// The charts panel is handled apart from the loop because it exists only after openSpending() has
// built one. layoutPanes() must follow the visibility changes, since it decides by which panels
// are hidden.
void ExpensesView::showPanel(QWidget *panel)
{
    for (QWidget *each : std::initializer_list<QWidget *>{pnlTrips, pnlQuickAdd, pnlAddTrip, pnlTripExpenses, pnlExpType})
        each->setVisible(each == panel);
    if (pnlSpending)
        pnlSpending->setVisible(pnlSpending == panel);
    layoutPanes();
    m_header->setTitle(panel->windowTitle());
    m_header->setExportVisible(panel == pnlTripExpenses);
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

// The window title is each panel's stored heading. A hidden panel just keeps it for showPanel() to
// use later; a shown one passes it to the header at once.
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

// Each list's panel opens its own rows' options.
void ExpensesView::popupMenu(const QString &source)
{
    if (source == QLatin1String("trips"))
        pnlTrips->showOptions();
    else if (source == QLatin1String("texps"))
        pnlTripExpenses->showOptions();
    else if (source == QLatin1String("expty"))
        pnlExpType->showOptions();
}

// The panel must know its trip before handlePanels() reads the expenses. For a trip called Rome
// the heading becomes "Rome - Expenses", which addExpense() extends to "Rome - Expenses: Add".
// Conversion of unconverted expenses is asked for last and for this trip alone.
void ExpensesView::lstTrips_clickHandler()
{
    const std::optional<AllTripDetails> trip = pnlTrips->selectedTrip();
    if (!trip)
        return;
    setPanelTitle(pnlTripExpenses, tr("%1 - Expenses").arg(trip->title));
    pnlTripExpenses->open(*trip, width());
    handlePanels(Panel::TripExpenses);
    pnlTrips->markOpenTrip(trip->id);
    pnlTripExpenses->showBalancesButton();
    pnlQuickAdd->convertPending(trip->id);
}

void ExpensesView::saveTrip() { pnlAddTrip->save(); }

void ExpensesView::editTrip(int id)
{
    // When the form cannot open the trip, the current panel and its title stay as they are.
    if (!pnlAddTrip->edit(id))
        return;
    setPanelTitle(pnlAddTrip, tr("Edit Trip"));
    handlePanels(Panel::TripForm);
}

void ExpensesView::deleteTrip() { pnlTrips->deleteSelected(); }

void ExpensesView::openSpending()
{
    // A narrow screen gets the charts as a separate page; a wide one goes on to build them as a
    // panel inside this screen.
    if (!WideLayout::isWide(this)) {
        TripPages::push(this, TripPages::Page::Spending, pnlTripExpenses->tripId());
        return;
    }
    const std::optional<int> tripId = pnlTripExpenses->tripId();
    const QList<Trips> trips = tripId ? dbsrv.getTrip(QString::number(*tripId)) : QList<Trips>();
    if (trips.isEmpty())
        return;
    // The trips stay beside the charts, which take the rest of the width.
    if (pnlSpending)
        pnlSpending->deleteLater();
    // A new panel is built for each opening from the trip as stored now. The old one goes through
    // deleteLater(), which destroys it once control is back in the event loop.
    pnlSpending = new SpendingView(trips.first(), this);
    pnlSpending->setObjectName(QStringLiteral("pnlSpending"));
    // The header's present title is kept as the panel's own, so showPanel() writes the same text
    // back and the heading does not change.
    pnlSpending->setWindowTitle(m_header->title());
    m_detail->addWidget(pnlSpending, 1);
    // Closing calls showPanel() directly, so the expenses reappear without a new read or a change
    // of mode.
    connect(pnlSpending, &SpendingView::closed, this, [this] { showPanel(pnlTripExpenses); });
    showPanel(pnlSpending);
}

void ExpensesView::addExpense()
{
    if (dsTrips.isEmpty()) {
        showStartAdvice();
        return;
    }
    // The trip is fixed first and the presets applied last, because the preset currency depends on
    // the trip and handlePanels() refreshes the types and mode in between.
    pnlQuickAdd->startNew(pnlTripExpenses->tripId());
    setPanelTitle(pnlQuickAdd, tr("%1: Add").arg(pnlTripExpenses->windowTitle()));
    handlePanels(Panel::ExpenseForm);
    pnlQuickAdd->presetNew();
}

void ExpensesView::editTripExpense(int id)
{
    handlePanels(Panel::ExpenseForm);
    // Clearing has to come before edit(), which fills the fields. The mode set by handlePanels()
    // survives clear(), so handleBack() still returns to the trip's expenses.
    pnlQuickAdd->clear();
    setPanelTitle(pnlQuickAdd, tr("%1: Edit").arg(pnlTripExpenses->windowTitle()));
    pnlQuickAdd->edit(id);
}

void ExpensesView::saveTripExpense() { pnlQuickAdd->save(); }

// Quick add returns to the trips. Per-trip mode returns to the trip's expenses, whose read in
// handlePanels() brings in an expense just saved.
void ExpensesView::handleBack()
{
    handlePanels(pnlQuickAdd->isQuickAdd() ? Panel::Trips : Panel::TripExpenses);
}

void ExpensesView::deleteTripExpense() { pnlTripExpenses->deleteSelected(); }

void ExpensesView::handleExcAmount() { pnlQuickAdd->convert(); }

// Both modes share the one form, so an answer needs no choice of receiver here.
void ExpensesView::exsrv_result(const FormService::Answer &answer) { pnlQuickAdd->answerConversion(answer); }

void ExpensesView::showCalculator() { pnlQuickAdd->showCalculator(); }

void ExpensesView::saveExpType() { pnlExpType->save(); }

// This opens the card within the types panel but does not bring that panel up; handlePanels() does
// that.
void ExpensesView::editExpenseType(int id) { pnlExpType->edit(id); }

void ExpensesView::deleteExpenseType() { pnlExpType->deleteSelected(); }

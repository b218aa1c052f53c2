#pragma once

#include "model/Records.h"
#include "platform/FormService.h"
#include "views/common/TabView.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

class ExpenseForm;
class ExpenseTypesPanel;
class ExpensesTopBar;
class QVBoxLayout;
class SpendingView;
class TripExpensesPanel;
class TripForm;
class TripsPanel;

// First screen of the Expenses tab: trips, their expenses with the conversion into the
// trip's home currency, and the expense types. Five panels, one visible at a time; each runs
// itself and reports by signals, and the screen switches between them and leads to the pages
// of a trip (Planner, Spending, companions, balances).
class ExpensesView : public TabView {
    Q_OBJECT
    // The panels first: the fields below refer to what they hold.
    ExpensesTopBar *m_header;
    TripsPanel *pnlTrips;
    TripForm *pnlAddTrip;
    ExpenseForm *pnlQuickAdd;
    TripExpensesPanel *pnlTripExpenses;
    ExpenseTypesPanel *pnlExpType;

public:
    explicit ExpensesView(QWidget *parent = nullptr);
    ~ExpensesView() override = default;

    void loadData() override;

    // The panel numbers; the expense form is one panel in two modes (QuickAdd, ExpenseForm).
    enum class Panel : int {
        Trips = 1,
        QuickAdd = 2,
        TripForm = 3,
        TripExpenses = 4,
        ExpenseForm = 5,
        ExpenseTypes = 6,
    };
    // Any value outside the list changes nothing.
    void handlePanels(Panel n);

    // Trips
    void lstTrips_clickHandler();
    // Options for the selected row of "trips", "texps" or "expty".
    void popupMenu(const QString &source);
    void saveTrip();
    void editTrip(int id);
    void deleteTrip();
    // The charts of where the open trip's money went.
    void openSpending();

    // Expenses
    void addExpense();
    void saveTripExpense();
    void editTripExpense(int id);
    void deleteTripExpense();
    void handleBack();
    // Asks the conversion service for the amount in the trip's home currency.
    void handleExcAmount();
    // Applies an answer only while the form still shows what its request asked about, and
    // only the newest request's: an older answer arriving late is dropped.
    void exsrv_result(const FormService::Answer &answer);

    // Expense types
    void saveExpType();
    void editExpenseType(int id);
    void deleteExpenseType();

    void showCalculator();

    QList<AllTripDetails> dsTrips;
    QList<Currency> ddCurr;
    // The open trip's expenses as its panel's list shows them.
    QList<AllTripDetails> &dsTripEx;
    QList<ExpenseType> ddExpType;
    // Where the date picker opens for a trip and for an expense: the forms' dates last picked.
    QDateTime &tripdate;
    QDateTime &date1;

protected:
    void onActivated() override;
    void layoutPanes() override;

private:
    void connectPanels();
    void showPanel(QWidget *panel);
    void setPanelTitle(QWidget *panel, const QString &title);
    void showStartAdvice();
    void openTripForm();
    // Wraps a user action so a store error shows in the red pop-up.
    std::function<void()> action(void (ExpensesView::*handler)());
    std::function<void()> action(std::function<void()> step);

    QVBoxLayout *m_detail;
    // A tablet's Spending, beside the trips; a phone's is a screen of its own.
    SpendingView *pnlSpending = nullptr;
};

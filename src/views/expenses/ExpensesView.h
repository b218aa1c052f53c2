#pragma once

#include "model/Records.h"
#include "platform/FormService.h"
#include "views/expenses/TripRowDelegate.h"
#include "views/expenses/ExpenseRowDelegate.h"
#include "views/expenses/ExpenseTypeRowDelegate.h"
#include "views/common/TabView.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

struct CsvTable;
class CalculatorOverlay;
class ExpenseForm;
class ExpenseTypesPanel;
class PendingConversions;
class QAction;
class QLabel;
class QListView;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class QVBoxLayout;
class ScreenHeader;
class StoreTask;
class TripSpentLines;
class SpendingView;
class TripForm;
class TripSpendingHeader;
class TripTransfers;
struct ListSelectorEvent;
struct OptionsEvent;

// First screen of the Expenses tab: trips, their expenses with the conversion into the
// trip's home currency, and the expense types. Five panels, one visible at a time.
class ExpensesView : public TabView {
    Q_OBJECT
public:
    explicit ExpensesView(QWidget *parent = nullptr);
    ~ExpensesView() override;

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
    void showSpendingPane(const Trips &trip);
    void markOpenTrip();
    // The open trip's companions, and what they owe each other.
    void openCompanions(const AllTripDetails &trip);
    void openBalances();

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
    QList<AllTripDetails> dsTripEx;
    QList<ExpenseType> ddExpType;
    // Where the date picker opens for a trip and for an expense.
    QDateTime tripdate;
    QDateTime date1;
    // The conversion service's client; its answers arrive later, in arrival order.
    FormService *exsrv;
    // Converts the expenses saved without a rate, in the background.
    PendingConversions *pendingConversions;

protected:
    void onActivated() override;
    void layoutPanes() override;
    // Leaving the amount field converts the amount.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildTopBar();
    QWidget *buildTripsPanel();
    QWidget *buildTripExpensesPanel();
    void buildMenu();
    void connectTripForm();
    void connectExpenseForm();
    void connectTypesPanel();
    void connectLists();

    void showPanel(QWidget *panel);
    void setPanelTitle(QWidget *panel, const QString &title);
    void showStartAdvice();
    void openTripsList();
    void openTripForm();
    void openQuickAdd();
    // A new expense starts today, in its trip's foreign currency.
    void presetNewExpense();
    // The trip's foreign currency, while the form has none.
    void presetPaidCurrency();
    // The form asks who paid and how it is shared once the trip has companions.
    void presetSplit(int tripId);
    // The split typed on the form, saved with its expense; false when it does not add up.
    bool splitAddsUp(const Expense &expense);
    void saveSplit(const Expense &expense);
    void showBalancesButton();
    // The page `make` builds for the trip, over this screen.
    void pushTripPage(std::optional<int> tripId, const std::function<TabView *(const Trips &)> &make);
    void openExpenseTypes();

    void showListSelector(const QString &listType);
    void listSelectorSet(const QString &listType, const ListSelectorEvent &e);
    void showDatePicker(const QDateTime &at, std::function<void(const QDateTime &)> onSet);
    void confirmDelete(const QString &title, const QString &message, std::function<void()> onConfirmed);
    void optionSet(const OptionsEvent &e);
    void showTripExpenses(const AllTripDetails &trip);
    // The trip's expenses, read a window at a time as the list scrolls.
    void showExpenses(const QString &tripId);
    // The trip's expenses as a CSV file where the traveller chooses.
    void exportTripExpenses();
    void exportTripSpreadsheet();
    CsvTable tripExpensesTable();
    // The open trip's figures once its first expenses are painted: at once for a short
    // list, else as soon as a thread of their own has added up all of its rows.
    void showTripSpending();
    // The trips, with each one's spent line; many expenses are added up on a thread.
    void showTrips(const QList<AllTripDetails> &trips);
    void showSpentLines();
    // The spent lines of the trips listed that changed, read again; the rows stay as they are.
    void readSpentLines(const QList<AllTripDetails> &trips);
    void chooseTripEndDate();
    void pushPlanner(const AllTripDetails &trip);
    void chooseTripPhoto();
    void chooseTypeIcon();

    bool formShowsAsked() const;
    void useRememberedRate();
    void conversionFault(quint64 request);
    // What the store says changed, read again on the next turn of the loop, once for a run
    // of changes, unless the screen has read it meanwhile.
    void listenToStore();
    void refreshChanged();
    void useCalculatorDisplay(const QString &displayText);

    std::optional<AllTripDetails> selectedTrip() const;
    std::optional<AllTripDetails> selectedExpense() const;
    std::optional<ExpenseType> selectedExpenseType() const;
    // Wraps a user action so a store error shows in the red pop-up.
    std::function<void()> action(void (ExpensesView::*handler)());

    QVBoxLayout *m_layout;
    ScreenHeader *m_header;
    QLabel *lblPanelTitle;
    QToolButton *btnMenu;
    QToolButton *btnAdd;
    QToolButton *btnAddExp;
    QToolButton *btnManExpTyp;
    QMenu *m_menu;
    QAction *mnuAdd;
    QAction *mnuAddExp;
    QAction *mnuManExpTyp;
    QAction *mnuExportCsv;
    QAction *mnuExportXlsx;

    QWidget *pnlTrips;
    QListView *lstTrips;
    // The empty lists' own ways to their first trip and first expense.
    QPushButton *btnFirstTrip;
    QPushButton *btnFirstExpense;
    // Shown once the open trip has companions.
    QPushButton *btnBalances;
    TripForm *pnlAddTrip;
    ExpenseForm *pnlQuickAdd;
    QWidget *pnlTripExpenses;
    // A tablet's Spending, beside the trips; a phone's is a screen of its own.
    SpendingView *pnlSpending = nullptr;
    QVBoxLayout *m_detail = nullptr;
    QLabel *imgTripPhoto;
    QLabel *lblTripID2;
    TripSpendingHeader *m_tripSpending;
    TripTransfers *m_transfers = nullptr;
    QListView *lstTripExpenses;
    QLabel *lblNoExpenses;
    QPushButton *btnAddTripExp;
    QPushButton *btnBack2;
    ExpenseTypesPanel *pnlExpType;
    CalculatorOverlay *grpCalculator;

    TripRowDelegate::Model *m_tripsModel;
    // Each trip's spent-against-budget line in the trips list.
    TripSpentLines *m_spentLines;
    ExpenseRowDelegate::Model *m_expensesModel;
    ExpenseTypeRowDelegate::Model *m_typesModel;
    // The open trip's figures.
    StoreTask *m_totals;
    // Figures read for a trip left meanwhile are not shown.
    int m_spendingGeneration = 0;
    // The trip whose expenses are open; lblTripID2 shows its id.
    std::optional<int> m_openTrip;
    QTimer *m_refresh;
    bool m_tripsStale = false;
    bool m_expensesStale = false;
    bool m_typesStale = false;

    // What the newest conversion request asked about.
    struct Asked {
        quint64 request = 0;
        QString paid;
        QString home;
        double amount = 0;
    };
    Asked m_asked;
};

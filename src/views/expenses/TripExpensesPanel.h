#pragma once

#include "model/Records.h"
#include "trips/TripFigures.h"
#include "views/expenses/ExpenseRowDelegate.h"

#include <QList>
#include <QWidget>

#include <optional>

struct CsvTable;
class QLabel;
class QListView;
class QPushButton;
class StoreTask;
class TabView;
class TripSpendingHeader;
class TripBalances;
class TripTransfers;
class VelmoraDAO;

// One trip's expenses: the trip's photo, its spending header, the expenses read a window at a
// time as the list scrolls, and the ways to add one, to Spending and to the balances. It reads
// them again when the store says the trip's expenses or the types changed.
class TripExpensesPanel : public QWidget {
    Q_OBJECT
public:
    explicit TripExpensesPanel(TabView *screen, QWidget *parent = nullptr);

    // Opens trip: lblTripID2 shows its id, the banner its photo cut to bannerWidth.
    void open(const AllTripDetails &trip, int bannerWidth);
    // The trip whose expenses are open.
    std::optional<int> tripId() const { return m_tripId; }
    void setPhotoVisible(bool visible);
    // Reads the open trip's expenses and figures again.
    void read();
    // The balances are offered once the open trip has companions, and worked out in the
    // background for the Balances page.
    void showBalancesButton();
    TripBalances *balances() const { return m_balances; }
    std::optional<AllTripDetails> selectedExpense() const;
    // Asks first, then deletes the selected expense with its split.
    void deleteSelected();
    // The selected expense's options: edit and delete.
    void showOptions();
    // The trip's expenses as a file where the traveller chooses.
    void exportCsv();
    void exportSpreadsheet();

    // The expenses the list shows (the screen's dsTripEx).
    QList<AllTripDetails> shown;

signals:
    void expenseChosen(int expenseId);
    void addExpenseAsked();
    void backAsked();
    void spendingAsked();
    void balancesAsked();

private:
    void buildControls();
    void connectControls();
    void followStore();
    // The open trip's figures once its first expenses are painted: at once for a short
    // list, else as soon as a thread of their own has added up all of its rows.
    void showTripSpending();
    CsvTable expensesTable();
    // The trip has companions besides the traveller.
    bool isShared();
    static TripFigures figuresOf(VelmoraDAO &store, const QList<AllTripDetails> &rows, bool mine, int tripId,
                                 const Trips &trip, const TripBudget &budget);

    TabView *m_screen;
    std::optional<int> m_tripId;
    QLabel *imgTripPhoto;
    QLabel *lblTripID2;
    TripSpendingHeader *m_header;
    // The trip's recorded transfers, above its expenses.
    TripTransfers *m_transfers;
    QListView *lstTripExpenses;
    ExpenseRowDelegate::Model *m_model;
    QLabel *lblNoExpenses;
    QPushButton *btnFirstExpense;
    QPushButton *btnAddTripExp;
    QPushButton *btnBack2;
    // Shown once the open trip has companions.
    QPushButton *btnBalances;
    StoreTask *m_totals;
    TripBalances *m_balances;
    // Figures read for a trip left meanwhile are not shown.
    int m_spendingGeneration = 0;
    bool m_stale = false;
};

#pragma once

#include "export/ReportDocument.h"
#include "model/Records.h"
#include "views/reports/ReportFilter.h"
#include "views/common/RecordListModel.h"
#include "views/reports/ReportListModel.h"

#include <QObject>

#include <functional>

class QListView;
class ChangeFollower;
class ReportGroup;
struct ReportKindRow;
class StoreTask;
class TabView;
class VelmoraDAO;

// The report side of the Reports screen at work: fills the report group's lists from the
// store, adds up the totals on a thread of their own once the first rows are painted, and
// draws the summary's donut. A report's builder shows itself through it.
class ReportPage : public QObject {
    Q_OBJECT
public:
    // Where the lists keep their rows: the screen's dsTripEx (the expense list shown),
    // dsTripsRep and dsPlans.
    struct Rows {
        QList<AllTripDetails> *expenses;
        QList<AllTripDetails> *trips;
        QList<Plan> *plans;
    };
    ReportPage(TabView *screen, ReportGroup *group, const Rows &rows);

    VelmoraDAO &store() const;
    ReportGroup *group() const { return m_group; }
    QList<AllTripDetails> &expenseRows() const { return *m_expenseRows; }

    // Shows list under title; answers found.
    bool showList(QListView *list, const QString &title, bool found);
    // The expense list shown: its model keeps its rows in the expense rows, read a window
    // at a time; nullptr: no expense list keeps them.
    void showExpenses(ReportListModel<AllTripDetails> *shown,
                      const RecordListModel<AllTripDetails>::WindowFunction &next);
    using TotalsRead = std::function<MoneyTotals(VelmoraDAO &store)>;
    // Shows the totals once the list's first rows are painted: at once when the list holds
    // every row, else as soon as a thread of their own has read them.
    void showTotalsOf(QListView *list, const TotalsRead &read);
    void showSummaryDonut(const QString &tripId);

    // The report on screen, of kind (none: no kind chosen) read by filter, as a file holds
    // it: every row and the totals, also where the screen has read only the first rows so
    // far or the totals are still being added up.
    ReportDocument document(const ReportKindRow *kind, const ReportFilter &filter);

    // Reads and shows a report of kind by filter; answers whether rows were found. The
    // report reads its rows again, by the same filter, whenever the store says any of them
    // may have changed, until another is shown or it is forgotten.
    bool show(const ReportKindRow &kind, const ReportFilter &filter);
    // No report is on screen: totals and donuts still on their way are not shown.
    void forget();
    // Totals still being added up are added up now (a saved file holds them).
    void finishTotals();

signals:
    // The report's side is to be on screen (its first rows paint before the totals are read).
    void shown();

private:
    void startReport();
    void readAgain();
    QList<ReportListModel<AllTripDetails> *> expenseModels() const;
    void showTotals(const MoneyTotals &totals);

    TabView *m_screen;
    ReportGroup *m_group;
    QList<AllTripDetails> *m_expenseRows;
    StoreTask *m_totals;
    // Totals read for an earlier report are not shown.
    int m_totalsGeneration = 0;
    // A donut asked for by a report since replaced is not drawn.
    int m_summaryGeneration = 0;
    // The shown report's totals while a thread still reads them.
    TotalsRead m_pendingTotals;
    // The report on screen, and what it was read by.
    const ReportKindRow *m_shown = nullptr;
    ReportFilter m_shownFilter;
    ChangeFollower *m_follower;
};

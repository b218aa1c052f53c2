/*
 * Maps each report kind to its texts, its filter and three functions: one fills the screen, one
 * writes the e-mail body and one builds the table for a file. Callers look up a row by kind or key
 * and call through its function pointers. Expense and plan lists are read through window
 * functions, which the screen hands to a model while bodies and tables drain them with allRows.
 * Body and table functions touch no widget and take their store as an argument, so they can run on
 * another thread with that thread's own store.
 */
#include "views/reports/ReportKinds.h"

#include "export/DataExport.h"
#include "export/ReportExport.h"
#include "model/VelmoraDAO.h"
#include "views/reports/ReportBuilder.h"
#include "views/reports/ReportGroup.h"
#include "views/reports/ReportPage.h"
#include "views/reports/TripBalancesReport.h"

#include <QCoreApplication>
#include <QListView>

namespace {

using ExpenseWindows = RecordListModel<AllTripDetails>::WindowFunction;
using ExpenseWindow = std::function<QList<AllTripDetails>(VelmoraDAO &, const ReportFilter &, WindowKey &, int)>;

// The rows of an expense report by its filter, a window at a time.
ExpenseWindows windowsOf(VelmoraDAO &store, const ReportFilter &filter, const ExpenseWindow &window)
{
    // The filter and the window function are copied into the closure because it can be called
    // after this function has returned. The store is held by reference and must outlive the
    // result.
    return storeWindows<AllTripDetails>([&store, filter, window](WindowKey &key, int limit) {
        return window(store, filter, key, limit);
    });
}

ExpenseWindows tripExpenses(VelmoraDAO &store, const ReportFilter &filter)
{
    // This lambda captures nothing: windowsOf keeps the copy of the filter and passes it in on
    // each call. The key goes through by reference, so the query can change it from one window to
    // the next.
    return windowsOf(store, filter, [](VelmoraDAO &dao, const ReportFilter &f, WindowKey &key, int limit) {
        return dao.getTripExpensesWindow(f.tripId, key, limit);
    });
}

ExpenseWindows typeExpenses(VelmoraDAO &store, const ReportFilter &filter)
{
    // The rows are chosen by typeId; the name in expenseType is used in this code only as text to
    // show or send.
    return windowsOf(store, filter, [](VelmoraDAO &dao, const ReportFilter &f, WindowKey &key, int limit) {
        return dao.getTripExpensesByTypeWindow(f.typeId, key, limit);
    });
}

ExpenseWindows dateExpenses(VelmoraDAO &store, const ReportFilter &filter)
{
    // datePart drives the query, while dateText is only its readable form.
    return windowsOf(store, filter, [](VelmoraDAO &dao, const ReportFilter &f, WindowKey &key, int limit) {
        return dao.getTripExpensesByDateWindow(f.datePart, key, limit);
    });
}

RecordListModel<Plan>::WindowFunction tripPlans(VelmoraDAO &store, const ReportFilter &filter)
{
    // The id is converted once and only the number is captured. toInt answers 0 for an id that is
    // not a number, and the query then asks for trip 0.
    return storeWindows<Plan>([&store, tripId = filter.tripId.toInt()](WindowKey &key, int limit) {
        return store.getPlansWindow(PlanScope::Trip, {tripId}, key, limit);
    });
}

// Every row of a list read in windows, in its order.
template <class Record>
QList<Record> allRows(const std::function<QList<Record>(int)> &next)
{
    // The position in the list lives inside next, which is told only how many rows to give. Pass a
    // freshly made function for each full read, or the rows already handed out would be missing.
    QList<Record> rows;
    for (QList<Record> window = next(WINDOW_ROWS); !window.isEmpty(); window = next(WINDOW_ROWS)) {
        rows += window;
        // A window shorter than asked for is the last one, which saves a query. If WINDOW_ROWS
        // were 50, 120 rows would come as 50, 50 and 20 and stop after three calls, while exactly
        // 100 rows would need a third, empty window to end the loop.
        if (window.size() < WINDOW_ROWS)
            break;
    }
    return rows;
}

// The three expense kinds make their tables here, so their files share one form. The DataExport is
// a temporary that serves only to read storedMoney() over the store's own connection.
CsvTable expenseTable(VelmoraDAO &store, const QList<AllTripDetails> &rows)
{
    return ReportExport::expenses(rows, DataExport(store.sqlConnection()).storedMoney());
}

// An expense list with its grand totals, added up apart.
bool showExpenseList(ReportPage &page, QListView *list, ReportListModel<AllTripDetails> *model,
                     const ExpenseWindows &windows, const QString &title, const ReportPage::TotalsRead &totals)
{
    // This has to come first, as the row checks below read page.expenseRows() after the model was
    // given its windows.
    page.showExpenses(model, windows);
    page.showList(list, title, !page.expenseRows().isEmpty());
    // The rows loaded so far may be only the first window, so the totals come from a query of
    // their own instead of a sum over those rows.
    page.showTotalsOf(list, totals);
    return !page.expenseRows().isEmpty();
}

// All trips.
bool showTrips(ReportPage &page, const ReportFilter &, const QString &title)
{
    ReportGroup *group = page.group();
    // Trips are read in one go, not in windows, so the row count below covers every trip found.
    group->tripsModel->setRecords(page.store().getTrips());
    return page.showList(group->lstTrips, title, group->tripsModel->rowCount() > 0);
}

QString tripsBody(VelmoraDAO &store, const ReportFilter &)
{
    // The trips are read again from the store instead of taken from tripsModel, which belongs to
    // the screen's thread.
    return ReportBuilder::arrayCollectionToString(store.getTrips());
}

CsvTable tripsTable(VelmoraDAO &store, const ReportFilter &)
{
    return ReportExport::trips(store.getTrips());
}

// A trip's spending per expense type and currency, from the totals kept per trip; no expense
// list keeps rows.
bool showSummary(ReportPage &page, const ReportFilter &filter, const QString &title)
{
    ReportGroup *group = page.group();
    page.showExpenses(nullptr, {});
    // The totals are kept in the page's shared expense rows. The model and the answer are both
    // derived from them, so the list and the "rows found" result cannot disagree.
    page.expenseRows() = page.store().getTripExpenseSummaryTotals(filter.tripId);
    group->summaryModel->setRecords(TypeTotals::fromRows(page.expenseRows()));
    page.showSummaryDonut(filter.tripId);
    return page.showList(group->lstTripExpSumm, title, !page.expenseRows().isEmpty());
}

QString summaryBody(VelmoraDAO &store, const ReportFilter &filter)
{
    // The body and the file use getTripExpenseSummaryPerCurrency, while the screen uses
    // getTripExpenseSummaryTotals. A change to one query does not carry over to the other.
    return ReportBuilder::buildSummaryString(store.getTripExpenseSummaryPerCurrency(filter.tripId));
}

CsvTable summaryTable(VelmoraDAO &store, const ReportFilter &filter)
{
    return ReportExport::summary(store.getTripExpenseSummaryPerCurrency(filter.tripId));
}

// A trip's expenses.
bool showTripExpenses(ReportPage &page, const ReportFilter &filter, const QString &title)
{
    ReportGroup *group = page.group();
    // The totals function holds a copy of the trip id and gets its store as an argument, so it
    // does not depend on the filter still existing when it is called.
    return showExpenseList(page, group->lstTripExp, group->expensesModel, tripExpenses(page.store(), filter), title,
                           [tripId = filter.tripId](VelmoraDAO &store) { return store.getTripTotals(tripId); });
}

QString tripExpensesBody(VelmoraDAO &store, const ReportFilter &filter)
{
    return ReportBuilder::buildExpenseString(allRows(tripExpenses(store, filter)));
}

CsvTable tripExpensesTable(VelmoraDAO &store, const ReportFilter &filter)
{
    // The trip's own rows carry no title; every row is of the trip chosen.
    QList<AllTripDetails> rows = allRows(tripExpenses(store, filter));
    // The loop takes references, so the titles are written into this local list before it becomes
    // a table; nothing goes back to the store.
    for (AllTripDetails &row : rows)
        row.title = filter.tripName;
    return expenseTable(store, rows);
}

// A trip's plans.
bool showPlans(ReportPage &page, const ReportFilter &filter, const QString &title)
{
    ReportGroup *group = page.group();
    // The row count is read right after this call, so the answer relies on the model loading its
    // first window at once.
    group->plansModel->setWindows(tripPlans(page.store(), filter));
    return page.showList(group->lstPlans, title, group->plansModel->rowCount() > 0);
}

QString plansBody(VelmoraDAO &store, const ReportFilter &filter)
{
    return ReportBuilder::buildPlanString(allRows(tripPlans(store, filter)));
}

CsvTable plansTable(VelmoraDAO &store, const ReportFilter &filter)
{
    return ReportExport::plans(allRows(tripPlans(store, filter)));
}

// Every trip's expenses of one type.
bool showTypeExpenses(ReportPage &page, const ReportFilter &filter, const QString &title)
{
    ReportGroup *group = page.group();
    // lstTripExp2 and tripExpensesModel also serve the report by date, so showing either report
    // replaces the rows of the other.
    return showExpenseList(page, group->lstTripExp2, group->tripExpensesModel, typeExpenses(page.store(), filter), title,
                           [typeId = filter.typeId](VelmoraDAO &store) { return store.getTotalsByType(typeId); });
}

QString typeExpensesBody(VelmoraDAO &store, const ReportFilter &filter)
{
    // The reports by type and by date share this body writer although its name speaks only of the
    // date; a change to it affects both.
    return ReportBuilder::buildExpDateString(allRows(typeExpenses(store, filter)));
}

CsvTable typeExpensesTable(VelmoraDAO &store, const ReportFilter &filter)
{
    // These rows can belong to different trips, so each keeps the title the store gave it, whereas
    // tripExpensesTable writes one title into all.
    return expenseTable(store, allRows(typeExpenses(store, filter)));
}

// Every trip's expenses of a day, month or year.
bool showDateExpenses(ReportPage &page, const ReportFilter &filter, const QString &title)
{
    ReportGroup *group = page.group();
    return showExpenseList(page, group->lstTripExp2, group->tripExpensesModel, dateExpenses(page.store(), filter), title,
                           [part = filter.datePart](VelmoraDAO &store) { return store.getTotalsByDate(part); });
}

QString dateExpensesBody(VelmoraDAO &store, const ReportFilter &filter)
{
    return ReportBuilder::buildExpDateString(allRows(dateExpenses(store, filter)));
}

CsvTable dateExpensesTable(VelmoraDAO &store, const ReportFilter &filter)
{
    return expenseTable(store, allRows(dateExpenses(store, filter)));
}

// What each member of a trip is owed or owes, and who pays whom to settle up.
bool showBalances(ReportPage &page, const ReportFilter &filter, const QString &title)
{
    ReportGroup *group = page.group();
    page.showExpenses(nullptr, {});
    // Balances are not expense rows. The shared list is emptied so that rows of the report shown
    // before do not pass for this one's.
    page.expenseRows().clear();
    group->balancesModel->setRecords(TripBalancesReport::read(page.store(), filter.tripId));
    return page.showList(group->lstBalances, title, group->balancesModel->rowCount() > 0);
}

QString balancesBody(VelmoraDAO &store, const ReportFilter &filter)
{
    // Screen, body and file all go through TripBalancesReport::read, so their figures follow the
    // same calculation, each time from the store's current data.
    return TripBalancesReport::body(TripBalancesReport::read(store, filter.tripId));
}

CsvTable balancesTable(VelmoraDAO &store, const ReportFilter &filter)
{
    return TripBalancesReport::table(TripBalancesReport::read(store, filter.tripId));
}

// Screen titles are the Reports screen's texts; radio captions the filter panel's.
const QList<ReportKindRow> KINDS = {
    {ReportKind::Trip, "trip", "rdoTrip", QT_TRANSLATE_NOOP("ReportFilterPanel", "All trips"),
     ReportFilterBy::Nothing, false, QT_TRANSLATE_NOOP("ReportsView", "Trip Report"), "Trip", "Trip Report",
     {showTrips, tripsBody, tripsTable}},
    {ReportKind::TripExpSumm, "texpsum", "rdoTripExpSumm", QT_TRANSLATE_NOOP("ReportFilterPanel", "Trip expense summary"),
     ReportFilterBy::Trip, false, QT_TRANSLATE_NOOP("ReportsView", "Trip Expense Summary Report"),
     "TripExpenseSummary", "Trip Expense Summary Report", {showSummary, summaryBody, summaryTable}},
    {ReportKind::TripExp, "texp", "rdoTripExp", QT_TRANSLATE_NOOP("ReportFilterPanel", "Trip expenses"),
     ReportFilterBy::Trip, true, QT_TRANSLATE_NOOP("ReportsView", "Trip Expenses Report"), "TripExpense",
     "Trip Expense Report", {showTripExpenses, tripExpensesBody, tripExpensesTable}},
    {ReportKind::TripPlan, "plan", "rdoTripPlan", QT_TRANSLATE_NOOP("ReportFilterPanel", "Trip plans"),
     ReportFilterBy::Trip, false, QT_TRANSLATE_NOOP("ReportsView", "Trip Plans Report"), "TripPlan",
     "Trip Plan Report", {showPlans, plansBody, plansTable}},
    {ReportKind::ExpType, "etype", "rdoExpType", QT_TRANSLATE_NOOP("ReportFilterPanel", "Expenses by expense type"),
     ReportFilterBy::ExpenseType, true, QT_TRANSLATE_NOOP("ReportsView", "Trip Expenses by Expense Type Report"),
     "ExpType", "Trip Expense by Expense Type Report", {showTypeExpenses, typeExpensesBody, typeExpensesTable}},
    {ReportKind::ExpDate, "date", "rdoExpDate", QT_TRANSLATE_NOOP("ReportFilterPanel", "Expenses by date"),
     ReportFilterBy::Date, true, QT_TRANSLATE_NOOP("ReportsView", "Trip Expenses by Date Report"), "ExpDate",
     "Trip Expenses by Date Report", {showDateExpenses, dateExpensesBody, dateExpensesTable}},
    {ReportKind::TripBalances, "balances", "rdoTripBalances", QT_TRANSLATE_NOOP("ReportFilterPanel", "Trip balances"),
     ReportFilterBy::Trip, false, QT_TRANSLATE_NOOP("ReportsView", "Trip Balances Report"), "TripBalances",
     "Trip Balances Report", {showBalances, balancesBody, balancesTable}},
};

} // namespace

// The table holds only marked source texts, because it is built before main runs and no translator
// is installed by then. Translating on each call also follows a later change of language.
QString ReportKindRow::screenTitle() const
{
    return QCoreApplication::translate("ReportsView", title);
}

QString ReportKindRow::radioCaption() const
{
    // The context must be the one the table marks the caption with; under another one the lookup
    // finds nothing and the source text is returned.
    return QCoreApplication::translate("ReportFilterPanel", radioText);
}

// An empty answer tells ReportMail::send to add no filter field. The switch has no default, so a
// compiler can warn when ReportFilterBy gains a value that is not handled.
QString ReportKindRow::mailField() const
{
    switch (filterBy) {
    case ReportFilterBy::Trip:
        return QStringLiteral("trip");
    case ReportFilterBy::ExpenseType:
        return QStringLiteral("typ");
    case ReportFilterBy::Date:
        return QStringLiteral("dt");
    case ReportFilterBy::Nothing:
        break;
    }
    return {};
}

// Goes with mailField: both switch on filterBy, so a field's name and value come from the same
// case. The ids stay out of it and serve only the queries.
QString ReportKindRow::filterValue(const ReportFilter &filter) const
{
    switch (filterBy) {
    case ReportFilterBy::Trip:
        return filter.tripName;
    case ReportFilterBy::ExpenseType:
        return filter.expenseType;
    case ReportFilterBy::Date:
        return filter.dateText;
    case ReportFilterBy::Nothing:
        break;
    }
    return {};
}

// The name is put into a translated pattern, so a language can place it where it needs to. A trip
// named "Rome" gives "Trip: Rome" in the source language.
QString ReportKindRow::filterLine(const ReportFilter &filter) const
{
    switch (filterBy) {
    case ReportFilterBy::Trip:
        return QCoreApplication::translate("ReportsView", "Trip: %1").arg(filter.tripName);
    case ReportFilterBy::ExpenseType:
        return QCoreApplication::translate("ReportsView", "Expense type: %1").arg(filter.expenseType);
    case ReportFilterBy::Date:
        return QCoreApplication::translate("ReportsView", "Date: %1").arg(filter.dateText);
    case ReportFilterBy::Nothing:
        break;
    }
    return {};
}

const QList<ReportKindRow> &ReportKinds::all()
{
    return KINDS;
}

// The result points into the constant table, so it stays valid while the program runs and must not
// be deleted. ReportKind::None has no row and ends in nullptr, which callers have to check for.
const ReportKindRow *ReportKinds::find(ReportKind kind)
{
    for (const ReportKindRow &row : KINDS) {
        if (row.kind == kind)
            return &row;
    }
    return nullptr;
}

const ReportKindRow *ReportKinds::find(const QString &key)
{
    for (const ReportKindRow &row : KINDS) {
        // The whole key is compared, with case, so "texp" does not match the row of "texpsum".
        if (key == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}

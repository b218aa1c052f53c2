// Every list and report on a store of 1,000,000 expenses over 50 trips and 100,000 plans
// (bench_million) or ten times that (bench_tenmillion, the same source at VELMORA_BENCH_SCALE
// 10): from the tap to the list's rows painted, each beside the reference of reading its first
// 256 rows through a matching index with the SQLite C API plus one screenful painted.
// The database is made once and kept in the temporary folder for later runs.
#include "BenchSupport.h"
#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "views/common/StoreTask.h"
#include "views/common/StoreThreadGate.h"
#include "views/common/TabNavigator.h"
#include "views/expenses/ExpensesView.h"
#include "views/expenses/TripSpentLines.h"
#include "views/planner/PlannerView.h"
#include "views/components/Theme.h"
#include "views/reports/ReportsView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QElapsedTimer>
#include <QLabel>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <random>
#include <thread>

namespace {

#ifndef VELMORA_BENCH_SCALE
#define VELMORA_BENCH_SCALE 1
#endif
constexpr int kScale = VELMORA_BENCH_SCALE;
constexpr int kTrips = 50;
constexpr int kExpenses = 1000000 * kScale;
constexpr int kPlans = 100000 * kScale;
const char *const kStoreName = kScale == 1 ? "million" : kScale == 10 ? "tenmillion" : "scaled";
// Trip 07 (the seventh by title), expense type 1 (the most used) and March 2012.
constexpr int kTrip = 7;
// The first weight in the fill belongs to this id. The reference report passes the same id as the
// text "1", so both have to change together.
constexpr int kType = 1;
const QSize kWindow(400, 720);

// Full English names, since the dates are stored as text such as "March 5, 2012" and the month
// queries match on that spelling.
const char *const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char *const kCurrencies[] = {"EUR", "USD", "GBP", "JPY", "CAD"};

// Ends the program on the first error. During the fill this happens before the "complete" marker
// is written, so the next run makes the store again.
void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("%s: %s", sql, error);
}

// SQLite takes its own copy of the bytes, which lets callers pass temporaries that are gone before
// the statement is stepped.
void bindText(sqlite3_stmt *stmt, int column, const QByteArray &text)
{
    sqlite3_bind_text(stmt, column, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

// Types weighted like a traveller's: one type holds about a fifth of all expenses.
// The indexes of the filled tables, as the store made them: dropped before the fill and made
// again after it, as a file gains them through its migration, so ten million rows go in
// without an index update each.
QList<QByteArray> dropFilledIndexes(sqlite3 *db)
{
    QList<QByteArray> made;
    sqlite3_stmt *stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND sql IS NOT NULL "
                           "AND tbl_name IN ('expenses', 'planner') ORDER BY rowid", -1, &stmt, nullptr);
    QList<QByteArray> names;
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        names << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        made << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 1)));
    }
    sqlite3_finalize(stmt);
    for (const QByteArray &name : std::as_const(names))
        exec(db, ("DROP INDEX " + name).constData());
    // The spending totals too: a file without their triggers gains them, added up once, when
    // the store opens it next.
    for (const char *trigger : {"expense_totals_added", "expense_totals_removed", "expense_totals_changed"})
        exec(db, (QByteArray("DROP TRIGGER ") + trigger).constData());
    return made;
}

void fill(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    exec(db, "PRAGMA cache_size = -1000000");
    const QList<QByteArray> indexes = dropFilledIndexes(db);
    exec(db, "BEGIN");
    std::mt19937 random(7);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    sqlite3_stmt *trip = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO trips (title, description, tripDate, homeCurrency, tripCurrency, tripPhoto) "
                           "VALUES (?, 'Temples, tea houses and trains', 'May 4, 2024', 'CAD', 'EUR', '')", -1, &trip, nullptr);
    for (int t = 1; t <= kTrips; ++t) {
        bindText(trip, 1, QStringLiteral("Trip %1").arg(t, 2, 10, QLatin1Char('0')).toUtf8());
        sqlite3_step(trip);
        sqlite3_reset(trip);
    }
    sqlite3_finalize(trip);
    std::discrete_distribution<int> type({22, 10, 9, 8, 8, 7, 7, 6, 6, 5, 4, 4, 2, 2});
    sqlite3_stmt *expense = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, description, exchangeRate) "
                           "VALUES (?, ?, ?, 'CAD', ?, ?, ?, ?)", -1, &expense, nullptr);
    for (int i = 0; i < kExpenses; ++i) {
        sqlite3_bind_int(expense, 1, 1 + i % kTrips);
        sqlite3_bind_int(expense, 2, 1 + type(random));
        sqlite3_bind_text(expense, 3, kCurrencies[pick(5)], -1, SQLITE_STATIC);
        bindText(expense, 4, QStringLiteral("%1 %2, %3").arg(QLatin1String(kMonths[pick(12)])).arg(1 + pick(28)).arg(2005 + pick(21)).toUtf8());
        sqlite3_bind_double(expense, 5, 1 + pick(50000) / 100.0);
        bindText(expense, 6, QStringLiteral("Dinner at the harbour %1").arg(i).toUtf8());
        sqlite3_bind_double(expense, 7, 0.5 + pick(15000) / 10000.0);
        sqlite3_step(expense);
        sqlite3_reset(expense);
    }
    sqlite3_finalize(expense);
    sqlite3_stmt *plan = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO planner (trip_id, when_day, when_month, when_year, when_hour, when_minute, plan_what, plan_where, info) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, 'Old town', 'Tickets at the door')", -1, &plan, nullptr);
    for (int i = 0; i < kPlans; ++i) {
        sqlite3_bind_int(plan, 1, 1 + i % kTrips);
        bindText(plan, 2, QByteArray::number(1 + pick(28)));
        sqlite3_bind_text(plan, 3, kMonths[pick(12)], -1, SQLITE_STATIC);
        bindText(plan, 4, QByteArray::number(2005 + pick(21)));
        bindText(plan, 5, QStringLiteral("%1").arg(pick(24), 2, 10, QLatin1Char('0')).toUtf8());
        bindText(plan, 6, QStringLiteral("%1").arg(15 * pick(4), 2, 10, QLatin1Char('0')).toUtf8());
        bindText(plan, 7, QStringLiteral("Museum visit %1").arg(i).toUtf8());
        sqlite3_step(plan);
        sqlite3_reset(plan);
    }
    sqlite3_finalize(plan);
    exec(db, "COMMIT");
    for (const QByteArray &sql : indexes)
        exec(db, sql.constData());
    exec(db, "PRAGMA wal_checkpoint(TRUNCATE)");
    sqlite3_close(db);
}

// Made once per schema level: a file of this build's level, as the app would hold it.
const QString &databaseDir()
{
    static const QString dir = [] {
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                 .filePath(QStringLiteral("velmora-bench-%1-level%2")
                                               .arg(QLatin1String(kStoreName))
                                               .arg(SchemaMigration::currentVersion()));
        const QString file = QDir(path).filePath(VelmoraDAO::databaseFileName());
        const QString done = QDir(path).filePath(QStringLiteral("complete"));
        if (!QFile::exists(done)) {
            QDir(path).removeRecursively();
            QDir().mkpath(path);
            VelmoraDAO::setDatabaseDir(path);
            {
                VelmoraDAO dao;
                dao.sqlConnection();
            }
            fill(file);
            {
                VelmoraDAO dao;
                dao.sqlConnection();
            }
            QFile(done).open(QIODevice::WriteOnly);
        }
        return path;
    }();
    return dir;
}

QString databaseFile()
{
    return QDir(databaseDir()).filePath(VelmoraDAO::databaseFileName());
}

// The list's rows painted; what the screen does after its first paint (totals, counts) is
// left to the event loop, outside the time.
void settle(QWidget *shown, QListView *list, benchmark::State &state)
{
    // This is the last timed step of a tap: the grab paints the list's visible rows at once, so
    // the time ends with the rows drawn.
    const QPixmap painted = list->viewport()->grab();
    benchmark::DoNotOptimize(painted.cacheKey());
    // The clock is stopped and started here, so this may be called only from inside a benchmark's
    // loop with the timing running.
    state.PauseTiming();
    // A tap that shows nothing would look very fast, so an empty list or a hidden screen turns the
    // result into an error.
    if (list->model()->rowCount() == 0 || !shown->isVisible())
        state.SkipWithError("no rows shown");
    // Work the screen put off is done now, so that it doesn't run inside the next iteration's
    // time.
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// Totals still being read on their thread would run beside the next tap.
void awaitText(const QLabel *total)
{
    // Waits until the label is both visible and filled, but for ten seconds at most, so a total
    // that never arrives can't hang the run.
    QElapsedTimer waited;
    waited.start();
    while ((!total->isVisible() || total->text().isEmpty()) && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// The same once before a reference loop, untimed.
void showOnce(QListView *list)
{
    // Gets the first paint and the work it sets off out of the way, so the reference loop paints a
    // list that has come to rest.
    list->viewport()->grab();
    QCoreApplication::processEvents();
}

// The first 256 rows of the list read through its index, each cell into a QString or number
// as a record takes it, then one screenful of the list painted.
void reference(benchmark::State &state, const char *sql, const QList<QByteArray> &args, QListView *list)
{
    sqlite3 *db = nullptr;
    // A read-only connection of its own, opened once outside the loop: the reference pays for
    // preparing, reading and painting, not for opening the file.
    sqlite3_open_v2(databaseFile().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(db));
            // Leaves the loop only, so the connection is still closed below.
            break;
        }
        // SQLite counts parameters from 1. The arguments outlive the statement, so no copy is
        // needed. Ids arrive as text too; the integer column's affinity turns "7" into 7 for the
        // comparison.
        for (int i = 0; i < args.size(); ++i)
            sqlite3_bind_text(stmt, i + 1, args.at(i).constData(), int(args.at(i).size()), SQLITE_STATIC);
        // Adding up what was read gives each cell's value a use, so the compiler can't drop the
        // conversions.
        qsizetype bytes = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
                // The type is asked before the value is read, since reading may convert the cell.
                // Text comes as UTF-16, two bytes a unit: "Trip 07" is 14 bytes and 7 characters.
                // A NULL goes to the other branch and counts as 0.
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    bytes += QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(stmt, c)),
                                     sqlite3_column_bytes16(stmt, c) / 2).size();
                else
                    bytes += qsizetype(sqlite3_column_double(stmt, c));
            }
        }
        sqlite3_finalize(stmt);
        // The same grab as a tap ends with, so both sides carry the cost of one painted screenful.
        const QPixmap painted = list->viewport()->grab();
        benchmark::DoNotOptimize(bytes + painted.cacheKey());
    }
    sqlite3_close(db);
}

// The text ends with a space because the queries put their next word straight after it.
const char *const kExpenseColumns =
    "expenses.expDate, expenses.description, expenses.trip_id, expenses.id, expenses.expType_id, "
    "expenses.paidCurrency, expenses.homeCurrency, ROUND(expenses.amount * expenses.exchangeRate,2) as homeAmount, "
    "ROUND(expenses.exchangeRate,4) as excRate, ROUND(expenses.amount,2) as amount, expensetype.expDesc, expensetype.expIcon ";
// Newest id first, for one trip. This serves both the trip's own screen and the report by trip.
const QByteArray kTripExpensesSql = QByteArray("SELECT ") + kExpenseColumns
    + "FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id WHERE expenses.trip_id= ? "
      "ORDER BY expenses.id DESC LIMIT 256";
// Starts the report queries with the trip's title. It has to stay above the queries built from it,
// as globals in one file are initialised from top to bottom.
const QByteArray kWithTrip = QByteArray("SELECT trips.title, ") + kExpenseColumns
    + "FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
      "INNER JOIN trips ON expenses.trip_id = trips.id ";
// The id breaks ties between expenses of the same date, so which 256 rows come first is fixed.
// Dates compare as text, so months follow their spelling.
const QByteArray kByTypeSql = kWithTrip + "WHERE expenses.expType_id = ? ORDER BY expenses.expDate DESC, expenses.id ASC LIMIT 256";
// A pattern that begins with % gives SQLite no range to start from, so rows are tested one after
// another until 256 match.
const QByteArray kByDateSql = kWithTrip + "WHERE expenses.expDate LIKE ? ORDER BY expenses.expDate DESC, expenses.id ASC LIMIT 256";
// A month's dates through the date index: its range, then the match within it.
const QByteArray kByMonthSql = kWithTrip
    + "WHERE expenses.expDate LIKE ? AND expenses.expDate >= 'March ' AND expenses.expDate < 'March!' "
      "ORDER BY expenses.expDate DESC, expenses.id ASC LIMIT 256";
const QByteArray kPlanSql = "SELECT planner.*, trips.title FROM planner INNER JOIN trips ON planner.trip_id=trips.id ";
// Stops right after the id column so that each query can add its own direction: descending for all
// plans, ascending for one trip's.
const QByteArray kPlanOrder = "ORDER BY when_year DESC, when_month DESC, when_day DESC, when_hour DESC, when_minute DESC, planner.id ";
const QByteArray kAllPlansSql = kPlanSql + kPlanOrder + "DESC LIMIT 256";
const QByteArray kTripPlansSql = kPlanSql + "WHERE planner.trip_id=? " + kPlanOrder + "ASC LIMIT 256";

// ---- A trip's expenses (20,000 rows)

struct TripsScreen {
    ExpensesView &view;
    TabNavigator navigator;
    // From the list shown to the last background read ended.
    double settledMs = 0;
    TripsScreen() : view(*new ExpensesView), navigator(&view)
    {
        navigator.resize(kWindow);
        // The trips' spent lines are added up on a thread after the list shows: the taps are
        // timed once they are in.
        QElapsedTimer waited;
        waited.start();
        const QMetaObject::Connection read = QObject::connect(
            view.findChild<TripSpentLines *>(), &TripSpentLines::linesRead,
            [this, &waited] { settledMs = double(waited.nsecsElapsed()) / 1e6; });
        navigator.show();
        // The lines are in at the last reading told once the background read has ended.
        int idle = 0;
        do {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            idle = StoreThreadGate::inside() > 0 ? 0 : idle + 1;
        } while ((settledMs == 0 || idle < 20) && waited.elapsed() < 300000);
        QObject::disconnect(read);
    }
    void tap()
    {
        auto *trips = view.findChild<QListView *>(QStringLiteral("lstTrips"));
        trips->setCurrentIndex(trips->model()->index(kTrip - 1, 0));
        view.lstTrips_clickHandler();
    }
    QListView *list() const { return view.findChild<QListView *>(QStringLiteral("lstTripExpenses")); }
};

// spent_lines_ms: the trips list shown to its spent lines added up.
void BM_TripExpenses_Tap(benchmark::State &state)
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    TripsScreen screen;
    state.counters["spent_lines_ms"] = screen.settledMs;
    for (auto _ : state) {
        screen.tap();
        settle(&screen.view, screen.list(), state);
        state.PauseTiming();
        awaitText(screen.view.findChild<QLabel *>(QStringLiteral("lblTripTotal")));
        state.ResumeTiming();
    }
}

void BM_TripExpenses_Reference(benchmark::State &state)
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    TripsScreen screen;
    // Opens the same list as the tap benchmark, so the reference paints the same rows.
    screen.tap();
    showOnce(screen.list());
    reference(state, kTripExpensesSql, {QByteArray::number(kTrip)}, screen.list());
}

// ---- Planner after "Clear" (100,000 plans) and "View Plans" of one trip (2,000 plans)

struct PlannerScreen {
    PlannerView view;
    PlannerScreen()
    {
        VelmoraDAO::setDatabaseDir(databaseDir());
        view.resize(kWindow);
        view.show();
    }
    QListView *list() const { return view.findChild<QListView *>(QStringLiteral("lstPlans")); }
};

void BM_PlannerClear_Tap(benchmark::State &state)
{
    PlannerScreen screen;
    for (auto _ : state) {
        // The filter is cleared again on each turn, so each iteration times a fresh read of the
        // list and its paint.
        screen.view.clearFilter();
        settle(&screen.view, screen.list(), state);
    }
}

void BM_PlannerClear_Reference(benchmark::State &state)
{
    PlannerScreen screen;
    screen.view.clearFilter();
    showOnce(screen.list());
    // This query has no placeholder, hence the empty argument list.
    reference(state, kAllPlansSql, {}, screen.list());
}

AllTripDetails benchTrip()
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    VelmoraDAO dao;
    // Position 6 has to be the trip with id 7, since the reference query asks for that id. The
    // fill adds the titles in ascending order to an empty table, so title order and id order
    // agree.
    return dao.getTrips().at(kTrip - 1);
}

// state.range(0): 1 with the app's style sheet applied, as the app runs; every widget a
// screen builds is then polished against it.
void BM_ViewPlans_Tap(benchmark::State &state)
{
    const AllTripDetails trip = benchTrip();
    const bool styled = state.range(0) == 1;
    if (styled)
        qApp->setStyleSheet(Theme::applicationSheet());
    {
        TabNavigator navigator(new TabView(QStringLiteral("Trips"), {}));
        navigator.resize(kWindow);
        navigator.show();
        for (auto _ : state) {
            PlannerView::pushTripPlans(&navigator, trip);
            auto *list = navigator.topView()->findChild<QListView *>(QStringLiteral("lstPlans"));
            settle(navigator.topView(), list, state);
            state.PauseTiming();
            navigator.popView();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
            state.ResumeTiming();
        }
    }
    if (styled)
        qApp->setStyleSheet(QString());
}

void BM_ViewPlans_Reference(benchmark::State &state)
{
    const AllTripDetails trip = benchTrip();
    TabNavigator navigator(new TabView(QStringLiteral("Trips"), {}));
    navigator.resize(kWindow);
    navigator.show();
    navigator.pushView(new PlannerView(trip));
    auto *list = navigator.topView()->findChild<QListView *>(QStringLiteral("lstPlans"));
    showOnce(list);
    reference(state, kTripPlansSql, {QByteArray::number(kTrip)}, list);
}

// ---- Reports

struct ReportsScreen {
    ReportsView view;
    QString listName;
    ReportsScreen(const char *radio, const char *list, const std::function<void(ReportsView &)> &filter)
        : listName(QString::fromLatin1(list))
    {
        VelmoraDAO::setDatabaseDir(databaseDir());
        view.resize(kWindow);
        view.show();
        // Clicks the report's radio button as a user would. The filter is set after it, so its
        // values are the ones in place when the report is made, whatever the click changes.
        view.findChild<QAbstractButton *>(QString::fromLatin1(radio))->click();
        filter(view);
    }
    QListView *list() const { return view.findChild<QListView *>(listName); }
    void tap(benchmark::State &state)
    {
        view.generateReport();
        settle(&view, list(), state);
        // The totals are waited for with the clock stopped, so the next report starts with none
        // still being read.
        state.PauseTiming();
        awaitTotals();
        state.ResumeTiming();
    }
    void awaitTotals() { awaitText(view.findChild<QLabel *>(QStringLiteral("lblHomeTotal"))); }
};

// The filters write straight into the view's fields, in place of choosing from its controls. Ids
// are held there as text.
void tripChosen(ReportsView &view)
{
    view.tripID = QString::number(kTrip);
}

void typeChosen(ReportsView &view)
{
    view.expenseTypeID = QString::number(kType);
}

void monthAndYearChosen(ReportsView &view)
{
    view.sMonth = QStringLiteral("March");
    view.sYear = QStringLiteral("2012");
}

// Leaves the month as the view has it, so the report covers the whole year.
void yearChosen(ReportsView &view)
{
    view.sYear = QStringLiteral("2012");
}

void BM_Report_Tap(benchmark::State &state, const char *radio, const char *list, void (*filter)(ReportsView &))
{
    ReportsScreen screen(radio, list, filter);
    for (auto _ : state)
        screen.tap(state);
}

// The query comes as a pointer to a global declared above, and is read only when the benchmark
// runs. The argument is the text bound to its one placeholder.
void BM_Report_Reference(benchmark::State &state, const char *radio, const char *list, void (*filter)(ReportsView &),
                         const QByteArray *sql, const char *arg)
{
    ReportsScreen screen(radio, list, filter);
    screen.view.generateReport();
    showOnce(screen.list());
    reference(state, *sql, {QByteArray(arg)}, screen.list());
}

// The trip expense summary: the tap to its rows painted (rows_ms) and to its donut drawn
// (donut_ms), the donut being left to the event loop once the rows are up.
void BM_SummaryReport_Tap(benchmark::State &state)
{
    ReportsScreen screen("rdoTripExpSumm", "lstTripExpSumm", &tripChosen);
    auto *donut = screen.view.findChild<QWidget *>(QStringLiteral("chrtSummary"));
    double rows = 0;
    double drawn = 0;
    for (auto _ : state) {
        QElapsedTimer tap;
        tap.start();
        screen.view.generateReport();
        benchmark::DoNotOptimize(screen.list()->viewport()->grab().cacheKey());
        rows += double(tap.nsecsElapsed()) / 1e6;
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(donut->grab().cacheKey());
        drawn += double(tap.nsecsElapsed()) / 1e6;
    }
    state.counters["rows_ms"] = rows / double(state.iterations());
    state.counters["donut_ms"] = drawn / double(state.iterations());
}

// A report e-mailed: from the tap on send to its whole body built for the request (the
// e-mail's busy bar gone), 20,000 rows for a trip's expenses, 219,821 for the by-type report.
// The request then goes to a port nothing listens on.
void BM_EmailBody(benchmark::State &state, const char *radio, const char *list, void (*filter)(ReportsView &))
{
    Settings::setEmailServiceUrl(QUrl(QStringLiteral("http://127.0.0.1:9/email")));
    ReportsScreen screen(radio, list, filter);
    screen.view.generateReport();
    screen.awaitTotals();
    auto *busy = screen.view.findChild<QWidget *>(QStringLiteral("prgEmail"));
    for (auto _ : state) {
        screen.view.sendNotification(QStringLiteral("traveller@example.org"));
        QCoreApplication::processEvents();
        while (busy->isVisible())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
}

// ---- Busy: background reads beside the screen's own

int processThreads()
{
    return int(QDir(QStringLiteral("/proc/self/task")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// 20 quick round trips between a trip and the trips list, each starting the trip's totals and
// the list's spent lines, then a tap on a trip timed to its rows painted. store_threads: the
// most threads the store tasks ran at once; process_threads: the most threads the process ran
// beyond those of the settled screen (looked at after each tap), Qt's own among them: its
// painter fills large areas with a pool of helper threads.
void BM_TapAfterRoundTrips(benchmark::State &state)
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    TripsScreen screen;
    auto *back = screen.view.findChild<QAbstractButton *>(QStringLiteral("btnBack2"));
    const int settled = processThreads();
    // The store threads looked at every half millisecond from beside, so no peak between two
    // looks of the screen's thread is missed.
    std::atomic_int most{0};
    std::atomic_bool done{false};
    std::thread watcher([&] {
        for (; !done; std::this_thread::sleep_for(std::chrono::microseconds(500)))
            most = std::max(most.load(), StoreTask::allThreads());
    });
    int mostOfProcess = 0;
    const auto look = [&] { mostOfProcess = std::max(mostOfProcess, processThreads() - settled); };
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 20; ++i) {
            screen.tap();
            QCoreApplication::processEvents();
            look();
            back->click();
            QCoreApplication::processEvents();
            look();
        }
        state.ResumeTiming();
        screen.tap();
        settle(&screen.view, screen.list(), state);
        state.PauseTiming();
        look();
        // What the round trips started ends before the next round.
        QElapsedTimer waited;
        waited.start();
        while (StoreTask::allThreads() > 0 && waited.elapsed() < 120000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        state.ResumeTiming();
    }
    done = true;
    watcher.join();
    state.counters["store_threads"] = most.load();
    // Less the watcher's own.
    state.counters["process_threads"] = mostOfProcess - 1;
}

// The first 256 rows of a trip's expenses read on the UI thread.
void read256(VelmoraDAO &dao)
{
    WindowKey key;
    benchmark::DoNotOptimize(dao.getTripExpensesWindow(QString::number(kTrip), key, 256).size());
}

// What a background reader does over and over: a whole trip's expenses, the trip changing.
void readWholeTrips(VelmoraDAO &store, const std::atomic_bool &stop, int first)
{
    for (int trip = first; !stop; ++trip)
        benchmark::DoNotOptimize(store.getTripExpenses(QString::number(1 + trip % kTrips)).size());
}

// The read timed on the UI thread, after the readers beside it are under way.
void timeRead256(benchmark::State &state, VelmoraDAO &dao, bool busy)
{
    read256(dao);
    QThread::msleep(busy ? 500 : 0);
    for (auto _ : state)
        read256(dao);
}

// The read alone (0) or beside that many busy background tasks, each of a kind of its own and
// reading whole trips until stopped, started as the screens start theirs: the tasks read
// no more of them at once than leave the UI thread a core (reading: how many read), each
// below the UI thread in the scheduler. Wall and CPU time are the UI thread's.
void BM_Read256Beside(benchmark::State &state)
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    QList<StoreTask *> busy;
    for (int i = 0; i < state.range(0); ++i) {
        busy.append(new StoreTask);
        busy.last()->start(
            [i](VelmoraDAO &store, const std::atomic_bool &stop) -> std::function<void()> {
                readWholeTrips(store, stop, i);
                return {};
            },
            [](const QString &) {});
    }
    VelmoraDAO dao;
    timeRead256(state, dao, !busy.isEmpty());
    state.counters["reading"] = StoreThreadGate::inside();
    state.counters["places"] = StoreThreadGate::places();
    // Each task stops its reader and waits for it.
    qDeleteAll(busy);
    QCoreApplication::sendPostedEvents();
}

// The same beside that many plain threads at the UI thread's own priority, none waiting for
// another: what SQLite and the machine cost when more read than there are cores.
void BM_Read256BesideThreads(benchmark::State &state)
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    std::atomic_bool stop(false);
    QList<QThread *> busy;
    for (int i = 0; i < state.range(0); ++i) {
        busy.append(QThread::create([&stop, i] {
            VelmoraDAO store;
            readWholeTrips(store, stop, i);
        }));
        busy.last()->start();
    }
    VelmoraDAO dao;
    timeRead256(state, dao, !busy.isEmpty());
    stop = true;
    for (QThread *thread : std::as_const(busy)) {
        thread->wait();
        delete thread;
    }
}

// ---- Memory: the process's resident size after the by-type report (run it alone:
// --benchmark_filter=Memory)

void BM_MemoryAfterByTypeReport(benchmark::State &state)
{
    ReportsScreen screen("rdoExpType", "lstTripExp2", &typeChosen);
    for (auto _ : state)
        screen.tap(state);
    // Read after the loop, while the report is still on screen, so its rows count. The value is 0
    // where the process status can't be read.
    state.counters["resident_MiB"] = residentMiB();
}

// ---- Scrolled to the end: the store's read of a list's last window, the deepest continuation

using WindowRead = std::function<qsizetype(VelmoraDAO &, WindowKey &)>;

// Reads the list window by window up to its end, then times only the last read. For one trip's
// 20,000 expenses that is 78 full windows of 256 and a last one of 32.
void BM_LastWindow(benchmark::State &state, const WindowRead &read)
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    VelmoraDAO dao;
    WindowKey key;
    WindowKey last;
    while (!key.done) {
        // The key is copied before each read moves it on, so after the loop this holds the start
        // of the last window and not the end of the list.
        last = key;
        read(dao, key);
    }
    for (auto _ : state) {
        // Each iteration works on a copy, because the read changes the key it is given; with the
        // same key a second read would begin past the end.
        WindowKey from = last;
        benchmark::DoNotOptimize(read(dao, from));
    }
}

qsizetype tripExpensesWindow(VelmoraDAO &dao, WindowKey &key)
{
    return dao.getTripExpensesWindow(QString::number(kTrip), key, 256).size();
}

qsizetype byTypeWindow(VelmoraDAO &dao, WindowKey &key)
{
    return dao.getTripExpensesByTypeWindow(QString::number(kType), key, 256).size();
}

qsizetype byMonthAndYearWindow(VelmoraDAO &dao, WindowKey &key)
{
    // The pattern has no outer % signs here, unlike the one bound in the reference query.
    return dao.getTripExpensesByDateWindow(QStringLiteral("March %, 2012"), key, 256).size();
}

qsizetype byYearWindow(VelmoraDAO &dao, WindowKey &key)
{
    return dao.getTripExpensesByDateWindow(QStringLiteral(" 2012"), key, 256).size();
}

qsizetype everyPlanWindow(VelmoraDAO &dao, WindowKey &key)
{
    // The scope takes in all trips, so the trip argument stays empty.
    return dao.getPlansWindow(PlanScope::All, {}, key, 256).size();
}

// A tap that waits for its totals, untimed, waits seconds for them on the larger store: a few
// taps there, as many as the time asks for on the million store.
void fewTapsWhenLarge(benchmark::internal::Benchmark *tap)
{
    if (kScale > 1)
        tap->Iterations(10);
}

} // namespace

BENCHMARK_CAPTURE(BM_LastWindow, trip_expenses, &tripExpensesWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastWindow, by_type, &byTypeWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastWindow, by_month_and_year, &byMonthAndYearWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastWindow, by_year, &byYearWindow)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LastWindow, every_plan, &everyPlanWindow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TripExpenses_Tap)->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TripExpenses_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerClear_Tap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlannerClear_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewPlans_Tap)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewPlans_Reference)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Tap, trip_expenses, "rdoTripExp", "lstTripExp", &tripChosen)->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Reference, trip_expenses, "rdoTripExp", "lstTripExp", &tripChosen, &kTripExpensesSql, "7")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Tap, by_type, "rdoExpType", "lstTripExp2", &typeChosen)->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Reference, by_type, "rdoExpType", "lstTripExp2", &typeChosen, &kByTypeSql, "1")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Tap, by_month_and_year, "rdoExpDate", "lstTripExp2", &monthAndYearChosen)
    ->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Reference, by_month_and_year, "rdoExpDate", "lstTripExp2", &monthAndYearChosen, &kByMonthSql,
                  "%March %, 2012%")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Tap, by_year, "rdoExpDate", "lstTripExp2", &yearChosen)->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Report_Reference, by_year, "rdoExpDate", "lstTripExp2", &yearChosen, &kByDateSql, "% 2012%")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmailBody, trip_expenses, "rdoTripExp", "lstTripExp", &tripChosen)->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EmailBody, by_type, "rdoExpType", "lstTripExp2", &typeChosen)->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SummaryReport_Tap)->Apply(fewTapsWhenLarge)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TapAfterRoundTrips)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Read256Beside)->Arg(0)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Read256BesideThreads)->Arg(16)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MemoryAfterByTypeReport)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}

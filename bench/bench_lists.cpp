// Long lists on the real screens: loading 10,000 trips or plans and painting a scrolled page
// must stay quick, since lists paint rows through a delegate and hold no widget per row.
#include "BenchSupport.h"
#include "model/VelmoraDAO.h"
#include "views/expenses/ExpensesView.h"
#include "views/planner/PlannerView.h"

#include <QApplication>
#include <QDir>
#include <QListView>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// One loop makes a trip and a plan on each turn, so this is the row count of both tables.
constexpr int kRows = 10000;

void fill(const QString &dir)
{
    VelmoraDAO::setDatabaseDir(dir);
    {
        // The store is opened once through the app's own class first, because the inserts below
        // need its tables to exist.
        VelmoraDAO dao;
        dao.sqlConnection();
    }
    sqlite3 *db = nullptr;
    sqlite3_open(QDir(dir).filePath(VelmoraDAO::databaseFileName()).toUtf8().constData(), &db);
    // One transaction around all 20,000 inserts; without it SQLite would commit each row on its
    // own and the fill would take far longer.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *trip = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO trips (title, description, tripDate, homeCurrency, tripCurrency, tripPhoto) "
                           "VALUES (?, 'Temples, tea houses and trains', 'May 4, 2024', 'CAD', 'JPY', '/assets/icons/hotel.png')",
                       -1, &trip, nullptr);
    sqlite3_stmt *plan = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO planner (trip_id, when_day, when_month, when_year, when_hour, when_minute, plan_what, plan_where, info) "
                           "VALUES (?, ?, 'May', '2024', '09', '30', 'Museum visit', 'Old town', 'Tickets at the door')",
                       -1, &plan, nullptr);
    for (int i = 1; i <= kRows; ++i) {
        // Five padded digits make text order equal number order: 42 becomes "Trip 00042" and 10000
        // still fits.
        const QByteArray title = QStringLiteral("Trip %1").arg(i, 5, 10, QLatin1Char('0')).toUtf8();
        sqlite3_bind_text(trip, 1, title.constData(), title.size(), SQLITE_TRANSIENT);
        sqlite3_step(trip);
        sqlite3_reset(trip);
        // Spreads the plans evenly over trips 1 to 50, 200 each: i = 49 gives trip 50 and i = 50
        // starts again at trip 1.
        sqlite3_bind_int(plan, 1, 1 + i % 50);
        sqlite3_bind_text(plan, 2, QByteArray::number(1 + i % 28).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(plan);
        sqlite3_reset(plan);
    }
    sqlite3_finalize(trip);
    sqlite3_finalize(plan);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

const QString &databaseDir()
{
    // The folder is declared before the path, so it exists when the path's initialiser fills it.
    // Both are made on the first call and shared by the later benchmarks; the folder is removed
    // when the program ends.
    static QTemporaryDir dir;
    static const QString path = [] {
        fill(dir.path());
        return dir.path();
    }();
    return path;
}

template <class View>
void BM_OpenScreen(benchmark::State &state)
{
    // Asking for the folder here makes the store, if need be, before the timed loop starts.
    VelmoraDAO::setDatabaseDir(databaseDir());
    for (auto _ : state) {
        View view;
        view.resize(400, 720);
        benchmark::DoNotOptimize(&view);
    }
}

// One page scrolled and painted, as a flick through the list does many times a second.
template <class View>
void BM_ScrollPage(benchmark::State &state, const char *listName)
{
    VelmoraDAO::setDatabaseDir(databaseDir());
    View view;
    view.resize(400, 720);
    view.show();
    auto *list = view.template findChild<QListView *>(QString::fromLatin1(listName));
    // Lists that read in windows start with one window; scrolling reads the rest.
    if (!list || list->model()->rowCount() == 0) {
        // An empty list would time the painting of a blank page, so it counts as an error.
        state.SkipWithError("list not filled");
        return;
    }
    QScrollBar *bar = list->verticalScrollBar();
    int value = 0;
    for (auto _ : state) {
        // Moves on by one page and wraps at the end: with a page of 600 and a maximum of 1000 the
        // values run 600, 200, 800, 400, 0. The lower bound of 1 avoids dividing by zero when
        // everything fits.
        value = (value + list->viewport()->height()) % std::max(1, bar->maximum());
        bar->setValue(value);
        // Grabbing paints the viewport at once, without waiting for the event loop, so the paint
        // falls inside the measured time.
        const QPixmap page = list->viewport()->grab();
        benchmark::DoNotOptimize(page.cacheKey());
    }
}

void BM_ScrollTrips(benchmark::State &state)
{
    BM_ScrollPage<ExpensesView>(state, "lstTrips");
}

void BM_ScrollPlans(benchmark::State &state)
{
    BM_ScrollPage<PlannerView>(state, "lstPlans");
}

} // namespace

BENCHMARK_TEMPLATE(BM_OpenScreen, ExpensesView)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_OpenScreen, PlannerView)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollTrips)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollPlans)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}

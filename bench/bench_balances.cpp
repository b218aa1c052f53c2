// A trip's balances and the suggested transfers, as the Balances page reads them on opening,
// on a store of 1,000,000 expenses over 50 trips: one trip of 20,000 expenses shared among 30
// companions, another among 200. Most expenses are shared equally by everyone, the rest among
// a few, by shares or by exact amounts. The database is made once and kept in the temporary
// folder for later runs.
#include "BenchSupport.h"
#include "model/CompanionStore.h"
#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"
#include "trips/SettleUp.h"
#include "platform/Settings.h"
#include "views/common/TabNavigator.h"
#include "views/companions/BalancesView.h"
#include "views/companions/TripBalances.h"
#include "views/expenses/ExpensesView.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListView>
#include <QPushButton>
#include <QFile>
#include <QStandardPaths>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <random>

namespace {

// Expenses are dealt out by row number modulo kTrips, so a trip gets 1,000,000 / 50 = 20,000. The
// database folder's name doesn't carry these numbers: after changing them or fill(), delete the
// folder, or the old data is measured again.
constexpr int kTrips = 50;
constexpr int kExpenses = 1000000;

// A failed statement ends the process through qFatal, before databaseDir() writes its marker, so
// the next run builds the database afresh.
void exec(sqlite3 *db, const char *sql)
{
    char *error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK)
        qFatal("%s: %s", sql, error);
}

// Trip `tripId`'s expenses shared among `members` companions beside the traveller.
void share(sqlite3 *db, int tripId, int members)
{
    // Seeded by the trip and reduced with a plain modulo, the draws repeat exactly whenever the
    // database is rebuilt, which keeps runs comparable.
    std::mt19937 random(tripId);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    sqlite3_stmt *member = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO trip_member (trip_id, name) VALUES (?, ?)", -1, &member, nullptr);
    // Entry 0 is the traveller, who gets no trip_member row. The loop therefore starts at 1, and
    // `members` counts the traveller too: 30 means 29 rows inserted.
    QList<int> ids{0};
    for (int m = 1; m < members; ++m) {
        sqlite3_bind_int(member, 1, tripId);
        const QByteArray name = "Companion " + QByteArray::number(m);
        // SQLITE_TRANSIENT has SQLite copy the name, as the byte array is gone at the end of the
        // pass while the binding outlives the reset.
        sqlite3_bind_text(member, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_step(member);
        sqlite3_reset(member);
        // Must follow its own insert directly: the connection remembers just the latest rowid.
        ids.append(int(sqlite3_last_insert_rowid(db)));
    }
    sqlite3_finalize(member);
    sqlite3_stmt *expenses = nullptr;
    sqlite3_prepare_v2(db, "SELECT id, amount FROM expenses WHERE trip_id = ?", -1, &expenses, nullptr);
    sqlite3_bind_int(expenses, 1, tripId);
    sqlite3_stmt *split = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO expense_split (expense_id, payer_id, mode, everyoneUpTo) VALUES (?, ?, ?, ?)", -1, &split, nullptr);
    sqlite3_stmt *part = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO expense_share (expense_id, member_id, value) VALUES (?, ?, ?)", -1, &part, nullptr);
    const auto addPart = [&](int expense, int memberId, qint64 value) {
        sqlite3_bind_int(part, 1, expense);
        sqlite3_bind_int(part, 2, memberId);
        sqlite3_bind_int64(part, 3, value);
        sqlite3_step(part);
        sqlite3_reset(part);
    };
    // The read stays open while the loop writes on the same connection; the inserts name other
    // tables, so the rows being walked stay put.
    while (sqlite3_step(expenses) == SQLITE_ROW) {
        const int expense = sqlite3_column_int(expenses, 0);
        // Rounded, not cut: 80.19 * 100 may land just below 8019 in floating point, and a plain
        // cast would then lose a cent.
        const qint64 cents = qint64(std::llround(sqlite3_column_double(expenses, 1) * 100));
        // Of ten kinds, 0 to 5 are split equally by everyone, 6 equally among three, 7 and 8 by
        // shares among three, and 9 by exact amounts between two.
        const int kind = pick(10);
        const ExpenseSplit::Mode mode = kind < 7 ? ExpenseSplit::Mode::Equally
            : kind < 9                           ? ExpenseSplit::Mode::Shares
                                                 : ExpenseSplit::Mode::Exact;
        sqlite3_bind_int(split, 1, expense);
        sqlite3_bind_int(split, 2, ids[pick(members)]);
        sqlite3_bind_int(split, 3, int(mode));
        // Shared by everyone, as saved from the form: the group named by its newest member.
        if (kind < 6)
            sqlite3_bind_int(split, 4, ids.last());
        else
            sqlite3_bind_null(split, 4);
        sqlite3_step(split);
        sqlite3_reset(split);
        if (kind >= 6 && kind < 9) {
            // Steps of 7 pick three different people as long as the group's size divides neither 7
            // nor 14. With 30 members, expense 25 takes entries 25, 2 and 9; by shares they carry
            // 1, 2 and 3.
            for (int i = 0; i < 3; ++i)
                addPart(expense, ids[(expense + i * 7) % members], mode == ExpenseSplit::Mode::Shares ? 1 + i : 1);
        } else if (kind >= 9) {
            // The second part is what the first leaves, so an odd total still adds up: 8019 cents
            // become 4009 and 4010.
            addPart(expense, ids[expense % members], cents / 2);
            addPart(expense, ids[(expense + 1) % members], cents - cents / 2);
        }
    }
    // sqlite3_close in fill() refuses to close a connection that still has unfinalized statements.
    sqlite3_finalize(part);
    sqlite3_finalize(split);
    sqlite3_finalize(expenses);
}

// Expects a new file whose tables exist already. One transaction spares a commit per row, and the
// expenses go in before share(), which reads them back.
void fill(const QString &file)
{
    sqlite3 *db = nullptr;
    sqlite3_open(file.toUtf8().constData(), &db);
    exec(db, "BEGIN");
    const QByteArray trips = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
        "INSERT INTO trips (title, description, tripDate, homeCurrency, tripCurrency, tripPhoto) "
        "SELECT 'Trip ' || i, 'Together', 'May 4, 2024', 'CAD', 'EUR', '' FROM n").arg(kTrips).toUtf8();
    exec(db, trips.constData());
    // Row i = 1 becomes trip 2, type 2, USD, amount 80.19 and rate 1.9729. Amounts run from 1.00
    // to 500.99, rates from 0.5 to 1.9999. Keep the space after SQL's modulo sign: a percent sign
    // directly before a digit is a place for arg().
    const QByteArray expenses = QStringLiteral(
        "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1) "
        "INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, description, exchangeRate) "
        "SELECT 1 + i % %2, 1 + i % 14, CASE i % 3 WHEN 0 THEN 'EUR' WHEN 1 THEN 'USD' ELSE 'JPY' END, 'CAD', "
        "'May 5, 2024', 1 + (i * 7919) % 50000 / 100.0, 'Dinner at the harbour ' || i, 0.5 + (i * 104729) % 15000 / 10000.0 "
        "FROM n").arg(kExpenses).arg(kTrips).toUtf8();
    exec(db, expenses.constData());
    share(db, 1, 30);
    share(db, 2, 200);
    exec(db, "COMMIT");
    sqlite3_close(db);
}

// Call this before constructing a VelmoraDAO: the first call also points the DAO at the
// benchmark's folder. The schema level in the folder's name gives a new level a new database.
const QString &databaseDir()
{
    static const QString dir = [] {
        const QString path = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                 .filePath(QStringLiteral("velmora-bench-balances-level%1").arg(SchemaMigration::currentVersion()));
        const QString done = QDir(path).filePath(QStringLiteral("complete"));
        // The marker is written last, so a folder left by an interrupted fill lacks it and is
        // removed and rebuilt.
        if (!QFile::exists(done)) {
            QDir(path).removeRecursively();
            QDir().mkpath(path);
            VelmoraDAO::setDatabaseDir(path);
            {
                // Opening the store makes the tables that fill() inserts into.
                VelmoraDAO dao;
                dao.sqlConnection();
            }
            fill(QDir(path).filePath(VelmoraDAO::databaseFileName()));
            QFile(done).open(QIODevice::WriteOnly);
        }
        // Needed when the database was there already and the branch above was skipped.
        VelmoraDAO::setDatabaseDir(path);
        return path;
    }();
    return dir;
}

// The balances per currency paid and at home, and the transfers suggested for each.
void BM_BalancesAndSuggestion(benchmark::State &state)
{
    // Outside the loop, so building the database is never timed.
    databaseDir();
    const int tripId = int(state.range(0));
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    for (auto _ : state) {
        const CompanionStore::Balances balances = store.balances(tripId, QStringLiteral("Me"));
        int transfers = 0;
        for (const MemberBalances *of : {&balances.paid, &balances.home})
            for (const QString &currency : of->currencies())
                transfers += int(SettleUp::suggest(of->of(currency)).size());
        benchmark::DoNotOptimize(transfers);
    }
}

// The page as it opens: read, laid out and painted.
void BM_BalancesPanel(benchmark::State &state)
{
    databaseDir();
    Trips trip;
    trip.id = int(state.range(0));
    trip.title = QStringLiteral("Trip");
    trip.homeCurrency = QStringLiteral("CAD");
    for (auto _ : state) {
        // A new page per pass, so its construction and destruction are both in the time.
        BalancesView page(trip);
        page.resize(400, 720);
        page.show();
        // grab() paints at once into a pixmap, with no wait for the event loop.
        benchmark::DoNotOptimize(page.grab().cacheKey());
    }
}

// The traveller's way in: the trip's expenses open (its balances worked out meanwhile, as they
// are while the traveller looks at the list), then the tap on Balances to the page painted.
void BM_OpeningThePanel(benchmark::State &state)
{
    databaseDir();
    const int tripId = int(state.range(0));
    auto *view = new ExpensesView;
    TabNavigator navigator(view);
    navigator.resize(400, 720);
    navigator.show();
    auto *trips = view->findChild<QListView *>(QStringLiteral("lstTrips"));
    const QString title = QStringLiteral("Trip %1").arg(tripId);
    // Found by its whole title, so the list's order doesn't matter and "Trip 1" can't match "Trip
    // 10".
    for (int row = 0; row < trips->model()->rowCount(); ++row) {
        if (trips->model()->index(row, 0).data().toString() == title)
            trips->setCurrentIndex(trips->model()->index(row, 0));
    }
    view->lstTrips_clickHandler();
    auto *prepared = view->findChild<TripBalances *>();
    auto *balances = view->findChild<QPushButton *>(QStringLiteral("btnBalances"));
    // Runs the event loop until the balances are ready for this trip and name, giving up after 20
    // seconds with the benchmark marked as failed.
    const auto listOpen = [&] {
        QElapsedTimer waited;
        waited.start();
        while (!prepared->ready(tripId, Settings::myName()) && waited.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!prepared->ready(tripId, Settings::myName()))
            state.SkipWithError("the balances never came");
    };
    listOpen();
    for (auto _ : state) {
        balances->click();
        benchmark::DoNotOptimize(navigator.topView()->grab().cacheKey());
        // Going back to the list and waiting for its balances are untimed, so the next tap again
        // finds them prepared.
        state.PauseTiming();
        navigator.popView();
        listOpen();
        state.ResumeTiming();
    }
}

} // namespace

// The argument is the trip's id, matching the share() calls in fill(); the name tells the group's
// size.
BENCHMARK(BM_BalancesAndSuggestion)->Arg(1)->ArgName("trip_of_30")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalancesAndSuggestion)->Arg(2)->ArgName("trip_of_200")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalancesPanel)->Arg(1)->ArgName("trip_of_30")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BalancesPanel)->Arg(2)->ArgName("trip_of_200")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningThePanel)->Arg(1)->ArgName("trip_of_30")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpeningThePanel)->Arg(2)->ArgName("trip_of_200")->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}

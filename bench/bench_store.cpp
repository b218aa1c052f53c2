// Store overhead against the same work done directly with the SQLite C API, in one run.
#include "model/VelmoraDAO.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

// Times pairs of benchmarks over equal work, one through VelmoraDAO and one through the bare
// SQLite C API: creating and seeding a database, reading one trip's expenses, and reading the
// plans. The seed rows, the schema and the two filled databases are each made on first use and
// kept in function statics, so both sides of a pair work from the same data. The database
// directory is a static setting of VelmoraDAO that several helpers change, so each store benchmark
// sets it again before it opens a DAO.
constexpr int kExpenses = 100000;

// BM_TripExpenses_SqliteC reads these columns by position, 0 to 14, so a change to the select list
// must be made there too. With the rows filled in here, an amount of 10 at rate 1.4567 gives a
// homeAmount of 14.57, and notConverted is 0 because both the rate and the home currency are set.
const char *kExpensesQuery =
    "SELECT expenses.expDate, expenses.description, expenses.trip_id, expenses.id, expenses.expType_id, "
    "expenses.paidCurrency, expenses.homeCurrency, ROUND(expenses.amount * expenses.exchangeRate,2) as homeAmount, "
    "ROUND(expenses.exchangeRate,4) as excRate, ROUND(expenses.amount,2) as amount, expensetype.expDesc, expensetype.expIcon, "
    "expenses.exchangeRate as exactRate, expenses.rateDate, "
    "(COALESCE(expenses.exchangeRate, 0) = 0 OR COALESCE(expenses.homeCurrency, '') = '') as notConverted "
    "FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id WHERE expenses.trip_id= ? ORDER BY expenses.id desc";

// Accepts the results of exec, prepare and step alike. It must run right after the call it checks,
// because sqlite3_errmsg describes the connection's latest call.
void check(int rc, sqlite3 *db)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW)
        throw std::runtime_error(sqlite3_errmsg(db));
}

void execC(sqlite3 *db, const char *sql)
{
    check(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), db);
}

// The seed rows, read once so the C API baseline does the same inserts as the store.
struct Seeds {
    // Each inner list is one row, its values in the order the insert statement binds them.
    QList<QStringList> types, currencies, languages;
};

// Reads the `element` children of the root and returns their values in the order of `fields`,
// whatever their order in the XML. A field missing from a row becomes an empty string, so every
// row has the same number of values.
QList<QStringList> readSeed(const QString &file, const QString &element, const QStringList &fields)
{
    QFile f(QStringLiteral(":/assets/") + file);
    f.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&f);
    QList<QStringList> rows;
    // Steps onto the root element; the loop below then walks its children.
    xml.readNextStartElement();
    while (xml.readNextStartElement()) {
        if (xml.name() != element) {
            // Without the skip, the next readNextStartElement would go down into the unwanted
            // element instead of on to its sibling.
            xml.skipCurrentElement();
            continue;
        }
        QHash<QString, QString> row;
        // readElementText stops at the field's end tag, so this loop ends at the end tag of the
        // row and the outer loop can go on to the next one.
        while (xml.readNextStartElement())
            row.insert(xml.name().toString(), xml.readElementText());
        QStringList values;
        for (const QString &field : fields)
            values << row.value(field);
        rows << values;
    }
    return rows;
}

const Seeds &seeds()
{
    // Parsed on the first call only. BM_FirstStart_SqliteC makes that call before its timed loop,
    // so reading the XML is not counted.
    static const Seeds s{readSeed(QStringLiteral("expensetypes.xml"), QStringLiteral("expensetype"), {QStringLiteral("id"), QStringLiteral("expDesc"), QStringLiteral("expIcon")}),
                         readSeed(QStringLiteral("currencies.xml"), QStringLiteral("currency"), {QStringLiteral("code"), QStringLiteral("name")}),
                         readSeed(QStringLiteral("languages.xml"), QStringLiteral("language"), {QStringLiteral("code"), QStringLiteral("name")})};
    return s;
}

// Runs one prepared statement for each row. With counterId the first parameter is a number counted
// from 1 and the row's values follow: the first currency binds 1, its code, its name. Without it
// the row brings its own id, as the expense types do. It opens no transaction; the caller does.
void insertRows(sqlite3 *db, const char *sql, const QList<QStringList> &rows, bool counterId)
{
    sqlite3_stmt *stmt = nullptr;
    check(sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), db);
    int counter = 1;
    for (const QStringList &row : rows) {
        int column = 1;
        if (counterId)
            sqlite3_bind_int(stmt, column++, counter++);
        for (const QString &value : row) {
            const QByteArray utf8 = value.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the text, as utf8 is gone at the end of this
            // pass.
            sqlite3_bind_text(stmt, column++, utf8.constData(), utf8.size(), SQLITE_TRANSIENT);
        }
        check(sqlite3_step(stmt), db);
        // A stepped statement must be reset before its parameters can be bound again.
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

// state.range(0): the connections opened, the first creating and seeding the file; 5 as a first
// start of the app opens them (the four screens' and the sync service's), each to its first read.
void BM_FirstStart_Store(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        VelmoraDAO::setDatabaseDir(dir.path());
        state.ResumeTiming();
        // Declared after dir, so the connections are destroyed before the directory is removed.
        // They stay open together until the iteration ends, so each one opens beside those before
        // it.
        std::vector<std::unique_ptr<VelmoraDAO>> connections;
        for (int i = 0; i < state.range(0); ++i) {
            connections.push_back(std::make_unique<VelmoraDAO>());
            benchmark::DoNotOptimize(connections.back()->getTrips().size());
        }
    }
}

// Every statement that makes the store's schema (its tables, indexes and triggers as the store
// leaves them, and its level), read once from a file the store made.
const QList<QByteArray> &storeSchema()
{
    // The lambda runs once. It leaves VelmoraDAO pointing at a temporary directory that is removed
    // on return, so a caller has to set the directory again before opening a DAO.
    static const QList<QByteArray> statements = [] {
        QTemporaryDir dir;
        VelmoraDAO::setDatabaseDir(dir.path());
        {
            VelmoraDAO dao;
            dao.sqlConnection();
        }
        sqlite3 *db = nullptr;
        sqlite3_open(QDir(dir.path()).filePath(VelmoraDAO::databaseFileName()).toUtf8().constData(), &db);
        QList<QByteArray> sql;
        sqlite3_stmt *stmt = nullptr;
        // Rowid order keeps a table ahead of the indexes and triggers made on it, so the
        // statements can be replayed as they come. SQLite's automatic indexes have no sql, and
        // sqlite_sequence is a table SQLite creates itself and refuses to have created by a
        // statement.
        sqlite3_prepare_v2(db, "SELECT sql FROM sqlite_master WHERE sql IS NOT NULL AND name <> 'sqlite_sequence' ORDER BY rowid", -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            sql << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
        sqlite3_step(stmt);
        // The level is not kept in sqlite_master, so it is added as a statement of its own at the
        // end of the list.
        sql << "PRAGMA user_version=" + QByteArray::number(sqlite3_column_int(stmt, 0));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return sql;
    }();
    return statements;
}

void BM_FirstStart_SqliteC(benchmark::State &state)
{
    // The same schema as the store, seeded in one transaction.
    const QList<QStringList> &types = seeds().types;
    // Fetched before the loop, so making the model store is not part of the time.
    const QList<QByteArray> &schema = storeSchema();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QByteArray path = QDir(dir.path()).filePath(QStringLiteral("c.db")).toUtf8();
        state.ResumeTiming();
        sqlite3 *db = nullptr;
        sqlite3_open(path.constData(), &db);
        // The journal mode has to be set before BEGIN, as SQLite cannot switch to WAL inside a
        // transaction. IMMEDIATE takes the write lock at once.
        execC(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; BEGIN IMMEDIATE;");
        for (const QByteArray &sql : schema)
            execC(db, sql.constData());
        insertRows(db, "INSERT OR REPLACE INTO expensetype (id, expDesc, expIcon) VALUES (?,?,?)", types, false);
        // Three parameters for rows of two values: the counter fills id, and last_excRate is a
        // literal 0.
        insertRows(db, "INSERT OR REPLACE INTO currency (id, code, name, last_excRate) VALUES (?,?,?,0)", seeds().currencies, true);
        insertRows(db, "INSERT OR REPLACE INTO language (id, code, name) VALUES (?,?,?)", seeds().languages, true);
        execC(db, "COMMIT");
        sqlite3_close(db);
    }
}

// A store made by the app (schema and seed), then filled through the C API in one transaction.
QString filledStore(QTemporaryDir &dir, const std::function<void(sqlite3 *)> &fill)
{
    // The result is only the path of `dir`, so the caller must keep `dir` alive as long as the
    // database is used.
    VelmoraDAO::setDatabaseDir(dir.path());
    {
        VelmoraDAO dao;
        dao.sqlConnection();
    }
    sqlite3 *db = nullptr;
    sqlite3_open(QDir(dir.path()).filePath(VelmoraDAO::databaseFileName()).toUtf8().constData(), &db);
    // One transaction around the fill saves a commit for each of the 100,000 rows.
    execC(db, "BEGIN");
    fill(db);
    execC(db, "COMMIT");
    sqlite3_close(db);
    return dir.path();
}

// One database with 100,000 expenses of one trip, shared by both read benchmarks.
QString expensesDatabaseDir()
{
    // Static, so the directory lasts until the process exits and the fill runs once, whichever
    // read benchmark comes first.
    static QTemporaryDir dir;
    static const QString path = filledStore(dir, [](sqlite3 *db) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, description, exchangeRate) VALUES (1, ?, 'EUR', 'CAD', 'May 12, 2024', ?, 'Dinner at the harbour', 1.4567)", -1, &stmt, nullptr);
        for (int i = 0; i < kExpenses; ++i) {
            // Type ids run from 1 to 14 and start over at i = 14. The query's inner join drops an
            // expense whose type does not exist, so these ids must be among the seeded types.
            sqlite3_bind_int(stmt, 1, 1 + i % 14);
            sqlite3_bind_double(stmt, 2, 10 + i % 97);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    });
    return path;
}

void BM_TripExpenses_Store(benchmark::State &state)
{
    // Set even though the fill sets it too: on later calls the fill does not run, and another
    // benchmark may have moved the directory. The DAO is made outside the loop, so only the reads
    // are timed.
    VelmoraDAO::setDatabaseDir(expensesDatabaseDir());
    VelmoraDAO dao;
    for (auto _ : state) {
        const QList<AllTripDetails> rows = dao.getTripExpenses(QStringLiteral("1"));
        benchmark::DoNotOptimize(rows.size());
    }
    // Lets the library report rows per second, which holds only while each read returns all
    // kExpenses rows.
    state.SetItemsProcessed(state.iterations() * kExpenses);
}

void BM_TripExpenses_SqliteC(benchmark::State &state)
{
    // Same statement, each text read as UTF-16 into a QString as the store does.
    sqlite3 *db = nullptr;
    const QByteArray path = QDir(expensesDatabaseDir()).filePath(VelmoraDAO::databaseFileName()).toUtf8();
    sqlite3_open(path.constData(), &db);
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        // Prepared and finalized in each iteration, so compiling the SQL is part of the measured
        // read.
        sqlite3_prepare_v2(db, kExpensesQuery, -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, "1", 1, SQLITE_STATIC);
        QList<AllTripDetails> rows;
        // The text is asked for before its size, so the size is that of the UTF-16 form: "EUR" is
        // 6 bytes, 3 characters. QString copies it, which is needed because SQLite's buffer lasts
        // only until the next step. A NULL column gives a null pointer and length 0, an empty
        // string.
        const auto text = [stmt](int column) {
            return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(stmt, column)),
                           sqlite3_column_bytes16(stmt, column) / 2);
        };
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            AllTripDetails row;
            row.expDate = text(0);
            row.description = text(1);
            row.trip_id = sqlite3_column_int(stmt, 2);
            row.id = sqlite3_column_int(stmt, 3);
            row.expType_id = sqlite3_column_int(stmt, 4);
            row.paidCurrency = text(5);
            row.homeCurrency = text(6);
            row.homeAmount = sqlite3_column_double(stmt, 7);
            row.exchangeRate = sqlite3_column_double(stmt, 8);
            row.amount = sqlite3_column_double(stmt, 9);
            row.expDesc = text(10);
            row.expIcon = text(11);
            row.exactRate = sqlite3_column_double(stmt, 12);
            row.rateDate = text(13);
            row.notConverted = sqlite3_column_int(stmt, 14);
            rows.append(row);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kExpenses);
}

// 100,000 plans over 50 trips, for getPlans beside the same read through the C API.
constexpr int kPlans = 100000;

QString plansDatabaseDir()
{
    static QTemporaryDir dir;
    static const QString path = filledStore(dir, [](sqlite3 *db) {
        sqlite3_stmt *stmt = nullptr;
        sqlite3_prepare_v2(db, "INSERT INTO trips (title) VALUES ('Kyoto')", -1, &stmt, nullptr);
        // All trips share one title. In a fresh table they are meant to get ids 1 to 50, which the
        // plans below refer to.
        for (int i = 0; i < 50; ++i) {
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_prepare_v2(db, "INSERT INTO planner (trip_id, when_day, when_month, when_year, when_hour, when_minute, plan_what, plan_where, info) "
                               "VALUES (?, ?, 'May', '2024', '09', '30', 'Museum visit', 'Old town', 'Tickets at the door')",
                           -1, &stmt, nullptr);
        for (int i = 0; i < kPlans; ++i) {
            // Spreads the plans evenly, 2000 to each trip. A plan without its trip would be
            // dropped by the inner join in BM_Plans_SqliteC.
            sqlite3_bind_int(stmt, 1, 1 + i % 50);
            // The day is bound as text, "1" to "28". The QByteArray is a temporary that dies with
            // this statement, so SQLite must copy it.
            sqlite3_bind_text(stmt, 2, QByteArray::number(1 + i % 28).constData(), -1, SQLITE_TRANSIENT);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
    });
    return path;
}

void BM_Plans_Store(benchmark::State &state)
{
    VelmoraDAO::setDatabaseDir(plansDatabaseDir());
    VelmoraDAO dao;
    for (auto _ : state) {
        const QList<Plan> rows = dao.getPlans();
        benchmark::DoNotOptimize(rows.size());
    }
    state.SetItemsProcessed(state.iterations() * kPlans);
}

void BM_Plans_SqliteC(benchmark::State &state)
{
    sqlite3 *db = nullptr;
    sqlite3_open(QDir(plansDatabaseDir()).filePath(VelmoraDAO::databaseFileName()).toUtf8().constData(), &db);
    for (auto _ : state) {
        sqlite3_stmt *stmt = nullptr;
        // planner.* ties the column numbers below to the table's own column order. The title is
        // read at 10, so planner must have exactly ten columns, 0 to 9.
        sqlite3_prepare_v2(db, "SELECT planner.*, trips.title FROM planner INNER JOIN trips ON planner.trip_id=trips.id "
                               "ORDER BY when_year DESC, when_month DESC, when_day DESC, when_hour DESC, when_minute DESC",
                           -1, &stmt, nullptr);
        QList<Plan> rows;
        const auto text = [stmt](int column) {
            return QString(reinterpret_cast<const QChar *>(sqlite3_column_text16(stmt, column)),
                           sqlite3_column_bytes16(stmt, column) / 2);
        };
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            Plan plan;
            plan.loaded = true;
            plan.id = sqlite3_column_int(stmt, 0);
            plan.trip_id = sqlite3_column_int(stmt, 1);
            plan.when_day = text(2);
            plan.when_month = text(3);
            plan.when_year = text(4);
            plan.when_hour = text(5);
            plan.when_minute = text(6);
            plan.plan_what = text(7);
            plan.plan_where = text(8);
            plan.info = text(9);
            plan.trip_title = text(10);
            rows.append(plan);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(rows.size());
    }
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations() * kPlans);
}

} // namespace

// The gap between the two results is the cost of four more connections to a file that already
// exists.
BENCHMARK(BM_FirstStart_Store)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstStart_SqliteC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TripExpenses_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TripExpenses_SqliteC)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plans_Store)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plans_SqliteC)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Set before any benchmark runs, so standard paths lead to Qt's test locations and not to the
    // user's own data.
    QStandardPaths::setTestModeEnabled(true);
    // Takes the library's own flags out of argc and argv before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

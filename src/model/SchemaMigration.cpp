#include "model/SchemaMigration.h"

#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/ExpenseTotals.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

// Set on this thread while a new file's statements are gathered: each statement is noted, not
// run, and no step finds any of what it adds (a new file holds nothing).
thread_local QStringList *gathered = nullptr;

void exec(QSqlDatabase db, const QString &sql)
{
    if (gathered) {
        gathered->append(sql);
        return;
    }
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw DatabaseError(query.lastError());
}

// One step per level; a step must also be harmless on a file that already has part of what
// it adds, so a file touched by a development build still opens.
struct Step {
    int version;
    std::function<void(QSqlDatabase)> apply;
};

bool hasColumn(QSqlDatabase db, const QString &table, const QString &column)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table)))
        throw DatabaseError(query.lastError());
    while (query.next()) {
        if (query.value(1).toString().compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void addColumn(QSqlDatabase db, const QString &table, const QString &column, const QString &type)
{
    if (gathered || !hasColumn(db, table, column))
        exec(db, QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3").arg(table, column, type));
}

bool hasTable(QSqlDatabase db, const QString &table)
{
    if (gathered)
        return false;
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE"));
    query.addBindValue(table);
    if (!query.exec())
        throw DatabaseError(query.lastError());
    return query.next();
}

// A file from before the pairs keeps its rates only in its converted expenses: each pair
// remembers its latest positive one as stored, of a day the file never kept.
const char *const REMEMBER_LAST_PAIR_RATES =
    "INSERT INTO currency_pair_rate (paidCurrency, homeCurrency, rate, rateDate) "
    "SELECT paidCurrency, homeCurrency, exchangeRate, NULL FROM expenses WHERE id IN ("
    " SELECT MAX(id) FROM expenses"
    " WHERE typeof(exchangeRate) IN ('integer', 'real') AND exchangeRate > 0"
    " AND COALESCE(paidCurrency, '') <> '' AND COALESCE(homeCurrency, '') <> ''"
    " GROUP BY paidCurrency, homeCurrency)";

// Money: a remembered rate per (paid, home) currency pair with the day of the rate, and the
// day of the rate each expense was converted at. An expense without a rate is "not converted".
// The pairs are filled only where the table is made: a file that has it keeps what it holds.
void addRatePairs(QSqlDatabase db)
{
    if (!hasTable(db, QStringLiteral("currency_pair_rate"))) {
        exec(db, QStringLiteral("CREATE TABLE currency_pair_rate ( paidCurrency VARCHAR(5) NOT NULL, "
                                "homeCurrency VARCHAR(5) NOT NULL, rate REAL NOT NULL, rateDate VARCHAR(10), "
                                "PRIMARY KEY (paidCurrency, homeCurrency))"));
        exec(db, QString::fromLatin1(REMEMBER_LAST_PAIR_RATES));
    }
    addColumn(db, QStringLiteral("expenses"), QStringLiteral("rateDate"), QStringLiteral("VARCHAR(10)"));
}

// A trip's end date and budget: nullable, so trips stored before keep reading as without.
void addTripBudget(QSqlDatabase db)
{
    addColumn(db, QStringLiteral("trips"), QStringLiteral("tripEndDate"), QStringLiteral("VARCHAR(30)"));
    addColumn(db, QStringLiteral("trips"), QStringLiteral("budget"), QStringLiteral("DECIMAL(10,2)"));
    addColumn(db, QStringLiteral("trips"), QStringLiteral("budgetPerDay"), QStringLiteral("BOOLEAN"));
}

// An expense's receipt photo lives beside the expense, so the expense rows stay as they were.
void addReceipts(QSqlDatabase db)
{
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS receipts ( expense_id INTEGER PRIMARY KEY, photo VARCHAR(1000))"));
}

// Level 2: indexes in the order each list reads, so a list's first rows need no sort of
// all of them. The expense indexes are partial (trip and type both set): the lists' joins
// imply that, the totals statements (no join) do not, so the totals keep their plan and
// with it the expense their bare currency columns come from and the order they add in.
const char *const LIST_INDEXES[] = {
    "CREATE INDEX IF NOT EXISTS idx_expenses_trip_newest ON expenses (trip_id, id DESC)"
    " WHERE trip_id IS NOT NULL AND expType_id IS NOT NULL",
    "CREATE INDEX IF NOT EXISTS idx_expenses_type_date ON expenses (expType_id, expDate DESC)"
    " WHERE trip_id IS NOT NULL AND expType_id IS NOT NULL",
    "CREATE INDEX IF NOT EXISTS idx_expenses_date ON expenses (expDate DESC)"
    " WHERE trip_id IS NOT NULL AND expType_id IS NOT NULL",
    // Read backwards by the every-plan list: equal moments come newest plan first.
    "CREATE INDEX IF NOT EXISTS idx_planner_when ON planner"
    " (when_year, when_month, when_day, when_hour, when_minute)",
    "CREATE INDEX IF NOT EXISTS idx_planner_trip_when ON planner"
    " (trip_id, when_year DESC, when_month DESC, when_day DESC, when_hour DESC, when_minute DESC)",
    "CREATE INDEX IF NOT EXISTS idx_planner_year_when ON planner"
    " (when_year, when_month DESC, when_day DESC, when_hour DESC, when_minute DESC)",
    "CREATE INDEX IF NOT EXISTS idx_planner_month_when ON planner"
    " (when_month, when_year DESC, when_day DESC, when_hour DESC, when_minute DESC)",
    "CREATE INDEX IF NOT EXISTS idx_planner_day_when ON planner"
    " (when_day, when_year DESC, when_month DESC, when_hour DESC, when_minute DESC)",
    // The few expenses still to convert, which opening a trip looks for among all of its.
    "CREATE INDEX IF NOT EXISTS idx_expenses_not_converted ON expenses (trip_id, id)"
    " WHERE (COALESCE(exchangeRate, 0) = 0 OR COALESCE(homeCurrency, '') = '')",
};

void addListIndexes(QSqlDatabase db)
{
    for (const char *sql : LIST_INDEXES)
        exec(db, QString::fromLatin1(sql));
}

// Level 5: the few dates not written as the date picker writes them, so a report by a month's
// dates reads them apart from the month's range of the date index.
void addIrregularDateIndex(QSqlDatabase db)
{
    exec(db, DateTextMatch::irregularDateIndex());
}

// Level 6: companions. The first member of every trip is the traveller ("Me", member 0), who
// needs no row: a trip of an older file, or one nobody joined, has that member alone. An
// expense without a split row was paid by member 0 and is theirs alone, so older expenses keep
// what they were. Settlements are transfers between members, never expenses.
const char *const COMPANION_TABLES[] = {
    "CREATE TABLE IF NOT EXISTS trip_member ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER NOT NULL,"
    " name VARCHAR(100) NOT NULL)",
    "CREATE INDEX IF NOT EXISTS idx_trip_member_trip ON trip_member (trip_id, id)",
    "CREATE TABLE IF NOT EXISTS expense_split ( expense_id INTEGER PRIMARY KEY, payer_id INTEGER NOT NULL DEFAULT 0,"
    " mode INTEGER NOT NULL DEFAULT 0, chargedHome DECIMAL(10,2), referenceRate REAL)",
    "CREATE TABLE IF NOT EXISTS expense_share ( expense_id INTEGER NOT NULL, member_id INTEGER NOT NULL,"
    " value INTEGER NOT NULL, PRIMARY KEY (expense_id, member_id))",
    "CREATE INDEX IF NOT EXISTS idx_expense_share_member ON expense_share (member_id)",
    "CREATE TABLE IF NOT EXISTS settlement ( id INTEGER PRIMARY KEY AUTOINCREMENT, trip_id INTEGER NOT NULL,"
    " from_id INTEGER NOT NULL, to_id INTEGER NOT NULL, currency VARCHAR(5) NOT NULL, amount INTEGER NOT NULL,"
    " settleDate VARCHAR(30))",
    "CREATE INDEX IF NOT EXISTS idx_settlement_trip ON settlement (trip_id, id)",
};

void addCompanions(QSqlDatabase db)
{
    for (const char *sql : COMPANION_TABLES)
        exec(db, QString::fromLatin1(sql));
}

// Level 7: sync between devices. What this device is and its clock, the changes it made and
// has not sent, each row's latest change (deletes stay as tombstones), how another device's
// row ids read here, and the changes from elsewhere: those applied, and those kept for a later
// build because they do not fit this one.
const char *const SYNC_TABLES[] = {
    "CREATE TABLE IF NOT EXISTS sync_state ( key VARCHAR(40) PRIMARY KEY, value TEXT)",
    "CREATE TABLE IF NOT EXISTS sync_outbox ( seq INTEGER PRIMARY KEY AUTOINCREMENT, device VARCHAR(64) NOT NULL,"
    " hlc VARCHAR(16) NOT NULL, data BLOB NOT NULL, pushed INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS sync_clock ( tbl VARCHAR(40) NOT NULL, row_key VARCHAR(60) NOT NULL,"
    " hlc VARCHAR(16) NOT NULL, device VARCHAR(64) NOT NULL, deleted INTEGER NOT NULL DEFAULT 0,"
    " PRIMARY KEY (tbl, row_key))",
    "CREATE TABLE IF NOT EXISTS sync_key ( tbl VARCHAR(40) NOT NULL, shared INTEGER NOT NULL, local INTEGER NOT NULL,"
    " PRIMARY KEY (tbl, shared), UNIQUE (tbl, local))",
    "CREATE TABLE IF NOT EXISTS sync_applied ( device VARCHAR(64) NOT NULL, hlc VARCHAR(16) NOT NULL,"
    " PRIMARY KEY (device, hlc))",
    "CREATE TABLE IF NOT EXISTS sync_inbox ( device VARCHAR(64) NOT NULL, hlc VARCHAR(16) NOT NULL, data BLOB NOT NULL,"
    " reason TEXT, PRIMARY KEY (device, hlc))",
};

void addSync(QSqlDatabase db)
{
    for (const char *sql : SYNC_TABLES)
        exec(db, QString::fromLatin1(sql));
}

// Level 8: an expense shared equally by the whole group, as most are, names the group by the
// newest member it had when saved instead of a share row per member: opening a trip's balances
// then reads a row per expense, not one per expense and member. Members who joined later are
// not in it, as with share rows.
// The money of a trip's expenses in one stretch of an index, so the balances read a trip's rows
// together instead of a page of the table for each. Only a statement that names the
// typeof() condition can use it: the lists and totals keep their plans and their order.
void addEveryoneSplits(QSqlDatabase db)
{
    addColumn(db, QStringLiteral("expense_split"), QStringLiteral("everyoneUpTo"), QStringLiteral("INTEGER"));
    exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_expenses_trip_money ON expenses"
                            " (trip_id, id, paidCurrency, amount, homeCurrency, exchangeRate)"
                            " WHERE amount IS NOT NULL AND typeof(trip_id) = 'integer'"));
}

// Level 9: a trip shared with companions has a log of its own at the relay. Each change
// waiting to be sent, and each kept for a later build, names its log (empty: the traveller's
// own devices); each shared trip
// names its log, whether this device made it, and how far this device has pulled it.
void addTripLogs(QSqlDatabase db)
{
    addColumn(db, QStringLiteral("sync_outbox"), QStringLiteral("log"), QStringLiteral("VARCHAR(32) NOT NULL DEFAULT ''"));
    addColumn(db, QStringLiteral("sync_inbox"), QStringLiteral("log"), QStringLiteral("VARCHAR(32) NOT NULL DEFAULT ''"));
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS sync_trip_log ( log VARCHAR(32) PRIMARY KEY, trip_id INTEGER,"
                            " owner INTEGER NOT NULL DEFAULT 0, pulled INTEGER NOT NULL DEFAULT 0)"));
}

// Level 10: who is who in a shared trip. The owner's device sends its traveller's name with the
// trip (trip_owner, synced), so a companion's device names member 0 by it; which member a
// companion's device is stays on that device, beside the trip's log (NULL: not said yet).
void addTravellerIdentity(QSqlDatabase db)
{
    exec(db, QStringLiteral("CREATE TABLE IF NOT EXISTS trip_owner ( trip_id INTEGER PRIMARY KEY, name VARCHAR(100) NOT NULL)"));
    addColumn(db, QStringLiteral("sync_trip_log"), QStringLiteral("self_member"), QStringLiteral("INTEGER"));
}

// Level 11: the trip expense summary's index. Its grouped read and its donut's take a trip's
// type, currencies, rate and amount from one stretch of the index, in the order they were
// added up before (type, then id), instead of a page of the table for each expense. Partial on
// a condition only those two statements name, so every other statement keeps its plan and the
// order it adds in.
void addTripSummaryIndex(QSqlDatabase db)
{
    exec(db, QStringLiteral("CREATE INDEX IF NOT EXISTS idx_expenses_trip_summary ON expenses"
                            " (trip_id, expType_id, id, paidCurrency, homeCurrency, exchangeRate, amount)"
                            " WHERE typeof(expType_id) = 'integer'"));
}

// Level 12: each trip's spending kept added up per type and currency as expenses are written,
// so the spent lines, a trip's header and the summary report no longer add up every expense of
// the trip (or of the store) at each showing.
void addExpenseTotals(QSqlDatabase db)
{
    if (!gathered) {
        ExpenseTotals::install(db);
        return;
    }
    for (const QString &sql : ExpenseTotals::definitions())
        exec(db, sql);
}

const std::vector<Step> &steps()
{
    static const std::vector<Step> all = {
        {1, addRatePairs},
        {2, addListIndexes},
        {3, addTripBudget},
        {4, addReceipts},
        {5, addIrregularDateIndex},
        {6, addCompanions},
        {7, addSync},
        {8, addEveryoneSplits},
        {9, addTripLogs},
        {10, addTravellerIdentity},
        {11, addTripSummaryIndex},
        {12, addExpenseTotals},
    };
    return all;
}

} // namespace

int SchemaMigration::currentVersion()
{
    int version = 0;
    for (const Step &step : steps())
        version = std::max(version, step.version);
    return version;
}

int SchemaMigration::fileVersion(QSqlDatabase db)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        throw DatabaseError(query.lastError());
    return query.value(0).toInt();
}

// The tables the steps add: a file stamped with this level that lacks one of them (cut down by
// hand or by another tool) gains it again.
static bool lacksAStepTable(QSqlDatabase db)
{
    static const QStringList tables = {QStringLiteral("currency_pair_rate"), QStringLiteral("receipts"),
                                       QStringLiteral("trip_member"), QStringLiteral("expense_split"),
                                       QStringLiteral("expense_share"), QStringLiteral("settlement")};
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('%1')")
                        .arg(tables.join(QStringLiteral("', '")))) || !query.next())
        throw DatabaseError(query.lastError());
    // The spending totals, too, are only right while every trigger keeping them is there.
    return query.value(0).toInt() < tables.size() || !ExpenseTotals::isKept(db);
}

void SchemaMigration::migrate(QSqlDatabase db, bool fileLackedTables)
{
    const int version = fileVersion(db);
    if (version >= currentVersion() && !fileLackedTables && !lacksAStepTable(db))
        return;
    // Every step is harmless on a file that has what it adds, so all run: a file stamped by a
    // build that knew a later level but not an earlier one still gains what it lacks.
    for (const Step &step : steps())
        step.apply(db);
    // A newer build's level stays: its file keeps what that build added.
    exec(db, QStringLiteral("PRAGMA user_version = %1").arg(std::max(version, currentVersion())));
}

QStringList SchemaMigration::newFileStatements()
{
    QStringList statements;
    struct Gathering {
        explicit Gathering(QStringList *into) { gathered = into; }
        ~Gathering() { gathered = nullptr; }
    } gathering(&statements);
    for (const Step &step : steps())
        step.apply(QSqlDatabase());
    statements.append(QStringLiteral("PRAGMA user_version = %1").arg(currentVersion()));
    return statements;
}

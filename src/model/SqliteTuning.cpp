#include "model/SqliteTuning.h"

#include "model/DatabaseError.h"
#include "trips/MoneyRounding.h"

#include <QSqlDriver>
#include <QSqlError>
#include <QVariant>
#include <mutex>
#include <sqlite3.h>

namespace {

// A connection's lookaside: slots of SQLite's own size, enough for the statements of a list.
// A library built without lookaside (Debian 12's) ignores the request.
constexpr int LOOKASIDE_SLOT = 1200;
constexpr int LOOKASIDE_SLOTS = 512;
// A statement journal's bytes kept in memory before it spills to a temporary file.
constexpr int STATEMENT_JOURNAL_IN_MEMORY = 4 << 20;
// Virtual machine steps between two looks at a stop: a few microseconds of work.
constexpr int STEPS_PER_LOOK = 10000;

sqlite3 *handleOf(QSqlDatabase db)
{
    if (!db.isOpen())
        return nullptr;
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !handle.isValid())
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.data());
}

int lookAtStop(void *stop)
{
    return static_cast<const std::atomic_bool *>(stop)->load(std::memory_order_relaxed) ? 1 : 0;
}

} // namespace

void SqliteTuning::configureLibrary()
{
    static std::once_flag once;
    // After SQLite has initialised the call is refused, harmlessly: the figures stay kept.
    std::call_once(once, [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        // A statement that writes expenses runs the spending totals' triggers, so SQLite keeps a
        // statement journal for it: held in memory up to this size, not in a temporary file
        // written at each row a sync or an import adds.
        sqlite3_config(SQLITE_CONFIG_STMTJRNL_SPILL, STATEMENT_JOURNAL_IN_MEMORY);
    });
}

void SqliteTuning::tuneConnection(QSqlDatabase db)
{
    if (sqlite3 *raw = handleOf(db)) {
        sqlite3_db_config(raw, SQLITE_DBCONFIG_LOOKASIDE, nullptr, LOOKASIDE_SLOT, LOOKASIDE_SLOTS);
        keepTotalsOnReplace(raw);
    }
}

void SqliteTuning::openConnection(QSqlDatabase db)
{
    configureLibrary();
    if (!db.open())
        throw DatabaseError(db.lastError());
    if (!MoneyRounding::installInto(handleOf(db)))
        throw DatabaseError(QStringLiteral("The database refused the money rounding function"));
    tuneConnection(db);
}

void SqliteTuning::keepTotalsOnReplace(sqlite3 *db)
{
    // A row an INSERT OR REPLACE replaces leaves the kept spending totals only while its delete
    // trigger runs, which SQLite does only with recursive triggers on.
    sqlite3_exec(db, "PRAGMA recursive_triggers = ON", nullptr, nullptr, nullptr);
}

void SqliteTuning::stopWhen(QSqlDatabase db, const std::atomic_bool *stop)
{
    if (sqlite3 *raw = handleOf(db))
        sqlite3_progress_handler(raw, stop ? STEPS_PER_LOOK : 0, stop ? lookAtStop : nullptr, const_cast<std::atomic_bool *>(stop));
}

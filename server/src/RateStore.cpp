/*
 * Keeps rate figures in a SQLite table with one row per day and code, and falls back to an
 * in-memory database when the file cannot be opened or set up. The constructor leaves one
 * connection in m_db, which load and save share until the destructor closes it. Loading turns rows
 * back into a RateTable after checking them; saving writes a whole table in one transaction.
 */
#include "RateStore.h"

#include "Log.h"

#include <sqlite3.h>

#include <memory>

namespace {
constexpr int kBusyTimeoutMs = 5000;
const char *const kSchema =
    "CREATE TABLE IF NOT EXISTS rates (day TEXT NOT NULL, code TEXT NOT NULL, per_euro REAL NOT NULL,"
    " PRIMARY KEY (day, code)) WITHOUT ROWID";

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Holds null when the SQL does not compile, so callers test the result before stepping it;
// unique_ptr skips the finalizer then.
Statement prepare(sqlite3 *db, const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    return Statement(statement, &sqlite3_finalize);
}

std::string column(sqlite3_stmt *statement, int index)
{
    // SQL NULL comes back as a null pointer, from which a std::string cannot be built.
    const auto *text = sqlite3_column_text(statement, index);
    return text ? reinterpret_cast<const char *>(text) : "";
}
} // namespace

RateStore::RateStore(const std::string &path)
{
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(m_db, kBusyTimeoutMs);
        if (execute("PRAGMA journal_mode=WAL") && execute(kSchema))
            return;
    }
    // lastError reads the message from the connection, so it has to run before the close below.
    Log::warning("rates: cannot keep rates in " + path + " (" + lastError()
                 + "); days read are held only until the server stops");
    sqlite3_close(m_db);
    sqlite3_open_v2(":memory:", &m_db, flags, nullptr);
    execute(kSchema);
}

RateStore::~RateStore()
{
    sqlite3_close(m_db);
}

bool RateStore::execute(const char *sql)
{
    return sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string RateStore::lastError() const
{
    return m_db ? sqlite3_errmsg(m_db) : "out of memory";
}

RateTable RateStore::load() const
{
    RateTable table;
    const Statement statement = prepare(m_db, "SELECT code, per_euro, day FROM rates");
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        const std::string code = column(statement.get(), 0);
        const std::string day = column(statement.get(), 2);
        const double perEuro = sqlite3_column_double(statement.get(), 1);
        // A row written by hand is taken only as the files may give it; a day later than
        // tomorrow (kept while the clock was wrong) would stand above every real one.
        if (isCurrencyCode(code) && isIsoDate(day) && !isAfterTomorrow(day) && isPlausibleRate(perEuro))
            table.add(code, perEuro, day);
    }
    return table;
}

bool RateStore::save(const RateTable &table)
{
    // IMMEDIATE takes the write lock now, so waiting for another writer happens here, before a row
    // is touched.
    if (!execute("BEGIN IMMEDIATE")) {
        Log::warning("rates: cannot store the rates read: " + lastError());
        return false;
    }
    const Statement insert = prepare(m_db,
        "INSERT INTO rates (day, code, per_euro) VALUES (?1, ?2, ?3)"
        " ON CONFLICT (day, code) DO UPDATE SET per_euro = excluded.per_euro");
    bool ok = bool(insert);
    // forEach cannot be stopped, so after the first failure the remaining visits return at once.
    table.forEach([&](const std::string &code, double perEuro, const std::string &day) {
        if (!ok)
            return;
        sqlite3_bind_text(insert.get(), 1, day.c_str(), int(day.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert.get(), 2, code.c_str(), int(code.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert.get(), 3, perEuro);
        ok = sqlite3_step(insert.get()) == SQLITE_DONE;
        // Binding to a stepped statement is refused until it is reset, so the next figure needs
        // this.
        sqlite3_reset(insert.get());
    });
    if (ok && execute("COMMIT"))
        return true;
    // Logged before the ROLLBACK, which would replace the connection's error message with its own
    // result.
    Log::warning("rates: cannot store the rates read: " + lastError());
    execute("ROLLBACK");
    return false;
}

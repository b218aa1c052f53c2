/*
 * Runs SQL on one SQLite connection for the sync store. The constructor opens the file and sets it
 * up through run(), which then prepares, binds and steps one statement per call and returns its
 * rows as strings. Failures leave as SyncStoreError.
 */
#include "SqliteSyncConnection.h"

#include "SyncStore.h"

#include <sqlite3.h>

SqliteSyncConnection::SqliteSyncConnection(const std::string &path)
{
    // NOMUTEX turns off SQLite's own locking of the connection, so two threads must not use it at
    // the same time.
    if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        // A failed open usually still yields a handle that has to be closed, and its message must
        // be copied before that.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : "out of memory";
        sqlite3_close(m_db);
        m_db = nullptr;
        throw SyncStoreError{"cannot open the sync store " + path + ": " + message};
    }
    sqlite3_busy_timeout(m_db, 10000);
    run("PRAGMA journal_mode=WAL", {});
    run("PRAGMA synchronous=FULL", {});
}

SqliteSyncConnection::~SqliteSyncConnection()
{
    sqlite3_close(m_db);
}

SyncSqlDialect SqliteSyncConnection::dialect()
{
    return {"BEGIN IMMEDIATE", "", "BLOB", ""};
}

// sqlite3_errmsg() describes the latest call on the connection, so call this before making
// another.
void SqliteSyncConnection::fail(const std::string &what) const
{
    throw SyncStoreError{what + ": " + sqlite3_errmsg(m_db)};
}

std::vector<SqlRow> SqliteSyncConnection::run(const std::string &sql, const std::vector<SqlValue> &values)
{
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(m_db, sql.c_str(), int(sql.size()), &statement, nullptr) != SQLITE_OK)
        fail("sync store statement");
    // Frees the statement on each way out, including the throw in fail(), which reads its message
    // before this runs.
    struct Finalizer {
        sqlite3_stmt *s;
        ~Finalizer() { sqlite3_finalize(s); }
    } finalizer{statement};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SqlValue &value = values[i];
        // SQLite counts parameters from 1.
        const int at = int(i) + 1;
        if (value.kind == SqlValue::Kind::Integer)
            sqlite3_bind_int64(statement, at, value.integer);
        else if (value.kind == SqlValue::Kind::Text)
            sqlite3_bind_text(statement, at, value.text.data(), int(value.text.size()), SQLITE_TRANSIENT);
        else
            sqlite3_bind_blob(statement, at, value.text.data(), int(value.text.size()), SQLITE_TRANSIENT);
    }
    std::vector<SqlRow> rows;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) {
        SqlRow row;
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // Integers are kept as decimal text, because a row's cells are strings.
            if (sqlite3_column_type(statement, column) == SQLITE_INTEGER) {
                row.cells.push_back(std::to_string(sqlite3_column_int64(statement, column)));
                continue;
            }
            // The pointer is null for NULL and for a zero-length value; both become an empty cell.
            const auto *bytes = static_cast<const char *>(sqlite3_column_blob(statement, column));
            row.cells.emplace_back(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(statement, column)));
        }
        rows.push_back(std::move(row));
    }
    // Anything but DONE is an error, such as a file still busy after the wait; rows read so far
    // are dropped.
    if (step != SQLITE_DONE)
        fail("sync store statement");
    return rows;
}

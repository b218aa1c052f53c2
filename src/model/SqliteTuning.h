#pragma once

#include <QSqlDatabase>
#include <atomic>

struct sqlite3;

// How this process uses SQLite so that reads on different connections do not wait on each
// other: no process-wide memory statistics (each allocation would take one global lock), a
// lookaside of each connection's own for its small allocations, and a way to stop a
// connection's running statement from another thread.
namespace SqliteTuning {

// Before SQLite initialises, i.e. before the first connection opens; later calls do nothing.
// Also keeps the statement journals of writes in memory up to a few MiB.
void configureLibrary();
// Right after a connection opened, before its first statement.
void tuneConnection(QSqlDatabase db);
// Opens db as every connection of the app opens: the library configured first, then the
// app's money rounding (every ROUND() in SQL, the kept totals' triggers' too) and the tuning
// above. Throws DatabaseError when it does not open.
void openConnection(QSqlDatabase db);
// A row replaced by INSERT OR REPLACE leaves the kept spending totals too.
void keepTotalsOnReplace(sqlite3 *db);
// From now on a statement of db stops, failing as interrupted, soon after *stop turns true;
// null lets it run. stop must outlive its use on db.
void stopWhen(QSqlDatabase db, const std::atomic_bool *stop);

} // namespace SqliteTuning

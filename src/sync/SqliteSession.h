#pragma once

// The SQLite declarations the sync engine uses, with the session extension switched on: the
// system library is built with it and the pre-update hook, its header hides them otherwise.
#ifndef SQLITE_ENABLE_SESSION
#define SQLITE_ENABLE_SESSION
#endif
#ifndef SQLITE_ENABLE_PREUPDATE_HOOK
#define SQLITE_ENABLE_PREUPDATE_HOOK
#endif
#include <sqlite3.h>

#include <QSqlDatabase>

// The raw handle of a QtSql SQLite connection; throws DatabaseError when it has none.
sqlite3 *sqliteHandleOf(QSqlDatabase db);

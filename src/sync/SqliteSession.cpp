/*
 * Digs the raw sqlite3 pointer out of a QtSql connection, which goes on owning it.
 */
#include "sync/SqliteSession.h"

#include "model/DatabaseError.h"

#include <QSqlDriver>
#include <QVariant>

sqlite3 *sqliteHandleOf(QSqlDatabase db)
{
    const QVariant handle = db.driver()->handle();
    // The cast below holds only for a variant of exactly this type.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        throw DatabaseError(QStringLiteral("The database connection has no SQLite handle"));
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.data());
    if (!raw)
        throw DatabaseError(QStringLiteral("The database is not open"));
    return raw;
}

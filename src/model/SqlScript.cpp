/*
 * Joins the statements into one UTF-8 script for sqlite3_exec and turns a failure into a
 * DatabaseError.
 */
#include "model/SqlScript.h"

#include "model/DatabaseError.h"
#include "model/SqliteStatement.h"

#include <sqlite3.h>

void SqlScript::run(QSqlDatabase db, const QStringList &statements)
{
    sqlite3 *handle = SqliteStatement::handleOf(db);
    const QByteArray script = statements.join(QStringLiteral(";\n")).toUtf8();
    char *message = nullptr;
    if (sqlite3_exec(handle, script.constData(), nullptr, nullptr, &message) == SQLITE_OK)
        return;
    // Copied before sqlite3_free releases the message; without one, the handle's own error text
    // stands in.
    const QString text = message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errmsg(handle));
    sqlite3_free(message);
    throw DatabaseError(text, DatabaseError::kindOfCode(sqlite3_extended_errcode(handle)));
}

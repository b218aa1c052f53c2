#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Statements that need no arguments and give no rows, run as one script on the connection's
// SQLite handle: one call instead of a prepared QSqlQuery per statement.
namespace SqlScript {

// Runs them in order, each as written; throws DatabaseError with SQLite's own text (and the
// kind of its result code) at the first that fails, the ones before it having run.
void run(QSqlDatabase db, const QStringList &statements);

} // namespace SqlScript

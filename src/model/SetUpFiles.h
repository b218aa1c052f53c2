#pragma once

#include <QSqlDatabase>
#include <QString>

// The files this process has already given their tables, seeds and level. A later connection
// to one of them (each screen's, each background read's) opens it as it is, without running
// the schema's statements again, while the file's schema is still the one it was left with:
// a file whose tables changed since (another program, a restore) is set up again.
namespace SetUpFiles {

// True when `db` (open on `file`) is at this build's level with the schema this process left.
bool isSetUp(QSqlDatabase db, const QString &file);
// The file's schema cookie as `db` reads it, inside the set-up's transaction.
qint64 schemaCookie(QSqlDatabase db);
// Once the set-up that left `cookie` has committed.
void remember(const QString &file, qint64 cookie);

} // namespace SetUpFiles

#pragma once

#include <QString>
#include <QStringList>

// A data file exactly as the last release wrote it (level 0: no migration level recorded),
// for the tests that open older or partial files.
namespace LastReleaseFile {

// Its schema statements word for word, each table followed by its indexes.
const QStringList &schema();
// The tables it made.
const QStringList &tables();
// The statements of one table: the table, then its indexes.
QStringList statementsOf(const QString &table);
// Runs statements on the file at path, creating it; false, with a warning naming the
// statement, on the first that fails.
bool write(const QString &path, const QStringList &statements);

} // namespace LastReleaseFile

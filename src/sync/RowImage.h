#pragma once

#include "sync/Changeset.h"

#include <QList>
#include <QSqlDatabase>
#include <QStringList>
#include <optional>

// A synced row as it stands, read cell by cell in the form a changeset holds it.
namespace RowImage {

// The row of `table` whose key columns (flagged in primaryKey) hold the key values of `values`.
std::optional<QList<Changeset::Value>> read(QSqlDatabase db, const QString &table, const QStringList &columns,
                                            const QList<bool> &primaryKey, const QList<Changeset::Value> &values);
// Every row of the table, in key order.
QList<QList<Changeset::Value>> all(QSqlDatabase db, const QString &table);
// The columns of the table's primary key, in key order.
QStringList keyColumns(QSqlDatabase db, const QString &table);

} // namespace RowImage

/*
 * Orders competing changes to one row. of() reads the stamp kept in sync_clock, wins() weighs a
 * change against it, and set() writes whatever stamp it is given without comparing first.
 */
#include "sync/RowClock.h"

#include "model/BoundQuery.h"

#include <QSqlQuery>
#include <QVariant>

namespace RowClock {

bool wins(const Hlc &hlc, const QString &device, const std::optional<Stamp> &current)
{
    if (!current)
        return true;
    if (hlc != current->hlc)
        return hlc > current->hlc;
    // Equal clock and equal device is no win, so a change that arrives twice does not beat itself.
    return device > current->device;
}

std::optional<Stamp> of(QSqlDatabase db, const QString &table, const QString &rowKey)
{
    QSqlQuery query = runBound(db, QStringLiteral("SELECT hlc, device, deleted FROM sync_clock WHERE tbl = ? AND row_key = ?"),
                               {table, rowKey});
    // Without an entry the answer is nullopt, which wins() lets any change beat.
    if (!query.next())
        return std::nullopt;
    return Stamp{Hlc::fromText(query.value(0).toString()), query.value(1).toString(), query.value(2).toInt() != 0};
}

void set(QSqlDatabase db, const QString &table, const QString &rowKey, const Stamp &stamp)
{
    runBound(db,
             QStringLiteral("INSERT OR REPLACE INTO sync_clock (tbl, row_key, hlc, device, deleted) VALUES (?, ?, ?, ?, ?)"),
             {table, rowKey, stamp.hlc.text(), stamp.device, stamp.deleted ? 1 : 0});
}

} // namespace RowClock

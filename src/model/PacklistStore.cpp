/*
 * Keeps the packlist table's rows through one StoreSql: a trip's items are read by trip id and
 * mapped by packlistRow, while ticking off and deleting go by the item's own id.
 */
#include "model/PacklistStore.h"

#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/PlainNumber.h"
#include "model/SqliteStatement.h"
#include "model/TransactionGuard.h"
#include "model/WindowedList.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

Packlist packlistRow(const ResultRow &row)
{
    Packlist item;
    item.loaded = true;
    item.id = row.integer(QStringLiteral("id"));
    item.trip_id = row.integer(QStringLiteral("trip_id"));
    item.item = row.textOrEmpty(QStringLiteral("item"));
    // Folds whatever number is stored to 0 or 1: a stored 2 reads as 1, a 0 stays 0.
    item.done = row.integer(QStringLiteral("done")) != 0 ? 1 : 0;
    return item;
}

} // namespace

PacklistStore::PacklistStore(const StoreSql &sql)
    : m_sql(sql)
{
}

QList<Packlist> PacklistStore::getPacklist(const QString &tripId)
{
    return m_sql.list(QStringLiteral("SELECT * FROM packlist WHERE trip_id = ? ORDER BY item"), {textArg(tripId)},
                packlistRow);
}

void PacklistStore::createPacklistItem(Packlist &item)
{
    // done is written as given, since the folding to 0 or 1 happens only on reading. The new row's
    // id is not put into item.
    m_sql.exec(QStringLiteral("INSERT INTO packlist (trip_id,item,done) VALUES (?,?,?)"),
         {item.trip_id, textArg(item.item), item.done});
    item.loaded = true;
}

void PacklistStore::markPacklistItemDone(int id, int done)
{
    m_sql.exec(QStringLiteral("UPDATE packlist SET done=? WHERE id=?"), {done, id});
}

void PacklistStore::deletePackList(int id)
{
    m_sql.exec(QStringLiteral("DELETE FROM packlist WHERE id = ?"), {id});
}

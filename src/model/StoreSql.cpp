/*
 * Runs a store's SQL with bound values, asking the connection function for the connection at each
 * call rather than keeping one.
 */
#include "model/StoreSql.h"

#include "model/BoundQuery.h"

QSqlQuery StoreSql::run(const QString &sql, const QVariantList &args) const
{
    return runBound(db(), sql, args);
}

void StoreSql::exec(const QString &sql, const QVariantList &args) const
{
    QSqlQuery query = run(sql, args);
    query.finish();
}

void StoreSql::execEach(const QString &sql, const QList<QVariantList> &rows) const
{
    runBoundEach(db(), sql, rows);
}

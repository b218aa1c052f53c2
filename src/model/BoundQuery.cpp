#include "model/BoundQuery.h"

#include "model/DatabaseError.h"

#include <QSqlError>
#include <QVariant>

QSqlQuery runBound(QSqlDatabase db, const QString &sql, const QVariantList &args)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError().text());
    for (const QVariant &arg : args)
        query.addBindValue(arg);
    if (!query.exec())
        throw DatabaseError(query.lastError().text());
    return query;
}

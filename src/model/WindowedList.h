#pragma once

#include "model/SqlCondition.h"
#include "model/StoreSql.h"
#include "model/WindowKey.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

// One column of a windowed list's order.
struct SortColumn {
    QString expression; // as the condition names it
    QString name;       // its result column
    bool descending;
};

// Long lists read in windows: each window is one statement continued after the sort key of
// the last row read (kept in a WindowKey), so no read stays open between windows and the
// rows come in exactly the order of the full list.
namespace WindowedList {

// Rows after `last` in the order given, NULL ordered as SQLite orders it (below every value).
QString afterKey(const QList<SortColumn> &order, const QVariantList &last, QVariantList &args);
// Rows at or after a set key's value of the leading column: a bound an index seeks to.
QString seekFrom(const SortColumn &lead);

// At most limit rows of sql in the order given, moving key on.
template <typename Mapping>
auto rows(const StoreSql &store, QString sql, QVariantList args, const QList<SortColumn> &order, WindowKey &key,
                                     int limit, Mapping mapping)
{
    QStringList orderBy;
    for (const SortColumn &column : order)
        orderBy.append(column.expression + (column.descending ? QStringLiteral(" DESC") : QStringLiteral(" ASC")));
    sql += QStringLiteral("ORDER BY ") + orderBy.join(QStringLiteral(", ")) + QStringLiteral(" LIMIT ?");
    args.append(limit);

    SqliteStatement statement(store.db(), sql, args);
    const ResultRow row(statement);
    QList<std::invoke_result_t<Mapping, const ResultRow &>> records;
    while (statement.next()) {
        records.append(mapping(row));
        if (records.size() == limit) {
            key.last.clear();
            for (const SortColumn &column : order)
                key.last.append(row.value(column.name));
        }
    }
    key.done = records.size() < limit;
    return records;
}

// The rows of select and condition after key.
template <typename Mapping>
auto read(const StoreSql &store, const QString &select, const QString &condition, QVariantList args,
                                 const QList<SortColumn> &order, WindowKey &key, int limit,
                                 Mapping mapping)
{
    if (key.done)
        return QList<std::invoke_result_t<Mapping, const ResultRow &>>();
    const QString where = condition.isEmpty() ? QStringLiteral("WHERE ") : QStringLiteral("AND ");
    if (key.last.isEmpty() || key.last.first().isNull()) {
        QString text = select + condition;
        if (!key.last.isEmpty())
            text += where + afterKey(order, key.last, args) + QLatin1Char(' ');
        return rows(store, text, args, order, key, limit, mapping);
    }
    // The rows after a set key begin at its value, a bound the index seeks to; in a
    // descending order the rows without a value come after all of them, read apart.
    const SortColumn &lead = order.first();
    const QVariantList conditionArgs = args;
    args.append(key.last.first());
    QString sql = select + condition + where + seekFrom(lead) + afterKey(order, key.last, args) + QLatin1Char(' ');
    if (lead.descending) {
        sql += QStringLiteral("UNION ALL ") + select + condition + where + lead.expression + QStringLiteral(" IS NULL ");
        args += conditionArgs;
    }
    return rows(store, sql, args, order, key, limit, mapping);
}

// The rows of disjoint conditions merged in the list's order: each piece read in that order
// through its own index, SQLite merging them as they come. Each piece holds only rows whose
// leading sort column is set, so the rows after the key begin at its value: a bound, put
// first so that SQLite seeks the index to it and not to the piece's own wider one.
template <typename Mapping>
auto read(const StoreSql &store, const QString &select, const QList<SqlCondition> &pieces,
                                 const QList<SortColumn> &order, WindowKey &key, int limit,
                                 Mapping mapping)
{
    if (key.done)
        return QList<std::invoke_result_t<Mapping, const ResultRow &>>();
    const bool bounded = !key.last.isEmpty() && !key.last.first().isNull();
    const QString bound = bounded ? seekFrom(order.first()) : QString();
    QStringList selects;
    QVariantList args;
    for (const SqlCondition &piece : pieces) {
        QString sql = select + QStringLiteral("WHERE ") + bound + piece.sql + QLatin1Char(' ');
        if (bounded)
            args.append(key.last.first());
        args += piece.args;
        if (!key.last.isEmpty())
            sql += QStringLiteral("AND ") + afterKey(order, key.last, args) + QLatin1Char(' ');
        selects.append(sql);
    }
    return rows(store, selects.join(QStringLiteral("UNION ALL ")), args, order, key, limit, mapping);
}

} // namespace WindowedList

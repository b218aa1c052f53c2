#include "model/WindowedList.h"

// Rows after `last` in the order given, NULL ordered as SQLite orders it (below every value):
// each column after its key value, or equal to it (IS, so NULL equals NULL) and the rest after.
QString WindowedList::afterKey(const QList<SortColumn> &order, const QVariantList &last, QVariantList &args)
{
    QString condition;
    QVariantList conditionArgs;
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        const QString &column = order.at(i).expression;
        const bool descending = order.at(i).descending;
        const QVariant &value = last.at(i);
        QString after;
        QVariantList afterArgs;
        if (descending && value.isNull()) {
            after = QStringLiteral("0");
        } else if (descending) {
            after = QStringLiteral("(%1 < ? OR %1 IS NULL)").arg(column);
            afterArgs = {value};
        } else if (value.isNull()) {
            after = QStringLiteral("%1 IS NOT NULL").arg(column);
        } else {
            after = QStringLiteral("%1 > ?").arg(column);
            afterArgs = {value};
        }
        if (i == order.size() - 1) {
            condition = after;
            conditionArgs = afterArgs;
        } else {
            condition = QStringLiteral("(%1 OR (%2 IS ? AND %3))").arg(after, column, condition);
            conditionArgs = afterArgs + QVariantList{value} + conditionArgs;
        }
    }
    args += conditionArgs;
    return condition;
}

// Rows at or after a set key's value of the leading column: a bound an index seeks to.
QString WindowedList::seekFrom(const SortColumn &lead)
{
    return lead.expression + (lead.descending ? QStringLiteral(" <= ? AND ") : QStringLiteral(" >= ? AND "));
}

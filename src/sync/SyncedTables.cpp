/*
 * Describes the synced tables as data: for each one, the columns that hold row ids and the table
 * those ids belong to. The list in all() is the single source, and find and names both read it, so
 * a table added there shows up in both.
 */
#include "sync/SyncedTables.h"

namespace SyncedTables {

const QList<Table> &all()
{
    // Built on the first call and kept for the life of the program, so pointers from find stay
    // valid. A table stands after the tables it refers to, as expense_split does after expenses
    // and trip_member. Receipts and trip_owner list no id of their own, only the id of the expense
    // or trip they belong to.
    static const QList<Table> tables = {
        {QStringLiteral("trips"), {{QStringLiteral("id"), QStringLiteral("trips")}}},
        {QStringLiteral("expenses"),
         {{QStringLiteral("id"), QStringLiteral("expenses")}, {QStringLiteral("trip_id"), QStringLiteral("trips")}}},
        {QStringLiteral("planner"),
         {{QStringLiteral("id"), QStringLiteral("planner")}, {QStringLiteral("trip_id"), QStringLiteral("trips")}}},
        {QStringLiteral("packlist"),
         {{QStringLiteral("id"), QStringLiteral("packlist")}, {QStringLiteral("trip_id"), QStringLiteral("trips")}}},
        {QStringLiteral("contacts"),
         {{QStringLiteral("id"), QStringLiteral("contacts")}, {QStringLiteral("trip_id"), QStringLiteral("trips")}},
         QStringLiteral("trip_id")},
        {QStringLiteral("receipts"), {{QStringLiteral("expense_id"), QStringLiteral("expenses")}}},
        {QStringLiteral("trip_owner"), {{QStringLiteral("trip_id"), QStringLiteral("trips")}}},
        {QStringLiteral("trip_member"),
         {{QStringLiteral("id"), QStringLiteral("trip_member")}, {QStringLiteral("trip_id"), QStringLiteral("trips")}}},
        {QStringLiteral("expense_split"),
         {{QStringLiteral("expense_id"), QStringLiteral("expenses")},
          {QStringLiteral("payer_id"), QStringLiteral("trip_member")}}},
        {QStringLiteral("expense_share"),
         {{QStringLiteral("expense_id"), QStringLiteral("expenses")},
          {QStringLiteral("member_id"), QStringLiteral("trip_member")}}},
        {QStringLiteral("settlement"),
         {{QStringLiteral("id"), QStringLiteral("settlement")}, {QStringLiteral("trip_id"), QStringLiteral("trips")},
          {QStringLiteral("from_id"), QStringLiteral("trip_member")},
          {QStringLiteral("to_id"), QStringLiteral("trip_member")}}},
    };
    return tables;
}

const Table *find(const QString &name)
{
    // The name must match exactly, upper and lower case included.
    for (const Table &table : all()) {
        if (table.name == name)
            return &table;
    }
    // Null means that the table is not synced, so callers check before using the result.
    return nullptr;
}

QStringList names()
{
    QStringList out;
    for (const Table &table : all())
        out.append(table.name);
    return out;
}

} // namespace SyncedTables

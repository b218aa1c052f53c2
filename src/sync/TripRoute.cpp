/*
 * Finds the trip of a changed row and, through TripLogs, the log that the change goes to. Rows
 * that name only an expense take a second step, through the expense's trip, which comes from the
 * changes given to learn or else from the store. Call learn with a batch before asking about its
 * rows.
 */
#include "sync/TripRoute.h"

#include "model/BoundQuery.h"
#include "sync/RowKeys.h"
#include "sync/TripLogs.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

const QString EXPENSES = QStringLiteral("expenses");

// A deleted row has no new values, so its ids are taken from the old ones.
const QList<Changeset::Value> &valuesOf(const Changeset::Change &change)
{
    return change.op == Changeset::Change::Op::Delete ? change.oldValues : change.newValues;
}

} // namespace

TripRoute::TripRoute(QSqlDatabase db, RowKeys &keys) : m_db(db), m_keys(keys) {}

qint64 TripRoute::cell(const Changeset::Change &change, const QString &column)
{
    // A column the table lacks has index -1, for which value() returns a default Value instead of
    // reading out of range.
    const Changeset::Value value = valuesOf(change).value(m_keys.columns(change.table).indexOf(column));
    return value.type == Changeset::Value::Type::Integer ? value.integer : 0;
}

void TripRoute::learn(const QList<Changeset::Change> &changes)
{
    for (const Changeset::Change &change : changes) {
        if (change.table == EXPENSES)
            m_expenseTrips.insert(cell(change, QStringLiteral("id")), cell(change, QStringLiteral("trip_id")));
    }
}

qint64 TripRoute::tripOfExpense(qint64 expense)
{
    if (auto known = m_expenseTrips.constFind(expense); known != m_expenseTrips.constEnd())
        return *known;
    QSqlQuery query = runBound(m_db, QStringLiteral("SELECT trip_id FROM expenses WHERE id = ?"), {expense});
    const qint64 trip = query.next() ? query.value(0).toLongLong() : 0;
    // A miss is remembered as 0 too, and later calls return it without a query until learn
    // replaces it.
    m_expenseTrips.insert(expense, trip);
    return trip;
}

qint64 TripRoute::tripOf(const Changeset::Change &change)
{
    if (change.table == QLatin1String("trips"))
        return cell(change, QStringLiteral("id"));
    if (m_keys.columns(change.table).contains(QStringLiteral("trip_id")))
        return cell(change, QStringLiteral("trip_id"));
    // A receipt with expense_id 7 ends up at trip 3 when expense 7 has trip_id 3.
    if (m_keys.columns(change.table).contains(QStringLiteral("expense_id")))
        return tripOfExpense(cell(change, QStringLiteral("expense_id")));
    return 0;
}

QString TripRoute::logOf(const Changeset::Change &change)
{
    // Trip 0 finds no log, so such a row gets the empty name, as does a row of an unshared trip.
    const std::optional<TripLogs::Log> log = TripLogs::ofTrip(m_db, tripOf(change));
    return log ? log->id : QString();
}

/*
 * Reads and writes the trips table through StoreSql, turning rows into trip records, list records
 * with a width, or budgets. One template maps the columns both trip records share; the budget is
 * read and written apart, so createTrip and updateTrip do not name its three columns. Methods that
 * take several statements open a TransactionGuard and commit last, so an exception undoes the
 * whole change. SQLite does not nest BEGIN, so those methods cannot run while another guard is
 * open on the same connection.
 */
#include "model/TripStore.h"

#include "model/CompanionStore.h"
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

// The trip columns, each or empty, as both trip records carry them.
template <typename TripRecord>
TripRecord tripFromRow(const ResultRow &row)
{
    TripRecord trip;
    trip.loaded = true;
    trip.id = row.integer(QStringLiteral("id"));
    trip.title = row.textOrEmpty(QStringLiteral("title"));
    trip.description = row.textOrEmpty(QStringLiteral("description"));
    trip.tripDate = row.textOrEmpty(QStringLiteral("tripDate"));
    trip.homeCurrency = row.textOrEmpty(QStringLiteral("homeCurrency"));
    trip.tripCurrency = row.textOrEmpty(QStringLiteral("tripCurrency"));
    trip.tripPhoto = row.textOrEmpty(QStringLiteral("tripPhoto"));
    return trip;
}

Trips tripRow(const ResultRow &row)
{
    return tripFromRow<Trips>(row);
}

AllTripDetails allTripDetailsRow(const ResultRow &row, int screenWidth)
{
    AllTripDetails trip = tripFromRow<AllTripDetails>(row);
    // A screen width of 1080 gives the text "930".
    trip.width = QString::number(screenWidth - 150);
    return trip;
}

// Its id 0 meets no id that SQLite hands out, as AUTOINCREMENT numbers rows from 1.
AllTripDetails blankTripRow()
{
    AllTripDetails blank;
    blank.loaded = true;
    blank.id = 0;
    blank.title = QStringLiteral("Select All");
    blank.description = ResultRow::emptyText();
    blank.tripDate = ResultRow::emptyText();
    blank.homeCurrency = ResultRow::emptyText();
    blank.tripCurrency = ResultRow::emptyText();
    blank.tripPhoto = ResultRow::emptyText();
    return blank;
}

TripBudget tripBudgetRow(const ResultRow &row)
{
    TripBudget budget;
    budget.endDate = row.textOrEmpty(QStringLiteral("tripEndDate"));
    // NULL is tested first because real() gives 0 for it, which would read as a budget of zero.
    // Skipping the line leaves amount not-a-number, meaning no budget.
    if (!row.text(QStringLiteral("budget")).isNull())
        budget.amount = row.real(QStringLiteral("budget"));
    budget.perDay = row.integer(QStringLiteral("budgetPerDay")) != 0;
    return budget;
}

} // namespace

TripStore::TripStore(const StoreSql &sql, std::function<int()> screenWidth)
    : m_sql(sql)
    , m_screenWidth(std::move(screenWidth))
{
}

QList<AllTripDetails> TripStore::getTrips()
{
    // Asked once, so all rows of one list share a width.
    const int width = m_screenWidth();
    return m_sql.list(QStringLiteral("SELECT * FROM trips ORDER BY title"), {},
                      [width](const ResultRow &row) { return allTripDetailsRow(row, width); });
}

QList<AllTripDetails> TripStore::getTripsWithBlankOption()
{
    QList<AllTripDetails> trips = getTrips();
    if (!trips.isEmpty())
        trips.prepend(blankTripRow());
    return trips;
}

QList<Trips> TripStore::getTrip(const QString &id)
{
    return m_sql.list(QStringLiteral("SELECT * FROM trips WHERE id=?"), {textArg(id)}, tripRow);
}

// There are three answers: nullopt when no trip has the id, a null string when the trip's currency
// is NULL, and otherwise the text.
std::optional<QString> TripStore::getHomeCurrency(const QString &tripId)
{
    SqliteStatement statement(m_sql.db(), QStringLiteral("SELECT homeCurrency FROM trips WHERE id = ?"),
                              {textArg(tripId)});
    if (!statement.next())
        return std::nullopt;
    return ResultRow(statement).text(QStringLiteral("homeCurrency"));
}

// No id is given to the INSERT, so SQLite picks one, and trip.id keeps the value it came with.
void TripStore::createTrip(Trips &trip)
{
    m_sql.exec(QStringLiteral("INSERT OR REPLACE INTO trips (title, description, tripDate, homeCurrency, tripCurrency, tripPhoto) VALUES (?,?,?,?,?,?)"),
         {textArg(trip.title), textArg(trip.description), textArg(trip.tripDate), textArg(trip.homeCurrency),
          textArg(trip.tripCurrency), textArg(trip.tripPhoto)});
    trip.loaded = true;
}

void TripStore::updateTrip(Trips &trip)
{
    m_sql.exec(QStringLiteral("UPDATE trips SET title=?, description=?, tripDate=?, homeCurrency=?, tripCurrency=?, tripPhoto=? WHERE id=?"),
         {textArg(trip.title), textArg(trip.description), textArg(trip.tripDate), textArg(trip.homeCurrency),
          textArg(trip.tripCurrency), textArg(trip.tripPhoto), trip.id});
    trip.loaded = true;
}

void TripStore::deleteTrip(int id)
{
    TransactionGuard transaction(m_sql.db());
    // Inside the same transaction as the deletes, so a failure in any of the four steps leaves the
    // trip whole.
    CompanionStore::forgetTrip(m_sql.db(), id);
    m_sql.exec(QStringLiteral("DELETE FROM trips WHERE id = ?"), {id});
    m_sql.exec(QStringLiteral("DELETE FROM expenses WHERE trip_id = ?"), {id});
    m_sql.exec(QStringLiteral("DELETE FROM planner WHERE trip_id = ?"), {id});
    transaction.commit();
}

TripBudget TripStore::getTripBudget(const QString &tripId)
{
    const QList<TripBudget> budgets = m_sql.list(
        QStringLiteral("SELECT tripEndDate, budget, budgetPerDay FROM trips WHERE id = ?"), {textArg(tripId)},
        tripBudgetRow);
    return budgets.isEmpty() ? TripBudget() : budgets.first();
}

QHash<int, TripBudget> TripStore::getTripBudgets()
{
    SqliteStatement statement(m_sql.db(), QStringLiteral("SELECT id, tripEndDate, budget, budgetPerDay FROM trips"), {});
    // Reads whatever row the statement stands on, so one ResultRow, with its column positions
    // looked up once, serves the whole loop.
    const ResultRow row(statement);
    QHash<int, TripBudget> budgets;
    while (statement.next())
        budgets.insert(row.integer(QStringLiteral("id")), tripBudgetRow(row));
    return budgets;
}

void TripStore::createTripWithBudget(Trips &trip, const TripBudget &budget)
{
    TransactionGuard transaction(m_sql.db());
    // No other insert may come between this and the budget's UPDATE, or last_insert_rowid() would
    // name that other row.
    createTrip(trip);
    // The row just inserted on this connection: createTrip reports no id.
    writeTripBudget(QStringLiteral("id = last_insert_rowid()"), {}, budget);
    transaction.commit();
}

void TripStore::updateTripWithBudget(Trips &trip, const TripBudget &budget)
{
    TransactionGuard transaction(m_sql.db());
    updateTrip(trip);
    updateTripBudget(trip.id, budget);
    transaction.commit();
}

void TripStore::updateTripBudget(int tripId, const TripBudget &budget)
{
    writeTripBudget(QStringLiteral("id = ?"), {tripId}, budget);
}

// condition is joined into the SQL as it stands, so it must be fixed text with a ? for each value.
// Those values are bound after the three of SET: for trip 7 with 50 a day the list is end date,
// 50, 1, 7.
void TripStore::writeTripBudget(const QString &condition, const QVariantList &args, const TripBudget &budget)
{
    // An empty end date is stored as NULL, and so is a missing amount. Without an amount
    // budgetPerDay becomes NULL too, whatever perDay says.
    QVariantList values = {textArg(budget.endDate.isEmpty() ? QString() : budget.endDate), realArg(budget.amount),
                           std::isnan(budget.amount) ? QVariant(QMetaType::fromType<int>()) : QVariant(budget.perDay ? 1 : 0)};
    values.append(args);
    m_sql.exec(QStringLiteral("UPDATE trips SET tripEndDate=?, budget=?, budgetPerDay=? WHERE ") + condition, values);
}

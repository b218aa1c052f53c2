/*
 * Reads and writes the expenses of the database, sending SQL through m_sql and turning result rows
 * into records with the row functions below. The lists share column texts and one main mapping, so
 * an expense without a rate looks the same in a full list, a window and a summary. Sums come in
 * two ways: added up from the expense rows, or read from expense_totals, which triggers on
 * expenses keep up to date. totalsAreExact picks between the two and must be asked before the kept
 * totals are read. Inserts, updates, conversions and deletes here go to expenses alone; the totals
 * follow through those triggers.
 */
#include "model/RateDigits.h"
#include "model/ExpenseStore.h"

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

// An expense saved without a rate (or, in older files, at the rate 0 of a currency never
// rated): its home amount is unknown, not zero.
const QString kNotConverted = QStringLiteral(
    "(COALESCE(expenses.exchangeRate, 0) = 0 OR COALESCE(expenses.homeCurrency, '') = '')");

// A converted expense's home amount as the lists show it.
const QString kHomeAmount = QStringLiteral("ROUND(expenses.amount * expenses.exchangeRate,2)");

// Named only by the trip expense summary's rows as sent and saved and by its donut's read from
// the rows, so they alone (and the kept totals' triggers) read the summary's index; true of
// every expense the join to its type keeps (an expense type's id is the row id).
const QString kSummaryIndexCondition = QStringLiteral(" AND typeof(expenses.expType_id) = 'integer'");

// Converted, and of a home amount in range.
QString convertedCondition()
{
    // SQLite reads 9e999 as infinity, since it is beyond the range of a double, so the last test
    // drops only home amounts that overflowed. A missing amount counts as 0 and passes, leaving an
    // expense with a rate but no amount among the converted.
    return QStringLiteral("(NOT ") + kNotConverted + QStringLiteral(" AND ABS(COALESCE(") + kHomeAmount
           + QStringLiteral(", 0)) < 9e999)");
}

// The aliases are the names allTripExpDetailsRow asks for, so rename them in both places. The rate
// is selected twice: excRate is rounded by the mapping for show, exactRate is handed on as stored.
const QString kExpenseColumns = QStringLiteral(
    "expenses.expDate, expenses.description, expenses.trip_id, expenses.id, expenses.expType_id, "
    "expenses.paidCurrency, expenses.homeCurrency, ROUND(expenses.amount * expenses.exchangeRate,2) as homeAmount, "
    "expenses.exchangeRate as excRate, ROUND(expenses.amount,2) as amount, expensetype.expDesc, expensetype.expIcon, "
    "expenses.exchangeRate as exactRate, expenses.rateDate, ")
    + kNotConverted + QStringLiteral(" as notConverted");
// The inner joins drop an expense whose type or trip no longer exists. The text ends in a space
// because callers append their WHERE directly.
const QString kExpensesWithTrip = QStringLiteral("SELECT trips.title, ") + kExpenseColumns
    + QStringLiteral(" FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
                     "INNER JOIN trips ON expenses.trip_id = trips.id ");
// Has no trips join and so no title column: its rows go through allTripExpDetailsRow, not
// allTripExpDetailsRow2.
const QString kTripExpenses = QStringLiteral("SELECT ") + kExpenseColumns
    + QStringLiteral(" FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id ");
// Newest date first; expenses of one date oldest first, as the date indexes hold them.
const QList<SortColumn> &byDateNewestFirst()
{
    // Many expenses can share a date, so the id settles ties. Without it, a window that ends in
    // the middle of a date would have no exact place to go on from.
    static const QList<SortColumn> order{
        {QStringLiteral("expenses.expDate"), QStringLiteral("expDate"), true},
        {QStringLiteral("expenses.id"), QStringLiteral("id"), false}};
    return order;
}

// With no GROUP BY these sums give exactly one row, even when no expense matches; its columns are
// then all NULL, which totalText turns into text.
const QString kTotalByColumns = QStringLiteral(
    "SELECT expenses.paidCurrency, expenses.homeCurrency, SUM(ROUND(expenses.amount * expenses.exchangeRate,2)) as totalHomeAmount, "
    "SUM(ROUND(expenses.amount,2)) as totalAmount FROM expenses ");


// Maps list rows and summary rows alike, so a summary's SQL must use the same aliases. The home
// amount is set from the row first and replaced by NaN afterwards when notConverted is above zero.
AllTripDetails allTripExpDetailsRow(const ResultRow &row)
{
    AllTripDetails expense;
    expense.loaded = true;
    expense.id = row.integer(QStringLiteral("id"));
    expense.description = row.textOrEmpty(QStringLiteral("description"));
    expense.homeCurrency = row.text(QStringLiteral("homeCurrency"));
    expense.trip_id = row.integer(QStringLiteral("trip_id"));
    expense.expType_id = row.integer(QStringLiteral("expType_id"));
    expense.paidCurrency = row.text(QStringLiteral("paidCurrency"));
    expense.expDate = row.textOrEmpty(QStringLiteral("expDate"));
    expense.amount = row.real(QStringLiteral("amount"));
    // Rounded as the screens show it, so a report sends 0.0000416 where four decimals say 0.
    expense.exchangeRate = RateDigits::rounded(row.real(QStringLiteral("excRate")));
    expense.expDesc = row.textOrEmpty(QStringLiteral("expDesc"));
    expense.expIcon = row.textOrEmpty(QStringLiteral("expIcon"));
    expense.homeAmount = row.real(QStringLiteral("homeAmount"));
    expense.rateDate = row.textOrEmpty(QStringLiteral("rateDate"));
    // For a single expense this is 0 or 1; for a summary row it is the number of expenses in the
    // group without a conversion. The test below therefore asks for more than zero, not for one.
    expense.notConverted = row.integer(QStringLiteral("notConverted"));
    expense.exactRate = row.real(QStringLiteral("exactRate"));
    // Not zero: unknown until the expense is converted.
    if (expense.notConverted > 0)
        expense.homeAmount = velmora::NaN;
    return expense;
}

// Use it only with statements that select trips.title, as kExpensesWithTrip does.
AllTripDetails allTripExpDetailsRow2(const ResultRow &row)
{
    AllTripDetails expense = allTripExpDetailsRow(row);
    expense.title = row.text(QStringLiteral("title"));
    return expense;
}

// Takes amount and rate as the statement gives them, with no rounding. saveConversion compares the
// amount for equality with the stored one, so an expense that is to be converted has to come
// through here.
Expense tripExpRow(const ResultRow &row)
{
    Expense expense;
    expense.loaded = true;
    expense.id = row.integer(QStringLiteral("id"));
    expense.trip_id = row.integer(QStringLiteral("trip_id"));
    expense.expType_id = row.integer(QStringLiteral("expType_id"));
    expense.homeCurrency = row.text(QStringLiteral("homeCurrency"));
    expense.paidCurrency = row.text(QStringLiteral("paidCurrency"));
    expense.expDate = row.textOrEmpty(QStringLiteral("expDate"));
    expense.amount = row.real(QStringLiteral("amount"));
    expense.description = row.textOrEmpty(QStringLiteral("description"));
    expense.exchangeRate = row.real(QStringLiteral("exchangeRate"));
    expense.expDesc = row.textOrEmpty(QStringLiteral("expDesc"));
    expense.rateDate = row.textOrEmpty(QStringLiteral("rateDate"));
    return expense;
}

} // namespace

ExpenseStore::ExpenseStore(const StoreSql &sql)
    : m_sql(sql)
{
}

QList<AllTripDetails> ExpenseStore::getTripExpenses(const QString &tripId)
{
    return m_sql.list(kTripExpenses + QStringLiteral("WHERE expenses.trip_id= ? ORDER BY expenses.id desc"),
                {textArg(tripId)}, allTripExpDetailsRow);
}

QList<AllTripDetails> ExpenseStore::getTripExpenseSummary(const QString &tripId)
{
    return m_sql.list(QStringLiteral("SELECT MIN(expenses.paidCurrency) as paidCurrency, MIN(expenses.homeCurrency) as homeCurrency, SUM(ROUND(expenses.amount * expenses.exchangeRate,2)) as homeAmount, SUM(ROUND(expenses.amount,2)) as amount, MIN(expensetype.expDesc) as expDesc FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id WHERE expenses.trip_id= ? GROUP BY expenses.trip_id, expenses.expType_id ORDER BY expenses.id desc"),
                {textArg(tripId)}, allTripExpDetailsRow);
}

QString ExpenseStore::getTripExpensesTotal(const QString &tripId)
{
    return totalText(QStringLiteral("SELECT expenses.homeCurrency, SUM(ROUND(expenses.amount * expenses.exchangeRate,2)) as totalHomeAmount, expenses.paidCurrency, SUM(ROUND(expenses.amount,2)) as totalAmount FROM expenses WHERE expenses.trip_id= ? ORDER BY expenses.id desc"),
                     textArg(tripId));
}

QList<AllTripDetails> ExpenseStore::getTripExpensesByType(const QString &expTypeId)
{
    return m_sql.list(kExpensesWithTrip + QStringLiteral("WHERE expenses.expType_id = ? ORDER BY expenses.expDate desc"),
                {textArg(expTypeId)}, allTripExpDetailsRow2);
}

QString ExpenseStore::getTripExpensesTotalByType(const QString &expTypeId)
{
    return totalText(kTotalByColumns + QStringLiteral("WHERE expenses.expType_id = ? ORDER BY expenses.expDate desc"),
                     textArg(expTypeId));
}

QList<AllTripDetails> ExpenseStore::getTripExpensesByDate(const QString &datePart)
{
    // Signs of LIKE inside the part keep their meaning: "March %, 2012" becomes "%March %, 2012%"
    // and finds "March 5, 2012". A pattern that starts with % cannot seek an index, so this reads
    // widely; the window version below avoids that.
    return m_sql.list(kExpensesWithTrip + QStringLiteral("WHERE expenses.expDate LIKE ? ORDER BY expenses.expDate desc"),
                {QStringLiteral("%") + datePart + QStringLiteral("%")}, allTripExpDetailsRow2);
}

QString ExpenseStore::getTripExpensesTotalByDate(const QString &datePart)
{
    return totalText(kTotalByColumns + QStringLiteral("WHERE expenses.expDate LIKE ? ORDER BY expenses.expDate desc"),
                     QStringLiteral("%") + datePart + QStringLiteral("%"));
}

QList<AllTripDetails> ExpenseStore::getTripExpensesWindow(const QString &tripId, WindowKey &key, int limit)
{
    // Ids are unique, so this one column already gives every row a definite place and needs no
    // second sort column.
    static const QList<SortColumn> order{{QStringLiteral("expenses.id"), QStringLiteral("id"), true}};
    return WindowedList::read(m_sql, kTripExpenses, QStringLiteral("WHERE expenses.trip_id= ? "), {textArg(tripId)}, order, key,
                  limit, allTripExpDetailsRow);
}

QList<AllTripDetails> ExpenseStore::getTripExpensesByTypeWindow(const QString &expTypeId, WindowKey &key, int limit)
{
    return WindowedList::read(m_sql, kExpensesWithTrip, QStringLiteral("WHERE expenses.expType_id = ? "), {textArg(expTypeId)},
                  byDateNewestFirst(), key, limit, allTripExpDetailsRow2);
}

QList<AllTripDetails> ExpenseStore::getTripExpensesByDateWindow(const QString &datePart, WindowKey &key, int limit)
{
    // Finds the same rows as the LIKE of getTripExpensesByDate, but through one or two conditions
    // an index can serve. Their rows are disjoint, so an expense cannot turn up twice when the
    // pieces are put together.
    return WindowedList::read(m_sql, kExpensesWithTrip, DateTextMatch(datePart).conditions(), byDateNewestFirst(), key, limit,
                  allTripExpDetailsRow2);
}

QList<Expense> ExpenseStore::getTripExpense(const QString &id)
{
    return m_sql.list(QStringLiteral("SELECT * FROM expenses WHERE expenses.id= ?"), {textArg(id)}, tripExpRow);
}

void ExpenseStore::createExpense(Expense &expense)
{
    // The values are bound by position, so their order must follow the column list. No id is
    // given: SQLite assigns one, which is then written back into the caller's record.
    QSqlQuery query = m_sql.run(QStringLiteral("INSERT OR REPLACE INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, description, exchangeRate, rateDate) VALUES (?,?,?,?,?,?,?,?,?)"),
                          {expense.trip_id, expense.expType_id, textArg(expense.paidCurrency), textArg(expense.homeCurrency),
                           textArg(expense.expDate), realArg(expense.amount), textArg(expense.description),
                           realArg(expense.exchangeRate), textArg(expense.rateDate)});
    // This connection's row, whatever another copy of the app inserts meanwhile.
    expense.id = query.lastInsertId().toInt();
    // Comes after the id is read, since a finished query is no longer active. The insert also
    // fires the totals' trigger, which may insert a row of its own, but SQLite puts the last row
    // id back when a trigger ends.
    query.finish();
    expense.loaded = true;
}

void ExpenseStore::updateExpense(const Expense &expense)
{
    // The trip is not among the columns set, so an expense stays in its trip whatever trip_id the
    // record carries. The totals' trigger takes the old values out of expense_totals and adds the
    // new ones.
    m_sql.exec(QStringLiteral("UPDATE expenses SET expType_id=?, paidCurrency=?, homeCurrency=?, expDate=?, amount=?, description=?, exchangeRate=?, rateDate=? WHERE id=?"),
         {expense.expType_id, textArg(expense.paidCurrency), textArg(expense.homeCurrency), textArg(expense.expDate),
          realArg(expense.amount), textArg(expense.description), realArg(expense.exchangeRate),
          textArg(expense.rateDate), expense.id});
}

// An empty tripId asks for the expenses of all trips. The join to trips leaves out expenses whose
// trip is gone, while one of an unknown type is still returned.
QList<Expense> ExpenseStore::getUnconvertedExpenses(const QString &tripId)
{
    // The home currency is the trip's when the expense was saved before one was known.
    const QString select = QStringLiteral(
        "SELECT expenses.id, expenses.trip_id, expenses.expType_id, expenses.paidCurrency, "
        "COALESCE(NULLIF(expenses.homeCurrency, ''), trips.homeCurrency) as homeCurrency, expenses.expDate, "
        "expenses.amount, expenses.description, expenses.exchangeRate, expenses.rateDate "
        "FROM expenses INNER JOIN trips ON expenses.trip_id = trips.id WHERE ") + kNotConverted;
    // Sorted apart (+), so the few rows come from the index of those not converted instead of
    // a walk of every expense in id order.
    if (tripId.isEmpty())
        return m_sql.list(select + QStringLiteral(" ORDER BY +expenses.id"), {}, tripExpRow);
    return m_sql.list(select + QStringLiteral(" AND expenses.trip_id = ? ORDER BY expenses.id"), {textArg(tripId)},
                tripExpRow);
}

// Returns false when no row matched, which is an expected outcome. The amount must be the stored
// one: for 1.234 a list record carries 1.23 and would match nothing. A stored paidCurrency of NULL
// does not match either, since = is not true for NULL.
bool ExpenseStore::saveConversion(const Expense &asked, double rate, const QString &rateDate)
{
    // Only while the expense is still what was asked about and still has no rate: an edit
    // made meanwhile is not overwritten with a rate for another amount.
    QSqlQuery query = m_sql.run(QStringLiteral("UPDATE expenses SET homeCurrency=?, exchangeRate=?, rateDate=? "
                                         "WHERE id=? AND paidCurrency=? AND amount=? AND ") + kNotConverted,
                          {textArg(asked.homeCurrency), realArg(rate), textArg(rateDate), asked.id,
                           textArg(asked.paidCurrency), realArg(asked.amount)});
    // Must be read before finish(): Qt answers -1 for a query that is no longer active, and each
    // save would then be reported as failed. The count covers the UPDATE's own row, not the rows
    // its triggers write.
    const bool saved = query.numRowsAffected() > 0;
    query.finish();
    return saved;
}

QList<AllTripDetails> ExpenseStore::getTripExpenseSummaryPerCurrency(const QString &tripId)
{
    // Gives expenses without a conversion a group of their own. For one type, EUR 10 at 1.1 to USD
    // and EUR 20 with no rate make two rows: USD with 11.00, and NULL with a home amount of NULL
    // and notConverted 1.
    const QString homeKey = QStringLiteral("CASE WHEN ") + kNotConverted
                            + QStringLiteral(" THEN NULL ELSE expenses.homeCurrency END");
    // The CASE in the home sum yields NULL, not 0, for what is not converted, so a group made only
    // of such expenses sums to NULL. MAX(expenses.id) puts the group with the latest expense
    // first, the order getTripExpenseSummaryTotals gets from lastId.
    return m_sql.list(QStringLiteral("SELECT expenses.expType_id, expenses.paidCurrency, ") + homeKey
                    + QStringLiteral(" as homeCurrency, SUM(CASE WHEN ") + kNotConverted
                    + QStringLiteral(" THEN NULL ELSE ROUND(expenses.amount * expenses.exchangeRate,2) END) as homeAmount, "
                                     "SUM(ROUND(expenses.amount,2)) as amount, SUM(CASE WHEN ") + kNotConverted
                    + QStringLiteral(" THEN 1 ELSE 0 END) as notConverted, MIN(expensetype.expDesc) as expDesc "
                                     "FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
                                     "WHERE expenses.trip_id= ?") + kSummaryIndexCondition
                    + QStringLiteral(" GROUP BY expenses.expType_id, expenses.paidCurrency, ")
                    + homeKey + QStringLiteral(" ORDER BY MAX(expenses.id) desc, expenses.paidCurrency"),
                {textArg(tripId)}, allTripExpDetailsRow);
}

// A trip's totals can be read from the kept totals unless it holds an amount too large for
// hundredths to add up exactly.
bool ExpenseStore::totalsAreExact(const QString &tripId)
{
    try {
        // odd counts the too large amounts of a total, so a single row above zero settles the
        // answer. A trip with no totals at all counts as exact.
        SqliteStatement odd(m_sql.db(), QStringLiteral("SELECT 1 FROM expense_totals WHERE trip_id = ? AND odd > 0 LIMIT 1"),
                            {textArg(tripId)});
        return !odd.next();
    } catch (const DatabaseError &) {
        // A file opened read-only before it could gain the totals: its rows are added up.
        return false;
    }
}

QList<CurrencyTotal> ExpenseStore::getTripSpending(const QString &tripId)
{
    // Each converted expense counts its home amount as the lists show it, in hundredths (the
    // rounding of the lists' own sums for any amount below 10^13); those not converted, or
    // whose amount is out of range, count under ''. Expenses of no known type are not listed.
    static const QString kept = QStringLiteral(
        "SELECT COALESCE(t.homeCurrency, '') AS currency, SUM(IIF(t.homeCurrency IS NULL, 0, t.homeCents)), SUM(t.rows)"
        " FROM expense_totals t INNER JOIN expensetype ON t.expType_id = expensetype.id WHERE t.trip_id = ?"
        " GROUP BY currency");
    // Must give the same columns as the kept statement, in the same order, since one loop reads
    // both. Rounding to two decimals comes before the step to hundredths, as in the triggers: 10
    // at 1.234 is 12.34 and adds 1234.
    static const QString fromRows = [] {
        return QStringLiteral("SELECT CASE WHEN %1 THEN expenses.homeCurrency ELSE '' END AS currency, "
                              "SUM(CASE WHEN %1 THEN CAST(ROUND(COALESCE(%2, 0) * 100) AS INTEGER) ELSE 0 END) AS cents, "
                              "COUNT(*) AS count FROM expenses INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
                              "WHERE expenses.trip_id = ? GROUP BY currency")
            .arg(convertedCondition(), kHomeAmount);
    }();
    // Both statements take the trip id as their only value, so the choice between them changes
    // nothing else.
    SqliteStatement statement(m_sql.db(), totalsAreExact(tripId) ? kept : fromRows, {textArg(tripId)});
    QList<CurrencyTotal> totals;
    while (statement.next())
        totals.append({statement.text(0), statement.integer(1), int(statement.integer(2))});
    return totals;
}

// Leaves out expenses that are not converted instead of counting them under an empty currency.
// Neither statement sorts, so callers cannot rely on the order of the rows.
QList<TypeSpending> ExpenseStore::getTripSpendingByType(const QString &tripId)
{
    // Counted as getTripSpending counts, a row per home currency and type.
    static const QString kept = QStringLiteral(
        "SELECT t.homeCurrency, t.expType_id, MIN(expensetype.expDesc), SUM(t.homeCents), MIN(expensetype.expIcon)"
        " FROM expense_totals t INNER JOIN expensetype ON t.expType_id = expensetype.id"
        " WHERE t.trip_id = ? AND t.homeCurrency IS NOT NULL GROUP BY t.homeCurrency, t.expType_id");
    // Each group holds a single type, so MIN only picks that type's one description and icon.
    static const QString fromRows =
        QStringLiteral("SELECT expenses.homeCurrency, expenses.expType_id, MIN(expensetype.expDesc), "
                       "SUM(CAST(ROUND(COALESCE(%1, 0) * 100) AS INTEGER)), MIN(expensetype.expIcon) FROM expenses "
                       "INNER JOIN expensetype ON expenses.expType_id=expensetype.id "
                       "WHERE expenses.trip_id = ? AND %2%3 GROUP BY expenses.homeCurrency, expenses.expType_id")
            .arg(kHomeAmount, convertedCondition(), kSummaryIndexCondition);
    SqliteStatement statement(m_sql.db(), totalsAreExact(tripId) ? kept : fromRows, {textArg(tripId)});
    QList<TypeSpending> spending;
    // Columns are read by position: currency, type, description, hundredths, icon. A change to one
    // SELECT has to be made in the other as well.
    while (statement.next())
        spending.append({statement.text(0), int(statement.integer(1)), statement.text(2), statement.integer(3), statement.text(4)});
    return spending;
}

QList<AllTripDetails> ExpenseStore::getTripExpenseSummaryTotals(const QString &tripId)
{
    // Hundredths of very large amounts would not add up exactly, so such a trip is summed from its
    // rows.
    if (!totalsAreExact(tripId))
        return getTripExpenseSummaryPerCurrency(tripId);
    // Needs no GROUP BY, as expense_totals holds one row per trip, type, paid currency and home
    // currency. Dividing by 100.0 keeps the decimals: 1234 gives 12.34, where 100 would give 12.
    // The paidRows tests return NULL when no expense of the group has an amount, as SUM over the
    // rows does; the kept hundredths alone would say 0.
    return m_sql.list(QStringLiteral("SELECT t.expType_id, t.paidCurrency, t.homeCurrency,"
                                     " IIF(t.homeCurrency IS NOT NULL AND t.paidRows > 0, t.homeCents / 100.0, NULL) AS homeAmount,"
                                     " IIF(t.paidRows > 0, t.paidCents / 100.0, NULL) AS amount,"
                                     " IIF(t.homeCurrency IS NULL, t.rows, 0) AS notConverted, expensetype.expDesc"
                                     " FROM expense_totals t INNER JOIN expensetype ON t.expType_id = expensetype.id"
                                     " WHERE t.trip_id = ? ORDER BY t.lastId DESC, t.paidCurrency"),
                      {textArg(tripId)}, allTripExpDetailsRow);
}

MoneyTotals ExpenseStore::getTripTotals(const QString &tripId)
{
    return moneyTotals(QStringLiteral("expenses.trip_id = ?"), textArg(tripId));
}

MoneyTotals ExpenseStore::getTotalsByType(const QString &expTypeId)
{
    return moneyTotals(QStringLiteral("expenses.expType_id = ?"), textArg(expTypeId));
}

MoneyTotals ExpenseStore::getTotalsByDate(const QString &datePart)
{
    return moneyTotals(QStringLiteral("expenses.expDate LIKE ?"), QStringLiteral("%") + datePart + QStringLiteral("%"));
}

// Like the totals texts, over every matching expense, whether or not its trip or type exists.
MoneyTotals ExpenseStore::moneyTotals(const QString &condition, const QVariant &arg)
{
    // Runs one grouped sum, so amounts of different currencies are not added together. The
    // currency expression serves as column, group and sort key, and extra narrows the rows beyond
    // the caller's condition.
    const auto sums = [&](const QString &currency, const QString &sum, const QString &extra) {
        QList<CurrencyAmount> amounts;
        QSqlQuery query = m_sql.run(QStringLiteral("SELECT %1, SUM(%2) FROM expenses WHERE %3%4 GROUP BY %1 ORDER BY %1")
                                  .arg(currency, sum, condition, extra),
                              {arg});
        while (query.next())
            amounts.append({query.value(0).toString(), query.value(1).toDouble()});
        // next() returns false both at the end and on an error, so the error has to be asked for;
        // otherwise a read that broke off would pass for a smaller total.
        if (query.lastError().isValid())
            throw DatabaseError(query.lastError());
        query.finish();
        return amounts;
    };
    // The three parts cover different rows. With EUR 10 and EUR 20 at 1.1 to USD and GBP 5 without
    // a rate, home is USD 33, paid is EUR 30 and GBP 5, and notConverted is 1.
    MoneyTotals totals;
    totals.home = sums(QStringLiteral("expenses.homeCurrency"),
                       QStringLiteral("ROUND(expenses.amount * expenses.exchangeRate,2)"),
                       QStringLiteral(" AND NOT ") + kNotConverted);
    // Takes every matching expense, converted or not. COALESCE puts a missing paid currency and an
    // empty one into the same group.
    totals.paid = sums(QStringLiteral("COALESCE(expenses.paidCurrency, '')"), QStringLiteral("ROUND(expenses.amount,2)"),
                       QString());
    QSqlQuery count = m_sql.run(QStringLiteral("SELECT COUNT(*) FROM expenses WHERE %1 AND ").arg(condition) + kNotConverted,
                          {arg});
    if (count.next())
        totals.notConverted = count.value(0).toInt();
    count.finish();
    return totals;
}

void ExpenseStore::deleteTripExpense(int id)
{
    // Keeps both deletes in one transaction, so the expense and what belongs to it go together;
    // commit() has to stay the last step.
    TransactionGuard transaction(m_sql.db());
    CompanionStore::forgetSplitsOf(m_sql.db(), "SELECT ?", id);
    // Fires the trigger that takes the expense out of expense_totals, within the same transaction.
    m_sql.exec(QStringLiteral("DELETE FROM expenses WHERE id = ?"), {id});
    transaction.commit();
}

bool ExpenseStore::holdsMoreExpensesThan(int count)
{
    // Skips count rows and looks for one more: with a count of 3, a fourth expense gives true and
    // exactly three give false. It stops there instead of counting the whole table.
    SqliteStatement statement(m_sql.db(), QStringLiteral("SELECT 1 FROM expenses LIMIT 1 OFFSET ?"), {count});
    return statement.next();
}

// Expects SQL with the columns homeCurrency, totalHomeAmount, paidCurrency and totalAmount, and
// one value to bind; only the first row is read.
QString ExpenseStore::totalText(const QString &sql, const QVariant &arg)
{
    SqliteStatement statement(m_sql.db(), sql, {arg});
    if (!statement.next())
        return QString();
    const ResultRow row(statement);
    // Reads the sum as text first, since a number could not tell NULL from 0: no sum gives an
    // empty string, a zero sum "0.00".
    const auto total = [&row](const QString &column) {
        const QString value = row.text(column);
        return value.isNull() ? QString() : QString::number(value.toDouble(), 'f', 2);
    };
    const auto code = [&row](const QString &column) {
        const QString value = row.text(column);
        return value.isNull() ? QStringLiteral("null") : value;
    };
    // Gives for example "USD 33.00||EUR 30.00". When no expense matched, the row of NULLs comes
    // out as "null ||null ", with a space after each word, so a caller that splits the text must
    // expect empty amounts.
    const QString text = code(QStringLiteral("homeCurrency")) + QLatin1Char(' ')
                         + total(QStringLiteral("totalHomeAmount")) + QStringLiteral("||")
                         + code(QStringLiteral("paidCurrency")) + QLatin1Char(' ')
                         + total(QStringLiteral("totalAmount"));
    return text;
}

/*
 * Reads the database into CsvTables, with a header, rows of texts and a description of what the
 * columns hold. Expenses have a query and column list of their own; the other tables go through
 * table(), which works out kinds from the header's names and leaves its caller to set the rest.
 * Header, SELECT list, column kinds and index numbers match by position alone, so a column added
 * or moved must be changed in all of them together. storedMoney() stands apart and gives bare
 * numbers by expense id.
 */
#include "export/DataExport.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

namespace {

const QString EXPENSES_SQL = QStringLiteral(
    "SELECT expenses.id, expenses.trip_id, trips.title, expenses.expDate, NULL, expensetype.expDesc, "
    "expenses.description, expenses.paidCurrency, expenses.amount, expenses.homeCurrency, "
    "ROUND(expenses.amount * expenses.exchangeRate, 2), expenses.exchangeRate, receipts.photo "
    "FROM expenses LEFT JOIN trips ON expenses.trip_id = trips.id "
    "LEFT JOIN expensetype ON expenses.expType_id = expensetype.id "
    "LEFT JOIN receipts ON receipts.expense_id = expenses.id ");

// Column of the stored date text; its ISO form goes in the column after it.
constexpr int EXPENSE_DATE_COLUMN = 3;
const QList<int> NUMBER_COLUMNS = {8, 10, 11};

using Column = CsvTable::Column;
using Kind = CsvTable::Column::Kind;

QString cell(const QVariant &value, bool number)
{
    if (value.isNull())
        return QString();
    return number ? CsvTable::number(value.toDouble()) : value.toString();
}

// What each expense column holds; the plain column names stand as they are.
QList<Column> expenseColumns()
{
    const Column number{QString(), Kind::Number};
    // In the order of expenseHeader(). The number after Amount is the index of its currency: 7 is
    // paid_currency for amount, 9 is home_currency for home_amount. The unprinted column is
    // date_text, as the date after it shows the same day.
    return {number, number, {}, {QString(), Kind::Text, -1, false}, {QString(), Kind::Date}, {}, {}, {},
            {QString(), Kind::Amount, 7}, {}, {QString(), Kind::Amount, 9}, {QString(), Kind::Rate}, {}};
}

} // namespace

DataExport::DataExport(QSqlDatabase db)
    : m_db(db)
{
}

QStringList DataExport::expenseHeader()
{
    return {QStringLiteral("id"), QStringLiteral("trip_id"), QStringLiteral("trip"), QStringLiteral("date_text"),
            QStringLiteral("date"), QStringLiteral("expense_type"), QStringLiteral("description"),
            QStringLiteral("paid_currency"), QStringLiteral("amount"), QStringLiteral("home_currency"),
            QStringLiteral("home_amount"), QStringLiteral("exchange_rate"), QStringLiteral("receipt")};
}

CsvTable DataExport::tripExpenses(int tripId)
{
    return expenses(QStringLiteral("WHERE expenses.trip_id = ? "), {tripId});
}

// condition is SQL text and must be empty or end in a space, as ORDER BY follows it directly;
// values belong in args, one for each "?".
CsvTable DataExport::expenses(const QString &condition, const QVariantList &args)
{
    QSqlQuery query = runBound(m_db, EXPENSES_SQL + condition + QStringLiteral("ORDER BY expenses.id"), args);
    CsvTable out{QStringLiteral("expenses"), expenseHeader(), {}, expenseColumns()};
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < out.header.size(); ++i)
            row.append(cell(query.value(i), NUMBER_COLUMNS.contains(i)));
        // "March 5, 2001" puts "2001-03-05" in the next cell; text that is no such date leaves
        // that cell empty and stays readable beside it.
        row[EXPENSE_DATE_COLUMN + 1] = CsvTable::isoDate(row.at(EXPENSE_DATE_COLUMN));
        out.rows.append(row);
    }
    // next() returns false on an error as it does at the end, so without this test a table cut
    // short would pass for a whole one.
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError());
    return out;
}

// header names the columns of sql one for one. Each index in dateColumns needs a placeholder
// column right after it, whose cells are overwritten and whose kind becomes Date.
CsvTable DataExport::table(const QString &name, const QStringList &header, const QString &sql,
                           const QList<int> &dateColumns)
{
    QSqlQuery query = runBound(m_db, sql);
    CsvTable out{name, header, {}, {}};
    // Ids and counts are numbers; a date's ISO form follows its text.
    for (int i = 0; i < header.size(); ++i)
        out.columns.append(header.at(i) == QLatin1String("id") || header.at(i).endsWith(QLatin1String("_id"))
                               ? Column{QString(), Kind::Number}
                               : Column{});
    for (int column : dateColumns)
        out.columns[column + 1].kind = Kind::Date;
    while (query.next()) {
        QStringList row;
        for (int i = 0; i < header.size(); ++i) {
            const QVariant value = query.value(i);
            // Decided by each value, not by its column: integers, such as ids, keep their plain
            // text and only doubles go through CsvTable::number().
            const bool number = value.typeId() == QMetaType::Double;
            row.append(cell(value, number));
        }
        for (int column : dateColumns)
            row[column + 1] = CsvTable::isoDate(row.at(column));
        out.rows.append(row);
    }
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError());
    return out;
}

QList<CsvTable> DataExport::everything()
{
    // Indexes 3 and 8 are date_text and end_date_text; the NULLs at 4 and 9 receive their ISO
    // forms.
    CsvTable trips = table(QStringLiteral("trips"),
              {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("description"),
               QStringLiteral("date_text"), QStringLiteral("date"), QStringLiteral("home_currency"),
               QStringLiteral("trip_currency"), QStringLiteral("photo"), QStringLiteral("end_date_text"),
               QStringLiteral("end_date"), QStringLiteral("budget"), QStringLiteral("budget_per_day")},
              QStringLiteral("SELECT id, title, description, tripDate, NULL, homeCurrency, tripCurrency, tripPhoto, "
                             "tripEndDate, NULL, budget, budgetPerDay FROM trips ORDER BY id"),
              {3, 8});
    // The budget is in the trip's home currency.
    trips.columns[10] = {QString(), Kind::Amount, 5};
    // This is budget_per_day: table() makes number columns only of "id" and names ending in "_id",
    // so other numbers have to be set by hand.
    trips.columns[11].kind = Kind::Number;
    // An empty condition takes in every expense. The left joins below keep plans, items and
    // contacts whose trip is not found, with an empty title.
    return QList<CsvTable>{
        expenses(QString(), {}),
        trips,
        table(QStringLiteral("plans"),
              {QStringLiteral("id"), QStringLiteral("trip_id"), QStringLiteral("trip"), QStringLiteral("year"),
               QStringLiteral("month"), QStringLiteral("day"), QStringLiteral("hour"), QStringLiteral("minute"),
               QStringLiteral("what"), QStringLiteral("where"), QStringLiteral("info")},
              QStringLiteral("SELECT planner.id, planner.trip_id, trips.title, when_year, when_month, when_day, "
                             "when_hour, when_minute, plan_what, plan_where, info FROM planner "
                             "LEFT JOIN trips ON planner.trip_id = trips.id ORDER BY planner.id")),
        table(QStringLiteral("packing_list"),
              {QStringLiteral("id"), QStringLiteral("trip_id"), QStringLiteral("trip"), QStringLiteral("item"),
               QStringLiteral("done")},
              QStringLiteral("SELECT packlist.id, packlist.trip_id, trips.title, item, done FROM packlist "
                             "LEFT JOIN trips ON packlist.trip_id = trips.id ORDER BY packlist.id")),
        table(QStringLiteral("links"), {QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("url")},
              QStringLiteral("SELECT id, name, url FROM links ORDER BY id")),
        table(QStringLiteral("contacts"),
              {QStringLiteral("id"), QStringLiteral("trip_id"), QStringLiteral("trip"), QStringLiteral("name"),
               QStringLiteral("phone")},
              QStringLiteral("SELECT contacts.id, contacts.trip_id, trips.title, name, phone FROM contacts "
                             "LEFT JOIN trips ON contacts.trip_id = trips.id ORDER BY contacts.id")),
    } + companions();
}

// Member 0 of every trip is the traveller, who has no row of their own: an id without a name.
QList<CsvTable> DataExport::companions()
{
    // A payer_id of 0 finds no member, so payer stays empty. A mode outside 0 to 3 goes out as
    // stored rather than as a word.
    CsvTable splits = table(QStringLiteral("expense_splits"),
              {QStringLiteral("expense_id"), QStringLiteral("trip_id"), QStringLiteral("payer_id"), QStringLiteral("payer"),
               QStringLiteral("mode"), QStringLiteral("everyone_up_to"), QStringLiteral("charged_home"),
               QStringLiteral("reference_rate")},
              QStringLiteral("SELECT s.expense_id, e.trip_id, s.payer_id, m.name, CASE s.mode WHEN 0 THEN 'equally' "
                             "WHEN 1 THEN 'shares' WHEN 2 THEN 'exact' WHEN 3 THEN 'percent' ELSE s.mode END, "
                             "s.everyoneUpTo, s.chargedHome, s.referenceRate FROM expense_split s "
                             "LEFT JOIN expenses e ON e.id = s.expense_id LEFT JOIN trip_member m ON m.id = s.payer_id "
                             "ORDER BY s.expense_id"));
    splits.columns[5].kind = CsvTable::Column::Kind::Number;
    splits.columns[7].kind = CsvTable::Column::Kind::Rate;
    // trip_member is joined once for each side of the payment, so either name can be empty on its
    // own. settleDate goes out as stored, without isoDate().
    CsvTable settlements = table(QStringLiteral("settlements"),
              {QStringLiteral("id"), QStringLiteral("trip_id"), QStringLiteral("trip"), QStringLiteral("from_id"),
               QStringLiteral("from"), QStringLiteral("to_id"), QStringLiteral("to"), QStringLiteral("currency"),
               QStringLiteral("amount_minor_units"), QStringLiteral("date")},
              QStringLiteral("SELECT s.id, s.trip_id, trips.title, s.from_id, f.name, s.to_id, t.name, s.currency, "
                             "s.amount, s.settleDate FROM settlement s LEFT JOIN trips ON trips.id = s.trip_id "
                             "LEFT JOIN trip_member f ON f.id = s.from_id LEFT JOIN trip_member t ON t.id = s.to_id "
                             "ORDER BY s.id"));
    // A Number and not an Amount: the figure counts minor units, so 1250 standing for 12.50 would
    // be shown as 1250 whole units if treated as money.
    settlements.columns[8].kind = CsvTable::Column::Kind::Number;
    settlements.columns[9].kind = CsvTable::Column::Kind::Date;
    return {
        table(QStringLiteral("trip_members"),
              {QStringLiteral("id"), QStringLiteral("trip_id"), QStringLiteral("trip"), QStringLiteral("name")},
              QStringLiteral("SELECT trip_member.id, trip_member.trip_id, trips.title, name FROM trip_member "
                             "LEFT JOIN trips ON trip_member.trip_id = trips.id ORDER BY trip_member.id")),
        splits,
        // value: by the split's mode, 1 or 0, a weight, minor units, or hundredths of a percent.
        table(QStringLiteral("expense_shares"),
              {QStringLiteral("expense_id"), QStringLiteral("member_id"), QStringLiteral("member"), QStringLiteral("value")},
              QStringLiteral("SELECT h.expense_id, h.member_id, m.name, h.value FROM expense_share h "
                             "LEFT JOIN trip_member m ON m.id = h.member_id ORDER BY h.expense_id, h.member_id")),
        settlements,
    };
}

QHash<int, DataExport::Money> DataExport::storedMoney()
{
    QSqlQuery query = runBound(m_db, QStringLiteral("SELECT id, amount, exchangeRate FROM expenses"));
    QHash<int, Money> money;
    while (query.next()) {
        // NaN marks a missing rate and keeps it apart from a stored 0. It equals nothing, itself
        // included, so callers have to test it with std::isnan().
        const QVariant rate = query.value(2);
        money.insert(query.value(0).toInt(),
                     {query.value(1).toDouble(), rate.isNull() ? std::numeric_limits<double>::quiet_NaN() : rate.toDouble()});
    }
    // A read stopped part-way must not pass the rounded figures off as the stored ones.
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError());
    return money;
}

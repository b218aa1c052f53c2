/*
 * Reads and writes the planner table, joining each listed plan to its trip for the title. The
 * fixed getters each hand a WHERE text to plans(), which returns the whole list, while
 * getPlansWindow and countPlans take the same selections as a PlanScope that planCondition turns
 * into SQL. Both ways sort by the same date parts, newest first, and map rows with planRow. A
 * condition is therefore written in two places, and a change to one must be made in the other for
 * lists, windows and counts to agree.
 */
#include "model/PlanStore.h"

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

// The inner join drops a plan whose trip row does not exist. The space at the end matters, as a
// condition or the ORDER BY is appended directly.
const QString kPlanSelect = QStringLiteral(
    "SELECT planner.*, trips.title FROM planner INNER JOIN trips ON planner.trip_id=trips.id ");
// Nothing here separates plans of the same minute, so their order among themselves is not fixed by
// this text; getPlansWindow adds the id for that.
const QString kPlanOrder = QStringLiteral(
    "ORDER BY when_year DESC, when_month DESC, when_day DESC, when_hour DESC, when_minute DESC");


Plan planRow(const ResultRow &row)
{
    Plan plan;
    plan.loaded = true;
    plan.id = row.integer(QStringLiteral("id"));
    plan.trip_id = row.integer(QStringLiteral("trip_id"));
    plan.trip_title = row.text(QStringLiteral("title"));
    plan.when_day = row.text(QStringLiteral("when_day"));
    plan.when_month = row.text(QStringLiteral("when_month"));
    plan.when_year = row.text(QStringLiteral("when_year"));
    plan.when_hour = row.text(QStringLiteral("when_hour"));
    plan.when_minute = row.text(QStringLiteral("when_minute"));
    plan.plan_what = row.textOrEmpty(QStringLiteral("plan_what"));
    plan.plan_where = row.textOrEmpty(QStringLiteral("plan_where"));
    plan.info = row.textOrEmpty(QStringLiteral("info"));
    return plan;
}

struct PlanCondition {
    // Ends in a space unless empty, and its question marks set how many arguments the caller
    // passes and in which order.
    const char *condition;
    // Plans of one moment come as the full list's index gives them.
    bool newestFirst;
};

PlanCondition planCondition(PlanScope scope)
{
    static const QHash<PlanScope, PlanCondition> scopes{
        {PlanScope::All, {"", true}},
        {PlanScope::Trip, {"WHERE planner.trip_id=? ", false}},
        {PlanScope::Month, {"WHERE planner.when_month=? ", false}},
        {PlanScope::MonthDay, {"WHERE planner.when_month=? and planner.when_day=? ", true}},
        {PlanScope::MonthYear, {"WHERE planner.when_month=? and planner.when_year=? ", true}},
        {PlanScope::Date, {"WHERE planner.when_month=? and planner.when_day=? and planner.when_year=? ", false}},
        {PlanScope::Day, {"WHERE planner.when_day=? ", false}},
        {PlanScope::DayYear, {"WHERE planner.when_day=? and planner.when_year=? ", false}},
        {PlanScope::Year, {"WHERE planner.when_year=? ", false}},
    };
    // A scope without a row in the table would give a null condition, which reads as no filter at
    // all, so a new PlanScope needs its row above.
    return scopes.value(scope);
}

// Sends only the strings through textArg, as the fixed getters do by hand; other values, such as a
// whole-number trip id, are bound unchanged.
QVariantList planArgs(const QVariantList &args)
{
    QVariantList bound;
    for (const QVariant &arg : args)
        bound.append(arg.typeId() == QMetaType::QString ? textArg(arg.toString()) : arg);
    return bound;
}


} // namespace

PlanStore::PlanStore(const StoreSql &sql)
    : m_sql(sql)
{
}

// Binds args as they are, so callers wrap their texts in textArg first. An empty condition gives
// the plans of all trips.
QList<Plan> PlanStore::plans(const QString &condition, const QVariantList &args)
{
    return m_sql.list(kPlanSelect + condition + kPlanOrder, args, planRow);
}

QList<Plan> PlanStore::getPlansWindow(PlanScope scope, const QVariantList &args, WindowKey &key, int limit)
{
    const PlanCondition chosen = planCondition(scope);
    QList<SortColumn> order;
    // The same columns as kPlanOrder, from year down to minute; keep the two in step, or windows
    // and whole lists would sort differently.
    for (const char *part : {"when_year", "when_month", "when_day", "when_hour", "when_minute"}) {
        const QString column = QString::fromLatin1(part);
        order.append({QStringLiteral("planner.") + column, column, true});
    }
    // The id settles ties, so a window can end between two plans of one minute. With plans 7 and 9
    // at the same minute, MonthDay gives 9 then 7, and Month gives 7 then 9. It is qualified
    // because trips has an id too.
    order.append({QStringLiteral("planner.id"), QStringLiteral("id"), chosen.newestFirst});
    return WindowedList::read(m_sql, kPlanSelect, QString::fromLatin1(chosen.condition), planArgs(args), order, key, limit,
                  planRow);
}

int PlanStore::countPlans(PlanScope scope, const QVariantList &args)
{
    // Joins trips although no trip column is read, so that plans without a trip are left out here
    // just as they are from the lists.
    SqliteStatement statement(m_sql.db(),
                              QStringLiteral("SELECT COUNT(*) FROM planner INNER JOIN trips ON planner.trip_id=trips.id ")
                                  + QString::fromLatin1(planCondition(scope).condition),
                              planArgs(args));
    return statement.next() ? int(statement.integer(0)) : 0;
}

QList<Plan> PlanStore::getPlans()
{
    return plans(QString(), {});
}

QList<Plan> PlanStore::getTripPlans(int tripId)
{
    return plans(QStringLiteral("WHERE planner.trip_id=? "), {tripId});
}

// No year is compared, so a month matches in every year; the getters by day alone or by month and
// day span years likewise.
QList<Plan> PlanStore::getTripPlansByMonth(const QString &month)
{
    return plans(QStringLiteral("WHERE planner.when_month=? "), {textArg(month)});
}

QList<Plan> PlanStore::getTripPlansByMonthDay(const QString &month, const QString &day)
{
    return plans(QStringLiteral("WHERE planner.when_month=? and planner.when_day=? "), {textArg(month), textArg(day)});
}

QList<Plan> PlanStore::getTripPlansByMonthYear(const QString &month, const QString &year)
{
    return plans(QStringLiteral("WHERE planner.when_month=? and planner.when_year=? "), {textArg(month), textArg(year)});
}

QList<Plan> PlanStore::getTripPlansByDate(const QString &month, const QString &day, const QString &year)
{
    // The values follow the question marks, month before day before year; all are texts, so a swap
    // would compile and simply match the wrong plans.
    return plans(QStringLiteral("WHERE planner.when_month=? and planner.when_day=? and planner.when_year=? "),
                 {textArg(month), textArg(day), textArg(year)});
}

QList<Plan> PlanStore::getTripPlansByDay(const QString &day)
{
    return plans(QStringLiteral("WHERE planner.when_day=? "), {textArg(day)});
}

// The month is left open: day 5 with a year finds the 5th of each month in that year.
QList<Plan> PlanStore::getTripPlansByDayYear(const QString &day, const QString &year)
{
    return plans(QStringLiteral("WHERE planner.when_day=? and planner.when_year=? "), {textArg(day), textArg(year)});
}

QList<Plan> PlanStore::getTripPlansByYear(const QString &year)
{
    return plans(QStringLiteral("WHERE planner.when_year=? "), {textArg(year)});
}

QList<Plan> PlanStore::getPlan(const QString &id)
{
    // Reads planner without the join, so a plan whose trip row is gone is still found, and no
    // trips.title comes with it.
    return m_sql.list(QStringLiteral("SELECT * FROM planner WHERE id=?"), {textArg(id)}, planRow);
}

void PlanStore::createPlan(Plan &plan)
{
    // The id is not among the columns, so plan.id is ignored and the database assigns one, which
    // is not written back.
    m_sql.exec(QStringLiteral("INSERT OR REPLACE INTO planner (trip_id, when_day, when_month,when_year,when_hour,when_minute,plan_what,plan_where, info) VALUES (?,?,?,?,?,?,?,?,?)"),
         {plan.trip_id, textArg(plan.when_day), textArg(plan.when_month), textArg(plan.when_year),
          textArg(plan.when_hour), textArg(plan.when_minute), textArg(plan.plan_what), textArg(plan.plan_where),
          textArg(plan.info)});
    plan.loaded = true;
}

void PlanStore::updatePlan(Plan &plan)
{
    // The id comes last in the arguments because its question mark is in the WHERE. trip_id is
    // written as well, so an update can move a plan to another trip.
    m_sql.exec(QStringLiteral("UPDATE planner SET trip_id=?,when_day=?,when_month=?,when_year=?,when_hour=?,when_minute=?,plan_what=?,plan_where=?,info=? WHERE id=?"),
         {plan.trip_id, textArg(plan.when_day), textArg(plan.when_month), textArg(plan.when_year),
          textArg(plan.when_hour), textArg(plan.when_minute), textArg(plan.plan_what), textArg(plan.plan_where),
          textArg(plan.info), plan.id});
    plan.loaded = true;
}

void PlanStore::deletePlan(int id)
{
    m_sql.exec(QStringLiteral("DELETE FROM planner WHERE id = ?"), {id});
}

/*
 * Declares the planner's store, which offers its selections both as whole lists, one getter for
 * each combination of date parts, and as windows with a matching count, chosen by PlanScope. All
 * of them work through the one StoreSql member.
 */
#pragma once

#include "model/Records.h"
#include "model/StoreSql.h"
#include "model/TripBudget.h"
#include "model/WindowKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The planner: plan lists by trip and by date parts, whole or in windows. Its SQL and its one row mapping; VelmoraDAO is its face.
class PlanStore {
public:
    explicit PlanStore(const StoreSql &sql);

    // args fill the scope's placeholders in order: MonthDay takes the month, then the day. Pass
    // countPlans the same scope and args to count the plans this list runs through.
    QList<Plan> getPlansWindow(PlanScope scope, const QVariantList &args, WindowKey &key, int limit);
    int countPlans(PlanScope scope, const QVariantList &args);
    QList<Plan> getPlans();
    QList<Plan> getTripPlans(int tripId);
    QList<Plan> getTripPlansByMonth(const QString &month);
    QList<Plan> getTripPlansByMonthDay(const QString &month, const QString &day);
    QList<Plan> getTripPlansByMonthYear(const QString &month, const QString &year);
    QList<Plan> getTripPlansByDate(const QString &month, const QString &day, const QString &year);
    QList<Plan> getTripPlansByDay(const QString &day);
    QList<Plan> getTripPlansByDayYear(const QString &day, const QString &year);
    QList<Plan> getTripPlansByYear(const QString &year);
    QList<Plan> getPlan(const QString &id);
    void createPlan(Plan &plan);
    void updatePlan(Plan &plan);
    void deletePlan(int id);

private:
    // Shared by the getters that return whole lists; condition is a WHERE clause ending in a
    // space, or empty.
    QList<Plan> plans(const QString &condition, const QVariantList &args);

    StoreSql m_sql;
};

/*
 * Supplies a plan's four text lines, the time first; the base class does the rest.
 */
#include "views/reports/PlanReportRowDelegate.h"

#include "views/common/PlanWhenText.h"

PlanReportRowDelegate::PlanReportRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
}

QStringList PlanReportRowDelegate::lines(const Plan &plan)
{
    return {PlanWhenText::shown(plan), plan.plan_what, plan.plan_where, plan.info};
}

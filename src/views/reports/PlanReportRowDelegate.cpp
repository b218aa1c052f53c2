#include "views/ReportsViewInnerClass4.h"

#include "views/PlanWhenText.h"

ReportsViewInnerClass4::ReportsViewInnerClass4(QAbstractItemView *view)
    : RowDelegate(view)
{
}

QStringList ReportsViewInnerClass4::lines(const Plan &plan)
{
    return {PlanWhenText::fromPlan(plan), plan.plan_what, plan.plan_where, plan.info};
}

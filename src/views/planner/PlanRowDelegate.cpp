#include "views/planner/PlanRowDelegate.h"

#include "views/components/Theme.h"
#include "views/common/PlanWhenText.h"

#include <QIcon>

PlanRowDelegate::PlanRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
    setTrailingIcon(Theme::icon(QStringLiteral("menu")));
}

QStringList PlanRowDelegate::lines(const Plan &plan)
{
    // A plan may be saved with only its when and where; the row still leads with a name.
    const QString what = plan.plan_what.trimmed().isEmpty() ? plan.plan_where : plan.plan_what;
    // Only the first line of a long note fits the row.
    const QString info = plan.info.section(QLatin1Char('\n'), 0, 0).trimmed();
    QString tripLine = plan.trip_title;
    if (!info.isEmpty())
        tripLine += QStringLiteral("  \u00b7  ") + info;
    return {what, PlanWhenText::shown(plan), plan.plan_where, tripLine};
}

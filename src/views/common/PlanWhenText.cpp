/*
 * Converts between a date and time, its one-line stored text and the five text parts of a plan.
 * The parts are found by position: the first three space-separated words are the date and what
 * follows is the time, so the reading functions depend on the date text having exactly two spaces.
 */
#include "views/common/PlanWhenText.h"
#include "platform/Clock.h"

#include "views/helpers/ViewHelpers.h"

#include <QStringList>
#include <QTime>

namespace PlanWhenText {

namespace {

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString format(const QDateTime &when)
{
    const QDateTime local = when.toLocalTime();
    return ViewHelpers::formatDateText(local.date()) + QLatin1Char(' ')
           + twoDigits(local.time().hour()) + QLatin1Char(':') + twoDigits(local.time().minute());
}

QString fromPlan(const Plan &plan)
{
    return plan.when_month + QLatin1Char(' ') + plan.when_day + QStringLiteral(", ") + plan.when_year
           + QLatin1Char(' ') + plan.when_hour + QLatin1Char(':') + plan.when_minute;
}

QString shown(const Plan &plan)
{
    return shownText(fromPlan(plan));
}

QString shownText(const QString &stored)
{
    // Without this an empty text would come back as at least a lone space.
    if (stored.isEmpty())
        return stored;
    const QString date = ViewHelpers::shownDate(stored.section(QLatin1Char(' '), 0, 2));
    return date + QLatin1Char(' ') + stored.section(QLatin1Char(' '), 3);
}

QDateTime parse(const QString &text)
{
    const QDate date = ViewHelpers::parseDateText(text.section(QLatin1Char(' '), 0, 2));
    const QTime time = QTime::fromString(text.section(QLatin1Char(' '), 3), QStringLiteral("HH:mm"));
    if (!date.isValid() || !time.isValid())
        return Clock::now();
    return QDateTime(date, time);
}

// "March 5, 2012 14:30" gives "March", "5", "2012", "14" and "30"; fromPlan() puts the comma back.
// Words that are absent become empty parts, since value() returns an empty string past the end.
void split(const QString &text, Plan &plan)
{
    const QStringList words = text.split(QLatin1Char(' '));
    const QString time = words.value(3);
    plan.when_month = words.value(0);
    plan.when_day = words.value(1).remove(QLatin1Char(','));
    plan.when_year = words.value(2);
    plan.when_hour = time.section(QLatin1Char(':'), 0, 0);
    plan.when_minute = time.section(QLatin1Char(':'), 1);
}

} // namespace PlanWhenText

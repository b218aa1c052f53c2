/*
 * Turns a choice of trip or date into a scope: the kind of query, its arguments and the words
 * shown for it. The arguments stand in the order the scope's name gives, and whoever passes them
 * to the store relies on that order.
 */
#include "views/planner/PlanListScope.h"

#include "views/helpers/ViewHelpers.h"

#include <QCoreApplication>
#include <QStringList>

// The texts are the Planner screen's.
PlanListScope PlanListScope::all()
{
    return {PlanScope::All, {}, QCoreApplication::translate("PlannerView", "All plans")};
}

PlanListScope PlanListScope::trip(int tripId, const QString &title)
{
    return {PlanScope::Trip, {tripId}, QCoreApplication::translate("PlannerView", "Trip: %1").arg(title)};
}

// A part counts as chosen when it differs from its placeholder. Day 12 with year 2012 gives
// DayYear, the arguments 12 and 2012, and the text "Date: day 12 2012".
std::optional<PlanListScope> PlanListScope::date(const QString &month, const QString &day, const QString &year)
{
    const bool m = month != ViewHelpers::PLACEHOLDER_MONTH;
    const bool d = day != ViewHelpers::PLACEHOLDER_DAY;
    const bool y = year != ViewHelpers::PLACEHOLDER_YEAR;
    if (!m && !d && !y)
        return std::nullopt;
    // What remains if no branch below applies is the year alone. The branches test the fuller
    // combinations first, as a plain test for the month would also catch month with year.
    PlanListScope chosen{PlanScope::Year, {year}, {}};
    if (m && d && y)
        chosen = {PlanScope::Date, {month, day, year}, {}};
    else if (m && d)
        chosen = {PlanScope::MonthDay, {month, day}, {}};
    else if (m && y)
        chosen = {PlanScope::MonthYear, {month, year}, {}};
    else if (m)
        chosen = {PlanScope::Month, {month}, {}};
    else if (d && y)
        chosen = {PlanScope::DayYear, {day, year}, {}};
    else if (d)
        chosen = {PlanScope::Day, {day}, {}};

    QStringList parts;
    if (m)
        parts << month;
    if (d)
        parts << (m ? day : QCoreApplication::translate("PlannerView", "day %1").arg(day));
    if (y)
        parts << year;
    // Set last, because each branch above replaces the whole scope with one whose text is empty.
    chosen.text = QCoreApplication::translate("PlannerView", "Date: %1").arg(parts.join(QLatin1Char(' ')));
    return chosen;
}

#pragma once

#include "model/Records.h"

#include <QDateTime>
#include <QString>

// The date-and-time text of a plan, "March 5, 2012 14:30": the date text, a space, the hour
// and the minute in two digits each. The store keeps it as five texts, so the filters can
// match the month name and the undecorated day, and two-digit times sort in clock order.
namespace PlanWhenText {

// The text of a local date and time.
QString format(const QDateTime &when);
// The text rebuilt from a stored plan's five parts.
QString fromPlan(const Plan &plan);
// A plan's date and time as the user's language writes them; the stored form in English.
QString shown(const Plan &plan);
// A stored date-and-time text ("March 5, 2012 14:30") as the user's language writes it.
QString shownText(const QString &stored);
// The local date and time a plan's text names; now for any other text (an empty field).
QDateTime parse(const QString &text);
// Cuts text at its spaces and its colon into the plan's five parts; the day loses its comma.
void split(const QString &text, Plan &plan);

} // namespace PlanWhenText

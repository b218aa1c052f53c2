/*
 * Works out a trip's stage, its day counts and what its budget leaves, from the given input alone;
 * today is passed in, not read from a clock. compute fills in the stage and remaining days first,
 * so they are there even without a budget, then the total, and from that what is left.
 */
#include "trips/BudgetCalculator.h"

#include <algorithm>
#include <cmath>

namespace {

int inclusiveDays(const QDate &from, const QDate &to)
{
    // Both ends count: 3 May to 5 May is 2 days apart and gives 3. Reversed dates give 0, not a
    // negative count.
    return to < from ? 0 : int(from.daysTo(to)) + 1;
}

} // namespace

BudgetCalculator::Stage BudgetCalculator::stage(const QDate &start, const QDate &end, const QDate &today)
{
    if (!start.isValid())
        return Stage::Undated;
    if (today < start)
        return Stage::NotStarted;
    // The end date itself is still in progress.
    return end.isValid() && today > end ? Stage::Ended : Stage::InProgress;
}

int BudgetCalculator::daysSoFar(const QDate &start, const QDate &end, const QDate &today)
{
    if (!start.isValid())
        return 0;
    const QDate last = end.isValid() ? std::min(end, today) : today;
    return inclusiveDays(start, last);
}

std::optional<int> BudgetCalculator::plannedDays(const QDate &start, const QDate &end)
{
    if (!start.isValid() || !end.isValid())
        return std::nullopt;
    return inclusiveDays(start, end);
}

std::optional<int> BudgetCalculator::remainingDays(const QDate &start, const QDate &end, const QDate &today)
{
    if (!end.isValid())
        return std::nullopt;
    // Before the trip, counting starts at its first day, so the days of waiting do not thin out
    // the daily share.
    const QDate from = start.isValid() && today < start ? start : today;
    return inclusiveDays(from, end);
}

BudgetCalculator::Status BudgetCalculator::compute(const Input &input)
{
    Status status;
    status.stage = stage(input.start, input.end, input.today);
    status.remainingDays = remainingDays(input.start, input.end, input.today);
    // A daily budget needs a start date to count days from; a whole-trip budget does not.
    if (!input.budgetCents || (input.perDay && !input.start.isValid()))
        return status;
    status.hasBudget = true;
    if (input.perDay) {
        // Without an end date a daily budget grows with the days so far, the first day included.
        const int days = plannedDays(input.start, input.end)
                             .value_or(std::max(1, daysSoFar(input.start, input.end, input.today)));
        // 5000 a day from 1 to 4 June gives 4 days and 20000. With no end date and the start still
        // ahead, daysSoFar is 0 and is raised to 1, giving one day's budget.
        status.budgetCents = *input.budgetCents * days;
        if (!input.end.isValid() && status.stage == Stage::InProgress) {
            status.dayAllowanceCents = *input.budgetCents;
            status.todaySpentCents = input.todaySpentCents;
        }
    } else {
        status.budgetCents = *input.budgetCents;
    }
    status.leftCents = status.budgetCents - input.spentCents;
    status.over = status.leftCents < 0;
    // The check for days above 0 keeps an ended trip from dividing by zero. 1000 left over 3 days
    // gives 333.
    if (!status.over && status.remainingDays && *status.remainingDays > 0)
        status.leftPerDayCents = std::llround(double(status.leftCents) / *status.remainingDays);
    return status;
}

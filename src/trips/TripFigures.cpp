/*
 * Turns a trip's expense rows, date texts and budget into one set of figures. of() summarises the
 * rows, prefers stored totals to the rows' own where they are given, and hands the home currency's
 * sums to budgetOf(), which fills the calculator's input. The chart day functions read the dates
 * and the summary that of() puts into the struct.
 */
#include "trips/TripFigures.h"

#include "views/helpers/ViewHelpers.h"

#include <cmath>

namespace {

// An invalid date gives way to the other one, so the result is invalid only when both are.
// std::min alone would pick the invalid one, which sorts before every valid date.
QDate earlier(const QDate &a, const QDate &b)
{
    return !a.isValid() ? b : !b.isValid() ? a : std::min(a, b);
}

QDate later(const QDate &a, const QDate &b)
{
    return !a.isValid() ? b : !b.isValid() ? a : std::max(a, b);
}

} // namespace

TripFigures TripFigures::of(const QList<AllTripDetails> &expenses, const QString &tripDate,
                            const QString &homeCurrency, const TripBudget &budget, const QDate &today,
                            const std::optional<SpendingTotals> &stored)
{
    TripFigures figures;
    figures.summary = SpendingSummary(expenses);
    figures.spent = stored.value_or(figures.summary.spendingTotals());
    figures.currency = figures.summary.mainCurrency(homeCurrency);
    figures.homeCurrency = homeCurrency;
    figures.start = ViewHelpers::parseDateText(tripDate);
    figures.end = ViewHelpers::parseDateText(budget.endDate);
    // The budget is in the home currency; spending in any other adds nothing to it.
    const qint64 spentToday = SpendingSummary::homeSum(figures.summary.onDay(homeCurrency, today)).minorUnits();
    // The total may come from the stored sums, but today's part is taken from the rows in either
    // case.
    figures.budget = budgetOf(tripDate, budget, figures.spent.in(homeCurrency), today, spentToday);
    const QDate first = figures.summary.firstDate();
    // Without a valid trip date the expenses' own span counts, both ends included: the 3rd to the
    // 5th is 2 + 1 = 3 days.
    figures.days = figures.start.isValid()
                       ? BudgetCalculator::daysSoFar(figures.start, figures.end, today)
                       : (first.isValid() ? int(first.daysTo(figures.summary.lastDate())) + 1 : 0);
    return figures;
}

BudgetCalculator::Status TripFigures::budgetOf(const QString &tripDate, const TripBudget &budget, qint64 spentCents,
                                               const QDate &today, qint64 todaySpentCents)
{
    BudgetCalculator::Input input;
    input.start = ViewHelpers::parseDateText(tripDate);
    input.end = ViewHelpers::parseDateText(budget.endDate);
    input.today = today;
    // NaN and infinity have no value in cents, so budgetCents then keeps the default of Input.
    if (std::isfinite(budget.amount))
        input.budgetCents = SpendingSummary::toCents(budget.amount);
    input.perDay = budget.perDay;
    input.spentCents = spentCents;
    input.todaySpentCents = todaySpentCents;
    return BudgetCalculator::compute(input);
}

QDate TripFigures::firstChartDay() const
{
    return earlier(start, summary.firstDate());
}

QDate TripFigures::lastChartDay() const
{
    // With no valid end date the start stands in, so the chart still reaches the last expense.
    return later(end.isValid() ? end : start, summary.lastDate());
}

/*
 * Builds the translated lines that tell what a trip cost and what its budget leaves, from figures
 * already added up by the callers' summaries. Amounts arrive as whole cents, pass through
 * SpendingSummary::toAmount and are written out by NumberFormat; the pieces are then joined by one
 * shared separator. Nothing is kept between calls, so the functions can be called in any order.
 */
#include "views/common/SpendingText.h"

#include "views/common/NumberFormat.h"

#include <QStringList>

#include <cmath>

namespace {

const QString SEPARATOR = QStringLiteral(" · ");

QString amount(qint64 cents, const QString &currency)
{
    return NumberFormat::amount(SpendingSummary::toAmount(cents), currency);
}

// English, the texts' own language, has no translation file, so its singular is a text of its
// own; each is a plural text, so languages with more forms (Polish, Arabic) pick theirs by n.
QString expenses(int n)
{
    return n == 1 ? SpendingText::tr("%n expense", nullptr, n) : SpendingText::tr("%n expenses", nullptr, n);
}

QString forDays(int n)
{
    return n == 1 ? SpendingText::tr("for %n day", nullptr, n) : SpendingText::tr("for %n days", nullptr, n);
}

} // namespace

QString SpendingText::money(const QString &currency, qint64 cents)
{
    return NumberFormat::money(SpendingSummary::toAmount(cents), currency);
}

QString SpendingText::totals(const SpendingSummary &summary)
{
    return totals(summary.spendingTotals());
}

QString SpendingText::totals(const SpendingTotals &spending)
{
    return NumberFormat::homeTotals(spending.moneyTotals());
}

QString SpendingText::details(const SpendingTotals &spending, const QString &currency, int days)
{
    QStringList parts = {expenses(spending.count)};
    const qint64 spent = spending.in(currency);
    // Also guards the division. 61728 cents over 6 days give 10288, shown as 102.88 a day; uneven
    // averages round to the nearest cent, so 1000 over 3 days gives 333.
    if (days > 0 && spent > 0)
        parts.append(tr("%1 a day").arg(money(currency, std::llround(double(spent) / days))));
    return parts.join(SEPARATOR);
}

QString SpendingText::budget(const BudgetCalculator::Status &status, const QString &currency)
{
    if (!status.hasBudget)
        return QString();
    // leftCents is below zero once over budget, so it is negated to read as a plain amount: -2500
    // becomes "over by" 25.00.
    QString text = status.over ? tr("Over budget by %1").arg(money(currency, -status.leftCents))
                               : tr("%1 left of %2").arg(money(currency, status.leftCents),
                                                         amount(status.budgetCents, currency));
    // The order decides: a day allowance is told even when over budget, and otherwise an overrun
    // ends the line. The test is whether an allowance is set, so one of 0 still shows. A status
    // with leftPerDayCents must also carry remainingDays, which is read without a test of its own.
    if (status.dayAllowanceCents)
        text += SEPARATOR + tr("today %1 of %2 a day").arg(money(currency, status.todaySpentCents),
                                                           amount(*status.dayAllowanceCents, currency));
    else if (status.over)
        return text;
    else if (status.leftPerDayCents)
        text += SEPARATOR + tr("%1 a day").arg(money(currency, *status.leftPerDayCents)) + QLatin1Char(' ')
                + forDays(*status.remainingDays);
    else if (status.stage == BudgetCalculator::Stage::Ended)
        text += SEPARATOR + tr("trip ended");
    return text;
}

QString SpendingText::tripLine(const SpendingTotals &spending, const BudgetCalculator::Status &status,
                               const QString &currency)
{
    const qint64 spent = spending.in(currency);
    // Money not converted yet is in no figure: the line says so, as the trip's header does.
    const QString unconverted = spending.notConverted > 0 ? SEPARATOR + NumberFormat::notConverted(spending.notConverted)
                                                          : QString();
    if (status.hasBudget && status.over)
        return tr("%1 of %2 · over").arg(money(currency, spent), amount(status.budgetCents, currency)) + unconverted;
    if (status.hasBudget)
        return tr("%1 of %2 spent").arg(money(currency, spent), amount(status.budgetCents, currency)) + unconverted;
    // Reached only without a budget: a budgeted trip with no expenses reads as zero spent of its
    // budget instead.
    if (spending.count == 0)
        return tr("Nothing spent yet");
    return totals(spending);
}

// SpendingDonut writes this on the slice and typeShare repeats it in the legend, so both show the
// same figure.
QString SpendingText::share(const TypeShare &type)
{
    return QLocale().toString(type.percent) + QLatin1Char('%');
}

QString SpendingText::typeShare(const TypeShare &type, const QString &currency)
{
    return type.type + SEPARATOR + money(currency, type.cents) + SEPARATOR + share(type);
}

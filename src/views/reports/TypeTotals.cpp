/*
 * Sums per-currency expense rows into one entry per expense type, with paid and home money kept
 * apart by currency. fromRows finds or appends the type's entry, and add merges each amount into
 * that entry's lists.
 */
#include "views/reports/TypeTotals.h"

#include "trips/Cents.h"

#include <algorithm>
#include <cmath>

namespace {

void add(QList<CurrencyAmount> &amounts, const QString &currency, double amount)
{
    auto it = std::find_if(amounts.begin(), amounts.end(),
                           [&](const CurrencyAmount &each) { return each.currency == currency; });
    if (it == amounts.end()) {
        // Inserting before the first greater code keeps the list sorted: CHF added to EUR, USD
        // goes in front.
        const auto at = std::find_if(amounts.begin(), amounts.end(),
                                     [&](const CurrencyAmount &each) { return each.currency > currency; });
        amounts.insert(at, {currency, Cents::of(amount).amount()});
        return;
    }
    // Each amount is whole hundredths: added as such, the sum is those hundredths exactly.
    it->amount = (Cents::of(it->amount) + Cents::of(amount)).amount();
}

} // namespace

QList<TypeTotals> TypeTotals::fromRows(const QList<AllTripDetails> &perCurrencyRows)
{
    QList<TypeTotals> types;
    for (const AllTripDetails &row : perCurrencyRows) {
        auto it = std::find_if(types.begin(), types.end(),
                               [&](const TypeTotals &each) { return each.expType_id == row.expType_id; });
        if (it == types.end()) {
            types.append({row.expType_id, row.expDesc, {}});
            // append may move the elements, so the iterator is taken afresh.
            it = types.end() - 1;
        }
        add(it->totals.paid, row.paidCurrency, row.amount);
        // The paid amount counts in every case; the home side gets either the number of
        // unconverted expenses or an amount, and a NaN amount is skipped.
        if (row.notConverted > 0)
            it->totals.notConverted += row.notConverted;
        else if (!std::isnan(row.homeAmount))
            add(it->totals.home, row.homeCurrency, row.homeAmount);
    }
    return types;
}

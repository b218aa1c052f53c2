/*
 * Replaces amounts with the traveller's part, found by expense id and converted from minor units:
 * 1250 becomes 12.5 at two decimals.
 */
#include "views/companions/MyShare.h"

#include "views/common/NumberFormat.h"

#include <cmath>

namespace {
double unitsOf(qint64 minor, const QString &currency)
{
    return double(minor) / std::pow(10.0, NumberFormat::minorUnits(currency));
}
} // namespace

QList<AllTripDetails> MyShare::of(QList<AllTripDetails> expenses, const QHash<int, CompanionStore::MyPart> &mine)
{
    for (AllTripDetails &expense : expenses) {
        const auto part = mine.constFind(expense.id);
        if (part == mine.cend())
            continue;
        expense.amount = unitsOf(part->paid, expense.paidCurrency);
        // Without a home amount the expense was not converted, so not-a-number stays.
        if (!std::isnan(expense.homeAmount))
            expense.homeAmount = unitsOf(part->home, expense.homeCurrency);
    }
    return expenses;
}

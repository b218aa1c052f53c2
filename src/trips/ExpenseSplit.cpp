#include "trips/ExpenseSplit.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace {
constexpr qint64 WHOLE_PERCENT = 10000;

qint64 total(const QList<qint64> &values)
{
    return std::accumulate(values.cbegin(), values.cend(), qint64(0));
}

bool anyNegative(const QList<qint64> &values)
{
    return std::any_of(values.cbegin(), values.cend(), [](qint64 v) { return v < 0; });
}
} // namespace

QList<qint64> ExpenseSplit::byWeights(qint64 amount, const QList<qint64> &weights)
{
    const qint64 sum = total(weights);
    QList<qint64> parts(weights.size(), 0);
    if (sum <= 0)
        return parts;
    // A refund is split as the payment would be, with the sign turned.
    const bool negative = amount < 0;
    const __int128 whole = negative ? -static_cast<__int128>(amount) : amount;
    const qint64 heaviest = *std::max_element(weights.cbegin(), weights.cend());
    // Equal weights, as most splits have: the same part each, the rest one each in member order.
    const qint64 sharers = std::count(weights.cbegin(), weights.cend(), heaviest);
    if (sharers * heaviest == sum) {
        const qint64 each = static_cast<qint64>(whole / sharers);
        qint64 rest = static_cast<qint64>(whole % sharers);
        for (qsizetype i = 0; i < weights.size(); ++i) {
            if (weights[i] == heaviest)
                parts[i] = negative ? -(each + (rest-- > 0 ? 1 : 0)) : each + (rest-- > 0 ? 1 : 0);
        }
        return parts;
    }
    // Plain 64-bit products where they cannot overflow, as for every real amount.
    const bool narrow = whole <= std::numeric_limits<qint64>::max() / std::max<qint64>(heaviest, 1);
    QList<qint64> remainders(weights.size(), 0);
    qint64 given = 0;
    for (qsizetype i = 0; i < weights.size(); ++i) {
        if (narrow) {
            const qint64 exact = qint64(whole) * weights[i];
            parts[i] = exact / sum;
            remainders[i] = exact % sum;
        } else {
            const __int128 exact = whole * weights[i];
            parts[i] = static_cast<qint64>(exact / sum);
            remainders[i] = static_cast<qint64>(exact % sum);
        }
        given += parts[i];
    }
    // What is left goes one each to the largest remainders, ties in member order.
    if (const qint64 left = static_cast<qint64>(whole) - given; left > 0) {
        QList<qsizetype> order(weights.size());
        std::iota(order.begin(), order.end(), 0);
        // Which `left` come first is all that counts, not their order among themselves.
        std::nth_element(order.begin(), order.begin() + (left - 1), order.end(), [&remainders](qsizetype a, qsizetype b) {
            return remainders[a] != remainders[b] ? remainders[a] > remainders[b] : a < b;
        });
        for (qint64 k = 0; k < left; ++k)
            ++parts[order[k]];
    }
    if (negative)
        std::transform(parts.begin(), parts.end(), parts.begin(), [](qint64 p) { return -p; });
    return parts;
}

ExpenseSplit::Outcome ExpenseSplit::split(qint64 amount, Mode mode, const QList<qint64> &values)
{
    Outcome outcome;
    if (anyNegative(values) || (total(values) <= 0 && !(mode == Mode::Exact && amount == 0))) {
        outcome.nobody = true;
        outcome.parts = QList<qint64>(values.size(), 0);
        return outcome;
    }
    switch (mode) {
    case Mode::Equally:
    case Mode::Shares:
        outcome.parts = byWeights(amount, values);
        break;
    case Mode::Exact:
        outcome.parts = values;
        outcome.unassigned = (amount < 0 ? -amount : amount) - total(values);
        if (amount < 0)
            std::transform(outcome.parts.begin(), outcome.parts.end(), outcome.parts.begin(), [](qint64 p) { return -p; });
        break;
    case Mode::Percent:
        outcome.unassigned = WHOLE_PERCENT - total(values);
        outcome.parts = outcome.unassigned == 0 ? byWeights(amount, values) : QList<qint64>(values.size(), 0);
        break;
    }
    return outcome;
}

#include "trips/SplitTotals.h"

#include <algorithm>

SplitTotals::Row &SplitTotals::row(const QString &currency)
{
    // Most expenses of a trip are in one or two currencies: the last one is looked up once.
    if (m_last && currency == m_lastCurrency)
        return *m_last;
    auto it = m_rows.find(currency);
    if (it == m_rows.end())
        it = m_rows.insert(currency, Row{QList<qint64>(m_members, 0), QList<qint64>(m_members + 1, 0)});
    m_lastCurrency = currency;
    m_last = &*it;
    return *it;
}

void SplitTotals::owe(Row &row, int from, int to, qint64 part)
{
    if (from >= to || part == 0)
        return;
    row.runs[from] -= part;
    row.runs[to] += part;
}

void SplitTotals::addEqually(const QString &currency, int payer, qint64 amount, int sharers)
{
    Row &r = row(currency);
    sharers = std::clamp(sharers, 0, m_members);
    // Nobody to share it: the payer's own, as ExpenseSplit refuses it.
    if (sharers == 0)
        return;
    r.each[payer] += amount;
    // A refund is parted as the payment would be, with the sign turned.
    const qint64 whole = amount < 0 ? -amount : amount;
    const qint64 sign = amount < 0 ? -1 : 1;
    const int rest = int(whole % sharers);
    owe(r, 0, rest, sign * (whole / sharers + 1));
    owe(r, rest, sharers, sign * (whole / sharers));
}

// The parts of an equal split are of two sizes, q + 1 for the first `rest` members and q for
// the others; the home amount goes in proportion to them by the largest remainder, ties in
// member order, as ExpenseSplit::byWeights gives it. Within each size the members' remainders
// are equal, so the cents left go to a run of one size, then of the other.
void SplitTotals::addEquallyAtHome(const QString &currency, int payer, qint64 homeAmount, qint64 amount, int sharers)
{
    Row &r = row(currency);
    sharers = std::clamp(sharers, 0, m_members);
    if (sharers == 0)
        return;
    r.each[payer] += homeAmount;
    // A refund's parts are the payment's with the sign turned: the home amount goes by their size.
    amount = amount < 0 ? -amount : amount;
    if (amount == 0)
        return;
    const qint64 q = amount / sharers;
    const int rest = int(amount % sharers);
    const bool negative = homeAmount < 0;
    const __int128 whole = negative ? -static_cast<__int128>(homeAmount) : homeAmount;
    const qint64 sign = negative ? -1 : 1;
    const __int128 bigExact = whole * (q + 1);
    const __int128 smallExact = whole * q;
    const qint64 big = qint64(bigExact / amount);
    const qint64 small = qint64(smallExact / amount);
    const qint64 bigRemainder = qint64(bigExact % amount);
    const qint64 smallRemainder = qint64(smallExact % amount);
    owe(r, 0, rest, sign * big);
    owe(r, rest, sharers, sign * small);
    qint64 left = qint64(whole) - big * rest - small * (sharers - rest);
    if (left <= 0)
        return;
    // The order the cents left go in: by remainder, larger first; ties in member order.
    const bool bigFirst = bigRemainder >= smallRemainder;
    const QList<QPair<int, int>> order = bigFirst ? QList<QPair<int, int>>{{0, rest}, {rest, sharers}}
                                                  : QList<QPair<int, int>>{{rest, sharers}, {0, rest}};
    for (const auto &[from, to] : order) {
        const int count = int(std::min<qint64>(left, to - from));
        owe(r, from, from + count, sign);
        left -= count;
    }
}

SplitTotals::Values SplitTotals::partsOf(qint64 amount, int payer, ExpenseSplit::Mode mode, const Values &values)
{
    QList<qint64> weights;
    weights.reserve(values.size());
    for (const auto &[member, value] : values)
        weights.append(value);
    const ExpenseSplit::Outcome outcome = ExpenseSplit::split(amount, mode, weights);
    if (!outcome.ok())
        return {{payer, amount}};
    Values parts;
    parts.reserve(values.size());
    for (qsizetype i = 0; i < values.size(); ++i)
        parts.append({values[i].first, outcome.parts[i]});
    return parts;
}

QList<qint64> SplitTotals::homePartsOf(qint64 homeAmount, const Values &parts)
{
    QList<qint64> weights;
    weights.reserve(parts.size());
    for (const auto &[member, part] : parts)
        weights.append(part < 0 ? -part : part);
    return ExpenseSplit::byWeights(homeAmount, weights);
}

SplitTotals::Values SplitTotals::addSplit(const QString &currency, int payer, qint64 amount, ExpenseSplit::Mode mode,
                                          const Values &values)
{
    const Values parts = partsOf(amount, payer, mode, values);
    Row &r = row(currency);
    r.each[payer] += amount;
    for (const auto &[member, part] : parts)
        r.each[member] -= part;
    return parts;
}

void SplitTotals::addAtHome(const QString &currency, int payer, qint64 homeAmount, const Values &parts)
{
    const QList<qint64> homeParts = homePartsOf(homeAmount, parts);
    Row &r = row(currency);
    r.each[payer] += homeAmount;
    for (qsizetype i = 0; i < parts.size(); ++i)
        r.each[parts[i].first] -= homeParts[i];
}

void SplitTotals::addTransfer(const QString &currency, int from, int to, qint64 amount)
{
    Row &r = row(currency);
    r.each[from] += amount;
    r.each[to] -= amount;
}

MemberBalances SplitTotals::balances() const
{
    MemberBalances result(m_members);
    for (auto it = m_rows.cbegin(); it != m_rows.cend(); ++it) {
        QList<qint64> sums = it->each;
        qint64 run = 0;
        for (int i = 0; i < m_members; ++i) {
            run += it->runs[i];
            sums[i] += run;
        }
        result.addBalances(it.key(), sums);
    }
    return result;
}

/*
 * Keeps one list of running balances per currency, filled with zeros on the first booking in it.
 * The add methods change that list through row(), while of() and allEven() only read, so asking
 * about a currency does not make it appear in currencies().
 */
#include "trips/MemberBalances.h"

#include <algorithm>

QList<qint64> &MemberBalances::row(const QString &currency)
{
    auto it = m_balances.find(currency);
    if (it == m_balances.end())
        it = m_balances.insert(currency, QList<qint64>(m_members, 0));
    return *it;
}

void MemberBalances::addExpense(const QString &currency, int payer, qint64 amount, const QList<qint64> &parts)
{
    QList<qint64> &balances = row(currency);
    // The payer is credited the whole amount and then charged their own part like everyone else:
    // 30 paid and split 10/10/10 gives +20, -10, -10.
    balances[payer] += amount;
    for (qsizetype i = 0; i < parts.size() && i < balances.size(); ++i)
        balances[i] -= parts[i];
}

void MemberBalances::addBalances(const QString &currency, const QList<qint64> &amounts)
{
    QList<qint64> &balances = row(currency);
    for (qsizetype i = 0; i < amounts.size() && i < balances.size(); ++i)
        balances[i] += amounts[i];
}

void MemberBalances::addTransfer(const QString &currency, int from, int to, qint64 amount)
{
    QList<qint64> &balances = row(currency);
    balances[from] += amount;
    balances[to] -= amount;
}

QList<qint64> MemberBalances::of(const QString &currency) const
{
    return m_balances.value(currency, QList<qint64>(m_members, 0));
}

bool MemberBalances::allEven() const
{
    return std::all_of(m_balances.cbegin(), m_balances.cend(), [](const QList<qint64> &balances) {
        return std::all_of(balances.cbegin(), balances.cend(), [](qint64 b) { return b == 0; });
    });
}

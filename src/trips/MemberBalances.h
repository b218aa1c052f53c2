#pragma once

#include <QList>
#include <QMap>
#include <QString>

// What each member of a trip is owed (more than 0) or owes (less than 0), per currency, in minor
// units: what they paid minus their parts, and the transfers between them. Per currency the
// balances always add up to 0.
class MemberBalances {
public:
    explicit MemberBalances(int members = 0) : m_members(members) {}

    // An expense of `amount` paid by `payer`, shared as `parts` (which add up to the amount).
    void addExpense(const QString &currency, int payer, qint64 amount, const QList<qint64> &parts);
    // Adds amounts[i] to member i's balance; the amounts add up to 0.
    void addBalances(const QString &currency, const QList<qint64> &amounts);
    // A settlement: `from` paid `to` the amount.
    void addTransfer(const QString &currency, int from, int to, qint64 amount);

    QStringList currencies() const { return m_balances.keys(); }
    QList<qint64> of(const QString &currency) const;
    bool allEven() const;

private:
    QList<qint64> &row(const QString &currency);

    int m_members;
    QMap<QString, QList<qint64>> m_balances;
};

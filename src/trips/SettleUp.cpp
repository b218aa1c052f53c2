#include "trips/SettleUp.h"

#include <algorithm>
#include <bit>

QList<SettleUp::Transfer> SettleUp::suggest(const QList<qint64> &balances)
{
    QList<int> members;
    for (int i = 0; i < balances.size(); ++i) {
        if (balances[i] != 0)
            members.append(i);
    }
    QList<Transfer> transfers;
    if (members.size() > EXACT_UP_TO) {
        settleWithin(balances, members, transfers);
        return transfers;
    }
    for (const QList<int> &group : cancellingGroups(balances, members))
        settleWithin(balances, group, transfers);
    return transfers;
}

// The most groups whose balances each add up to 0: best[mask] is the most such groups a chain of
// removals from mask passes through, so the fewest transfers are members - best[all].
QList<QList<int>> SettleUp::cancellingGroups(const QList<qint64> &balances, const QList<int> &members)
{
    const int n = int(members.size());
    const quint32 all = (quint32(1) << n) - 1;
    QList<qint64> sum(qsizetype(all) + 1, 0);
    QList<int> best(qsizetype(all) + 1, 0);
    for (quint32 mask = 1; mask <= all; ++mask) {
        const int low = std::countr_zero(mask);
        sum[mask] = sum[mask & (mask - 1)] + balances[members[low]];
        int most = 0;
        for (int i = 0; i < n; ++i) {
            if (mask & (quint32(1) << i))
                most = std::max(most, best[mask & ~(quint32(1) << i)]);
        }
        best[mask] = most + (sum[mask] == 0 ? 1 : 0);
    }
    // Walk back from all members; the members taken out between two masks that add up to 0
    // form one group.
    QList<QList<int>> groups;
    QList<int> group;
    for (quint32 mask = all; mask != 0;) {
        const int here = best[mask] - (sum[mask] == 0 ? 1 : 0);
        for (int i = 0; i < n; ++i) {
            const quint32 without = mask & ~(quint32(1) << i);
            if ((mask & (quint32(1) << i)) && best[without] == here) {
                group.append(members[i]);
                mask = without;
                break;
            }
        }
        if (mask == 0 || sum[mask] == 0) {
            std::sort(group.begin(), group.end());
            groups.append(group);
            group.clear();
        }
    }
    std::sort(groups.begin(), groups.end());
    return groups;
}

// The largest debt pays the largest credit (ties: the member listed first) until all are even;
// each transfer evens at least one of them, so a group of k needs at most k - 1.
void SettleUp::settleWithin(const QList<qint64> &balances, const QList<int> &group, QList<Transfer> &transfers)
{
    QList<qint64> left;
    for (int member : group)
        left.append(balances[member]);
    for (;;) {
        int debtor = -1;
        int creditor = -1;
        for (int k = 0; k < left.size(); ++k) {
            if (left[k] < 0 && (debtor < 0 || left[k] < left[debtor]))
                debtor = k;
            if (left[k] > 0 && (creditor < 0 || left[k] > left[creditor]))
                creditor = k;
        }
        if (debtor < 0 || creditor < 0)
            return;
        const qint64 amount = std::min(-left[debtor], left[creditor]);
        transfers.append({group[debtor], group[creditor], amount});
        left[debtor] += amount;
        left[creditor] -= amount;
    }
}

#pragma once

#include <QList>
#include <QtGlobal>

// Who pays whom so that every balance of one currency comes to zero, in as few transfers as can
// be: exactly the fewest for up to EXACT_UP_TO members whose balance is not zero (the most
// groups of members whose balances cancel out, each group settled within itself), and beyond
// that the largest debt paid to the largest credit in turn, at most members - 1 transfers.
// The same balances always give the same transfers.
class SettleUp {
public:
    static constexpr int EXACT_UP_TO = 12;

    struct Transfer {
        int from = 0; // index of the member who pays
        int to = 0;   // index of the member who receives
        qint64 amount = 0; // minor units, more than 0
        friend bool operator==(const Transfer &, const Transfer &) = default;
    };

    // balances[i]: what member i paid minus their parts (more than 0: is owed money). They add
    // up to 0.
    static QList<Transfer> suggest(const QList<qint64> &balances);

private:
    static QList<QList<int>> cancellingGroups(const QList<qint64> &balances, const QList<int> &members);
    static void settleWithin(const QList<qint64> &balances, const QList<int> &group, QList<Transfer> &transfers);
};

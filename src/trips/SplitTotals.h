#pragma once

#include "trips/ExpenseSplit.h"
#include "trips/MemberBalances.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

// Adds up a trip's shared expenses into each member's balance per currency, exactly as
// ExpenseSplit parts them, without a part per member for each expense: an expense shared
// equally by the first members gives each of a run of members the same part, so it goes in as
// the run's two ends. Opening a big trip's balances then costs a few steps per expense, however
// many members the trip has.
class SplitTotals {
public:
    // (member index, value), in member order; members not listed count 0.
    using Values = QList<QPair<int, qint64>>;

    explicit SplitTotals(int members) : m_members(members) {}

    // `amount` paid by `payer`, shared equally by members 0 .. sharers - 1 (ExpenseSplit's
    // parts: the same each, the rest one each in member order). With homeAmount, the same
    // expense in the home currency, shared in proportion to those parts.
    void addEqually(const QString &currency, int payer, qint64 amount, int sharers);
    void addEquallyAtHome(const QString &currency, int payer, qint64 homeAmount, qint64 amount, int sharers);
    // `amount` paid by `payer`, shared by `mode` among the members listed; answers the parts
    // (member index, part) as ExpenseSplit gives them, everything the payer's when the values
    // do not add up.
    Values addSplit(const QString &currency, int payer, qint64 amount, ExpenseSplit::Mode mode, const Values &values);
    // The home amount shared in proportion to parts.
    void addAtHome(const QString &currency, int payer, qint64 homeAmount, const Values &parts);
    void addTransfer(const QString &currency, int from, int to, qint64 amount);

    MemberBalances balances() const;

    // The parts of `amount` paid by `payer` by `mode` among the members listed, as ExpenseSplit
    // gives them: all of it the payer's when the values do not add up.
    static Values partsOf(qint64 amount, int payer, ExpenseSplit::Mode mode, const Values &values);
    // The home amount in proportion to the parts (a refund's by their size, so its home
    // balances add up to 0 as well), in their order.
    static QList<qint64> homePartsOf(qint64 homeAmount, const Values &parts);

private:
    struct Row {
        QList<qint64> each;  // per member
        QList<qint64> runs;  // differences: runs[i] - runs[i - 1] is added from member i on
    };
    Row &row(const QString &currency);
    // Members [from, to) each owe `part`.
    static void owe(Row &row, int from, int to, qint64 part);

    int m_members;
    QHash<QString, Row> m_rows;
    QString m_lastCurrency;
    Row *m_last = nullptr;
};

#pragma once

#include <QList>
#include <QtGlobal>

// How an expense is shared among a trip's members, in the paid currency's minor units (cents,
// yen, fils). Parts are worked out by the largest-remainder method in member order, so they
// always add up exactly to the amount: 10.00 in three is 3.34 / 3.33 / 3.33.
class ExpenseSplit {
public:
    enum class Mode {
        Equally, // values: 1 for each member who shares, 0 for the others
        Shares,  // values: each member's weight (0 or more)
        Exact,   // values: each member's part in minor units
        Percent, // values: each member's percent in hundredths of a percent (10000 = 100 %)
    };

    struct Outcome {
        QList<qint64> parts;
        // What is still to be given out (Exact: minor units; Percent: hundredths of a percent);
        // negative when the values give out more than there is.
        qint64 unassigned = 0;
        // Nobody to share with: no member chosen, or every weight 0.
        bool nobody = false;
        bool ok() const { return unassigned == 0 && !nobody; }
    };

    static Outcome split(qint64 amount, Mode mode, const QList<qint64> &values);
    // The amount in parts proportional to the weights, the largest remainders first, ties in
    // member order. Weights are 0 or more and add up to more than 0.
    static QList<qint64> byWeights(qint64 amount, const QList<qint64> &weights);
};

#pragma once

#include "trips/BudgetCalculator.h"
#include "trips/SpendingSummary.h"

#include <QCoreApplication>
#include <QString>

// The sentences that tell a traveller what a trip cost and what its budget leaves, shared
// by the trip's header, the trips list and the spending charts so they read alike.
class SpendingText {
    Q_DECLARE_TR_FUNCTIONS(SpendingText)
public:
    // "CAD 1,234.50" in the user's locale, with the currency's decimals.
    static QString money(const QString &currency, qint64 cents);
    // As the reports write a total: "CAD 1,234.50 · USD 80.00 · 2 not converted"; empty
    // when there are no expenses.
    static QString totals(const SpendingSummary &summary);
    static QString totals(const SpendingTotals &spending);
    // "12 expenses · CAD 102.88 a day"; `days` 0 leaves the average out.
    static QString details(const SpendingTotals &spending, const QString &currency, int days);
    // "CAD 600.00 left of 1,000.00 · CAD 100.00 a day for 6 days", or by how much it is over.
    static QString budget(const BudgetCalculator::Status &status, const QString &currency);
    // The trips list's short line: "CAD 420.00 of 1,000.00 spent", "CAD 1,025.00 of 1,000.00 · over",
    // without a budget the totals alone.
    static QString tripLine(const SpendingTotals &spending, const BudgetCalculator::Status &status,
                            const QString &currency);
    // "23%"
    static QString share(const TypeShare &type);
    // "Taxi · CAD 12.35 · 23%"
    static QString typeShare(const TypeShare &type, const QString &currency);
};

#pragma once

#include "model/TripBudget.h"
#include "trips/BudgetCalculator.h"
#include "trips/SpendingSummary.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// A trip's spending and budget as of one day: what its header, its row in the trips list
// and its charts show, computed once from the trip's expense rows.
struct TripFigures {
    SpendingSummary summary;
    // What was spent per home currency and how many expenses, converted or not: the store's
    // sums of the whole trip where they were read, else the rows'.
    SpendingTotals spent;
    // The currency the budget and the average are in: the trip's home currency, or the one
    // spent in when nothing was converted into it.
    QString currency;
    // The trip's home currency, the budget's.
    QString homeCurrency;
    BudgetCalculator::Status budget;
    // Days the average per day spreads over; 0 when there are none.
    int days = 0;
    QDate start;
    QDate end;

    // stored: the store's sums of the same expenses, which the totals and budget then show.
    static TripFigures of(const QList<AllTripDetails> &expenses, const QString &tripDate,
                          const QString &homeCurrency, const TripBudget &budget, const QDate &today,
                          const std::optional<SpendingTotals> &stored = std::nullopt);
    // The budget's state for what was spent in the home currency.
    static BudgetCalculator::Status budgetOf(const QString &tripDate, const TripBudget &budget, qint64 spentCents,
                                             const QDate &today, qint64 todaySpentCents = 0);
    // The charts' days: the trip's, widened to every dated expense.
    QDate firstChartDay() const;
    QDate lastChartDay() const;
};

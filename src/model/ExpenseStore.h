#pragma once

#include "model/Records.h"
#include "model/StoreSql.h"
#include "model/TripBudget.h"
#include "model/WindowKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The expenses: the lists, their windows and totals, and the conversions saved later. Its SQL and its one row mapping; VelmoraDAO is its face.
class ExpenseStore {
public:
    explicit ExpenseStore(const StoreSql &sql);

    QList<AllTripDetails> getTripExpenses(const QString &tripId);
    QList<AllTripDetails> getTripExpenseSummary(const QString &tripId);
    QString getTripExpensesTotal(const QString &tripId);
    QList<AllTripDetails> getTripExpensesByType(const QString &expTypeId);
    QString getTripExpensesTotalByType(const QString &expTypeId);
    QList<AllTripDetails> getTripExpensesByDate(const QString &datePart);
    QString getTripExpensesTotalByDate(const QString &datePart);
    QList<AllTripDetails> getTripExpensesWindow(const QString &tripId, WindowKey &key, int limit);
    QList<AllTripDetails> getTripExpensesByTypeWindow(const QString &expTypeId, WindowKey &key, int limit);
    QList<AllTripDetails> getTripExpensesByDateWindow(const QString &datePart, WindowKey &key, int limit);
    QList<Expense> getTripExpense(const QString &id);
    void createExpense(Expense &expense);
    void updateExpense(const Expense &expense);
    QList<Expense> getUnconvertedExpenses(const QString &tripId);
    bool saveConversion(const Expense &asked, double rate, const QString &rateDate);
    QList<AllTripDetails> getTripExpenseSummaryPerCurrency(const QString &tripId);
    // The same rows, from the totals kept as expenses are written; for the screen, whose sums
    // show in hundredths (the e-mail and the file keep the rows' own sums).
    QList<AllTripDetails> getTripExpenseSummaryTotals(const QString &tripId);
    QList<CurrencyTotal> getTripSpending(const QString &tripId);
    // The trip's converted spending per home currency and expense type.
    QList<TypeSpending> getTripSpendingByType(const QString &tripId);
    MoneyTotals getTripTotals(const QString &tripId);
    MoneyTotals getTotalsByType(const QString &expTypeId);
    MoneyTotals getTotalsByDate(const QString &datePart);
    void deleteTripExpense(int id);
    bool holdsMoreExpensesThan(int count);

private:
    // Like the totals texts, over every matching expense, whether or not its trip or type exists.
    MoneyTotals moneyTotals(const QString &condition, const QVariant &arg);
    QString totalText(const QString &sql, const QVariant &arg);
    bool totalsAreExact(const QString &tripId);

    StoreSql m_sql;
};

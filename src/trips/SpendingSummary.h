#pragma once

#include "model/Records.h"
#include "trips/Cents.h"

#include <QDate>
#include <QList>
#include <QString>

// One expense type's part of what was spent in one currency.
struct TypeShare {
    int typeId = 0;
    QString type;
    // The type's stored icon path, whose colour its slice takes.
    QString icon;
    qint64 cents = 0;
    // Of the currency's total, 0 to 1.
    double share = 0;
    // The share in whole percents, which add up to 100 over a currency's types.
    int percent = 0;
};

struct DaySpending {
    QDate day;
    qint64 cents = 0;
};

// What the trips list shows of a trip's spending, added up by the store: converted spending
// per home currency (by code), how many expenses in all and how many not converted.
struct SpendingTotals {
    QList<CurrencyTotal> home;
    int count = 0;
    int notConverted = 0;

    // From the store's sums, where those not converted come under an empty currency.
    static SpendingTotals of(const QList<CurrencyTotal> &stored);
    qint64 in(const QString &currency) const;
    MoneyTotals moneyTotals() const;
};

// What a trip's expense rows add up to, per home currency: the figures of the trip's
// header, its charts and the trips list. Amounts are the rows' home amounts as the store
// rounds them, so every sum here equals the reports' sums of the same rows. Expenses
// without a rate count as not converted and add to no currency.
class SpendingSummary {
public:
    explicit SpendingSummary(const QList<AllTripDetails> &expenses = {});

    static bool isConverted(const AllTripDetails &expense);
    static qint64 toCents(double amount);
    static double toAmount(qint64 cents);
    // The home amounts of `expenses` added up, each rounded to the cent first.
    static Cents homeSum(const QList<AllTripDetails> &expenses);

    const QList<AllTripDetails> &expenses() const { return m_expenses; }
    int count() const { return int(m_expenses.size()); }
    int notConvertedCount() const;
    // Converted spending per home currency, by currency code.
    QList<CurrencyTotal> totals() const;
    // The same as the store's sums of these rows (VelmoraDAO::getTripSpending).
    SpendingTotals spendingTotals() const { return {totals(), count(), notConvertedCount()}; }
    // The same as the store's totals of these rows: home per currency, paid per currency,
    // how many are not converted.
    MoneyTotals moneyTotals() const;
    qint64 totalIn(const QString &currency) const;
    // `preferred` when something was spent in it, else the first currency with spending.
    QString mainCurrency(const QString &preferred) const;

    // Each expense type used in `currency`, by type id (the order of the types' colours).
    QList<TypeShare> byType(const QString &currency) const;
    // The same from the store's sums per currency and type, without reading the rows.
    static QList<TypeShare> sharesOf(const QList<TypeSpending> &spending, const QString &currency);
    // mainCurrency of the rows the sums are of.
    static QString mainCurrencyOf(const QList<TypeSpending> &spending, const QString &preferred);
    // Every day from first to last, with nothing spent on the days without expenses.
    QList<DaySpending> byDay(const QString &currency, const QDate &first, const QDate &last) const;
    // The earliest and latest expense dates; null when no expense has a date.
    QDate firstDate() const;
    QDate lastDate() const;

    QList<AllTripDetails> ofType(const QString &currency, int typeId) const;
    QList<AllTripDetails> onDay(const QString &currency, const QDate &day) const;

private:
    static void givePercents(QList<TypeShare> &shares, qint64 all);
    QList<AllTripDetails> inCurrency(const QString &currency) const;

    QList<AllTripDetails> m_expenses;
};

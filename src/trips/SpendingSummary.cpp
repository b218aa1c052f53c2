/*
 * Adds up expense rows in whole cents and derives the totals, type shares and daily figures from
 * them. Unconverted rows are left out of the home sums but still count as expenses, in the paid
 * sums and in the date range. Per-currency queries start from inCurrency(), and byType() feeds its
 * rows to sharesOf(), the same path that sums already grouped elsewhere take. Nothing is cached:
 * each call walks the rows again.
 */
#include "trips/SpendingSummary.h"

#include "views/helpers/ExpenseTypeName.h"

#include "trips/Cents.h"
#include "views/helpers/ViewHelpers.h"

#include <QMap>

#include <algorithm>
#include <cmath>

SpendingSummary::SpendingSummary(const QList<AllTripDetails> &expenses)
    : m_expenses(expenses)
{
}

bool SpendingSummary::isConverted(const AllTripDetails &expense)
{
    // The amount must be finite as well, since a single NaN would have no meaningful value in
    // cents.
    return expense.notConverted == 0 && !expense.homeCurrency.isEmpty() && std::isfinite(expense.homeAmount);
}

qint64 SpendingSummary::toCents(double amount)
{
    return Cents::of(amount).minorUnits();
}

double SpendingSummary::toAmount(qint64 cents)
{
    return Cents(cents).amount();
}

Cents SpendingSummary::homeSum(const QList<AllTripDetails> &expenses)
{
    Cents sum;
    for (const AllTripDetails &e : expenses)
        sum += Cents::of(e.homeAmount);
    return sum;
}

SpendingTotals SpendingTotals::of(const QList<CurrencyTotal> &stored)
{
    SpendingTotals totals;
    QMap<QString, CurrencyTotal> byCode;
    for (const CurrencyTotal &part : stored) {
        totals.count += part.count;
        // Entries under an empty currency raise both counts but never reach `home`, so they cannot
        // show up as a currency of their own.
        if (part.currency.isEmpty())
            totals.notConverted += part.count;
        else
            byCode.insert(part.currency, part);
    }
    totals.home = byCode.values();
    return totals;
}

qint64 SpendingTotals::in(const QString &currency) const
{
    for (const CurrencyTotal &total : home) {
        if (total.currency == currency)
            return total.cents;
    }
    return 0;
}

MoneyTotals SpendingTotals::moneyTotals() const
{
    MoneyTotals money;
    for (const CurrencyTotal &total : home)
        money.home.append({total.currency, SpendingSummary::toAmount(total.cents)});
    money.notConverted = notConverted;
    return money;
}

int SpendingSummary::notConvertedCount() const
{
    return int(std::count_if(m_expenses.cbegin(), m_expenses.cend(),
                             [](const AllTripDetails &e) { return !isConverted(e); }));
}

QList<CurrencyTotal> SpendingSummary::totals() const
{
    QMap<QString, CurrencyTotal> byCode;
    for (const AllTripDetails &e : m_expenses) {
        if (!isConverted(e))
            continue;
        CurrencyTotal &total = byCode[e.homeCurrency];
        total.currency = e.homeCurrency;
        total.cents += toCents(e.homeAmount);
        ++total.count;
    }
    // QMap hands its values out in key order, so the list is sorted by currency code;
    // mainCurrency() relies on this when it takes the first.
    return byCode.values();
}

MoneyTotals SpendingSummary::moneyTotals() const
{
    MoneyTotals money = spendingTotals().moneyTotals();
    QMap<QString, Cents> paid;
    // Unlike the home sums, the paid sums include expenses without a rate, because what was paid
    // is known without converting.
    for (const AllTripDetails &e : m_expenses)
        paid[e.paidCurrency] += Cents::of(e.amount);
    for (auto it = paid.cbegin(); it != paid.cend(); ++it)
        money.paid.append({it.key(), it.value().amount()});
    return money;
}

qint64 SpendingSummary::totalIn(const QString &currency) const
{
    return homeSum(inCurrency(currency)).minorUnits();
}

QString SpendingSummary::mainCurrency(const QString &preferred) const
{
    const QList<CurrencyTotal> all = totals();
    // Having an entry is enough, even if refunds bring its sum to 0. Without any converted expense
    // the preferred currency comes back.
    for (const CurrencyTotal &total : all) {
        if (total.currency == preferred)
            return preferred;
    }
    return all.isEmpty() ? preferred : all.first().currency;
}

QList<TypeShare> SpendingSummary::byType(const QString &currency) const
{
    QList<TypeSpending> spending;
    // One entry per expense is enough here, as sharesOf() merges entries of the same type.
    for (const AllTripDetails &e : inCurrency(currency))
        spending.append({currency, e.expType_id, e.expDesc, toCents(e.homeAmount), e.expIcon});
    return sharesOf(spending, currency);
}

QList<TypeShare> SpendingSummary::sharesOf(const QList<TypeSpending> &spending, const QString &currency)
{
    QMap<int, TypeShare> byId;
    qint64 all = 0;
    for (const TypeSpending &part : spending) {
        if (part.currency != currency)
            continue;
        // operator[] creates a zeroed share the first time a type is seen. Name and icon are
        // overwritten by each later entry, so the last one decides, while the cents add up.
        TypeShare &type = byId[part.typeId];
        type.typeId = part.typeId;
        type.type = ExpenseTypeName::shown(part.expDesc);
        type.icon = part.expIcon;
        type.cents += part.cents;
        all += part.cents;
    }
    QList<TypeShare> shares = byId.values();
    // Refunds can bring the total to 0, which must not be divided by.
    for (TypeShare &type : shares)
        type.share = all == 0 ? 0 : double(type.cents) / double(all);
    givePercents(shares, all);
    return shares;
}

// Whole percents that add up to 100: each share's whole part, and the points still missing
// to the largest remainders (the first of equal ones). With refunds the parts are no shares
// of a whole, and each is only rounded.
void SpendingSummary::givePercents(QList<TypeShare> &shares, qint64 all)
{
    // Cents of 150 and -50 total 100 and show as 150 and -50 percent; rounding down and handing
    // out points would not work with a negative part.
    const bool parts = all > 0 && std::all_of(shares.cbegin(), shares.cend(), [](const TypeShare &t) { return t.cents >= 0; });
    if (!parts) {
        for (TypeShare &type : shares)
            type.percent = int(std::lround(type.share * 100));
        return;
    }
    QList<qsizetype> order;
    int given = 0;
    for (qsizetype i = 0; i < shares.size(); ++i) {
        // Three types of 1 cent each get 100 / 3 = 33, so 99 points are given and one is missing.
        shares[i].percent = int(shares[i].cents * 100 / all);
        given += shares[i].percent;
        order.append(i);
    }
    // The sort must be stable: equal remainders then stay in type id order, so in the example the
    // first type gets the point and the result is 34, 33, 33.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return shares[a].cents * 100 % all > shares[b].cents * 100 % all;
    });
    // Each whole part loses less than one point, so fewer points are missing than there are types
    // and one pass is enough.
    for (qsizetype i = 0; given < 100 && i < order.size(); ++i, ++given)
        ++shares[order[i]].percent;
}

QString SpendingSummary::mainCurrencyOf(const QList<TypeSpending> &spending, const QString &preferred)
{
    QString first;
    for (const TypeSpending &part : spending) {
        if (part.currency == preferred)
            return preferred;
        // The entries may come in any order, so the smallest code is searched for, matching what
        // mainCurrency() takes from its sorted totals.
        if (first.isEmpty() || part.currency < first)
            first = part.currency;
    }
    return first.isEmpty() ? preferred : first;
}

QList<DaySpending> SpendingSummary::byDay(const QString &currency, const QDate &first, const QDate &last) const
{
    QList<DaySpending> days;
    if (!first.isValid() || !last.isValid() || last < first)
        return days;
    for (QDate day = first; day <= last; day = day.addDays(1))
        days.append({day, 0});
    for (const AllTripDetails &e : inCurrency(currency)) {
        const QDate day = ViewHelpers::parseDateText(e.expDate);
        // The list has one entry per day starting at `first`, so the distance in days is the
        // index; the range check keeps it inside the list.
        if (day.isValid() && day >= first && day <= last)
            days[first.daysTo(day)].cents += toCents(e.homeAmount);
    }
    return days;
}

QDate SpendingSummary::firstDate() const
{
    QDate first;
    for (const AllTripDetails &e : m_expenses) {
        const QDate day = ViewHelpers::parseDateText(e.expDate);
        // The first valid date is taken as it is, because there is nothing yet to compare with.
        // Unconverted expenses count here too.
        if (day.isValid() && (!first.isValid() || day < first))
            first = day;
    }
    return first;
}

QDate SpendingSummary::lastDate() const
{
    QDate last;
    for (const AllTripDetails &e : m_expenses) {
        const QDate day = ViewHelpers::parseDateText(e.expDate);
        if (day.isValid() && (!last.isValid() || day > last))
            last = day;
    }
    return last;
}

QList<AllTripDetails> SpendingSummary::ofType(const QString &currency, int typeId) const
{
    QList<AllTripDetails> found;
    for (const AllTripDetails &e : inCurrency(currency)) {
        if (e.expType_id == typeId)
            found.append(e);
    }
    return found;
}

QList<AllTripDetails> SpendingSummary::onDay(const QString &currency, const QDate &day) const
{
    QList<AllTripDetails> found;
    for (const AllTripDetails &e : inCurrency(currency)) {
        // Invalid dates compare equal, so an invalid `day` finds the expenses whose date text
        // cannot be read.
        if (ViewHelpers::parseDateText(e.expDate) == day)
            found.append(e);
    }
    return found;
}

QList<AllTripDetails> SpendingSummary::inCurrency(const QString &currency) const
{
    QList<AllTripDetails> found;
    for (const AllTripDetails &e : m_expenses) {
        // The same test as in totals(), so the rows listed for a currency are those its total is
        // made of.
        if (isConverted(e) && e.homeCurrency == currency)
            found.append(e);
    }
    return found;
}

/*
 * Turns a trip's expense record into the text lines and icon path that a list row shows.
 * createModel() hands lines() to the model as its text source, and lines() takes its last entry
 * from homeLine().
 */
#include "views/expenses/ExpenseRowDelegate.h"

#include "views/helpers/ExpenseTypeName.h"

#include "views/components/Theme.h"
#include "views/common/NumberFormat.h"
#include "trips/RateDate.h"
#include "views/helpers/ViewHelpers.h"

#include <QIcon>

#include <cmath>

ExpenseRowDelegate::ExpenseRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
    setShowsPicture(true);
    setPictureSize(40);
    setTrailingIcon(Theme::icon(QStringLiteral("menu")));
}

ExpenseRowDelegate::Model *ExpenseRowDelegate::createModel(QObject *parent)
{
    auto *model = new Model(&ExpenseRowDelegate::lines, parent);
    model->setPictureFunction([](const AllTripDetails &expense) { return expense.expIcon; });
    return model;
}

// The order is fixed by position: type, description, date, amount paid, home value. An expense
// without a date says so, and one with a receipt gets a suffix on the date line.
QStringList ExpenseRowDelegate::lines(const AllTripDetails &expense)
{
    const QString paid = NumberFormat::money(expense.amount, expense.paidCurrency);
    QString date = expense.expDate.isEmpty() ? tr("No date") : ViewHelpers::shownDate(expense.expDate);
    if (expense.hasReceipt)
        date += QStringLiteral("  \u00b7  ") + tr("Receipt");
    return {ExpenseTypeName::shown(expense.expDesc), expense.description, date, paid, homeLine(expense)};
}

QString ExpenseRowDelegate::homeLine(const AllTripDetails &expense)
{
    // Saved before any rate was known: not a zero expense, an unknown home amount.
    if (expense.notConverted > 0 || expense.homeCurrency.isEmpty())
        return tr("Not converted");
    // The exact rate is not-a-number when the record carries none, and the stored exchangeRate
    // then stands in. Such a value never compares equal, even to itself, so std::isnan has to do
    // the test.
    const double rate = std::isnan(expense.exactRate) ? expense.exchangeRate : expense.exactRate;
    QString line = QStringLiteral("= ") + NumberFormat::money(expense.homeAmount, expense.homeCurrency)
                   + QStringLiteral("  @") + NumberFormat::rate(rate);
    // The row has room for the mark only; the form shows the rate's day.
    if (RateDate::isStale(expense.rateDate, expense.expDate))
        line += QStringLiteral("  ") + tr("(stale rate)");
    return line;
}

#include "views/expenses/ExpenseRowDelegate.h"

#include "views/common/NumberFormat.h"

#include <QIcon>

ExpenseRowDelegate::ExpenseRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
    setShowsPicture(true);
    setPictureSize(40);
    setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/menu.svg")));
}

ExpenseRowDelegate::Model *ExpenseRowDelegate::createModel(QObject *parent)
{
    auto *model = new Model(&ExpenseRowDelegate::lines, parent);
    model->setPictureFunction([](const AllTripDetails &expense) { return expense.expIcon; });
    return model;
}

QStringList ExpenseRowDelegate::lines(const AllTripDetails &expense)
{
    const QString paid = expense.paidCurrency + QLatin1Char(' ') + NumberFormat::amount(expense.amount);
    // An expense saved before any rate was known has no home currency.
    const QString home = expense.homeCurrency.isEmpty()
                             ? tr("Not converted")
                             : QStringLiteral("= ") + expense.homeCurrency + QLatin1Char(' ')
                                   + NumberFormat::amount(expense.homeAmount) + QStringLiteral("  @")
                                   + NumberFormat::rate(expense.exchangeRate);
    QString date = expense.expDate.isEmpty() ? tr("No date") : expense.expDate;
    if (expense.hasReceipt)
        date += QStringLiteral("  \u00b7  ") + tr("Receipt");
    return {expense.expDesc, expense.description, date, paid, home};
}

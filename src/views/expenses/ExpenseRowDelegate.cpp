#include "views/ExpensesViewInnerClass1.h"

#include "views/NumberFormat.h"

#include <QIcon>

ExpensesViewInnerClass1::ExpensesViewInnerClass1(QAbstractItemView *view)
    : RowDelegate(view)
{
    setShowsPicture(true);
    setPictureSize(40);
    setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/menu.svg")));
}

ExpensesViewInnerClass1::Model *ExpensesViewInnerClass1::createModel(QObject *parent)
{
    auto *model = new Model(&ExpensesViewInnerClass1::lines, parent);
    model->setPictureFunction([](const AllTripDetails &expense) { return expense.expIcon; });
    return model;
}

QStringList ExpensesViewInnerClass1::lines(const AllTripDetails &expense)
{
    const QString paid = expense.paidCurrency + QLatin1Char(' ') + NumberFormat::amount(expense.amount);
    // An expense saved before any rate was known has no home currency.
    const QString home = expense.homeCurrency.isEmpty()
                             ? tr("Not converted")
                             : QStringLiteral("= ") + expense.homeCurrency + QLatin1Char(' ')
                                   + NumberFormat::amount(expense.homeAmount) + QStringLiteral("  @")
                                   + NumberFormat::rate(expense.exchangeRate);
    const QString date = expense.expDate.isEmpty() ? tr("No date") : expense.expDate;
    return {expense.expDesc, expense.description, date, paid, home};
}

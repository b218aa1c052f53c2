#include "views/ExpensesViewInnerClass0.h"

#include <QIcon>

ExpensesViewInnerClass0::ExpensesViewInnerClass0(QAbstractItemView *view)
    : RowDelegate(view)
{
    setShowsPicture(true);
    setPictureSize(64);
    setTrailingIcon(QIcon(QStringLiteral(":/assets/ui/menu.svg")));
}

ExpensesViewInnerClass0::Model *ExpensesViewInnerClass0::createModel(QObject *parent)
{
    auto *model = new Model(&ExpensesViewInnerClass0::lines, parent);
    model->setPictureFunction([](const AllTripDetails &trip) { return trip.tripPhoto; });
    return model;
}

QStringList ExpensesViewInnerClass0::lines(const AllTripDetails &trip)
{
    const QString date = trip.tripDate.isEmpty() ? tr("No date") : trip.tripDate;
    const QString currencies = trip.homeCurrency == trip.tripCurrency
                                   ? trip.homeCurrency
                                   : trip.homeCurrency + QStringLiteral(" → ") + trip.tripCurrency;
    return {trip.title, date + QStringLiteral("  ·  ") + currencies, trip.description};
}

/*
 * Sets up the look of a trip's row and turns each trip into the four lines of text and the picture
 * its list model supplies.
 */
#include "views/expenses/TripRowDelegate.h"

#include "views/components/Theme.h"
#include "views/helpers/ViewHelpers.h"

#include <QIcon>

TripRowDelegate::TripRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
    setShowsPicture(true);
    setPictureSize(64);
    setTrailingIcon(Theme::icon(QStringLiteral("menu")));
    // The date and currencies, and the spent line: their figures are never cut.
    setWrappedLines({1, 2});
}

TripRowDelegate::Model *TripRowDelegate::createModel(std::function<QString(const AllTripDetails &)> spending,
                                                     QObject *parent)
{
    // The model keeps its own copy of spending and calls it whenever it makes a row's lines, so
    // whatever that function refers to has to live as long as the model.
    auto *model = new Model([spending](const AllTripDetails &trip) { return lines(trip, spending(trip)); }, parent);
    model->setPictureFunction([](const AllTripDetails &trip) { return trip.tripPhoto; });
    return model;
}

QStringList TripRowDelegate::lines(const AllTripDetails &trip, const QString &spending)
{
    const QString date = trip.tripDate.isEmpty() ? tr("No date") : ViewHelpers::shownDate(trip.tripDate);
    // The same currency is named once: EUR and EUR give "EUR", EUR and JPY give "EUR → JPY".
    const QString currencies = trip.homeCurrency == trip.tripCurrency
                                   ? trip.homeCurrency
                                   : trip.homeCurrency + QStringLiteral(" → ") + trip.tripCurrency;
    return {trip.title, date + QStringLiteral("  ·  ") + currencies, spending, trip.description};
}

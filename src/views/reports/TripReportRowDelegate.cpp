/*
 * Supplies the three text lines of a trip's row, with the date put into its shown form.
 */
#include "views/reports/TripReportRowDelegate.h"

#include "views/helpers/ViewHelpers.h"

TripReportRowDelegate::TripReportRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
}

QStringList TripReportRowDelegate::lines(const AllTripDetails &trip)
{
    return {trip.title, ViewHelpers::shownDate(trip.tripDate), trip.description};
}

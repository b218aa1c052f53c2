#include "views/reports/TripReportRowDelegate.h"

TripReportRowDelegate::TripReportRowDelegate(QAbstractItemView *view)
    : RowDelegate(view)
{
}

QStringList TripReportRowDelegate::lines(const AllTripDetails &trip)
{
    return {trip.title, trip.tripDate, trip.description};
}

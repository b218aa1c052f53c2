#include "views/ReportsViewInnerClass0.h"

ReportsViewInnerClass0::ReportsViewInnerClass0(QAbstractItemView *view)
    : RowDelegate(view)
{
}

QStringList ReportsViewInnerClass0::lines(const AllTripDetails &trip)
{
    return {trip.title, trip.tripDate, trip.description};
}

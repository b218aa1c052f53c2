/*
 * Puts the trip's title in front of the base row's lines, making it the first line shown.
 */
#include "views/reports/AllTripsExpenseReportRowDelegate.h"

AllTripsExpenseReportRowDelegate::AllTripsExpenseReportRowDelegate(QAbstractItemView *view)
    : TripExpenseReportRowDelegate(view)
{
}

QStringList AllTripsExpenseReportRowDelegate::lines(const AllTripDetails &row)
{
    return QStringList{row.title} + TripExpenseReportRowDelegate::lines(row);
}

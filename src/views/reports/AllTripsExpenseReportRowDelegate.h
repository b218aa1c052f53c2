#pragma once

#include "views/reports/TripExpenseReportRowDelegate.h"

// Row of the reports over all trips (by expense type, by date): the expense's trip, then
// everything a trip expenses row shows.
class AllTripsExpenseReportRowDelegate : public TripExpenseReportRowDelegate {
    Q_OBJECT
public:
    explicit AllTripsExpenseReportRowDelegate(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &row);
};

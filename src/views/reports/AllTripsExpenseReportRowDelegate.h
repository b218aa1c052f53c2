#pragma once

#include "views/ReportsViewInnerClass2.h"

// Row of the reports over all trips (by expense type, by date): the expense's trip, then
// everything a trip expenses row shows.
class ReportsViewInnerClass3 : public ReportsViewInnerClass2 {
    Q_OBJECT
public:
    explicit ReportsViewInnerClass3(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &row);
};

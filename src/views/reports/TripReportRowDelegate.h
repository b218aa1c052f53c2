#pragma once

#include "model/Records.h"
#include "views/common/RowDelegate.h"

#include <QStringList>

// Row of the trip report: the trip's title, date and description.
class TripReportRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    explicit TripReportRowDelegate(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &trip);
};

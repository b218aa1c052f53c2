#pragma once

#include "model/Records.h"
#include "views/RowDelegate.h"

#include <QStringList>

// Row of the trip report: the trip's title, date and description.
class ReportsViewInnerClass0 : public RowDelegate {
    Q_OBJECT
public:
    explicit ReportsViewInnerClass0(QAbstractItemView *view);
    static QStringList lines(const AllTripDetails &trip);
};

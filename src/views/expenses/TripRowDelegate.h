#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/common/RowDelegate.h"

// A row of the trips list: the trip's photo, its title, its date and currencies, its
// description, and the menu icon that opens the trip's options.
class TripRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using Model = RecordListModel<AllTripDetails>;

    explicit TripRowDelegate(QAbstractItemView *view);

    static Model *createModel(QObject *parent);
    static QStringList lines(const AllTripDetails &trip);
};

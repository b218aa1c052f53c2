#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/common/RowDelegate.h"

#include <functional>

// A row of the trips list: the trip's photo, its title, its date and currencies, what it
// cost against its budget, its description, and the menu icon that opens the trip's options.
class TripRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using Model = RecordListModel<AllTripDetails>;

    explicit TripRowDelegate(QAbstractItemView *view);

    // spending gives a trip's spent-against-budget line.
    static Model *createModel(std::function<QString(const AllTripDetails &)> spending, QObject *parent);
    static QStringList lines(const AllTripDetails &trip, const QString &spending);
};

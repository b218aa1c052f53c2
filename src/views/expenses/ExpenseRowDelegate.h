#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/common/RowDelegate.h"

// A row of a trip's expense list: the expense type's icon, then the type, the description,
// the date, the amount paid and its value in the home currency, and the menu icon.
class ExpenseRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using Model = RecordListModel<AllTripDetails>;

    explicit ExpenseRowDelegate(QAbstractItemView *view);

    static Model *createModel(QObject *parent);
    static QStringList lines(const AllTripDetails &expense);
    // The value at home with the rate and, when stale, the rate's day; or "Not converted".
    static QString homeLine(const AllTripDetails &expense);
};

#pragma once

#include "model/Records.h"
#include "views/RecordListModel.h"
#include "views/RowDelegate.h"

// A row of a trip's expense list: the expense type's icon, then the type, the description,
// the date, the amount paid and its value in the home currency, and the menu icon.
class ExpensesViewInnerClass1 : public RowDelegate {
    Q_OBJECT
public:
    using Model = RecordListModel<AllTripDetails>;

    explicit ExpensesViewInnerClass1(QAbstractItemView *view);

    static Model *createModel(QObject *parent);
    static QStringList lines(const AllTripDetails &expense);
};

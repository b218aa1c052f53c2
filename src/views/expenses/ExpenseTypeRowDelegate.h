#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/common/RowDelegate.h"

// A row of the expense-type list: the type's icon, its description and the menu icon.
class ExpenseTypeRowDelegate : public RowDelegate {
    Q_OBJECT
public:
    using Model = RecordListModel<ExpenseType>;

    explicit ExpenseTypeRowDelegate(QAbstractItemView *view);

    static Model *createModel(QObject *parent);
};

#pragma once

#include "model/Records.h"
#include "views/RecordListModel.h"
#include "views/RowDelegate.h"

// A row of the expense-type list: the type's icon, its description and the menu icon.
class ExpensesViewInnerClass2 : public RowDelegate {
    Q_OBJECT
public:
    using Model = RecordListModel<ExpenseType>;

    explicit ExpensesViewInnerClass2(QAbstractItemView *view);

    static Model *createModel(QObject *parent);
};

#pragma once

#include "model/Records.h"
#include "model/StoreSql.h"
#include "model/TripBudget.h"
#include "model/WindowKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The expense types. Its SQL and its one row mapping; VelmoraDAO is its face.
class ExpenseTypeStore {
public:
    explicit ExpenseTypeStore(const StoreSql &sql);

    QList<ExpenseType> getExpenseTypes();
    QList<ExpenseType> getExpenseType(const QString &id);
    void createExpenseType(ExpenseType &type);
    // Many at once, through one prepared statement (the seed list).
    void createExpenseTypes(QList<ExpenseType> &types);
    void updateExpenseType(ExpenseType &type);
    void deleteExpenseType(int id);

private:

    StoreSql m_sql;
};

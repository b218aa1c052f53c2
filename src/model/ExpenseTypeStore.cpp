/*
 * Reads and writes the rows of expensetype through one StoreSql. Reads pass each row through
 * expTypeRow; the two create methods share INSERT_TYPE and the arguments typeArgs builds, so one
 * type and a whole list are stored alike. A record's loaded flag is set only after its statement
 * has returned. Removing a type takes its expenses and their splits with it.
 */
#include "model/ExpenseTypeStore.h"

#include "model/CompanionStore.h"
#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/PlainNumber.h"
#include "model/SqliteStatement.h"
#include "model/TransactionGuard.h"
#include "model/WindowedList.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

ExpenseType expTypeRow(const ResultRow &row)
{
    ExpenseType type;
    type.loaded = true;
    type.id = row.integer(QStringLiteral("id"));
    type.expDesc = row.textOrEmpty(QStringLiteral("expDesc"));
    type.expIcon = row.textOrEmpty(QStringLiteral("expIcon"));
    return type;
}

// OR REPLACE makes a type with an id already in the table overwrite that row instead of failing on
// the key.
const QString INSERT_TYPE = QStringLiteral("INSERT OR REPLACE INTO expensetype (id, expDesc, expIcon) VALUES (?,?,?)");

QVariantList typeArgs(const ExpenseType &type)
{
    // Id 0 is a new type: NULL lets the database assign the next id.
    const QVariant id = type.id == 0 ? QVariant(QMetaType::fromType<int>()) : QVariant(type.id);
    return {id, textArg(type.expDesc), textArg(type.expIcon)};
}

} // namespace

ExpenseTypeStore::ExpenseTypeStore(const StoreSql &sql)
    : m_sql(sql)
{
}

QList<ExpenseType> ExpenseTypeStore::getExpenseTypes()
{
    return m_sql.list(QStringLiteral("SELECT * FROM expensetype ORDER BY expDesc"), {}, expTypeRow);
}

QList<ExpenseType> ExpenseTypeStore::getExpenseType(const QString &id)
{
    return m_sql.list(QStringLiteral("SELECT * FROM expensetype WHERE id = ?"), {textArg(id)}, expTypeRow);
}

void ExpenseTypeStore::createExpenseType(ExpenseType &type)
{
    // The id the database assigns is not written back: a record passed in with id 0 still has 0
    // afterwards.
    m_sql.exec(INSERT_TYPE, typeArgs(type));
    type.loaded = true;
}

void ExpenseTypeStore::createExpenseTypes(QList<ExpenseType> &types)
{
    QList<QVariantList> rows;
    rows.reserve(types.size());
    for (const ExpenseType &type : std::as_const(types))
        rows.append(typeArgs(type));
    m_sql.execEach(INSERT_TYPE, rows);
    for (ExpenseType &type : types)
        type.loaded = true;
}

void ExpenseTypeStore::updateExpenseType(ExpenseType &type)
{
    m_sql.exec(QStringLiteral("UPDATE expensetype SET expDesc =?, expIcon = ? WHERE id = ?"),
         {textArg(type.expDesc), textArg(type.expIcon), type.id});
    type.loaded = true;
}

void ExpenseTypeStore::deleteExpenseType(int id)
{
    TransactionGuard transaction(m_sql.db());
    // Must come before the expenses are deleted: the splits are found through the expenses'
    // expType_id, and afterwards the query would match nothing.
    CompanionStore::forgetSplitsOf(m_sql.db(), "SELECT id FROM expenses WHERE expType_id = ?", id);
    m_sql.exec(QStringLiteral("DELETE FROM expensetype WHERE id = ?"), {id});
    m_sql.exec(QStringLiteral("DELETE FROM expenses WHERE expType_id = ?"), {id});
    transaction.commit();
}

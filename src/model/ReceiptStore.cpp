/*
 * Reads and changes receipt rows by expense id through runBound, whose exceptions on a failed
 * statement pass straight to the caller.
 */
#include "model/ReceiptStore.h"

#include "model/BoundQuery.h"

#include <QVariant>

ReceiptStore::ReceiptStore(QSqlDatabase db)
    : m_db(db)
{
}

QString ReceiptStore::receipt(int expenseId)
{
    QSqlQuery query = runBound(m_db, QStringLiteral("SELECT photo FROM receipts WHERE expense_id = ?"), {expenseId});
    return query.next() ? query.value(0).toString() : QString();
}

void ReceiptStore::setReceipt(int expenseId, const QString &storedPath)
{
    // Having no row is what marks an expense without a receipt. expensesWithReceipts relies on
    // this: it takes the id of every row without looking at the photo.
    if (storedPath.isEmpty())
        runBound(m_db, QStringLiteral("DELETE FROM receipts WHERE expense_id = ?"), {expenseId});
    else
        runBound(m_db, QStringLiteral("INSERT OR REPLACE INTO receipts (expense_id, photo) VALUES (?, ?)"),
            {expenseId, storedPath});
}

QSet<int> ReceiptStore::expensesWithReceipts()
{
    QSqlQuery query = runBound(m_db, QStringLiteral("SELECT expense_id FROM receipts"));
    QSet<int> ids;
    while (query.next())
        ids.insert(query.value(0).toInt());
    return ids;
}


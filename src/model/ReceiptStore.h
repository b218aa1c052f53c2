#pragma once

#include <QSet>
#include <QSqlDatabase>
#include <QString>

// The one receipt photo an expense may carry, kept in its own table beside the expenses so
// the expense rows are written exactly as before. Errors are thrown as DatabaseError.
class ReceiptStore {
public:
    explicit ReceiptStore(QSqlDatabase db);

    // The receipt's stored path ("file:///..."); empty when the expense has none.
    QString receipt(int expenseId);
    // An empty path removes the receipt.
    void setReceipt(int expenseId, const QString &storedPath);
    // Ids of the expenses that carry a receipt.
    QSet<int> expensesWithReceipts();

private:
    QSqlDatabase m_db;
};

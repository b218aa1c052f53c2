#pragma once

#include <QSqlDatabase>

// Holds a write transaction open for one scope: BEGIN IMMEDIATE on construction, ROLLBACK
// when the scope is left without commit() (an exception), so no half-done change stays.
class TransactionGuard {
public:
    explicit TransactionGuard(QSqlDatabase db);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();

private:
    QSqlDatabase m_db;
    bool m_done = false;
};

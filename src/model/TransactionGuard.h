#pragma once

#include <QSqlDatabase>
#include <memory>

class ChangeCapture;

// Holds a write transaction open for one scope: BEGIN IMMEDIATE on construction, ROLLBACK
// when the scope is left without commit() (an exception), so no half-done change stays.
// What it changes in the synced tables is captured for sync and committed with it, unless the
// change itself came from sync.
class TransactionGuard {
public:
    enum class Capture { On, Off };
    explicit TransactionGuard(QSqlDatabase db, Capture capture = Capture::On);
    ~TransactionGuard();
    TransactionGuard(const TransactionGuard &) = delete;
    TransactionGuard &operator=(const TransactionGuard &) = delete;

    void commit();

private:
    QSqlDatabase m_db;
    bool m_done = false;
    std::unique_ptr<ChangeCapture> m_capture;
};

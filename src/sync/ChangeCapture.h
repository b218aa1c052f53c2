#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <functional>

struct sqlite3_session;

// Records what one write transaction changes in the synced tables (SQLite's session extension
// on the connection's own handle) and, just before it commits, leaves it in the outbox as one
// changeset with this device's id and clock, so the change and its record commit together.
class ChangeCapture {
public:
    explicit ChangeCapture(QSqlDatabase db);
    ~ChangeCapture();
    ChangeCapture(const ChangeCapture &) = delete;
    ChangeCapture &operator=(const ChangeCapture &) = delete;

    // Inside the transaction, before COMMIT.
    void beforeCommit();
    // After COMMIT: tells sync a change is waiting.
    void afterCommit();

    // Runs a prepared statement; a change made outside a transaction runs in one of its own,
    // so it is captured like every other.
    static void exec(QSqlDatabase db, const QString &sql, QSqlQuery &query);
    // The same for a statement run by step.
    static void run(QSqlDatabase db, const QString &sql, const std::function<void()> &step);

private:
    QSqlDatabase m_db;
    sqlite3_session *m_session = nullptr;
    bool m_captured = false;
};

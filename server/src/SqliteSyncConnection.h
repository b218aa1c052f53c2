#pragma once

#include "SyncSql.h"

struct sqlite3;

// A connection to the relay's SQLite file: write-ahead log, synced at every commit (an answered
// push must survive a crash), waiting for a busy file rather than failing.
class SqliteSyncConnection : public SyncSqlConnection {
public:
    explicit SqliteSyncConnection(const std::string &path);
    ~SqliteSyncConnection() override;

    std::vector<SqlRow> run(const std::string &sql, const std::vector<SqlValue> &values) override;
    bool usable() const override { return m_db != nullptr; }

    static SyncSqlDialect dialect();

private:
    [[noreturn]] void fail(const std::string &what) const;

    sqlite3 *m_db = nullptr;
};

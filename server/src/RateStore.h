#pragma once

#include "RateTable.h"

#include <string>

struct sqlite3;

// Every day of rates the services have read, kept in a small SQLite file of their own, so the
// days of files long replaced still convert after a restart.
class RateStore {
public:
    static constexpr const char *fileName = "rates.db";

    // Opens or creates the database; when it cannot (a read-only folder), days are held in
    // memory until the server stops, and the log says so.
    explicit RateStore(const std::string &path);
    ~RateStore();
    RateStore(const RateStore &) = delete;
    RateStore &operator=(const RateStore &) = delete;

    RateTable load() const;
    // Keeps every figure of the table in one transaction; false, logged, when that fails.
    bool save(const RateTable &table);

private:
    bool execute(const char *sql);
    std::string lastError() const;

    sqlite3 *m_db = nullptr;
};

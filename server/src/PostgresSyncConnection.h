#pragma once

#include "SyncSql.h"

typedef struct pg_conn PGconn;

// A connection to a PostgreSQL database through libpq. The address is libpq's own
// (postgresql://user@host:port/database); a password comes from PGPASSWORD or a PGPASSFILE.
class PostgresSyncConnection : public SyncSqlConnection {
public:
    explicit PostgresSyncConnection(const std::string &url);
    ~PostgresSyncConnection() override;

    std::vector<SqlRow> run(const std::string &sql, const std::vector<SqlValue> &values) override;
    bool usable() const override;

    static SyncSqlDialect dialect();

private:
    PGconn *m_connection = nullptr;
};

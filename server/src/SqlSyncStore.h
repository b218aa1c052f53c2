#pragma once

#include "SyncSqlPool.h"
#include "SyncStore.h"

// The relay's store on an SQL engine: the same statements for SQLite and PostgreSQL, with the
// few differences in SyncSqlDialect.
//
// Numbering: each log has a counter row. A push reads it under the engine's write lock (SQLite's
// BEGIN IMMEDIATE, PostgreSQL's SELECT ... FOR UPDATE), numbers its changesets from it and writes
// it back in the same transaction, so pushes on one log commit one after the other, in number
// order: once a reader has seen number N, every number below N has already committed.
class SqlSyncStore : public SyncStore {
public:
    SqlSyncStore(SyncSqlDialect dialect, SyncSqlPool::Opener opener, int connections);

    void createLog(const std::string &log, const std::string &ownerDevice, const std::string &tokenHash,
                   std::int64_t nowMs) override;
    std::vector<Member> members(const std::string &log) override;
    void addInvite(const std::string &log, const std::string &codeHash, std::int64_t expiresMs) override;
    Joined join(const std::string &codeHash, const std::string &device, const std::string &tokenHash,
                std::int64_t nowMs) override;
    bool removeDevice(const std::string &log, const std::string &device) override;
    PushOutcome push(const std::string &log, const std::string &device,
                     const std::vector<Incoming> &changesets) override;
    PullOutcome pull(const std::string &log, std::int64_t after, int limit, std::size_t maxBytes) override;
    bool putBlob(const std::string &log, const std::string &name, const std::string &bytes) override;
    std::optional<std::string> blob(const std::string &log, const std::string &name) override;

private:
    // Runs the work in one transaction: committed when it returns true, rolled back otherwise
    // and when it throws.
    template <typename Work>
    void transaction(bool write, Work work);
    // A connection with a transaction begun. One the database dropped while it sat idle fails
    // at BEGIN, before anything is done, and the next one is tried.
    SyncSqlPool::Lease begun(bool write);
    void createSchema();
    std::optional<std::int64_t> storePush(SyncSqlConnection &sql, const std::string &log,
                                          const std::string &device, const std::vector<Incoming> &changesets,
                                          PushOutcome &outcome);

    SyncSqlDialect m_dialect;
    SyncSqlPool m_pool;
};

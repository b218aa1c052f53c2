/*
 * Keeps sync logs, their devices, invitations, numbered changesets and blobs in SQL tables. Each
 * operation is a lambda given to transaction(), which gets a pooled connection from begun() and
 * commits or rolls back by the lambda's bool. Results leave the lambdas through captured locals,
 * which a rollback does not reset, so an operation that backs out has to mind what it already
 * filled in. Pushes draw their numbers from the log's row in sync_log, and pulls compare against
 * that same row to tell whether more is waiting.
 */
#include "SqlSyncStore.h"

#include <algorithm>
#include <map>

namespace {
using V = SqlValue;

// Run at each start, so the statements must bear repeating. IF NOT EXISTS leaves an existing table
// as it is: editing a column here does not change a database already in use. {bytes} stands for
// the engine's binary type. The UNIQUE on log, device and seq backs up the duplicate check in
// storePush().
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS sync_log (id TEXT PRIMARY KEY, last_number BIGINT NOT NULL,"
    " created_ms BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sync_device (log TEXT NOT NULL, device TEXT NOT NULL, owner BIGINT NOT NULL,"
    " token_hash {bytes} NOT NULL, joined_ms BIGINT NOT NULL, removed BIGINT NOT NULL, PRIMARY KEY (log, device))",
    "CREATE TABLE IF NOT EXISTS sync_invite (code_hash {bytes} PRIMARY KEY, log TEXT NOT NULL,"
    " expires_ms BIGINT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sync_changeset (log TEXT NOT NULL, number BIGINT NOT NULL, device TEXT NOT NULL,"
    " seq BIGINT NOT NULL, hlc TEXT NOT NULL, data {bytes} NOT NULL, PRIMARY KEY (log, number),"
    " UNIQUE (log, device, seq))",
    "CREATE TABLE IF NOT EXISTS sync_blob (log TEXT NOT NULL, name TEXT NOT NULL, data {bytes} NOT NULL,"
    " PRIMARY KEY (log, name))",
};

std::string withBytesType(std::string sql, const std::string &bytesType)
{
    // "data {bytes} NOT NULL" becomes "data BLOB NOT NULL" on SQLite. 7 is the length of the
    // placeholder. The search restarts from the front each time, so it ends only because the type
    // name does not itself contain {bytes}.
    for (std::size_t at = sql.find("{bytes}"); at != std::string::npos; at = sql.find("{bytes}"))
        sql.replace(at, 7, bytesType);
    return sql;
}
} // namespace

SqlSyncStore::SqlSyncStore(SyncSqlDialect dialect, SyncSqlPool::Opener opener, int connections)
    : m_dialect(std::move(dialect)), m_pool(std::move(opener), connections)
{
    // Done here so that no operation can run before the tables exist. A SyncStoreError thrown from
    // here means no store object comes into being.
    createSchema();
}

SyncSqlPool::Lease SqlSyncStore::begun(bool write)
{
    // With a pool of 4, attempts 0 to 4 are made, so even if four idle connections have died there
    // is one more try. The lease is given back at the end of each round, before the next take().
    for (int attempt = 0;; ++attempt) {
        auto sql = m_pool.take();
        try {
            // A writer takes its lock at the start. On SQLite a plain BEGIN that reads first and
            // writes later can fail when another writer got in between.
            sql->run(write ? m_dialect.beginWrite : "BEGIN");
            return sql;
        } catch (const SyncStoreError &) {
            // An error on a connection that still works, such as a lock not obtained in time,
            // would not be cured by another connection, so it goes straight to the caller.
            if (sql->usable() || attempt >= m_pool.size())
                throw;
        }
    }
}

template <typename Work>
void SqlSyncStore::transaction(bool write, Work work)
{
    auto sql = begun(write);
    try {
        const bool commit = work(*sql);
        // Inside the try on purpose: a COMMIT that fails is also followed by a ROLLBACK and
        // reported to the caller.
        sql->run(commit ? "COMMIT" : "ROLLBACK");
    } catch (...) {
        // Without the rollback the connection would go back to the pool with its transaction open.
        // An error from the rollback itself is swallowed, so that the caller sees the original
        // one.
        try {
            sql->run("ROLLBACK");
        } catch (...) {
            // The connection is gone; its transaction went with it.
        }
        throw;
    }
}

void SqlSyncStore::createSchema()
{
    transaction(true, [this](SyncSqlConnection &sql) {
        // Several relays may start on one database at once.
        if (!m_dialect.schemaLock.empty())
            sql.run(m_dialect.schemaLock);
        for (const char *statement : kSchema)
            sql.run(withBytesType(statement, m_dialect.bytesType));
        return true;
    });
}

void SqlSyncStore::createLog(const std::string &log, const std::string &ownerDevice, const std::string &tokenHash,
                             std::int64_t nowMs)
{
    // Both rows or neither: storePush() throws for a log without its counter row, and a log
    // without its owner could have nobody invited. The counter starts at 0, so the first changeset
    // gets number 1.
    transaction(true, [&](SyncSqlConnection &sql) {
        sql.run("INSERT INTO sync_log (id, last_number, created_ms) VALUES (?, 0, ?)", {V::of(log), V::of(nowMs)});
        sql.run("INSERT INTO sync_device (log, device, owner, token_hash, joined_ms, removed) VALUES (?, ?, 1, ?, ?, 0)",
                {V::of(log), V::of(ownerDevice), V::bytes(tokenHash), V::of(nowMs)});
        return true;
    });
}

std::vector<SyncStore::Member> SqlSyncStore::members(const std::string &log)
{
    std::vector<Member> members;
    transaction(false, [&](SyncSqlConnection &sql) {
        // Removed devices are left out, and that is what makes their tokens stop working. The
        // device name settles the order when two joined in the same millisecond. An unknown log
        // gives an empty list, not an error.
        const auto rows = sql.run("SELECT device, owner, joined_ms, token_hash FROM sync_device"
                                  " WHERE log = ? AND removed = 0 ORDER BY joined_ms, device",
                                  {V::of(log)});
        for (const SqlRow &row : rows)
            members.push_back({row.text(0), row.integer(1) != 0, row.integer(2), row.text(3)});
        return true;
    });
    return members;
}

void SqlSyncStore::addInvite(const std::string &log, const std::string &codeHash, std::int64_t expiresMs)
{
    transaction(true, [&](SyncSqlConnection &sql) {
        sql.run("INSERT INTO sync_invite (code_hash, log, expires_ms) VALUES (?, ?, ?)",
                {V::bytes(codeHash), V::of(log), V::of(expiresMs)});
        return true;
    });
}

SyncStore::Joined SqlSyncStore::join(const std::string &codeHash, const std::string &device,
                                     const std::string &tokenHash, std::int64_t nowMs)
{
    // The default outcome is returned unchanged when the code is unknown, used or expired, so it
    // has to be the one SyncRelay::join() tests as BadCode.
    Joined joined;
    transaction(true, [&](SyncSqlConnection &sql) {
        // Deleting spends the code; of two joins with one code, only one gets its row.
        const auto spent = sql.run("DELETE FROM sync_invite WHERE code_hash = ? AND expires_ms > ? RETURNING log",
                                   {V::bytes(codeHash), V::of(nowMs)});
        if (spent.empty())
            return false;
        joined.log = spent.front().text(0);
        const auto existing = sql.run("SELECT removed FROM sync_device WHERE log = ? AND device = ?",
                                      {V::of(joined.log), V::of(device)});
        // Returning false rolls back the DELETE as well, so the code is still good for a join
        // under another device id.
        if (!existing.empty() && existing.front().integer(0) == 0) {
            joined.outcome = JoinOutcome::DeviceActive;
            return false;
        }
        // A removed device keeps its row, and the primary key forbids a second one, so it rejoins
        // by update. The new hash replaces the old token, and owner is set to 0. Changesets it
        // pushed earlier still count under the same id, so it must go on with unused sequence
        // numbers.
        if (existing.empty())
            sql.run("INSERT INTO sync_device (log, device, owner, token_hash, joined_ms, removed)"
                    " VALUES (?, ?, 0, ?, ?, 0)",
                    {V::of(joined.log), V::of(device), V::bytes(tokenHash), V::of(nowMs)});
        else
            sql.run("UPDATE sync_device SET token_hash = ?, joined_ms = ?, removed = 0, owner = 0"
                    " WHERE log = ? AND device = ?",
                    {V::bytes(tokenHash), V::of(nowMs), V::of(joined.log), V::of(device)});
        joined.outcome = JoinOutcome::Joined;
        return true;
    });
    return joined;
}

bool SqlSyncStore::removeDevice(const std::string &log, const std::string &device)
{
    bool removed = false;
    transaction(true, [&](SyncSqlConnection &sql) {
        // The row is marked, not deleted, and its changesets stay. "removed = 0" together with
        // RETURNING makes the result false for an unknown device and for one removed before.
        removed = !sql.run("UPDATE sync_device SET removed = 1 WHERE log = ? AND device = ? AND removed = 0"
                           " RETURNING device",
                           {V::of(log), V::of(device)})
                       .empty();
        return true;
    });
    return removed;
}

SyncStore::PushOutcome SqlSyncStore::push(const std::string &log, const std::string &device,
                                          const std::vector<Incoming> &changesets)
{
    PushOutcome outcome;
    transaction(true, [&](SyncSqlConnection &sql) {
        // A conflict makes the lambda return false, so the whole push is undone, including
        // changesets that came before the conflicting one.
        outcome.conflictingSeq = storePush(sql, log, device, changesets, outcome);
        return !outcome.conflictingSeq;
    });
    // These results name numbers that were rolled back and will be given to other changesets.
    if (outcome.conflictingSeq)
        outcome.results.clear();
    return outcome;
}

// Numbers the new changesets of one push and recognises repeats; returns the conflicting sequence
// number, or nothing on success. It must run inside a write transaction. Say last_number is 7, seq
// 3 is stored as number 5, and the push holds seq 3, 4 and 3 again, unchanged: the results are 5
// (not stored), 8 (stored) and 5 (not stored), and the counter becomes 8.
std::optional<std::int64_t> SqlSyncStore::storePush(SyncSqlConnection &sql, const std::string &log,
                                                    const std::string &device,
                                                    const std::vector<Incoming> &changesets, PushOutcome &outcome)
{
    // lockRow keeps other pushes on this log waiting until this transaction ends. It is empty for
    // SQLite, whose write lock is already held.
    const auto counter = sql.run("SELECT last_number FROM sync_log WHERE id = ?" + m_dialect.lockRow, {V::of(log)});
    if (counter.empty())
        throw SyncStoreError{"log " + log + " has no counter row"};
    std::int64_t last = counter.front().integer(0);
    // What this push numbers, by sequence number: a repeat inside one push is a duplicate too.
    std::map<std::int64_t, const Incoming *> numbered;
    for (const Incoming &incoming : changesets) {
        const auto earlier = numbered.find(incoming.seq);
        if (earlier != numbered.end()) {
            if (earlier->second->hlc != incoming.hlc || earlier->second->data != incoming.data)
                return incoming.seq;
            // Always found: a sequence number enters the map only in a round that then adds a
            // result or leaves the function.
            const auto same = std::find_if(outcome.results.begin(), outcome.results.end(),
                                           [&](const Stored &s) { return s.seq == incoming.seq; });
            outcome.results.push_back({incoming.seq, same->number, false});
            continue;
        }
        // The map points into the caller's vector, which must not change while the loop runs.
        numbered.emplace(incoming.seq, &incoming);
        const auto stored = sql.run("SELECT number, hlc, data FROM sync_changeset WHERE log = ? AND device = ? AND seq = ?",
                                    {V::of(log), V::of(device), V::of(incoming.seq)});
        // A device that never got its answer may push again: the same content returns the number
        // given the first time, while different content under that seq is a conflict.
        if (!stored.empty()) {
            if (stored.front().text(1) != incoming.hlc || stored.front().text(2) != incoming.data)
                return incoming.seq;
            outcome.results.push_back({incoming.seq, stored.front().integer(0), false});
            continue;
        }
        // The counter and the rows commit or roll back together, so a refused push leaves no gap
        // in the numbers.
        ++last;
        sql.run("INSERT INTO sync_changeset (log, number, device, seq, hlc, data) VALUES (?, ?, ?, ?, ?, ?)",
                {V::of(log), V::of(last), V::of(device), V::of(incoming.seq), V::of(incoming.hlc),
                 V::bytes(incoming.data)});
        outcome.results.push_back({incoming.seq, last, true});
    }
    sql.run("UPDATE sync_log SET last_number = ? WHERE id = ?", {V::of(last), V::of(log)});
    outcome.last = last;
    return std::nullopt;
}

SyncStore::PullOutcome SqlSyncStore::pull(const std::string &log, std::int64_t after, int limit, std::size_t maxBytes)
{
    PullOutcome outcome;
    transaction(false, [&](SyncSqlConnection &sql) {
        const auto rows = sql.run("SELECT number, device, seq, hlc, data FROM sync_changeset"
                                  " WHERE log = ? AND number > ? ORDER BY number LIMIT ?",
                                  {V::of(log), V::of(after), V::of(std::int64_t(limit))});
        std::size_t bytes = 0;
        for (const SqlRow &row : rows) {
            // The first changeset is taken whatever its size, or a reader could never get past one
            // larger than maxBytes. With a limit of 8 MiB and rows of 3, 4 and 2 MiB, the first
            // two (7 MiB) are returned and the third waits.
            if (!outcome.changesets.empty() && bytes + row.text(4).size() > maxBytes)
                break;
            bytes += row.text(4).size();
            outcome.changesets.push_back({row.integer(0), row.text(1), row.integer(2), row.text(3), row.text(4)});
        }
        // Read after the rows: if a push commits between the two statements, last only comes out
        // higher and the reader is told to ask again.
        const auto counter = sql.run("SELECT last_number FROM sync_log WHERE id = ?", {V::of(log)});
        outcome.last = counter.empty() ? 0 : counter.front().integer(0);
        // With after 5, rows 6 and 7 returned and last 9, reached is 7 and more is true. With no
        // rows, reached stays at after, so a reader who is up to date gets false.
        const std::int64_t reached = outcome.changesets.empty() ? after : outcome.changesets.back().number;
        outcome.more = reached < outcome.last;
        return true;
    });
    return outcome;
}

bool SqlSyncStore::putBlob(const std::string &log, const std::string &name, const std::string &bytes)
{
    bool created = false;
    transaction(true, [&](SyncSqlConnection &sql) {
        // RETURNING yields a row only for a real insert. When the name exists in this log, the
        // stored bytes stay untouched and the result is false.
        created = !sql.run("INSERT INTO sync_blob (log, name, data) VALUES (?, ?, ?) ON CONFLICT DO NOTHING"
                           " RETURNING name",
                           {V::of(log), V::of(name), V::bytes(bytes)})
                       .empty();
        return true;
    });
    return created;
}

std::optional<std::string> SqlSyncStore::blob(const std::string &log, const std::string &name)
{
    std::optional<std::string> bytes;
    transaction(false, [&](SyncSqlConnection &sql) {
        const auto rows = sql.run("SELECT data FROM sync_blob WHERE log = ? AND name = ?", {V::of(log), V::of(name)});
        // An empty optional means there is no such blob; a stored blob of zero bytes gives an
        // empty string instead.
        if (!rows.empty())
            bytes = rows.front().text(0);
        return true;
    });
    return bytes;
}

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The little the sync store needs of an SQL engine, so its logic is written once for SQLite and
// PostgreSQL. Statements use `?` placeholders; values are always bound, never spliced in.
struct SqlValue {
    enum class Kind { Integer, Text, Bytes };
    Kind kind = Kind::Text;
    std::int64_t integer = 0;
    std::string text;

    static SqlValue of(std::int64_t value) { return {Kind::Integer, value, {}}; }
    static SqlValue of(std::string value) { return {Kind::Text, 0, std::move(value)}; }
    static SqlValue bytes(std::string value) { return {Kind::Bytes, 0, std::move(value)}; }
};

// One result row: integers as decimal text, text and bytes as they are.
struct SqlRow {
    std::vector<std::string> cells;

    std::int64_t integer(std::size_t column) const { return std::stoll(cells.at(column)); }
    const std::string &text(std::size_t column) const { return cells.at(column); }
};

// One connection, used by one thread at a time. Failures throw SyncStoreError.
class SyncSqlConnection {
public:
    virtual ~SyncSqlConnection() = default;
    virtual std::vector<SqlRow> run(const std::string &sql, const std::vector<SqlValue> &values = {}) = 0;
    // False once the connection is lost; the pool then drops it.
    virtual bool usable() const = 0;
};

// Where the two engines' SQL differs.
struct SyncSqlDialect {
    // Starts a transaction that writes, holding the engine's write lock where it has one.
    std::string beginWrite;
    // Appended to the read of a log's counter row inside a push, to lock it until commit.
    std::string lockRow;
    // The column type of raw bytes.
    std::string bytesType;
    // Run once at open, inside the schema transaction, before the tables are created.
    std::string schemaLock;
};

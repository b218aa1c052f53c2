/*
 * Runs the sync store's SQL on one libpq connection and hands each result back as rows of strings.
 * run() renumbers the placeholders, sends the values apart from the statement, and passes each
 * returned cell through cellOf. Failures, on connecting or in a statement, leave as SyncStoreError
 * with libpq's message.
 */
#include "PostgresSyncConnection.h"

#include "SyncStore.h"

#include <libpq-fe.h>

#include <cstring>

namespace {
// libpq numbers its placeholders: the n-th "?" becomes "$n". The statements are our own and
// hold no "?" anywhere else.
std::string numberedPlaceholders(const std::string &sql)
{
    // "a = ? AND b = ?" becomes "a = $1 AND b = $2", so values must be given in the order of their
    // marks.
    std::string numbered;
    int n = 0;
    for (const char c : sql) {
        if (c == '?')
            numbered += '$' + std::to_string(++n);
        else
            numbered += c;
    }
    return numbered;
}

constexpr unsigned kBigintType = 20;
constexpr unsigned kIntegerType = 23;

// Results come in binary form: integers big-endian, text and bytes as they are.
std::string cellOf(const PGresult *result, int row, int column)
{
    const char *value = PQgetvalue(result, row, column);
    const int length = PQgetlength(result, row, column);
    const unsigned type = PQftype(result, column);
    if (type != kBigintType && type != kIntegerType)
        return std::string(value, std::size_t(length));
    std::int64_t number = 0;
    for (int i = 0; i < length; ++i)
        number = (number << 8) | static_cast<unsigned char>(value[i]);
    // Four bytes FF FF FF FE add up to 4294967294; narrowing to 32 bits restores the sign and
    // gives -2. A bigint fills all 64 bits and needs no such step. A NULL has length 0 and reads
    // as "0" here, or as empty text above.
    if (type == kIntegerType)
        number = static_cast<std::int32_t>(number);
    return std::to_string(number);
}
} // namespace

PostgresSyncConnection::PostgresSyncConnection(const std::string &url) : m_connection(PQconnectdb(url.c_str()))
{
    if (PQstatus(m_connection) != CONNECTION_OK) {
        // Copied before PQfinish, which frees the buffer it comes from. The connection must be
        // closed here because a constructor that throws never gets its destructor run.
        const std::string message = m_connection ? PQerrorMessage(m_connection) : "out of memory";
        PQfinish(m_connection);
        m_connection = nullptr;
        throw SyncStoreError{"cannot reach PostgreSQL: " + message};
    }
    // Notices (a table that already exists) are not worth a log line each.
    PQsetNoticeProcessor(m_connection, [](void *, const char *) {}, nullptr);
}

PostgresSyncConnection::~PostgresSyncConnection()
{
    PQfinish(m_connection);
}

bool PostgresSyncConnection::usable() const
{
    // This is the state libpq last noted, without asking the server: a dropped connection shows
    // only after a statement has failed on it.
    return m_connection && PQstatus(m_connection) == CONNECTION_OK;
}

SyncSqlDialect PostgresSyncConnection::dialect()
{
    // The advisory lock lasts until its transaction ends, so it serves only when taken after
    // BEGIN.
    return {"BEGIN", " FOR UPDATE", "BYTEA", "SELECT pg_advisory_xact_lock(72010229)"};
}

std::vector<SqlRow> PostgresSyncConnection::run(const std::string &sql, const std::vector<SqlValue> &values)
{
    // texts owns what pointers refers to. It is sized once and must not grow before the call
    // returns, or the pointers would dangle.
    std::vector<std::string> texts(values.size());
    std::vector<const char *> pointers(values.size());
    std::vector<int> lengths(values.size());
    std::vector<int> formats(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SqlValue &value = values[i];
        texts[i] = value.kind == SqlValue::Kind::Integer ? std::to_string(value.integer) : value.text;
        pointers[i] = texts[i].data();
        lengths[i] = int(texts[i].size());
        formats[i] = value.kind == SqlValue::Kind::Bytes ? 1 : 0;
    }
    // The closing 1 asks for binary results, which cellOf relies on. Parameter types are left to
    // the server, so integers can travel as decimal text.
    PGresult *result = PQexecParams(m_connection, numberedPlaceholders(sql).c_str(), int(values.size()), nullptr,
                                    pointers.data(), lengths.data(), formats.data(), 1);
    // Frees the result on the throw below as well as on return.
    struct Clearer {
        PGresult *r;
        ~Clearer() { PQclear(r); }
    } clearer{result};
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
        throw SyncStoreError{std::string("PostgreSQL: ") + PQerrorMessage(m_connection)};
    std::vector<SqlRow> rows(std::size_t(PQntuples(result)));
    for (int row = 0; row < PQntuples(result); ++row) {
        for (int column = 0; column < PQnfields(result); ++column)
            rows[std::size_t(row)].cells.push_back(cellOf(result, row, column));
    }
    return rows;
}

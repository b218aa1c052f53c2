/*
 * Reads rows through SQLite's C interface on the connection's raw handle, so each cell arrives
 * with its own SQLite type and becomes a Changeset::Value. read(), all() and keyColumns() each
 * prepare a statement that lives for the one call; row() turns the row it stands on into values.
 */
#include "sync/RowImage.h"

#include "model/DatabaseError.h"
#include "sync/SqliteSession.h"

#include <algorithm>
#include <memory>

namespace RowImage {

namespace {

// Finalizes the statement on each way out, including a throw between prepare and the last step.
struct StatementDeleter {
    void operator()(sqlite3_stmt *stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3 *handle, const QString &sql)
{
    sqlite3_stmt *raw = nullptr;
    const QByteArray text = sql.toUtf8();
    // The size is passed in bytes of UTF-8, not in characters. On failure SQLite leaves raw null,
    // so nothing needs finalizing before the throw.
    if (sqlite3_prepare_v2(handle, text.constData(), int(text.size()), &raw, nullptr) != SQLITE_OK)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
    return Statement(raw);
}

void bind(sqlite3_stmt *stmt, int position, const Changeset::Value &value)
{
    using Type = Changeset::Value::Type;
    switch (value.type) {
    case Type::Integer:
        sqlite3_bind_int64(stmt, position, value.integer);
        break;
    case Type::Real:
        sqlite3_bind_double(stmt, position, value.real);
        break;
    case Type::Text:
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the value need not outlive the
        // statement.
        sqlite3_bind_text(stmt, position, value.bytes.constData(), int(value.bytes.size()), SQLITE_TRANSIENT);
        break;
    case Type::Blob:
        sqlite3_bind_blob(stmt, position, value.bytes.constData(), int(value.bytes.size()), SQLITE_TRANSIENT);
        break;
    default:
        sqlite3_bind_null(stmt, position);
        break;
    }
}

QList<Changeset::Value> row(sqlite3_stmt *stmt)
{
    QList<Changeset::Value> values;
    const int count = sqlite3_column_count(stmt);
    values.reserve(count);
    for (int i = 0; i < count; ++i)
        values.append(Changeset::Value::of(sqlite3_column_value(stmt, i)));
    return values;
}

} // namespace

std::optional<QList<Changeset::Value>> read(QSqlDatabase db, const QString &table, const QStringList &columns,
                                            const QList<bool> &primaryKey, const QList<Changeset::Value> &values)
{
    QStringList conditions;
    QList<Changeset::Value> keys;
    // Table and column names cannot be bound and go into the SQL text; the key values are bound.
    // With no column flagged the WHERE stays empty and prepare() throws.
    for (qsizetype i = 0; i < primaryKey.size() && i < columns.size(); ++i) {
        if (primaryKey.at(i)) {
            conditions.append(columns.at(i) + QStringLiteral(" = ?"));
            keys.append(values.value(i));
        }
    }
    sqlite3 *handle = sqliteHandleOf(db);
    Statement stmt = prepare(handle, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, conditions.join(QStringLiteral(" AND "))));
    // SQLite counts parameters from 1, the list from 0.
    for (int i = 0; i < keys.size(); ++i)
        bind(stmt.get(), i + 1, keys.at(i));
    // The full primary key matches one row at most, so a single step tells everything.
    const int rc = sqlite3_step(stmt.get());
    if (rc == SQLITE_ROW)
        return row(stmt.get());
    if (rc != SQLITE_DONE)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
    return std::nullopt;
}

QList<QList<Changeset::Value>> all(QSqlDatabase db, const QString &table)
{
    sqlite3 *handle = sqliteHandleOf(db);
    Statement stmt = prepare(handle, QStringLiteral("SELECT * FROM %1").arg(table));
    QList<QList<Changeset::Value>> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        rows.append(row(stmt.get()));
    // The loop ends on anything but a row; without this check a read that broke off halfway would
    // pass for the whole table.
    if (rc != SQLITE_DONE)
        throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(handle)));
    return rows;
}

QStringList keyColumns(QSqlDatabase db, const QString &table)
{
    sqlite3 *handle = sqliteHandleOf(db);
    Statement stmt = prepare(handle, QStringLiteral("PRAGMA table_info(%1)").arg(table));
    QList<QPair<int, QString>> keys;
    while (sqlite3_step(stmt.get()) == SQLITE_ROW) {
        // Column 5 of table_info is the column's place in the primary key, from 1, and 0 outside
        // it. For PRIMARY KEY (b, a) b has 1 and a has 2, so the result is b, a even when a is
        // stored first.
        if (const int position = sqlite3_column_int(stmt.get(), 5); position > 0)
            keys.append({position, QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(stmt.get(), 1)))});
    }
    std::sort(keys.begin(), keys.end());
    QStringList out;
    for (const auto &key : keys)
        out.append(key.second);
    return out;
}

} // namespace RowImage

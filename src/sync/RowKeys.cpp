/*
 * Translates the row ids in a changeset between this file's local ids and the shared ones.
 * translate() finds the id columns of a change and sends each id through shared() or local(). Ids
 * given to rows from elsewhere are looked up in sync_key, while ids made here are computed from
 * the device tag. Statements, column names and the last reserved ids are kept for the life of the
 * object, so it relies on the tables keeping their shape meanwhile.
 */
#include "sync/RowKeys.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"
#include "sync/ChangeCapture.h"
#include "sync/SyncState.h"
#include "sync/SyncedTables.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
constexpr int LOCAL_BITS = 32;
// Ones in the low 32 bits, the part of a shared id that holds the local id.
constexpr qint64 LOCAL_MASK = (qint64(1) << LOCAL_BITS) - 1;

qint64 scalar(QSqlDatabase db, const QString &sql, const QVariantList &args)
{
    // No row and a NULL, such as MAX over an empty table, both come out as 0.
    QSqlQuery query = runBound(db, sql, args);
    return query.next() ? query.value(0).toLongLong() : 0;
}
} // namespace

RowKeys::RowKeys(QSqlDatabase db, const QString &deviceId) : m_db(db), m_tag(SyncState::deviceTag(deviceId)) {}

qint64 RowKeys::shared(const QString &table, qint64 local)
{
    // sync_key is asked first: a row made elsewhere must travel under the id its maker gave it,
    // not under one with this device's tag.
    if (const std::optional<qint64> known = first(QStringLiteral("SELECT shared FROM sync_key WHERE tbl = ? AND local = ?"), {table, local}))
        return *known;
    // With tag 5, local id 7 becomes 5 * 4294967296 + 7 = 21474836487.
    return (m_tag << LOCAL_BITS) | (local & LOCAL_MASK);
}

std::optional<qint64> RowKeys::find(const QString &table, qint64 shared)
{
    if (const std::optional<qint64> known = first(QStringLiteral("SELECT local FROM sync_key WHERE tbl = ? AND shared = ?"), {table, shared}))
        return known;
    // The tag is this device's own, so the low bits are the local id: 21474836487 gives tag 5 and
    // id 7. Nothing here checks that the row still exists.
    if ((shared >> LOCAL_BITS) == m_tag)
        return shared & LOCAL_MASK;
    return std::nullopt;
}

qint64 RowKeys::local(const QString &table, qint64 shared)
{
    if (const std::optional<qint64> known = find(table, shared))
        return *known;
    return reserve(table, shared);
}

qint64 RowKeys::reserve(const QString &table, qint64 shared)
{
    // Above every id the table holds, has handed out or has reserved; the table's sequence
    // moves past it so a row made here later never takes it before the arriving one lands.
    // After the first, the next runs on from the last one reserved here, which is what
    // asking again would give, as the rows land only after all are reserved.
    const auto last = m_lastReserved.constFind(table);
    const bool sequenced = last != m_lastReserved.cend();
    // With rows up to 12, a sequence at 15 and a reservation of 14, the first id is 16 and the
    // next 17, without asking the tables again.
    const qint64 local = (sequenced ? *last : highestTaken(table)) + 1;
    run(QStringLiteral("INSERT INTO sync_key (tbl, shared, local) VALUES (?, ?, ?)"), {table, shared, local});
    // sqlite_sequence has an entry for a table only after its first insert, and no unique key on
    // the name, so whether to update or insert has to be found out by counting.
    if (sequenced || scalar(m_db, QStringLiteral("SELECT COUNT(*) FROM sqlite_sequence WHERE name = ?"), {table}) > 0)
        run(QStringLiteral("UPDATE sqlite_sequence SET seq = ? WHERE name = ?"), {local, table});
    else
        runBound(m_db, QStringLiteral("INSERT INTO sqlite_sequence (name, seq) VALUES (?, ?)"), {table, local});
    m_lastReserved.insert(table, local);
    return local;
}

qint64 RowKeys::highestTaken(const QString &table)
{
    // The rows alone are not enough: the sequence remembers ids of deleted rows, and sync_key
    // holds ids reserved for rows that have not landed yet.
    return std::max({scalar(m_db, QStringLiteral("SELECT MAX(rowid) FROM %1").arg(table), {}),
                     scalar(m_db, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?"), {table}),
                     scalar(m_db, QStringLiteral("SELECT MAX(local) FROM sync_key WHERE tbl = ?"), {table})});
}

QSqlQuery &RowKeys::run(const QString &sql, const QVariantList &args)
{
    // The returned reference points into m_statements, and a later run() may move or re-execute
    // that query, so take the result out before calling run() again.
    auto found = m_statements.find(sql);
    if (found == m_statements.end()) {
        QSqlQuery query(m_db);
        query.setForwardOnly(true);
        if (!query.prepare(sql))
            throw DatabaseError(query.lastError());
        found = m_statements.insert(sql, query);
    }
    for (qsizetype at = 0; at < args.size(); ++at)
        found->bindValue(int(at), args.at(at));
    ChangeCapture::exec(m_db, sql, *found);
    return *found;
}

std::optional<qint64> RowKeys::first(const QString &sql, const QVariantList &args)
{
    QSqlQuery &query = run(sql, args);
    const std::optional<qint64> value = query.next() ? std::optional<qint64>(query.value(0).toLongLong()) : std::nullopt;
    // Resets the kept statement; left on its row, it would hold its read on the database open.
    query.finish();
    return value;
}

const QStringList &RowKeys::columns(const QString &table)
{
    auto found = m_columns.find(table);
    if (found != m_columns.end())
        return *found;
    QStringList names;
    QSqlQuery query = runBound(m_db, QStringLiteral("PRAGMA table_info(%1)").arg(table));
    while (query.next())
        names.append(query.value(1).toString());
    return *m_columns.insert(table, names);
}

void RowKeys::toShared(Changeset::Change &change)
{
    translate(change, true);
}

// Unlike toShared(), this can write: local() reserves an id for a row not seen before.
void RowKeys::toLocal(Changeset::Change &change)
{
    translate(change, false);
}

void RowKeys::translate(Changeset::Change &change, bool toShared)
{
    // A change to a table that is not listed stays as it is.
    const SyncedTables::Table *table = SyncedTables::find(change.table);
    if (!table)
        return;
    const QStringList &names = columns(change.table);
    for (const SyncedTables::Reference &reference : table->ids) {
        const qsizetype column = names.indexOf(reference.column);
        for (QList<Changeset::Value> *values : {&change.oldValues, &change.newValues}) {
            // Covers a column the table lacks and a list without cells, such as the new values of
            // a delete.
            if (column < 0 || column >= values->size())
                continue;
            Changeset::Value &value = (*values)[column];
            // Member 0 is each device's own traveller, and no row has id 0 or below.
            if (value.type != Changeset::Value::Type::Integer || value.integer <= 0)
                continue;
            // The id is looked up under the table it refers to, which need not be the one the
            // change belongs to.
            value.integer = toShared ? shared(reference.table, value.integer) : local(reference.table, value.integer);
        }
    }
}

QString RowKeys::rowKey(const Changeset::Change &change)
{
    // An insert carries its key in the new values; updates and deletes carry it in the old ones.
    // For an arriving change, call this after toLocal().
    const QList<Changeset::Value> &values = change.op == Changeset::Change::Op::Insert ? change.newValues : change.oldValues;
    QStringList parts;
    for (qsizetype i = 0; i < change.primaryKey.size() && i < values.size(); ++i) {
        if (!change.primaryKey.at(i))
            continue;
        const Changeset::Value &value = values.at(i);
        parts.append(value.type == Changeset::Value::Type::Integer ? QString::number(value.integer)
                                                                   : QString::fromUtf8(value.bytes));
    }
    return parts.join(QLatin1Char('/'));
}

#include "sync/ChangeApplier.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"
#include "model/TransactionGuard.h"
#include "sync/Changeset.h"
#include "sync/RowClock.h"
#include "sync/RowKeys.h"
#include "sync/SqliteSession.h"
#include "sync/SyncNotice.h"
#include "sync/SyncState.h"
#include "sync/SyncedTables.h"
#include "sync/TripLogs.h"
#include "sync/TripRoute.h"

#include <QHash>
#include <QSqlQuery>
#include <QVariant>

namespace {

using Change = Changeset::Change;

// What the conflict handler needs: the verdict of the clocks for every row the changeset
// brings, by table and local row key.
struct Verdicts {
    const Hlc *hlc;
    const QString *device;
    QHash<QString, std::optional<RowClock::Stamp>> before;
};

QString rowOf(const QString &table, const QString &rowKey)
{
    return table + QLatin1Char(':') + rowKey;
}

// The change the conflict is about, read back as our rows are keyed.
QString conflictRow(sqlite3_changeset_iter *iter)
{
    const char *table = nullptr;
    int columns = 0;
    int op = 0;
    int indirect = 0;
    unsigned char *pk = nullptr;
    int pkColumns = 0;
    sqlite3changeset_op(iter, &table, &columns, &op, &indirect);
    sqlite3changeset_pk(iter, &pk, &pkColumns);
    Change change;
    change.table = QString::fromUtf8(table);
    change.op = static_cast<Change::Op>(op);
    QList<Changeset::Value> values;
    for (int i = 0; i < pkColumns; ++i) {
        change.primaryKey.append(pk[i] != 0);
        sqlite3_value *value = nullptr;
        if (pk[i])
            (op == SQLITE_INSERT ? sqlite3changeset_new(iter, i, &value) : sqlite3changeset_old(iter, i, &value));
        values.append(value ? Changeset::Value::of(value) : Changeset::Value());
    }
    (op == SQLITE_INSERT ? change.newValues : change.oldValues) = values;
    return rowOf(change.table, RowKeys::rowKey(change));
}

// Keeps the change with the higher clock: the row here is replaced (or deleted) only when the
// arriving change is newer than the row's latest; a row already gone stays gone.
int onConflict(void *context, int conflict, sqlite3_changeset_iter *iter)
{
    const auto *verdicts = static_cast<const Verdicts *>(context);
    switch (conflict) {
    case SQLITE_CHANGESET_DATA:
    case SQLITE_CHANGESET_CONFLICT:
        return RowClock::wins(*verdicts->hlc, *verdicts->device, verdicts->before.value(conflictRow(iter)))
                   ? SQLITE_CHANGESET_REPLACE
                   : SQLITE_CHANGESET_OMIT;
    default:
        // NOTFOUND: the row to delete is not here. CONSTRAINT, FOREIGN_KEY: the row cannot be
        // stored as it came; the other rows still apply.
        return SQLITE_CHANGESET_OMIT;
    }
}

// Whether every change is of a table this build knows with no more columns than it has.
bool fits(RowKeys &keys, const QList<Change> &changes)
{
    for (const Change &change : changes) {
        if (!SyncedTables::find(change.table))
            return false;
        const qsizetype columns = keys.columns(change.table).size();
        if (columns == 0 || change.primaryKey.size() > columns)
            return false;
    }
    return true;
}

// A changeset of an older build lacks the columns added since: they arrive as empty.
void widen(RowKeys &keys, Change &change)
{
    const qsizetype columns = keys.columns(change.table).size();
    Changeset::Value null;
    null.type = Changeset::Value::Type::Null;
    while (change.primaryKey.size() < columns) {
        change.primaryKey.append(false);
        if (!change.oldValues.isEmpty())
            change.oldValues.append(null);
        if (!change.newValues.isEmpty())
            change.newValues.append(null);
    }
}

// Rows that name no trip here (a split of an expense this file never had) cannot be of another
// trip; any other row must be the log's trip's. A log of no known trip brings nothing.
bool belongsTo(qint64 trip, qint64 logTrip)
{
    return logTrip > 0 && (trip == 0 || trip == logTrip);
}

} // namespace

// A trip's log brings that trip's rows only. A companion's device learns which trip it is from
// the log's first row; a log this file does not know brings nothing.
std::optional<qint64> ChangeApplier::tripOfLog(RowKeys &keys, const QString &log, const QList<Changeset::Change> &changes)
{
    if (log.isEmpty())
        return std::nullopt;
    const std::optional<TripLogs::Log> known = TripLogs::find(m_db, log);
    if (!known)
        return -1;
    if (known->trip > 0)
        return known->trip;
    TripRoute route(m_db, keys);
    route.learn(changes);
    for (const Change &change : changes) {
        if (const qint64 trip = route.tripOf(change); trip > 0) {
            TripLogs::setTrip(m_db, log, trip);
            return trip;
        }
    }
    return -1;
}

ChangeApplier::ChangeApplier(QSqlDatabase db) : m_db(db) {}

ChangeApplier::Result ChangeApplier::apply(const QString &device, const QString &hlc, const QByteArray &data,
                                           const QString &log)
{
    m_changedTables.clear();
    const Result result = applyInTransaction(device, hlc, data, log);
    if (result == Result::Applied && !m_changedTables.isEmpty())
        SyncNotice::instance()->announceArrived(m_changedTables);
    return result;
}

ChangeApplier::Result ChangeApplier::applyInTransaction(const QString &device, const QString &hlcText,
                                                        const QByteArray &data, const QString &log)
{
    TransactionGuard transaction(m_db, TransactionGuard::Capture::Off);
    const QString me = SyncState::deviceId(m_db);
    QSqlQuery seen = runBound(m_db, QStringLiteral("SELECT 1 FROM sync_applied WHERE device = ? AND hlc = ?"),
                              {device, hlcText});
    const Hlc hlc = Hlc::fromText(hlcText);
    if (device == me || seen.next())
        return Result::Seen;
    seen.finish();
    RowKeys keys(m_db, me);
    QList<Change> changes;
    bool readable = true;
    try {
        changes = Changeset::read(data);
    } catch (const DatabaseError &) {
        readable = false;
    }
    if (hlc.isNull() || !readable || !fits(keys, changes)) {
        keep(device, hlcText, data, log, QStringLiteral("made by a newer version of the app"));
        transaction.commit();
        return Result::Kept;
    }
    SyncState::witness(m_db, hlc);
    Verdicts verdicts{&hlc, &device, {}};
    QList<Change> winners;
    QList<QPair<QString, Change>> stamps;
    for (Change &change : changes) {
        widen(keys, change);
        keys.toLocal(change);
    }
    const std::optional<qint64> onlyTrip = tripOfLog(keys, log, changes);
    TripRoute route(m_db, keys);
    route.learn(changes);
    for (Change &change : changes) {
        if (onlyTrip && !belongsTo(route.tripOf(change), *onlyTrip))
            continue;
        const QString rowKey = RowKeys::rowKey(change);
        const std::optional<RowClock::Stamp> before = RowClock::of(m_db, change.table, rowKey);
        verdicts.before.insert(rowOf(change.table, rowKey), before);
        if (!RowClock::wins(hlc, device, before))
            continue;
        stamps.append({rowKey, change});
        winners.append(change);
    }
    if (!winners.isEmpty()) {
        QByteArray filtered = Changeset::write(winners);
        const int rc = sqlite3changeset_apply_v2(sqliteHandleOf(m_db), int(filtered.size()), filtered.data(), nullptr,
                                                 onConflict, &verdicts, nullptr, nullptr, 0);
        if (rc != SQLITE_OK)
            throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(sqliteHandleOf(m_db))));
    }
    for (const auto &[rowKey, change] : stamps) {
        RowClock::set(m_db, change.table, rowKey, {hlc, device, change.op == Change::Op::Delete});
        if (!m_changedTables.contains(change.table))
            m_changedTables.append(change.table);
    }
    runBound(m_db, QStringLiteral("INSERT INTO sync_applied (device, hlc) VALUES (?, ?)"), {device, hlcText});
    runBound(m_db, QStringLiteral("DELETE FROM sync_inbox WHERE device = ? AND hlc = ?"), {device, hlcText});
    transaction.commit();
    return Result::Applied;
}

void ChangeApplier::keep(const QString &device, const QString &hlc, const QByteArray &data, const QString &log,
                         const QString &reason)
{
    runBound(m_db, QStringLiteral("INSERT OR IGNORE INTO sync_inbox (device, hlc, data, reason, log) VALUES (?, ?, ?, ?, ?)"),
             {device, hlc, data, reason, log.isEmpty() ? QStringLiteral("") : log});
}

int ChangeApplier::retryKept()
{
    struct Kept {
        QString device, hlc;
        QByteArray data;
        QString log;
    };
    QList<Kept> kept;
    {
        QSqlQuery query = runBound(m_db, QStringLiteral("SELECT device, hlc, data, log FROM sync_inbox ORDER BY hlc, device"));
        while (query.next())
            kept.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toByteArray(),
                         query.value(3).toString()});
    }
    int applied = 0;
    for (const Kept &entry : kept) {
        if (apply(entry.device, entry.hlc, entry.data, entry.log) == Result::Applied)
            ++applied;
    }
    return applied;
}

int ChangeApplier::keptCount()
{
    QSqlQuery query = runBound(m_db, QStringLiteral("SELECT COUNT(*) FROM sync_inbox"));
    return query.next() ? query.value(0).toInt() : 0;
}

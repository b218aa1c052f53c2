/*
 * Reads and writes the rows of sync_trip_log, one for each shared trip. A log comes in by one of
 * two ways: startSharing, which knows the trip at once and queues its rows in the outbox, or join,
 * which leaves the trip open until setTrip fills it in. The lookups share logs() to turn rows into
 * Log values.
 */
#include "sync/TripLogs.h"

#include "model/BoundQuery.h"
#include "model/TransactionGuard.h"
#include "sync/Outbox.h"

#include <QSqlQuery>
#include <QVariant>

namespace TripLogs {

namespace {

// Reads columns by position, so each SELECT passed in must keep the order log, trip_id, owner,
// pulled. A NULL trip_id reads as 0.
QList<Log> logs(QSqlQuery query)
{
    QList<Log> out;
    while (query.next())
        out.append({query.value(0).toString(), query.value(1).toLongLong(), query.value(2).toInt() == 1,
                    query.value(3).toLongLong()});
    return out;
}

std::optional<Log> first(const QList<Log> &found)
{
    return found.isEmpty() ? std::nullopt : std::optional<Log>(found.first());
}

} // namespace

QList<Log> all(QSqlDatabase db)
{
    return logs(runBound(db, QStringLiteral("SELECT log, trip_id, owner, pulled FROM sync_trip_log ORDER BY log")));
}

std::optional<Log> find(QSqlDatabase db, const QString &log)
{
    return first(logs(runBound(db, QStringLiteral("SELECT log, trip_id, owner, pulled FROM sync_trip_log WHERE log = ?"), {log})));
}

std::optional<Log> ofTrip(QSqlDatabase db, qint64 trip)
{
    // A row that belongs to no trip comes here as 0, which is also how a joined log without its
    // trip reads, so 0 must not match any log.
    if (trip <= 0)
        return std::nullopt;
    return first(logs(runBound(db, QStringLiteral("SELECT log, trip_id, owner, pulled FROM sync_trip_log WHERE trip_id = ?"),
                               {trip})));
}

void add(QSqlDatabase db, const Log &log)
{
    // An unknown trip is stored as NULL and not as 0; logs() turns it back into 0.
    runBound(db, QStringLiteral("INSERT OR REPLACE INTO sync_trip_log (log, trip_id, owner, pulled) VALUES (?, ?, ?, ?)"),
             {log.id, log.trip > 0 ? QVariant(log.trip) : QVariant(), log.owner ? 1 : 0, log.pulled});
}

void setTrip(QSqlDatabase db, const QString &log, qint64 trip)
{
    runBound(db, QStringLiteral("UPDATE sync_trip_log SET trip_id = ? WHERE log = ?"), {trip, log});
}

void setPulled(QSqlDatabase db, const QString &log, qint64 pulled)
{
    runBound(db, QStringLiteral("UPDATE sync_trip_log SET pulled = ? WHERE log = ?"), {pulled, log});
}

void startSharing(QSqlDatabase db, const QString &log, qint64 trip)
{
    // The log's row and the trip's recorded rows are committed together, so the log is not
    // registered without its starting content.
    TransactionGuard transaction(db, TransactionGuard::Capture::Off);
    add(db, {log, trip, true, 0});
    Outbox::recordTrip(db, log, trip);
    transaction.commit();
}

void join(QSqlDatabase db, const QString &log)
{
    add(db, {log, 0, false, 0});
}

} // namespace TripLogs

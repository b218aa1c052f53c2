/*
 * Answers who this device is in a trip from one row of sync_trip_log, and publishes the owner's
 * name through trip_owner. The questions about a seat go through seatIn, which reads the row
 * afresh, so a member set by choose shows at the next call.
 */
#include "model/TravellerIdentity.h"

#include "model/BoundQuery.h"
#include "model/CompanionStore.h"
#include "model/DatabaseError.h"
#include "sync/ChangeCapture.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

TravellerIdentity::Seat TravellerIdentity::seatIn(int tripId)
{
    // A trip without a log row keeps these defaults: not joined, member 0. So does one with an
    // owner row, since DESC puts owner 1 before owner 0.
    Seat seat;
    QSqlQuery query = runBound(m_db,
                               QStringLiteral("SELECT owner, self_member FROM sync_trip_log WHERE trip_id = ?"
                                              " ORDER BY owner DESC LIMIT 1"),
                               {tripId});
    if (query.next() && query.value(0).toInt() == 0) {
        seat.joined = true;
        seat.chosen = !query.value(1).isNull();
        seat.self = seat.chosen ? query.value(1).toInt() : CompanionStore::ME;
    }
    return seat;
}

bool TravellerIdentity::joined(int tripId)
{
    return seatIn(tripId).joined;
}

int TravellerIdentity::self(int tripId)
{
    return seatIn(tripId).self;
}

bool TravellerIdentity::undecided(int tripId)
{
    const Seat seat = seatIn(tripId);
    return seat.joined && !seat.chosen;
}

void TravellerIdentity::choose(int tripId, int memberId)
{
    runBound(m_db, QStringLiteral("UPDATE sync_trip_log SET self_member = ? WHERE trip_id = ? AND owner = 0"), {memberId, tripId});
}

QString TravellerIdentity::ownerName(int tripId, const QString &myName)
{
    if (!joined(tripId))
        return myName;
    // myName stands in while no trip_owner row is there.
    QSqlQuery query = runBound(m_db, QStringLiteral("SELECT name FROM trip_owner WHERE trip_id = ?"), {tripId});
    return query.next() ? query.value(0).toString() : myName;
}

void TravellerIdentity::publishOwner(int tripId, const QString &name)
{
    // Publishing the same name again updates no row, because of the WHERE.
    const QString sql = QStringLiteral("INSERT INTO trip_owner (trip_id, name) VALUES (?, ?)"
                                       " ON CONFLICT (trip_id) DO UPDATE SET name = excluded.name WHERE name <> excluded.name");
    QSqlQuery query(m_db);
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError());
    query.addBindValue(tripId);
    query.addBindValue(name);
    ChangeCapture::exec(m_db, sql, query);
}

void TravellerIdentity::publishOwnerOfSharedTrips(const QString &name)
{
    QSqlQuery query = runBound(m_db, QStringLiteral("SELECT trip_id FROM sync_trip_log WHERE owner = 1 AND trip_id > 0"));
    QList<int> trips;
    while (query.next())
        trips.append(query.value(0).toInt());
    // The writes start after the SELECT has been read to its end.
    for (int trip : trips)
        publishOwner(trip, name);
}

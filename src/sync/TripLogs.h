#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

// The shared trips this file syncs, each with a log of its own at the relay (sync_trip_log):
// the trip's local id (0 on a companion's device until the trip's first row arrives), whether
// this device made the log, and the last number of the log applied here.
namespace TripLogs {

struct Log {
    QString id;
    qint64 trip = 0;
    bool owner = false;
    qint64 pulled = 0;
};

QList<Log> all(QSqlDatabase db);
std::optional<Log> find(QSqlDatabase db, const QString &log);
// The log the trip's changes go to, if the trip is shared.
std::optional<Log> ofTrip(QSqlDatabase db, qint64 trip);
void add(QSqlDatabase db, const Log &log);
void setTrip(QSqlDatabase db, const QString &log, qint64 trip);
void setPulled(QSqlDatabase db, const QString &log, qint64 pulled);

// The trip's changes go to the log from now on, which starts with the whole trip as it stands
// (one transaction): the device that made the log.
void startSharing(QSqlDatabase db, const QString &log, qint64 trip);
// A log this device joined with an invitation: its trip is learned from its first row.
void join(QSqlDatabase db, const QString &log);

} // namespace TripLogs

#pragma once

#include "sync/Changeset.h"

#include <QByteArray>
#include <QList>
#include <QSqlDatabase>
#include <QString>

// The changes this device made and has not yet sent, oldest first.
namespace Outbox {

struct Entry {
    qint64 seq = 0;
    QString device;
    QString hlc;
    QByteArray data;
    QString log; // empty: the traveller's own devices
};

// Turns a transaction's changes into whole rows as they now stand (a deleted row as it was),
// with shared ids, stamps them with the next clock value and stores them, in the caller's
// transaction; each row's latest change is noted so an older one from elsewhere loses.
// False when none of the changes travels.
// A shared trip's rows go to the trip's log, each in an entry of its own log.
bool record(QSqlDatabase db, const QList<Changeset::Change> &changes);
// Every row of the trip as it stands, stamped anew, for a log the trip has just been given,
// so the log starts with the whole trip.
void recordTrip(QSqlDatabase db, const QString &log, qint64 trip);

QList<Entry> waiting(QSqlDatabase db, const QString &log, int limit);
// Every entry not yet acknowledged by the relay, oldest first.
QList<Entry> all(QSqlDatabase db);
// Drops what the relay has acknowledged; what it has not stays for the next push.
void prune(QSqlDatabase db, const QList<qint64> &seqs);
int waitingCount(QSqlDatabase db);
// How many entries this file ever made, pruned ones included (seq runs 1, 2, 3, … and is
// never handed out twice).
qint64 madeCount(QSqlDatabase db);

} // namespace Outbox

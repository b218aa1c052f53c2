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
};

// Turns a transaction's changes into whole rows as they now stand (a deleted row as it was),
// with shared ids, stamps them with the next clock value and stores them, in the caller's
// transaction; each row's latest change is noted so an older one from elsewhere loses.
// False when none of the changes travels.
bool record(QSqlDatabase db, const QList<Changeset::Change> &changes);

QList<Entry> waiting(QSqlDatabase db, int limit);
// Every entry, sent or not (what this device has said, oldest first).
QList<Entry> all(QSqlDatabase db);
void markSent(QSqlDatabase db, const QList<qint64> &seqs);
int waitingCount(QSqlDatabase db);

} // namespace Outbox

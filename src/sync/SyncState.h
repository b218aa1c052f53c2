#pragma once

#include "sync/Hlc.h"

#include <QSqlDatabase>
#include <QString>

// What this file knows of itself for sync, in sync_state: its device id (made on first need),
// its clock and where it stands in the relay's log.
namespace SyncState {

QString deviceId(QSqlDatabase db);
// The part of shared row ids that says they were made on this device (never 0).
qint64 deviceTag(const QString &deviceId);

Hlc lastHlc(QSqlDatabase db);
void storeHlc(QSqlDatabase db, const Hlc &hlc);
// The next value for a change made here, stored.
Hlc tick(QSqlDatabase db);
// The clock after seeing another device's value, stored.
void witness(QSqlDatabase db, const Hlc &remote);

QString value(QSqlDatabase db, const QString &key);
void setValue(QSqlDatabase db, const QString &key, const QString &value);

} // namespace SyncState

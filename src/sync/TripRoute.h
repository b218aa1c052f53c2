#pragma once

#include "sync/Changeset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QString>

class RowKeys;

// Which trip a synced row belongs to, with local ids: a trip is its own, a row with a trip_id
// is that trip's, and a receipt, split or share is its expense's. A shared trip's rows go to
// the trip's log, every other row to the log of the traveller's own devices.
class TripRoute {
public:
    TripRoute(QSqlDatabase db, RowKeys &keys);

    // Expenses among these changes name their trip even where the store no longer holds them
    // (deleted in the same transaction) or not yet (arriving with their splits).
    void learn(const QList<Changeset::Change> &changes);
    // 0 when the row names no trip (a contact of every trip) or its expense is unknown here.
    qint64 tripOf(const Changeset::Change &change);
    // The log of the row's trip; empty for the traveller's own devices.
    QString logOf(const Changeset::Change &change);

private:
    qint64 cell(const Changeset::Change &change, const QString &column);
    qint64 tripOfExpense(qint64 expense);

    QSqlDatabase m_db;
    RowKeys &m_keys;
    QHash<qint64, qint64> m_expenseTrips;
};

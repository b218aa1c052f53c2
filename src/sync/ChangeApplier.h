#pragma once

#include "sync/Changeset.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

class RowKeys;

// Applies changesets from other devices with SQLite's changeset_apply_v2. Of two changes to a
// row the one with the higher clock value stays (equal values: the higher device id), whatever
// order they arrive in and however often; a delete wins over older edits and stays a tombstone.
// A changeset this build cannot read into its tables (one from a newer build) is kept, and
// tried again by retryKept, never dropped.
class ChangeApplier {
public:
    enum class Result { Applied, Seen, Kept };

    explicit ChangeApplier(QSqlDatabase db);

    // One changeset as the relay gives it, in a transaction of its own; from a shared trip's
    // log (log not empty) only the rows of that trip apply.
    Result apply(const QString &device, const QString &hlc, const QByteArray &data, const QString &log = QString());
    // Tries the kept changesets again; how many of them applied.
    int retryKept();
    int keptCount();

private:
    Result applyInTransaction(const QString &device, const QString &hlc, const QByteArray &data, const QString &log);
    void keep(const QString &device, const QString &hlc, const QByteArray &data, const QString &log, const QString &reason);
    std::optional<qint64> tripOfLog(RowKeys &keys, const QString &log, const QList<Changeset::Change> &changes);

    QSqlDatabase m_db;
    QStringList m_changedTables; // of the changeset being applied
};

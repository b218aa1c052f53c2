#pragma once

#include "sync/Changeset.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>
#include <QString>
#include <QStringList>
#include <optional>

// Row ids as every device reads them. A row keeps the local id this file gave it, so a fresh
// file still numbers its first trip 1; what travels is the shared id: the making device's
// tag above the 32 bits of the id it was made with. A row made elsewhere gets a local id here
// the first time it (or a row pointing at it) arrives, remembered in sync_key. One RowKeys
// serves one changeset: between the local ids it allocates, nothing else adds rows.
class RowKeys {
public:
    RowKeys(QSqlDatabase db, const QString &deviceId);

    qint64 shared(const QString &table, qint64 local);
    // Allocates (and remembers) a local id for a row not seen before.
    qint64 local(const QString &table, qint64 shared);
    // The local id, without allocating one for a row not seen before.
    std::optional<qint64> find(const QString &table, qint64 shared);

    // The change with every id column turned into shared ids, or back into local ones.
    void toShared(Changeset::Change &change);
    void toLocal(Changeset::Change &change);

    // The table's columns in their stored order.
    const QStringList &columns(const QString &table);
    // The change's row as "id" or "id/id" of its key's local values.
    static QString rowKey(const Changeset::Change &change);

private:
    void translate(Changeset::Change &change, bool toShared);
    qint64 reserve(const QString &table, qint64 shared);
    // The highest id the table holds, has handed out or has reserved.
    qint64 highestTaken(const QString &table);
    // Runs sql with args, prepared on first use and kept: these run for every id of every
    // row of a changeset, and preparing them anew each time was most of their cost.
    QSqlQuery &run(const QString &sql, const QVariantList &args);
    // The first column of the first row of sql, if any.
    std::optional<qint64> first(const QString &sql, const QVariantList &args);

    QSqlDatabase m_db;
    qint64 m_tag;
    QHash<QString, QStringList> m_columns;
    QHash<QString, qint64> m_lastReserved; // by table, the local id reserved last
    QHash<QString, QSqlQuery> m_statements; // by their SQL
};

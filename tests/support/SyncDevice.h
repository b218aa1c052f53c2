#pragma once

#include "model/VelmoraDAO.h"
#include "sync/Changeset.h"
#include "sync/Outbox.h"

#include <QByteArray>
#include <QList>
#include <QTemporaryDir>

// One device of a sync test: its own data folder and store file, opened by the real store.
class SyncDevice {
public:
    SyncDevice();

    VelmoraDAO &dao() { return m_dao; }
    QSqlDatabase db() { return m_dao.sqlConnection(); }
    QString deviceId();
    // The store file, for another connection to it.
    QString file() const { return m_dir.filePath(VelmoraDAO::databaseFileName()); }

    // Every changeset this device has made, oldest first.
    QList<Outbox::Entry> outbox();
    // Applies another device's changeset as the relay would hand it over.
    void receive(const Outbox::Entry &entry);

    // The synced rows, with shared ids, one line per row in a fixed order: equal on two
    // devices exactly when they hold the same rows.
    QByteArray dump() { return dump(db()); }
    // The same of any store file's connection (another process's device, for one).
    static QByteArray dump(QSqlDatabase db);
    // This device's id of a row another device calls `shared`, if it has one.
    std::optional<qint64> localId(const QString &table, qint64 shared);
    qint64 sharedId(const QString &table, qint64 local);

    // One row of a dump.
    static QByteArray line(const QString &table, const QList<Changeset::Value> &sharedValues);

private:
    QTemporaryDir m_dir;
    VelmoraDAO m_dao;
};


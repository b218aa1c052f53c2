/*
 * Wraps one store with the sync classes working on its connection, so a test can carry entries
 * from one device's outbox() to another's receive() and compare the dumps. Row ids differ between
 * devices, so dumps translate them to shared ids first.
 */
#include "SyncDevice.h"

#include "sync/ChangeApplier.h"
#include "sync/Changeset.h"
#include "sync/RowImage.h"
#include "sync/RowKeys.h"
#include "sync/SyncState.h"
#include "sync/SyncedTables.h"

#include <QSqlQuery>
#include <algorithm>

namespace {

// The leading letter keeps integer 1 (i1) apart from text 1 (t1). 17 digits give a double back
// exactly, and encoding keeps spaces and line breaks inside a text from splitting the dump.
QByteArray cell(const Changeset::Value &value)
{
    using Type = Changeset::Value::Type;
    switch (value.type) {
    case Type::Integer:
        return "i" + QByteArray::number(value.integer);
    case Type::Real:
        return "r" + QByteArray::number(value.real, 'g', 17);
    case Type::Text:
        return "t" + value.bytes.toPercentEncoding();
    case Type::Blob:
        return "b" + value.bytes.toHex();
    default:
        return "n";
    }
}

} // namespace

SyncDevice::SyncDevice()
{
    // m_dir is declared before m_dao, so the folder outlives the store object.
    m_dao.openDatabase(m_dir.filePath(VelmoraDAO::databaseFileName()));
    // A test's files need not outlast a power cut.
    QSqlQuery(m_dao.sqlConnection()).exec(QStringLiteral("PRAGMA synchronous=OFF"));
}

QString SyncDevice::deviceId()
{
    return SyncState::deviceId(db());
}

QList<Outbox::Entry> SyncDevice::outbox()
{
    return Outbox::all(db());
}

void SyncDevice::receive(const Outbox::Entry &entry)
{
    ChangeApplier(db()).apply(entry.device, entry.hlc, entry.data, entry.log);
}

QByteArray SyncDevice::dump(QSqlDatabase db)
{
    RowKeys keys(db, SyncState::deviceId(db));
    QList<QByteArray> lines;
    for (const SyncedTables::Table &table : SyncedTables::all()) {
        for (const QList<Changeset::Value> &row : RowImage::all(db, table.name)) {
            Changeset::Change change;
            change.table = table.name;
            change.newValues = row;
            // toShared() rewrites the ids inside change, so the line is made from
            // change.newValues, not from row.
            keys.toShared(change);
            lines.append(line(table.name, change.newValues));
        }
    }
    // Devices may hold equal rows in different local order.
    std::sort(lines.begin(), lines.end());
    return lines.join('\n');
}

QByteArray SyncDevice::line(const QString &table, const QList<Changeset::Value> &sharedValues)
{
    QByteArray out = table.toUtf8();
    for (const Changeset::Value &value : sharedValues)
        out += ' ' + cell(value);
    return out;
}

std::optional<qint64> SyncDevice::localId(const QString &table, qint64 shared)
{
    return RowKeys(db(), deviceId()).find(table, shared);
}

qint64 SyncDevice::sharedId(const QString &table, qint64 local)
{
    return RowKeys(db(), deviceId()).shared(table, local);
}

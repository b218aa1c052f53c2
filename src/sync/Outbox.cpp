#include "sync/Outbox.h"

#include "model/BoundQuery.h"
#include "sync/RowClock.h"
#include "sync/RowImage.h"
#include "sync/RowKeys.h"
#include "sync/SyncState.h"
#include "sync/SyncedTables.h"

#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace Outbox {

namespace {

bool travels(RowKeys &keys, const Changeset::Change &image)
{
    const SyncedTables::Table *table = SyncedTables::find(image.table);
    if (!table)
        return false;
    if (table->onlyWith.isEmpty())
        return true;
    const qsizetype column = keys.columns(image.table).indexOf(table->onlyWith);
    const QList<Changeset::Value> &values = image.op == Changeset::Change::Op::Delete ? image.oldValues : image.newValues;
    const Changeset::Value value = values.value(column);
    return value.type == Changeset::Value::Type::Integer && value.integer > 0;
}

// The row as it stands after the transaction, or as it was when it is gone.
Changeset::Change imageOf(QSqlDatabase db, RowKeys &keys, const Changeset::Change &change)
{
    Changeset::Change image;
    image.table = change.table;
    image.primaryKey = change.primaryKey;
    const QList<Changeset::Value> &keyValues = change.op == Changeset::Change::Op::Insert ? change.newValues : change.oldValues;
    if (auto row = RowImage::read(db, change.table, keys.columns(change.table), change.primaryKey, keyValues)) {
        image.op = Changeset::Change::Op::Insert;
        image.newValues = *row;
    } else {
        image.op = Changeset::Change::Op::Delete;
        image.oldValues = change.oldValues;
    }
    return image;
}

QList<Entry> entries(QSqlQuery query)
{
    QList<Entry> out;
    while (query.next())
        out.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                    query.value(3).toByteArray()});
    return out;
}

} // namespace

bool record(QSqlDatabase db, const QList<Changeset::Change> &changes)
{
    const QString device = SyncState::deviceId(db);
    RowKeys keys(db, device);
    QSet<QString> seen;
    QList<QPair<QString, Changeset::Change>> images;
    for (const Changeset::Change &change : changes) {
        const QString rowKey = RowKeys::rowKey(change);
        if (seen.contains(change.table + QLatin1Char(':') + rowKey))
            continue;
        seen.insert(change.table + QLatin1Char(':') + rowKey);
        Changeset::Change image = imageOf(db, keys, change);
        if (travels(keys, image))
            images.append({rowKey, std::move(image)});
    }
    if (images.isEmpty())
        return false;
    const Hlc hlc = SyncState::tick(db);
    QList<Changeset::Change> shared;
    for (auto &[rowKey, image] : images) {
        RowClock::set(db, image.table, rowKey, {hlc, device, image.op == Changeset::Change::Op::Delete});
        keys.toShared(image);
        shared.append(image);
    }
    runBound(db, QStringLiteral("INSERT INTO sync_outbox (device, hlc, data) VALUES (?, ?, ?)"),
             {device, hlc.text(), Changeset::write(shared)});
    return true;
}

QList<Entry> waiting(QSqlDatabase db, int limit)
{
    return entries(runBound(db, QStringLiteral("SELECT seq, device, hlc, data FROM sync_outbox WHERE pushed = 0 ORDER BY seq LIMIT ?"),
                            {limit}));
}

QList<Entry> all(QSqlDatabase db)
{
    return entries(runBound(db, QStringLiteral("SELECT seq, device, hlc, data FROM sync_outbox ORDER BY seq")));
}

void markSent(QSqlDatabase db, const QList<qint64> &seqs)
{
    for (qint64 seq : seqs)
        runBound(db, QStringLiteral("UPDATE sync_outbox SET pushed = 1 WHERE seq = ?"), {seq});
}

int waitingCount(QSqlDatabase db)
{
    QSqlQuery query = runBound(db, QStringLiteral("SELECT COUNT(*) FROM sync_outbox WHERE pushed = 0"));
    return query.next() ? query.value(0).toInt() : 0;
}

} // namespace Outbox

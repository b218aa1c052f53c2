/*
 * Queues local changes for the relay as changesets of whole rows. record reduces a transaction's
 * changes to one image per row, drops those that do not travel and groups the rest by log;
 * recordTrip gathers a trip's rows straight from the tables. Both end in store, which cuts the
 * rows into entries, and storeOne, which stamps and inserts one entry. waiting and all read the
 * queue by seq, and prune removes entries from it.
 */
#include "sync/Outbox.h"

#include "model/BoundQuery.h"
#include "sync/RowClock.h"
#include "sync/RowImage.h"
#include "sync/RowKeys.h"
#include "sync/SyncState.h"
#include "sync/SyncedTables.h"
#include "sync/TripRoute.h"

#include <QMap>
#include <QSet>
#include <QSqlQuery>
#include <QVariant>

namespace Outbox {

namespace {

// A table without onlyWith travels whole; otherwise the row needs a positive integer in that
// column. A delete is judged by its old values, and a column that is not found yields an Absent
// value and so false.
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
    // An insert has its key in the new values alone. The row is then read afresh, so an update too
    // becomes an Insert image of the full row.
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
    // Positions follow the SELECT lists of waiting and all: seq, device, hlc, data, log.
    while (query.next())
        out.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString(),
                    query.value(3).toByteArray(), query.value(4).toString()});
    return out;
}

} // namespace

namespace {

using Images = QList<QPair<QString, Changeset::Change>>; // row key, row image

void storeOne(QSqlDatabase db, RowKeys &keys, const QString &device, const QString &log, Images &images);

// Rows per entry: far below the relay's 4 MiB a changeset (a row of the store is well under
// 8 KiB), so sharing a long trip or one big transaction never makes an entry the relay refuses
// for ever.
constexpr qsizetype ROWS_PER_ENTRY = 500;

// Entries for one log, each with its own clock value, so two entries of a transaction stay apart.
void store(QSqlDatabase db, RowKeys &keys, const QString &device, const QString &log, Images &images)
{
    // 1,200 rows become entries of 500, 500 and 200, with three clock values.
    for (qsizetype from = 0; from < images.size(); from += ROWS_PER_ENTRY) {
        Images part = images.mid(from, ROWS_PER_ENTRY);
        storeOne(db, keys, device, log, part);
    }
}

void storeOne(QSqlDatabase db, RowKeys &keys, const QString &device, const QString &log, Images &images)
{
    const Hlc hlc = SyncState::tick(db);
    QList<Changeset::Change> shared;
    // rowKey was computed before this point, so the row clock is filed under the local key even
    // though toShared then rewrites the image's ids.
    for (auto &[rowKey, image] : images) {
        RowClock::set(db, image.table, rowKey, {hlc, device, image.op == Changeset::Change::Op::Delete});
        keys.toShared(image);
        shared.append(image);
    }
    // A null QString would bind as SQL NULL, which the log = ? in waiting never matches.
    runBound(db, QStringLiteral("INSERT INTO sync_outbox (device, hlc, data, log) VALUES (?, ?, ?, ?)"),
             {device, hlc.text(), Changeset::write(shared), log.isEmpty() ? QStringLiteral("") : log});
}

} // namespace

bool record(QSqlDatabase db, const QList<Changeset::Change> &changes)
{
    const QString device = SyncState::deviceId(db);
    RowKeys keys(db, device);
    QSet<QString> seen;
    QList<Changeset::Change> images;
    for (const Changeset::Change &change : changes) {
        const QString row = change.table + QLatin1Char(':') + RowKeys::rowKey(change);
        // One image is enough, since imageOf reads the row's final state rather than this single
        // change.
        if (seen.contains(row))
            continue;
        seen.insert(row);
        Changeset::Change image = imageOf(db, keys, change);
        if (travels(keys, image))
            images.append(std::move(image));
    }
    if (images.isEmpty())
        return false;
    TripRoute route(db, keys);
    route.learn(images);
    QMap<QString, Images> byLog;
    // Braces evaluate left to right, so the key is read before the image is moved away.
    for (Changeset::Change &image : images)
        byLog[route.logOf(image)].append({RowKeys::rowKey(image), std::move(image)});
    for (auto it = byLog.begin(); it != byLog.end(); ++it)
        store(db, keys, device, it.key(), it.value());
    return true;
}

void recordTrip(QSqlDatabase db, const QString &log, qint64 trip)
{
    const QString device = SyncState::deviceId(db);
    RowKeys keys(db, device);
    TripRoute route(db, keys);
    Images rows;
    // Entries keep the order of SyncedTables::all, because rows are appended table by table and
    // store cuts them in sequence.
    for (const SyncedTables::Table &table : SyncedTables::all()) {
        for (const QList<Changeset::Value> &values : RowImage::all(db, table.name)) {
            // op keeps its default, Insert, as these rows exist.
            Changeset::Change row;
            row.table = table.name;
            row.newValues = values;
            const QStringList &columns = keys.columns(table.name);
            for (const QString &column : columns)
                row.primaryKey.append(false);
            // Keyed as the session extension keys them: by the table's primary key.
            for (const QString &key : RowImage::keyColumns(db, table.name))
                row.primaryKey[columns.indexOf(key)] = true;
            if (route.tripOf(row) == trip && travels(keys, row))
                rows.append({RowKeys::rowKey(row), std::move(row)});
        }
    }
    if (!rows.isEmpty())
        store(db, keys, device, log, rows);
}

// The limit takes the lowest seq values, so repeated calls with a prune in between move through
// the queue.
QList<Entry> waiting(QSqlDatabase db, const QString &log, int limit)
{
    return entries(runBound(db,
                            QStringLiteral("SELECT seq, device, hlc, data, log FROM sync_outbox WHERE pushed = 0 AND log = ?"
                                           " ORDER BY seq LIMIT ?"),
                            {log.isEmpty() ? QStringLiteral("") : log, limit}));
}

QList<Entry> all(QSqlDatabase db)
{
    return entries(runBound(db, QStringLiteral("SELECT seq, device, hlc, data, log FROM sync_outbox ORDER BY seq")));
}

void prune(QSqlDatabase db, const QList<qint64> &seqs)
{
    // The relay keeps them now; seq is AUTOINCREMENT, so a pruned number is never handed out
    // again and a retried push stays idempotent.
    runBoundEach(db, QStringLiteral("DELETE FROM sync_outbox WHERE seq = ?"), [&seqs] {
        QList<QVariantList> rows;
        for (qint64 seq : seqs)
            rows.append(QVariantList{seq});
        return rows;
    }());
}
int waitingCount(QSqlDatabase db)
{
    QSqlQuery query = runBound(db, QStringLiteral("SELECT COUNT(*) FROM sync_outbox WHERE pushed = 0"));
    return query.next() ? query.value(0).toInt() : 0;
}

// SQLite keeps the highest AUTOINCREMENT number in sqlite_sequence even after deletes: with
// entries 1 to 5 made and 1 to 3 pruned this still gives 5. There is no row for sync_outbox until
// the first insert, hence the 0.
qint64 madeCount(QSqlDatabase db)
{
    QSqlQuery query = runBound(db, QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = 'sync_outbox'"));
    return query.next() ? query.value(0).toLongLong() : 0;
}

} // namespace Outbox

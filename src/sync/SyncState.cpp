/*
 * Keeps sync's own bookkeeping as text under string keys in sync_state, with value and setValue as
 * the one way in and out. The clock lives under a single key: tick and witness each read it, move
 * it on with the current time and write it back, so each builds on what was stored last.
 */
#include "sync/SyncState.h"

#include "model/BoundQuery.h"
#include "platform/Clock.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

namespace SyncState {

QString value(QSqlDatabase db, const QString &key)
{
    QSqlQuery query = runBound(db, QStringLiteral("SELECT value FROM sync_state WHERE key = ?"), {key});
    return query.next() ? query.value(0).toString() : QString();
}

void setValue(QSqlDatabase db, const QString &key, const QString &value)
{
    runBound(db, QStringLiteral("INSERT OR REPLACE INTO sync_state (key, value) VALUES (?, ?)"), {key, value});
}

QString deviceId(QSqlDatabase db)
{
    QString id = value(db, QStringLiteral("device"));
    if (id.isEmpty()) {
        const quint64 random = QRandomGenerator::system()->generate64();
        // Padded with zeros to 16 hex digits, so that ids all have the same length: 255 becomes
        // 00000000000000ff.
        id = QStringLiteral("%1").arg(random, 16, 16, QLatin1Char('0'));
        setValue(db, QStringLiteral("device"), id);
    }
    return id;
}

qint64 deviceTag(const QString &deviceId)
{
    const QByteArray digest = QCryptographicHash::hash(deviceId.toUtf8(), QCryptographicHash::Sha256);
    // The first 28 bits of the digest: three whole bytes and the upper half of the fourth. Bytes
    // 12 34 56 78 (hex) give 0x1234567.
    const qint64 tag = ((qint64(quint8(digest[0])) << 20) | (qint64(quint8(digest[1])) << 12)
                        | (qint64(quint8(digest[2])) << 4) | (quint8(digest[3]) >> 4));
    return tag == 0 ? 1 : tag;
}

Hlc lastHlc(QSqlDatabase db)
{
    return Hlc::fromText(value(db, QStringLiteral("hlc")));
}

void storeHlc(QSqlDatabase db, const Hlc &hlc)
{
    setValue(db, QStringLiteral("hlc"), hlc.text());
}

Hlc tick(QSqlDatabase db)
{
    const Hlc next = Hlc::next(lastHlc(db), Clock::currentMSecsSinceEpoch());
    storeHlc(db, next);
    return next;
}

void witness(QSqlDatabase db, const Hlc &remote)
{
    storeHlc(db, Hlc::merged(lastHlc(db), remote, Clock::currentMSecsSinceEpoch()));
}

} // namespace SyncState

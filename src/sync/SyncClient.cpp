/*
 * Runs a round over the logs as a chain of callbacks with one request out at a time. For each log
 * push() repeats until the outbox is empty, then pull() repeats while the relay reports more, and
 * nextLog() moves on. A failure goes through finish(), which notes the first error and skips to
 * the next log. m_log, m_pushing and m_sentAt describe the request under way, so a second one in
 * parallel would overwrite them.
 */
#include "sync/SyncClient.h"

#include "model/DatabaseError.h"
#include "platform/Clock.h"
#include "sync/ChangeApplier.h"
#include "sync/Outbox.h"
#include "sync/SyncState.h"
#include "sync/TripLogs.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {
constexpr int PUSH_LIMIT = 500; // the relay's limit per push
// SyncService sets the same key back to 0 when the device gets a new log.
const QString PULLED = QStringLiteral("pulled");
} // namespace

SyncClient::SyncClient(QSqlDatabase db, const Log &log, QObject *parent) : SyncClient(db, QList<Log>{log}, parent) {}

SyncClient::SyncClient(QSqlDatabase db, const QList<Log> &logs, QObject *parent) : QObject(parent), m_db(db), m_logs(logs) {}

void SyncClient::syncNow()
{
    // A save made while a round runs may come after what that round sent: one more round
    // follows before the outcome is told.
    if (m_running) {
        m_again = true;
        return;
    }
    // Set before the round starts, as with no logs the round ends, and clears it, within this
    // call.
    m_running = true;
    startRound();
}

void SyncClient::startRound()
{
    // Cleared at the start, so a call that comes during this round sets it again. The errors of
    // the round before are dropped too: the outcome told is that of the last round.
    m_again = false;
    m_current = -1;
    m_firstError.clear();
    m_skipped = 0;
    nextLog();
}

void SyncClient::nextLog()
{
    // The step comes first, from -1 to 0. With two logs the third call finds index 2 past the end,
    // and there m_again decides between another round and the end.
    if (++m_current >= m_logs.size() && m_again) {
        startRound();
        return;
    }
    if (m_current >= m_logs.size()) {
        if (m_firstError.isEmpty() && m_skipped > 0)
            m_firstError = tr("Some changes from the relay named no device and were left out");
        // Cleared before the signal, so a slot of finished() can call syncNow() and start anew.
        m_running = false;
        emit finished(m_firstError);
        return;
    }
    m_log = m_logs.at(m_current);
    push();
}

QString SyncClient::outboxLog() const
{
    return m_log.trip ? m_log.id : QString();
}

qint64 SyncClient::pulled() const
{
    if (m_log.trip) {
        const std::optional<TripLogs::Log> log = TripLogs::find(m_db, m_log.id);
        // A log without an entry counts as 0, so its pull asks from the beginning.
        return log ? log->pulled : 0;
    }
    return SyncState::value(m_db, PULLED).toLongLong();
}

void SyncClient::setPulled(qint64 number)
{
    if (m_log.trip)
        TripLogs::setPulled(m_db, m_log.id, number);
    else
        SyncState::setValue(m_db, PULLED, QString::number(number));
}

QNetworkRequest SyncClient::request(const QString &path) const
{
    // setPath() replaces any path the relay's address has.
    QUrl url = m_log.relay;
    url.setPath(QStringLiteral("/sync/logs/%1/%2").arg(m_log.id, path));
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeoutMs);
    request.setRawHeader("Authorization", "Bearer " + m_log.token.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

void SyncClient::push()
{
    QList<Outbox::Entry> waiting;
    try {
        // Takes one batch; with 1200 entries waiting, push() runs for 500, 500 and 200 before it
        // finds nothing and turns to pull().
        waiting = Outbox::waiting(m_db, outboxLog(), PUSH_LIMIT);
    } catch (const DatabaseError &error) {
        finish(tr("The changes to send could not be read: %1").arg(error.text()));
        return;
    }
    if (waiting.isEmpty()) {
        pull();
        return;
    }
    QJsonArray changesets;
    m_pushing.clear();
    for (const Outbox::Entry &entry : waiting) {
        changesets.append(QJsonObject{{QStringLiteral("seq"), entry.seq},
                                      {QStringLiteral("hlc"), entry.hlc},
                                      {QStringLiteral("data"), QString::fromLatin1(entry.data.toBase64())}});
        // Remembers what this request carries, so that entries added while it is out are not
        // pruned with it.
        m_pushing.append(entry.seq);
    }
    m_sentAt = Clock::currentMSecsSinceEpoch();
    QNetworkReply *reply = m_network.post(request(QStringLiteral("push")),
                                          QJsonDocument(QJsonObject{{QStringLiteral("changesets"), changesets}}).toJson(QJsonDocument::Compact));
    // With this as context, a reply that ends after the client is destroyed calls nothing.
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPushed(reply); });
}

void SyncClient::onPushed(QNetworkReply *reply)
{
    reply->deleteLater();
    // Comes before the failure check, since a refusal can tell the relay's time too.
    noteClock(reply, m_sentAt);
    if (const QString failure = failureOf(reply); !failure.isEmpty()) {
        finish(failure);
        return;
    }
    try {
        // Entries go only after the relay took them. If its answer is lost they stay in the
        // outbox, and a later round sends them again.
        Outbox::prune(m_db, m_pushing);
    } catch (const DatabaseError &error) {
        finish(tr("The sent changes could not be marked: %1").arg(error.text()));
        return;
    }
    push(); // more may wait
}

void SyncClient::pull()
{
    QNetworkRequest pullRequest = request(QStringLiteral("pull"));
    QUrl url = pullRequest.url();
    QUrlQuery query;
    try {
        query.addQueryItem(QStringLiteral("after"), QString::number(pulled()));
    } catch (const DatabaseError &error) {
        finish(tr("What arrived could not be stored: %1").arg(error.text()));
        return;
    }
    url.setQuery(query);
    pullRequest.setUrl(url);
    m_sentAt = Clock::currentMSecsSinceEpoch();
    QNetworkReply *reply = m_network.get(pullRequest);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onPulled(reply); });
}

void SyncClient::onPulled(QNetworkReply *reply)
{
    reply->deleteLater();
    noteClock(reply, m_sentAt);
    if (const QString failure = failureOf(reply); !failure.isEmpty()) {
        finish(failure);
        return;
    }
    const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
    try {
        ChangeApplier applier(m_db);
        // Runs for an empty page too, so changes kept earlier get another try at each pull.
        applier.retryKept();
        // The stored number moves on after each changeset. If the third of five fails to store,
        // the first two stay counted and the next round asks again from the third.
        for (const QJsonValue &value : answer.value(QStringLiteral("changesets")).toArray()) {
            const QJsonObject changeset = value.toObject();
            const QString device = changeset.value(QStringLiteral("device")).toString();
            // Whose change it is decides what wins and what was seen: without a device it
            // cannot be weighed, so it is left out (and said), never applied as nobody's.
            if (device.isEmpty())
                ++m_skipped;
            else
                applier.apply(device, changeset.value(QStringLiteral("hlc")).toString(),
                              QByteArray::fromBase64(changeset.value(QStringLiteral("data")).toString().toLatin1()),
                              outboxLog());
            // Applied, kept or left out: either way this number is done with.
            setPulled(qint64(changeset.value(QStringLiteral("number")).toDouble()));
        }
    } catch (const DatabaseError &error) {
        finish(tr("What arrived could not be stored: %1").arg(error.text()));
        return;
    }
    // The next page starts after the number stored last above.
    if (answer.value(QStringLiteral("more")).toBool())
        pull();
    else
        nextLog();
}

QString SyncClient::failureOf(QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Without an HTTP answer the attribute is missing and reads as 0: no connection, or the
    // transfer timed out.
    if (status == 0)
        return tr("The relay could not be reached: %1").arg(reply->errorString());
    if (status == 403)
        return tr("The relay no longer accepts this device for this trip");
    // Reading the body uses it up; onPulled() reads it itself only when there was no failure.
    if (status >= 300)
        return tr("The relay refused: %1").arg(QString::fromUtf8(reply->readAll()).trimmed());
    return QString();
}

void SyncClient::noteClock(QNetworkReply *reply, qint64 sentAt)
{
    bool ok = false;
    const qint64 relayTime = reply->rawHeader("X-Relay-Time").toLongLong(&ok);
    // An answer without a readable time keeps the offset known before.
    if (!ok)
        return;
    const qint64 now = Clock::currentMSecsSinceEpoch();
    // Takes the relay's time as read halfway through the exchange. Sent at 1000 and answered at
    // 1200 gives 1100; a relay time of 5100 then makes the offset 4000.
    m_clockOffset = relayTime - (sentAt + (now - sentAt) / 2);
}

// Ends the current log, not the round: later logs still get their turn, and their errors do not
// replace the first.
void SyncClient::finish(const QString &error)
{
    if (m_firstError.isEmpty())
        m_firstError = error;
    nextLog();
}

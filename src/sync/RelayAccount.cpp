/*
 * Sends the relay's log and device calls as JSON over HTTP and turns the replies into an Answer.
 * Each public call builds its request through request and passes the reply to answer, which waits
 * for finished, sorts out failures by status with failureOf, checks the ids with wellFormed and
 * then calls done. Calls share nothing but the network manager, so several may be under way at
 * once.
 */
#include "sync/RelayAccount.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QNetworkReply>

namespace {
QByteArray json(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
} // namespace

RelayAccount::RelayAccount(QObject *parent) : QObject(parent) {}

QNetworkRequest RelayAccount::request(const QUrl &relay, const QString &path, const QString &token)
{
    // Scheme, host and port come from relay; a path it has is replaced, not extended.
    QUrl url = relay;
    url.setPath(QStringLiteral("/sync/") + path);
    QNetworkRequest request(url);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    return request;
}

void RelayAccount::createLog(const QUrl &relay, const QString &device, const QString &accessToken, Done done)
{
    answer(m_network.post(request(relay, QStringLiteral("logs"), accessToken), json({{QStringLiteral("device"), device}})),
           std::move(done));
}

void RelayAccount::invite(const QUrl &relay, const QString &log, const QString &token, Done done)
{
    answer(m_network.post(request(relay, QStringLiteral("logs/%1/invites").arg(log), token), QByteArray("{}")),
           std::move(done));
}

void RelayAccount::join(const QUrl &relay, const QString &code, const QString &device, Done done)
{
    // A joining device has no token to send, so request leaves out the Authorization header and
    // the code goes in the body.
    answer(m_network.post(request(relay, QStringLiteral("join"), QString()),
                          json({{QStringLiteral("code"), code}, {QStringLiteral("device"), device}})),
           std::move(done));
}

void RelayAccount::devices(const QUrl &relay, const QString &log, const QString &token, Done done)
{
    answer(m_network.get(request(relay, QStringLiteral("logs/%1/devices").arg(log), token)), std::move(done));
}

void RelayAccount::removeDevice(const QUrl &relay, const QString &log, const QString &token, const QString &device,
                                Done done)
{
    const QString path = QStringLiteral("logs/%1/devices/%2").arg(log, QString::fromLatin1(QUrl::toPercentEncoding(device)));
    answer(m_network.deleteResource(request(relay, path, token)), std::move(done));
}

void RelayAccount::answer(QNetworkReply *reply, Done done)
{
    // With this as context the callback is dropped if the account is destroyed first. deleteLater
    // frees the reply only once control is back in the event loop, so it can still be read below.
    connect(reply, &QNetworkReply::finished, this, [reply, done = std::move(done)] {
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray body = reply->readAll();
        Answer answer;
        answer.error = failureOf(status, QString::fromUtf8(body).trimmed(), reply->errorString());
        if (answer.error.isEmpty())
            answer.body = QJsonDocument::fromJson(body).object();
        // Checked last, so a refusal keeps its own message instead of this one.
        if (answer.error.isEmpty() && !wellFormed(answer.body))
            answer.error = tr("The relay's answer was not understood");
        done(answer);
    });
}

// A log id and a token go into the paths and headers of later calls and name a keychain entry:
// only the forms the relay's API gives them are taken.
bool RelayAccount::wellFormed(const QJsonObject &body)
{
    static const QRegularExpression logId(QStringLiteral("^[0-9a-f]{32}$"));
    static const QRegularExpression token(QStringLiteral("^[A-Za-z0-9_-]{16,128}$"));
    // Both fields are optional; a value that is not a string reads as empty and fails the pattern.
    if (body.contains(QStringLiteral("log")) && !logId.match(body.value(QStringLiteral("log")).toString()).hasMatch())
        return false;
    return !body.contains(QStringLiteral("token")) || token.match(body.value(QStringLiteral("token")).toString()).hasMatch();
}

QString RelayAccount::failureOf(int status, const QString &said, const QString &networkError)
{
    // Without an HTTP answer the status attribute is missing and toInt gives 0.
    if (status == 0)
        return tr("The relay could not be reached: %1").arg(networkError);
    if (status == 401)
        return tr("The services ask for their access token, which this device does not have");
    // Two cases share 403, told apart by how the relay's text begins.
    if (status == 403)
        return said.startsWith(QLatin1String("Invitation")) ? tr("This code is unknown, already used or expired")
                                                            : tr("The relay no longer accepts this device for this trip");
    if (status == 409)
        return tr("This device is already paired");
    // Comes after the special codes, which it would otherwise swallow: a 404 saying "no such log"
    // gives "The relay refused: no such log". Below 300 the empty string means success.
    if (status >= 300)
        return tr("The relay refused: %1").arg(said);
    return QString();
}

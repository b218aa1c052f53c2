#include "platform/FormService.h"

#include "platform/Settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

namespace {
// A keychain that does not answer must not hold the requests back for long.
constexpr int kTokenWaitMs = 2000;
} // namespace

FormService::FormService(QUrl endpoint, QObject *parent)
    : QObject(parent), m_endpoint(std::move(endpoint)), m_timeoutMs(Settings::serviceTimeoutMs()),
      m_network(new QNetworkAccessManager(this))
{
}

QString FormService::Answer::header(const QByteArray &name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(value);
    }
    return QString();
}

quint64 FormService::send(const Params &params)
{
    // Every byte outside the unreserved set is percent-encoded, so "&", "=" and "+" in a
    // value reach the service as typed.
    QByteArray form;
    for (const auto &[name, value] : params) {
        if (!form.isEmpty())
            form += '&';
        form += QUrl::toPercentEncoding(name) + '=' + QUrl::toPercentEncoding(value);
    }
    ++m_pending;
    const Waiting request{m_endpoint, form, ++m_sent};
    if (m_tokenState == TokenState::Known) {
        post(request);
        return request.request;
    }
    m_waiting.append(request);
    if (m_tokenState == TokenState::Unread)
        readToken();
    return request.request;
}

void FormService::readToken()
{
    m_tokenState = TokenState::Reading;
    Settings::readServiceToken(this, [this](const QString &token) { useToken(token); });
    QTimer::singleShot(kTokenWaitMs, this, [this] { useToken(QString()); });
}

// The token read (or the wait for it given up): sends what waited; a token that comes after
// the wait still serves the later requests.
void FormService::useToken(const QString &token)
{
    if (!token.isEmpty())
        m_authorization = "Bearer " + token.toUtf8();
    m_tokenState = TokenState::Known;
    for (const Waiting &request : std::exchange(m_waiting, {}))
        post(request);
}

void FormService::post(const Waiting &waiting)
{
    QNetworkRequest request(waiting.endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_timeoutMs);
    if (!m_authorization.isEmpty())
        request.setRawHeader("Authorization", m_authorization);
    QNetworkReply *reply = m_network->post(request, waiting.form);
    connect(reply, &QNetworkReply::finished, this, [this, reply, number = waiting.request] { finished(reply, number); });
}

void FormService::fail(quint64 request, const QString &reason)
{
    emit failed(request, reason);
    emit fault(reason);
}

void FormService::finished(QNetworkReply *reply, quint64 request)
{
    reply->deleteLater();
    --m_pending;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString body = QString::fromUtf8(reply->readAll());
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        // The transfer timeout aborts the reply; Qt's own text ("Operation canceled") would
        // tell the traveller nothing.
        fail(request, tr("The service did not answer in time."));
        return;
    }
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        fail(request, reply->errorString());
        return;
    }
    if (status < 200 || status >= 300) {
        fail(request, body.trimmed().isEmpty() ? reply->errorString() : body.trimmed());
        return;
    }
    emit answered(Answer{request, body, reply->rawHeaderPairs()});
    emit result(body);
}

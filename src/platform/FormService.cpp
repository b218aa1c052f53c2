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

void FormService::send(const Params &params)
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
    if (m_tokenState == TokenState::Known) {
        post(m_endpoint, form);
        return;
    }
    m_waiting.append({m_endpoint, form});
    if (m_tokenState == TokenState::Unread)
        readToken();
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
        post(request.endpoint, request.form);
}

void FormService::post(const QUrl &endpoint, const QByteArray &form)
{
    QNetworkRequest request(endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_timeoutMs);
    if (!m_authorization.isEmpty())
        request.setRawHeader("Authorization", m_authorization);
    QNetworkReply *reply = m_network->post(request, form);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void FormService::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    --m_pending;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString body = QString::fromUtf8(reply->readAll());
    if (reply->error() == QNetworkReply::OperationCanceledError) {
        // The transfer timeout aborts the reply; Qt's own text ("Operation canceled") would
        // tell the traveller nothing.
        emit fault(tr("The service did not answer in time."));
        return;
    }
    if (reply->error() != QNetworkReply::NoError && status == 0) {
        emit fault(reply->errorString());
        return;
    }
    if (status < 200 || status >= 300) {
        emit fault(body.trimmed().isEmpty() ? reply->errorString() : body.trimmed());
        return;
    }
    emit result(body);
}

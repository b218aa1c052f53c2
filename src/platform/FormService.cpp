#include "platform/FormService.h"

#include "platform/Settings.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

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
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply *reply = m_network->post(request, form);
    ++m_pending;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void FormService::finished(QNetworkReply *reply)
{
    reply->deleteLater();
    --m_pending;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QString body = QString::fromUtf8(reply->readAll());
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

#pragma once

#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Client of one web service that takes form parameters and answers plain text.
// send() returns at once; result() or fault() follows later on the UI thread, one per
// request, in the order the answers arrive. Requests carry the services' access token from
// the keychain, when there is one; the first requests wait for it to be read.
class FormService : public QObject {
    Q_OBJECT
public:
    using Params = QList<QPair<QString, QString>>;

    explicit FormService(QUrl endpoint, QObject *parent = nullptr);

    QUrl endpoint() const { return m_endpoint; }
    void setEndpoint(const QUrl &endpoint) { m_endpoint = endpoint; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int pendingCount() const { return m_pending; }

    void send(const Params &params);

signals:
    void result(const QString &text);
    void fault(const QString &reason);

private:
    enum class TokenState { Unread, Reading, Known };
    struct Waiting {
        QUrl endpoint;
        QByteArray form;
    };

    void readToken();
    void useToken(const QString &token);
    void post(const QUrl &endpoint, const QByteArray &form);
    void finished(QNetworkReply *reply);

    QUrl m_endpoint;
    int m_timeoutMs;
    int m_pending = 0;
    QNetworkAccessManager *m_network;
    TokenState m_tokenState = TokenState::Unread;
    QByteArray m_authorization;
    QList<Waiting> m_waiting;
};

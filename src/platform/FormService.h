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
    // An answer with the number of the request it answers (as send() returned it) and the
    // headers the service sent along.
    struct Answer {
        quint64 request = 0;
        QString text;
        QList<QPair<QByteArray, QByteArray>> headers;
        QString header(const QByteArray &name) const;
    };

    explicit FormService(QUrl endpoint, QObject *parent = nullptr);

    QUrl endpoint() const { return m_endpoint; }
    void setEndpoint(const QUrl &endpoint) { m_endpoint = endpoint; }
    void setTimeoutMs(int ms) { m_timeoutMs = ms; }
    int pendingCount() const { return m_pending; }

    // Returns the request's number, counted from 1.
    quint64 send(const Params &params);

signals:
    void result(const QString &text);
    void fault(const QString &reason);
    // The same events with the number of their request; each comes just before its twin.
    void answered(const FormService::Answer &answer);
    void failed(quint64 request, const QString &reason);

private:
    enum class TokenState { Unread, Reading, Known };
    struct Waiting {
        QUrl endpoint;
        QByteArray form;
        quint64 request;
    };

    void readToken();
    void useToken(const QString &token);
    void post(const Waiting &request);
    void finished(QNetworkReply *reply, quint64 request);
    void fail(quint64 request, const QString &reason);

    QUrl m_endpoint;
    int m_timeoutMs;
    int m_pending = 0;
    quint64 m_sent = 0;
    QNetworkAccessManager *m_network;
    TokenState m_tokenState = TokenState::Unread;
    QByteArray m_authorization;
    QList<Waiting> m_waiting;
};

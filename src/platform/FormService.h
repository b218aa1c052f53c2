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
// request, in the order the answers arrive.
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
    void finished(QNetworkReply *reply);

    QUrl m_endpoint;
    int m_timeoutMs;
    int m_pending = 0;
    QNetworkAccessManager *m_network;
};

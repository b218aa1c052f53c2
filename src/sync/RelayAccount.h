#pragma once

#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkReply;

// The relay's calls around a log, apart from pushing and pulling: making a log, inviting a
// device, joining with a code, listing and removing devices. Asynchronous; done() gets the
// answer's JSON, or an error in plain words.
class RelayAccount : public QObject {
    Q_OBJECT
public:
    struct Answer {
        QString error; // empty when the relay did it
        QJsonObject body;
    };
    using Done = std::function<void(const Answer &)>;

    explicit RelayAccount(QObject *parent = nullptr);

    // accessToken: the services' own, where they ask for one (empty otherwise).
    void createLog(const QUrl &relay, const QString &device, const QString &accessToken, Done done);
    void invite(const QUrl &relay, const QString &log, const QString &token, Done done);
    void join(const QUrl &relay, const QString &code, const QString &device, Done done);
    void devices(const QUrl &relay, const QString &log, const QString &token, Done done);
    void removeDevice(const QUrl &relay, const QString &log, const QString &token, const QString &device, Done done);

private:
    static QNetworkRequest request(const QUrl &relay, const QString &path, const QString &token);
    void answer(QNetworkReply *reply, Done done);
    static QString failureOf(int status, const QString &said, const QString &networkError);
    static bool wellFormed(const QJsonObject &body);

    QNetworkAccessManager m_network;
};

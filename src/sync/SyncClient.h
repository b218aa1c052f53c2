#pragma once

#include <QNetworkAccessManager>
#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QString>
#include <QUrl>

class QNetworkReply;

// Talks to the relay for this file's logs, one after the other: the traveller's own devices'
// and each shared trip's. For each it sends the changes that go there, then pulls and applies
// everything after the last number applied here, page by page. Every call is asynchronous, so
// no screen waits.
class SyncClient : public QObject {
    Q_OBJECT
public:
    struct Log {
        QUrl relay;    // the relay's address, e.g. http://host:port
        QString id;    // the log's id
        QString token; // this device's token for the log
        bool trip = false; // a shared trip's log (otherwise the traveller's own devices')
    };

    SyncClient(QSqlDatabase db, const Log &log, QObject *parent = nullptr);
    SyncClient(QSqlDatabase db, const QList<Log> &logs, QObject *parent = nullptr);

    bool isRunning() const { return m_running; }
    // Pushes, then pulls; finished() tells the outcome. A call while one runs makes that one
    // go round once more before it tells.
    void syncNow();
    // The relay's clock minus this device's, as the last answer told (0 before any).
    qint64 clockOffset() const { return m_clockOffset; }
    // A request that moves no byte for this long ends the round as failed, so a connection
    // the network or a dying relay left hanging never stops every later sync.
    static constexpr int TRANSFER_TIMEOUT_MS = 30000;
    void setTransferTimeout(int ms) { m_transferTimeoutMs = ms; }

signals:
    // error: empty on success, otherwise what went wrong in plain words.
    void finished(const QString &error);

private:
    void startRound();
    void nextLog();
    void push();
    void pull();
    QString outboxLog() const;
    qint64 pulled() const;
    void setPulled(qint64 number);
    void onPushed(QNetworkReply *reply);
    void onPulled(QNetworkReply *reply);
    QNetworkRequest request(const QString &path) const;
    QString failureOf(QNetworkReply *reply);
    void noteClock(QNetworkReply *reply, qint64 sentAt);
    void finish(const QString &error);

    QSqlDatabase m_db;
    QList<Log> m_logs;
    qsizetype m_current = -1;
    Log m_log; // the one being synced
    QString m_firstError; // a log that fails does not keep the others from syncing
    int m_skipped = 0; // changesets of the relay that named no device
    QNetworkAccessManager m_network;
    int m_transferTimeoutMs = TRANSFER_TIMEOUT_MS;
    QList<qint64> m_pushing;
    qint64 m_sentAt = 0;
    qint64 m_clockOffset = 0;
    bool m_running = false;
    bool m_again = false;
};

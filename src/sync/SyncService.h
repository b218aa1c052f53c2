#pragma once

#include "model/VelmoraDAO.h"
#include "sync/RelayAccount.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>

class SyncClient;
class SyncScheduler;

// Sync as the app runs it: this file's place in one log of the relay (the traveller's own
// devices), the token in the keychain, and SyncClient run by SyncScheduler once the device is
// paired. Pairing: the first device makes the log and shows a one-time code; another joins
// with it. Nothing here waits for the network, so no screen ever does.
class SyncService : public QObject {
    Q_OBJECT
public:
    struct Status {
        bool paired = false;
        bool owner = false;  // the device that made the log (the one that can invite and remove)
        bool running = false;
        QDateTime lastSynced; // invalid before the first sync
        int waiting = 0;      // changes made here and not yet sent
        int kept = 0;         // arrived changes kept for a newer build
        QString error;        // of the last sync, in plain words; empty when it went well
        qint64 clockOffsetMs = 0; // the relay's clock minus this device's
    };

    // databaseFile: the store file to sync; empty for the app's own.
    explicit SyncService(const QString &databaseFile = QString(), QObject *parent = nullptr);
    ~SyncService() override;
    // The one the app runs (null before it made one).
    static SyncService *current();

    // Starts syncing when the device is paired; otherwise waits for a pairing.
    void start();
    void syncNow();
    Status status();
    QString deviceId() const { return m_device; }

    QUrl relay() const { return m_relay; }
    void setRelay(const QUrl &relay);

    // Shows pairingCode(code) for another device to type; the log is made on first need.
    void makePairingCode();
    void joinWith(const QString &code);
    // Another device of the log; the owner only.
    void listDevices();
    void removeDevice(const QString &device);

signals:
    void statusChanged();
    // A sync round ended (error: empty when it went well).
    void synced(const QString &error);
    void pairingCode(const QString &code);
    void joined();
    void devicesListed(const QStringList &devices);
    void deviceRemoved(const QString &device);
    // What could not be done, in plain words.
    void failed(const QString &error);

private:
    void keepToken(const QString &log, const QString &token, bool owner, std::function<void()> then);
    void startClient(const QString &token);
    void invite();
    void onSynced(const QString &error);
    bool reportIfFailed(const RelayAccount::Answer &answer);

    VelmoraDAO m_dao;
    QSqlDatabase m_db;
    RelayAccount m_account;
    QUrl m_relay;
    QString m_device;
    QString m_log;
    QString m_token; // in memory only; kept in the keychain
    QString m_lastError;
    std::unique_ptr<SyncClient> m_client;
    std::unique_ptr<SyncScheduler> m_scheduler;
};

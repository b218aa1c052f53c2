#pragma once

#include "model/VelmoraDAO.h"
#include "sync/RelayAccount.h"
#include "sync/TripLogs.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <memory>
#include <optional>

class SyncClient;
class SyncScheduler;

// Sync as the app runs it: this file's place in the relay's log of the traveller's own devices
// and in the log of each shared trip, the tokens in the keychain, and SyncClient run by
// SyncScheduler once there is a log. Pairing: the first device makes the log and shows a
// one-time code; another joins with it. Sharing a trip: the traveller's device makes the trip's
// log and shows a one-time code for each companion, whose device joins the trip with it.
// Nothing here waits for the network, so no screen ever does.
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
        int sharedTrips = 0;      // trips this device syncs with companions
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

    // A shared trip. Whether the trip has a log, and whether this device made it.
    bool isShared(int trip);
    bool sharesAsOwner(int trip);
    // Shows tripCode(trip, code) for one companion to type; the trip's log is made on first
    // need, starting with the whole trip. The device that shared the trip only.
    void inviteToTrip(int trip);
    void joinTrip(const QString &code);
    // The companions' devices of a trip this device shared.
    void listTripDevices(int trip);
    void removeTripDevice(int trip, const QString &device);

signals:
    void statusChanged();
    // A sync round ended (error: empty when it went well).
    void synced(const QString &error);
    void pairingCode(const QString &code);
    void joined();
    void devicesListed(const QStringList &devices);
    void deviceRemoved(const QString &device);
    void tripCode(int trip, const QString &code);
    void tripJoined();
    void tripDevicesListed(int trip, const QStringList &devices);
    void tripDeviceRemoved(int trip, const QString &device);
    // What could not be done, in plain words.
    void failed(const QString &error);

private:
    void keepToken(const QString &log, const QString &token, bool owner, std::function<void()> then);
    // Keeps a shared trip's token, then runs then (not when the keychain would not keep it).
    void keepTripToken(const QString &log, const QString &token, std::function<void()> then);
    void readTripTokens(QList<TripLogs::Log> logs);
    // The trip's log with this device's token, or says why there is none.
    std::optional<TripLogs::Log> tripLog(int trip);
    void inviteTo(const QString &log, int trip);
    void startClient();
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
    QHash<QString, QString> m_tripTokens; // by log; in memory only, kept in the keychain
    QString m_lastError;
    std::unique_ptr<SyncClient> m_client;
    std::unique_ptr<SyncScheduler> m_scheduler;
};

/*
 * Joins the database, the keychain, the relay account and the sync client. Log ids are kept in the
 * database and tokens in the keychain; start() collects the tokens one by one, then startClient()
 * builds a client and its scheduler from those it has. Pairing and sharing ask the relay first,
 * store the token next, then record the log and rebuild the client. These steps are asynchronous:
 * results come as signals, and a step that fails emits failed() and ends its chain.
 */
#include "sync/SyncService.h"

#include "model/DatabaseError.h"
#include "model/TravellerIdentity.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/SyncKeychain.h"
#include "sync/ChangeApplier.h"
#include "sync/Outbox.h"
#include "sync/SyncClient.h"
#include "sync/SyncNotice.h"
#include "sync/SyncScheduler.h"
#include "sync/SyncState.h"

#include <QJsonArray>

namespace {
// Names both the stored setting and the field in the relay's answers.
const QString LOG = QStringLiteral("log");
const QString OWNER = QStringLiteral("owner");
const QString PULLED = QStringLiteral("pulled");
const QString LAST_SYNCED = QStringLiteral("lastSynced");

SyncService *&currentService()
{
    static SyncService *service = nullptr;
    return service;
}
} // namespace

SyncService::SyncService(const QString &databaseFile, QObject *parent) : QObject(parent), m_relay(Settings::syncRelayUrl())
{
    if (!databaseFile.isEmpty())
        m_dao.openDatabase(databaseFile);
    // The file has to be open by now, as the device id and the log are read through this
    // connection.
    m_db = m_dao.sqlConnection();
    m_device = SyncState::deviceId(m_db);
    m_log = SyncState::value(m_db, LOG);
    // The first service stays the current one; a later one does not replace it, and its end does
    // not clear it.
    if (!currentService())
        currentService() = this;
    // A change made here alters the waiting count that status() reports.
    connect(SyncNotice::instance(), &SyncNotice::localChange, this, &SyncService::statusChanged);
}

SyncService::~SyncService()
{
    if (currentService() == this)
        currentService() = nullptr;
}

SyncService *SyncService::current()
{
    return currentService();
}

void SyncService::start()
{
    if (m_client)
        return;
    QList<TripLogs::Log> trips;
    try {
        // If this read fails the list stays empty, and the device's own log can still start.
        trips = TripLogs::all(m_db);
    } catch (const DatabaseError &error) {
        m_lastError = error.text();
    }
    // An unpaired device may still take part in shared trips, so their tokens are read all the
    // same.
    if (m_log.isEmpty()) {
        readTripTokens(trips);
        return;
    }
    // The list is captured by value because the keychain may answer after start() has returned. An
    // empty token does not stop the chain: startClient() leaves this log out and the trips go on.
    SyncKeychain::read(this, SyncKeychain::keyOf(m_log, m_device), [this, trips](const QString &token) {
        if (token.isEmpty())
            m_lastError = tr("The keychain does not give this device's sync token: pair the device again");
        m_token = token;
        readTripTokens(trips);
    });
}

// Takes one log per call and passes on the shorter list, so the client is built once, after the
// last answer. Two trips make three calls, the third of which starts it. A trip whose token is
// missing stays out of m_tripTokens and is not synced.
void SyncService::readTripTokens(QList<TripLogs::Log> logs)
{
    if (logs.isEmpty()) {
        startClient();
        return;
    }
    const TripLogs::Log log = logs.takeFirst();
    SyncKeychain::read(this, SyncKeychain::keyOf(log.id, m_device), [this, logs, log](const QString &token) {
        if (token.isEmpty())
            m_lastError = tr("The keychain does not give this device's token for a shared trip: join the trip again");
        else
            m_tripTokens.insert(log.id, token);
        readTripTokens(logs);
    });
}

void SyncService::syncNow()
{
    if (m_client)
        m_client->syncNow();
    emit statusChanged();
}

SyncService::Status SyncService::status()
{
    Status status;
    status.paired = !m_log.isEmpty();
    status.error = m_lastError;
    status.running = m_client && m_client->isRunning();
    status.clockOffsetMs = m_client ? m_client->clockOffset() : 0;
    // A read that fails ends the rest: fields filled before it keep their values, and its error
    // replaces the last sync's.
    try {
        status.owner = SyncState::value(m_db, OWNER) == QLatin1String("1");
        const QString last = SyncState::value(m_db, LAST_SYNCED);
        if (!last.isEmpty())
            status.lastSynced = QDateTime::fromMSecsSinceEpoch(last.toLongLong());
        status.waiting = Outbox::waitingCount(m_db);
        status.kept = ChangeApplier(m_db).keptCount();
        status.sharedTrips = int(TripLogs::all(m_db).size());
    } catch (const DatabaseError &error) {
        status.error = error.text();
    }
    return status;
}

void SyncService::setRelay(const QUrl &relay)
{
    // Set before startClient(), which gives this address to each log.
    m_relay = relay;
    Settings::setSyncRelayUrl(relay);
    if (m_client)
        startClient(); // the next sync goes to the new address
}

// A device without a log creates one and becomes its owner before it invites. An owner invites at
// once, and a device that joined with a code is turned away.
void SyncService::makePairingCode()
{
    if (!m_log.isEmpty()) {
        if (SyncState::value(m_db, OWNER) != QLatin1String("1"))
            emit failed(tr("Codes are shown on the device this one was paired with"));
        else
            invite();
        return;
    }
    Settings::readServiceToken(this, [this](const QString &accessToken) {
        m_account.createLog(m_relay, m_device, accessToken, [this](const RelayAccount::Answer &answer) {
            if (reportIfFailed(answer))
                return;
            // invite() uses m_log and m_token, so it has to wait until keepToken() has set both.
            keepToken(answer.body.value(LOG).toString(), answer.body.value(QStringLiteral("token")).toString(), true,
                      [this] { invite(); });
        });
    });
}

void SyncService::invite()
{
    m_account.invite(m_relay, m_log, m_token, [this](const RelayAccount::Answer &answer) {
        if (!reportIfFailed(answer))
            emit pairingCode(answer.body.value(QStringLiteral("code")).toString());
    });
}

void SyncService::joinWith(const QString &code)
{
    // There is room for one own log; keepToken() would overwrite the id of the present one.
    if (!m_log.isEmpty()) {
        emit failed(tr("This device is already paired"));
        return;
    }
    m_account.join(m_relay, code, m_device, [this](const RelayAccount::Answer &answer) {
        if (reportIfFailed(answer))
            return;
        // Stored as not the owner, so makePairingCode() later refuses on this device.
        keepToken(answer.body.value(LOG).toString(), answer.body.value(QStringLiteral("token")).toString(), false,
                  [this] { emit joined(); });
    });
}

void SyncService::listDevices()
{
    m_account.devices(m_relay, m_log, m_token, [this](const RelayAccount::Answer &answer) {
        if (reportIfFailed(answer))
            return;
        QStringList devices;
        for (const QJsonValue &device : answer.body.value(QStringLiteral("devices")).toArray())
            devices.append(device.toObject().value(QStringLiteral("device")).toString());
        emit devicesListed(devices);
    });
}

void SyncService::removeDevice(const QString &device)
{
    m_account.removeDevice(m_relay, m_log, m_token, device, [this, device](const RelayAccount::Answer &answer) {
        if (!reportIfFailed(answer))
            emit deviceRemoved(device);
    });
}

// Stores in a fixed order: keychain, database, members, client, and then the caller's next step. A
// failure in the first two leaves the members as they were, so the running service does not take
// itself for paired.
void SyncService::keepToken(const QString &log, const QString &token, bool owner, std::function<void()> then)
{
    SyncKeychain::write(this, SyncKeychain::keyOf(log, m_device), token, [=, this](bool kept) {
        // Without the keychain the device stays unpaired rather than keep its token in clear.
        if (!kept) {
            emit failed(tr("The keychain could not keep this device's sync token"));
            return;
        }
        try {
            SyncState::setValue(m_db, LOG, log);
            SyncState::setValue(m_db, OWNER, owner ? QStringLiteral("1") : QStringLiteral("0"));
            SyncState::setValue(m_db, PULLED, QStringLiteral("0")); // a new log starts at its beginning
        } catch (const DatabaseError &error) {
            emit failed(error.text());
            return;
        }
        m_log = log;
        m_token = token;
        startClient();
        then();
    });
}

void SyncService::startClient()
{
    QList<SyncClient::Log> logs;
    // A log whose token could not be read is left out, as the relay expects a token with each
    // request.
    if (!m_log.isEmpty() && !m_token.isEmpty())
        logs.append({m_relay, m_log, m_token});
    for (auto it = m_tripTokens.cbegin(); it != m_tripTokens.cend(); ++it)
        logs.append({m_relay, it.key(), it.value(), true});
    // The scheduler holds a plain pointer to the client, so it goes first. A round under way is
    // dropped without finished(); the new scheduler begins another at once.
    m_scheduler.reset();
    m_client.reset();
    if (logs.isEmpty()) {
        emit statusChanged();
        return;
    }
    m_client = std::make_unique<SyncClient>(m_db, logs);
    connect(m_client.get(), &SyncClient::finished, this, &SyncService::onSynced);
    m_scheduler = std::make_unique<SyncScheduler>(m_client.get());
    m_scheduler->start();
    emit statusChanged();
}

// A failed read counts as not shared.
bool SyncService::isShared(int trip)
{
    try {
        return TripLogs::ofTrip(m_db, trip).has_value();
    } catch (const DatabaseError &) {
        return false;
    }
}

bool SyncService::sharesAsOwner(int trip)
{
    try {
        const std::optional<TripLogs::Log> log = TripLogs::ofTrip(m_db, trip);
        return log && log->owner;
    } catch (const DatabaseError &) {
        return false;
    }
}

// Lets a trip through when it is shared, owned by this device and has its token. Otherwise it has
// already emitted failed(), so callers just return.
std::optional<TripLogs::Log> SyncService::tripLog(int trip)
{
    std::optional<TripLogs::Log> log;
    try {
        log = TripLogs::ofTrip(m_db, trip);
    } catch (const DatabaseError &error) {
        emit failed(error.text());
        return std::nullopt;
    }
    if (!log || !log->owner) {
        emit failed(tr("Only the device that shared this trip can invite to it or remove a device from it"));
        return std::nullopt;
    }
    // Callers take the token with value(), which would hand them an empty string for a missing
    // one.
    if (!m_tripTokens.contains(log->id)) {
        emit failed(tr("The keychain does not give this device's token for a shared trip: join the trip again"));
        return std::nullopt;
    }
    return log;
}

void SyncService::inviteToTrip(int trip)
{
    // A trip already shared keeps its log and gets another code; tripLog() reports when this
    // device is not its owner.
    if (isShared(trip)) {
        if (const std::optional<TripLogs::Log> log = tripLog(trip))
            inviteTo(log->id, trip);
        return;
    }
    Settings::readServiceToken(this, [this, trip](const QString &accessToken) {
        m_account.createLog(m_relay, m_device, accessToken, [this, trip](const RelayAccount::Answer &answer) {
            if (reportIfFailed(answer))
                return;
            const QString log = answer.body.value(LOG).toString();
            keepTripToken(log, answer.body.value(QStringLiteral("token")).toString(), [this, log, trip] {
                // The token is in the keychain by now, so a trip is not recorded as shared when
                // its token could not be kept. A DatabaseError from here reaches the handler in
                // keepTripToken(), while one from publishOwner() is caught below, so the trip
                // stays shared and the invitation still goes out.
                TripLogs::startSharing(m_db, log, trip);
                // A change of its own after the trip's first entry, so a build that does not
                // know the owner's name yet still takes the trip.
                try {
                    TravellerIdentity(m_db).publishOwner(trip, Settings::myName());
                } catch (const DatabaseError &error) {
                    emit failed(error.text());
                }
                inviteTo(log, trip);
            });
        });
    });
}

void SyncService::inviteTo(const QString &log, int trip)
{
    m_account.invite(m_relay, log, m_tripTokens.value(log), [this, trip](const RelayAccount::Answer &answer) {
        if (!reportIfFailed(answer))
            emit tripCode(trip, answer.body.value(QStringLiteral("code")).toString());
    });
}

// Needs no pairing and has no limit of one, unlike joinWith(): each trip has a log and a token of
// its own.
void SyncService::joinTrip(const QString &code)
{
    m_account.join(m_relay, code, m_device, [this](const RelayAccount::Answer &answer) {
        if (reportIfFailed(answer))
            return;
        const QString log = answer.body.value(LOG).toString();
        keepTripToken(log, answer.body.value(QStringLiteral("token")).toString(), [this, log] {
            // If this throws, tripJoined() is not emitted and keepTripToken() reports the error.
            TripLogs::join(m_db, log);
            emit tripJoined();
        });
    });
}

void SyncService::keepTripToken(const QString &log, const QString &token, std::function<void()> then)
{
    SyncKeychain::write(this, SyncKeychain::keyOf(log, m_device), token, [=, this](bool kept) {
        // Without the keychain the trip is not shared rather than keep its token in clear.
        if (!kept) {
            emit failed(tr("The keychain could not keep this device's sync token"));
            return;
        }
        // Comes before then(), because inviteTo() looks the token up here.
        m_tripTokens.insert(log, token);
        try {
            // Unlike in keepToken(), the caller's step runs before the client is rebuilt. If it
            // throws, the token is taken out again and the present client goes on as it was.
            then();
        } catch (const DatabaseError &error) {
            m_tripTokens.remove(log);
            emit failed(error.text());
            return;
        }
        startClient();
    });
}

void SyncService::listTripDevices(int trip)
{
    const std::optional<TripLogs::Log> log = tripLog(trip);
    if (!log)
        return;
    m_account.devices(m_relay, log->id, m_tripTokens.value(log->id), [this, trip](const RelayAccount::Answer &answer) {
        if (reportIfFailed(answer))
            return;
        QStringList devices;
        for (const QJsonValue &device : answer.body.value(QStringLiteral("devices")).toArray()) {
            // Leaves this device out, so the list holds the others in the trip; listDevices() does
            // not filter.
            if (const QString id = device.toObject().value(QStringLiteral("device")).toString(); id != m_device)
                devices.append(id);
        }
        emit tripDevicesListed(trip, devices);
    });
}

void SyncService::removeTripDevice(int trip, const QString &device)
{
    const std::optional<TripLogs::Log> log = tripLog(trip);
    if (!log)
        return;
    m_account.removeDevice(m_relay, log->id, m_tripTokens.value(log->id), device,
                           [this, trip, device](const RelayAccount::Answer &answer) {
                               if (!reportIfFailed(answer))
                                   emit tripDeviceRemoved(trip, device);
                           });
}

void SyncService::onSynced(const QString &error)
{
    // Set before the signals below, so a slot that asks status() gets this round's outcome.
    m_lastError = error;
    if (error.isEmpty()) {
        try {
            // Written after a round without errors, so the time shown stays that of the last full
            // success. If the write fails, the round is told as failed.
            SyncState::setValue(m_db, LAST_SYNCED, QString::number(Clock::currentMSecsSinceEpoch()));
        } catch (const DatabaseError &failure) {
            m_lastError = failure.text();
        }
    }
    emit statusChanged();
    emit synced(m_lastError);
}

// Emits failed() itself, so callers only have to return when it answers true.
bool SyncService::reportIfFailed(const RelayAccount::Answer &answer)
{
    if (answer.error.isEmpty())
        return false;
    emit failed(answer.error);
    return true;
}

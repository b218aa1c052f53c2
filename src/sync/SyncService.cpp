#include "sync/SyncService.h"

#include "model/DatabaseError.h"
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
    m_db = m_dao.sqlConnection();
    m_device = SyncState::deviceId(m_db);
    m_log = SyncState::value(m_db, LOG);
    if (!currentService())
        currentService() = this;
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
    if (m_log.isEmpty() || m_client)
        return;
    SyncKeychain::read(this, SyncKeychain::keyOf(m_log, m_device), [this](const QString &token) {
        if (token.isEmpty()) {
            m_lastError = tr("The keychain does not give this device's sync token: pair the device again");
            emit statusChanged();
            return;
        }
        startClient(token);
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
    try {
        status.owner = SyncState::value(m_db, OWNER) == QLatin1String("1");
        const QString last = SyncState::value(m_db, LAST_SYNCED);
        if (!last.isEmpty())
            status.lastSynced = QDateTime::fromMSecsSinceEpoch(last.toLongLong());
        status.waiting = Outbox::waitingCount(m_db);
        status.kept = ChangeApplier(m_db).keptCount();
    } catch (const DatabaseError &error) {
        status.error = error.text();
    }
    return status;
}

void SyncService::setRelay(const QUrl &relay)
{
    m_relay = relay;
    Settings::setSyncRelayUrl(relay);
    if (m_client)
        startClient(m_token); // the next sync goes to the new address
}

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
    if (!m_log.isEmpty()) {
        emit failed(tr("This device is already paired"));
        return;
    }
    m_account.join(m_relay, code, m_device, [this](const RelayAccount::Answer &answer) {
        if (reportIfFailed(answer))
            return;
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
        startClient(token);
        then();
    });
}

void SyncService::startClient(const QString &token)
{
    m_token = token;
    m_scheduler.reset();
    m_client = std::make_unique<SyncClient>(m_db, SyncClient::Log{m_relay, m_log, token});
    connect(m_client.get(), &SyncClient::finished, this, &SyncService::onSynced);
    m_scheduler = std::make_unique<SyncScheduler>(m_client.get());
    m_scheduler->start();
    emit statusChanged();
}

void SyncService::onSynced(const QString &error)
{
    m_lastError = error;
    if (error.isEmpty()) {
        try {
            SyncState::setValue(m_db, LAST_SYNCED, QString::number(Clock::currentMSecsSinceEpoch()));
        } catch (const DatabaseError &failure) {
            m_lastError = failure.text();
        }
    }
    emit statusChanged();
    emit synced(m_lastError);
}

bool SyncService::reportIfFailed(const RelayAccount::Answer &answer)
{
    if (answer.error.isEmpty())
        return false;
    emit failed(answer.error);
    return true;
}

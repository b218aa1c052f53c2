/*
 * Leads its timers and start() to one syncNow(), on a client it does not own and that must outlive
 * it.
 */
#include "sync/SyncScheduler.h"

#include "sync/SyncClient.h"
#include "sync/SyncNotice.h"

SyncScheduler::SyncScheduler(SyncClient *client, QObject *parent) : QObject(parent), m_client(client)
{
    m_afterSave.setSingleShot(true);
    m_afterSave.setInterval(AFTER_SAVE_MS);
    m_every.setInterval(EVERY_MS);
    connect(&m_afterSave, &QTimer::timeout, this, &SyncScheduler::run);
    connect(&m_every, &QTimer::timeout, this, &SyncScheduler::run);
    // Starting a running timer begins its wait anew: saves at 0 and 1.5 seconds give one run at
    // 3.5.
    connect(SyncNotice::instance(), &SyncNotice::localChange, &m_afterSave, qOverload<>(&QTimer::start));
}

void SyncScheduler::start()
{
    m_every.start();
    run();
}

void SyncScheduler::run()
{
    m_client->syncNow();
}

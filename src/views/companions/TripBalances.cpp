/*
 * Reads one trip's balances ahead of need on a StoreTask and hands them out only when both trip
 * and name match. Changes meet in forget(), which drops the held result, raises the generation and
 * starts the timer that runs start(). A finished read is kept and announced only if the generation
 * is still the one it began with.
 */
#include "views/companions/TripBalances.h"

#include "model/DataEvents.h"
#include "model/VelmoraDAO.h"
#include "views/common/StoreTask.h"

#include <QTimer>

TripBalances::TripBalances(QObject *parent)
    : QObject(parent)
    , m_task(new StoreTask(this))
    , m_again(new QTimer(this))
{
    m_again->setSingleShot(true);
    // Starting a running timer restarts it, so several changes in one turn of the event loop cost
    // a single read.
    m_again->setInterval(0);
    connect(m_again, &QTimer::timeout, this, &TripBalances::start);
    DataEvents *events = DataEvents::instance();
    connect(events, &DataEvents::expensesChanged, this, [this](int tripId) {
        if (tripId == 0 || tripId == m_tripId)
            forget();
    });
    connect(events, &DataEvents::tripsChanged, this, &TripBalances::forget);
    connect(events, &DataEvents::rowsChanged, this, &TripBalances::forget);
    connect(events, &DataEvents::dataReplaced, this, &TripBalances::forget);
}

void TripBalances::prepare(int tripId, const QString &myName)
{
    m_tripId = tripId;
    m_myName = myName;
    forget();
}

std::optional<CompanionStore::Balances> TripBalances::ready(int tripId, const QString &myName) const
{
    if (tripId != m_tripId || myName != m_myName)
        return std::nullopt;
    return m_ready;
}

void TripBalances::forget()
{
    ++m_generation;
    m_ready.reset();
    if (m_tripId)
        m_again->start();
}

void TripBalances::start()
{
    if (!m_tripId)
        return;
    // The generation, trip and name are copied into the task because prepare() may change the
    // members while it runs.
    const int generation = m_generation;
    m_task->start(
        [this, generation, tripId = m_tripId, myName = m_myName](VelmoraDAO &store,
                                                                 const std::atomic_bool &) -> std::function<void()> {
            CompanionStore::Balances balances = CompanionStore(store.sqlConnection()).balances(tripId, myName);
            return [this, generation, balances = std::move(balances)] {
                // A read begun at generation 4 is dropped if a change has made it 5; the timer
                // started by that change leads to a new read.
                if (generation != m_generation)
                    return;
                m_ready = balances;
                emit becameReady();
            };
        },
        // The page reads them itself and shows why it could not.
        [](const QString &) {});
}

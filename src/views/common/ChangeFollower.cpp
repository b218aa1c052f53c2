/*
 * Gathers notices of changed data into one later read. Signals and direct calls both go through
 * request(), which starts a timer; its timeout runs the read through the screen's guarded(), and
 * cancel() drops a read still waiting.
 */
#include "views/common/ChangeFollower.h"

#include "model/DataEvents.h"
#include "views/common/TabView.h"

#include <QTimer>

ChangeFollower::ChangeFollower(TabView *screen, std::function<void()> read)
    : QObject(screen)
    , m_screen(screen)
    , m_read(std::move(read))
    , m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    // Zero fires once control is back in the event loop, not inside the signal that asked.
    m_timer->setInterval(0);
    connect(m_timer, &QTimer::timeout, this, [this] { m_screen->guarded(m_read); });
}

void ChangeFollower::request()
{
    // Starting a running timer restarts it, so five requests in one turn give one read.
    m_timer->start();
}

void ChangeFollower::followTripData()
{
    DataEvents *events = DataEvents::instance();
    connect(events, &DataEvents::expensesChanged, this, &ChangeFollower::request);
    connect(events, &DataEvents::tripsChanged, this, &ChangeFollower::request);
    connect(events, &DataEvents::plansChanged, this, &ChangeFollower::request);
    connect(events, &DataEvents::expenseTypesChanged, this, &ChangeFollower::request);
    connect(events, &DataEvents::dataReplaced, this, &ChangeFollower::request);
}

void ChangeFollower::cancel()
{
    m_timer->stop();
}

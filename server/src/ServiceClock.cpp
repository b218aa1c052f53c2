#include "ServiceClock.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <limits>

namespace {
using Ticks = ServiceClock::TimePoint::rep;
constexpr Ticks kRunning = std::numeric_limits<Ticks>::min();

// VELMORA_CLOCK (an ISO date-time) stands the clock still for a whole process, as the app's own
// does: tests run the real program on a day of their choosing.
Ticks fromEnvironment()
{
    const QByteArray fixed = qgetenv("VELMORA_CLOCK");
    const QDateTime instant = QDateTime::fromString(QString::fromLatin1(fixed), Qt::ISODate);
    if (fixed.isEmpty() || !instant.isValid())
        return kRunning;
    const auto since = std::chrono::milliseconds(instant.toMSecsSinceEpoch());
    return std::chrono::duration_cast<ServiceClock::TimePoint::duration>(since).count();
}

std::atomic<Ticks> &fixedAt()
{
    static std::atomic<Ticks> at{fromEnvironment()};
    return at;
}
} // namespace

ServiceClock::TimePoint ServiceClock::now()
{
    const Ticks fixed = fixedAt().load(std::memory_order_relaxed);
    return fixed == kRunning ? std::chrono::system_clock::now() : TimePoint(TimePoint::duration(fixed));
}

std::time_t ServiceClock::seconds()
{
    return std::chrono::system_clock::to_time_t(now());
}

std::chrono::sys_days ServiceClock::today()
{
    return std::chrono::floor<std::chrono::days>(now());
}

void ServiceClock::set(TimePoint instant)
{
    fixedAt().store(instant.time_since_epoch().count(), std::memory_order_relaxed);
}

void ServiceClock::reset()
{
    fixedAt().store(kRunning, std::memory_order_relaxed);
}

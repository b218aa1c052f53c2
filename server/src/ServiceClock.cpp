#include "ServiceClock.h"

#include <atomic>
#include <limits>

namespace {
using Ticks = ServiceClock::TimePoint::rep;
constexpr Ticks kRunning = std::numeric_limits<Ticks>::min();

std::atomic<Ticks> &fixedAt()
{
    static std::atomic<Ticks> at{kRunning};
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

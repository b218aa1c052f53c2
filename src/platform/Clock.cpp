/*
 * Answers every time query from one process-wide atomic number, which holds either a frozen
 * instant in epoch milliseconds or a marker that lets the system clock through.
 */
#include "platform/Clock.h"

#include <atomic>
#include <limits>

namespace {
// The lowest qint64, because 0 and -1 are real instants around 1970 that set() may store.
constexpr qint64 RUNNING = std::numeric_limits<qint64>::min();

qint64 fromEnvironment()
{
    const QByteArray fixed = qgetenv("VELMORA_CLOCK");
    if (fixed.isEmpty())
        return RUNNING;
    const QDateTime instant = QDateTime::fromString(QString::fromLatin1(fixed), Qt::ISODate);
    return instant.isValid() ? instant.toMSecsSinceEpoch() : RUNNING;
}

std::atomic<qint64> &fixedAt()
{
    // The variable is read once, at first use; reset() afterwards overrides it too.
    static std::atomic<qint64> at{fromEnvironment()};
    return at;
}
} // namespace

qint64 Clock::currentMSecsSinceEpoch()
{
    const qint64 fixed = fixedAt().load(std::memory_order_relaxed);
    return fixed == RUNNING ? QDateTime::currentMSecsSinceEpoch() : fixed;
}

QDateTime Clock::now()
{
    return QDateTime::fromMSecsSinceEpoch(currentMSecsSinceEpoch());
}

QDate Clock::today()
{
    return now().date();
}

void Clock::set(const QDateTime &instant)
{
    fixedAt().store(instant.isValid() ? instant.toMSecsSinceEpoch() : RUNNING, std::memory_order_relaxed);
}

void Clock::reset()
{
    fixedAt().store(RUNNING, std::memory_order_relaxed);
}

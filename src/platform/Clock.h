#pragma once

#include <QDate>
#include <QDateTime>

// The one source of "now" and "today" for everything that depends on the date: defaults of new
// records, stale-rate marks, budget days, backup names, pickers, report stamps. Tests (and the
// VELMORA_CLOCK environment variable, an ISO date-time, for whole-process runs) fix it, so results
// never depend on the day they run. Safe to call from any thread.
class Clock {
public:
    static QDateTime now();
    static QDate today();
    static qint64 currentMSecsSinceEpoch();

    // From now on the clock stands still at this instant (local time unless it says otherwise).
    static void set(const QDateTime &instant);
    // Back to the system's clock.
    static void reset();
};

#pragma once

#include <chrono>
#include <ctime>

// The services' one source of "now": the log's stamps, a message's Date, outbox names and how
// old the rates are. Tests fix it (in the process, or through VELMORA_CLOCK); safe to call
// from every worker.
class ServiceClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint now();
    static std::time_t seconds();
    // The UTC day of now, as days since 1970-01-01.
    static std::chrono::sys_days today();

    // From now on the clock stands still at this instant.
    static void set(TimePoint instant);
    // Back to the system's clock.
    static void reset();
};

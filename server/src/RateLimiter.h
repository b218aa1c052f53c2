#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

// Per-client budget of requests: perMinute at once, refilled evenly over a minute.
class RateLimiter {
public:
    using Clock = std::chrono::steady_clock;

    explicit RateLimiter(int perMinute) : m_perMinute(perMinute) {}

    // True when the client may make one more request now, and counts it.
    bool allow(const std::string &client, Clock::time_point now = Clock::now());

private:
    struct Bucket {
        double tokens = 0;
        Clock::time_point updated;
    };
    double refilled(const Bucket &bucket, Clock::time_point now) const;
    void forgetIdleClients(Clock::time_point now);

    int m_perMinute;
    std::mutex m_mutex;
    std::unordered_map<std::string, Bucket> m_buckets;
};

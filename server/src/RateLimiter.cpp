/*
 * Keeps a token bucket for each client, all under one mutex. Tokens are not refilled by a timer:
 * the refill is worked out from the time passed when a client calls.
 */
#include "RateLimiter.h"

#include <algorithm>

namespace {
// Past this many tracked clients, those with a full budget again are forgotten.
constexpr std::size_t kMaxTrackedClients = 10000;
} // namespace

bool RateLimiter::allow(const std::string &client, Clock::time_point now)
{
    const std::lock_guard lock(m_mutex);
    if (m_buckets.size() >= kMaxTrackedClients)
        forgetIdleClients(now);
    auto [entry, added] = m_buckets.try_emplace(client, Bucket{double(m_perMinute), now});
    Bucket &bucket = entry->second;
    bucket.tokens = refilled(bucket, now);
    bucket.updated = now;
    if (bucket.tokens < 1)
        return false;
    bucket.tokens -= 1;
    return true;
}

double RateLimiter::refilled(const Bucket &bucket, Clock::time_point now) const
{
    const double minutes = std::chrono::duration<double, std::ratio<60>>(now - bucket.updated).count();
    // At 60 per minute, a bucket with 10 tokens left holds 40 after half a minute, and never more
    // than 60.
    return std::min<double>(m_perMinute, bucket.tokens + minutes * m_perMinute);
}

void RateLimiter::forgetIdleClients(Clock::time_point now)
{
    // Forgetting a full bucket loses nothing, since a new client starts full too.
    std::erase_if(m_buckets, [&](const auto &entry) { return refilled(entry.second, now) >= m_perMinute; });
}

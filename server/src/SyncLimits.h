#pragma once

#include <cstddef>

// What one request to the relay may hold; the API document lists the same figures.
namespace SyncLimits {
constexpr std::size_t kRequestBytes = 16 * 1024 * 1024;
constexpr std::size_t kChangesetsPerPush = 500;
constexpr std::size_t kChangesetBytes = 4 * 1024 * 1024;
constexpr std::size_t kBlobBytes = 32 * 1024 * 1024;
constexpr int kPullDefault = 500;
constexpr int kPullMost = 1000;
constexpr std::size_t kPullBytes = 8 * 1024 * 1024;
constexpr long long kInviteLifetimeMs = 24LL * 60 * 60 * 1000;
} // namespace SyncLimits

#pragma once

#include <optional>
#include <string>

// The relay's random names and secrets, and how they are kept: only their SHA-256 is stored,
// and a given secret is compared with a stored one in constant time.
namespace SyncSecret {
// 32 random bytes, base64url without padding (43 characters).
std::string token();
// 16 random bytes as 32 lower-case hex characters.
std::string logId();
// "XXXXX-XXXXX" from 31 letters and digits that cannot be mistaken for each other.
std::string inviteCode();
// The code as typed, without case, spaces or dashes; nothing when it cannot be a code.
std::optional<std::string> normalizedCode(const std::string &typed);
// Raw SHA-256 (32 bytes).
std::string hash(const std::string &secret);
// Lower-case hex SHA-256, as blobs are named.
std::string hexHash(const std::string &bytes);
bool sameHash(const std::string &a, const std::string &b);
} // namespace SyncSecret

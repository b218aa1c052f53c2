#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Where the relay keeps its logs, members, invitations and blobs. Implementations are safe to
// call from every worker at once. Tokens and codes arrive here already hashed; a failure of
// the store itself throws SyncStoreError, and a refused call changes nothing.
class SyncStore {
public:
    struct Member {
        std::string device;
        bool owner = false;
        std::int64_t joinedMs = 0;
        // SHA-256 of the member's token, compared by the caller in constant time.
        std::string tokenHash;
    };
    struct Incoming {
        std::int64_t seq = 0;
        std::string hlc;
        std::string data;
    };
    struct Stored {
        std::int64_t seq = 0;
        std::int64_t number = 0;
        bool stored = false;
    };
    struct Changeset {
        std::int64_t number = 0;
        std::string device;
        std::int64_t seq = 0;
        std::string hlc;
        std::string data;
    };
    struct PushOutcome {
        std::vector<Stored> results;
        std::int64_t last = 0;
        // The first sequence number already stored with other content; nothing was stored then.
        std::optional<std::int64_t> conflictingSeq;
    };
    struct PullOutcome {
        std::vector<Changeset> changesets;
        std::int64_t last = 0;
        bool more = false;
    };
    enum class JoinOutcome { Joined, BadCode, DeviceActive };
    struct Joined {
        JoinOutcome outcome = JoinOutcome::BadCode;
        std::string log;
    };

    virtual ~SyncStore() = default;

    virtual void createLog(const std::string &log, const std::string &ownerDevice, const std::string &tokenHash,
                           std::int64_t nowMs) = 0;
    // The active members of the log, in joining order (none for an unknown log).
    virtual std::vector<Member> members(const std::string &log) = 0;
    virtual void addInvite(const std::string &log, const std::string &codeHash, std::int64_t expiresMs) = 0;
    // Spends the code and adds the device, or says why not (then the code stays as it was).
    virtual Joined join(const std::string &codeHash, const std::string &device, const std::string &tokenHash,
                        std::int64_t nowMs) = 0;
    // False when the device is not an active member.
    virtual bool removeDevice(const std::string &log, const std::string &device) = 0;
    // All or nothing, numbered in commit order.
    virtual PushOutcome push(const std::string &log, const std::string &device,
                             const std::vector<Incoming> &changesets) = 0;
    // After `after`, in number order, up to limit changesets or about maxBytes of data (at least one).
    virtual PullOutcome pull(const std::string &log, std::int64_t after, int limit, std::size_t maxBytes) = 0;
    // True when it was new.
    virtual bool putBlob(const std::string &log, const std::string &name, const std::string &bytes) = 0;
    virtual std::optional<std::string> blob(const std::string &log, const std::string &name) = 0;
};

// The store could not be reached or failed: the relay answers 503 and keeps nothing half-done.
struct SyncStoreError {
    std::string message;
};

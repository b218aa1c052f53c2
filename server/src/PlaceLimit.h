#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

// How many places of a kind are taken at once, each kind (a client address, say) up to a cap:
// so no one address can take every worker, nor large requests all the memory.
class PlaceLimit {
public:
    // Held while the place is in use; leaving frees it.
    class Place {
    public:
        Place(PlaceLimit &owner, std::string kind) : m_owner(&owner), m_kind(std::move(kind)) {}
        Place(Place &&other) noexcept : m_owner(std::exchange(other.m_owner, nullptr)), m_kind(std::move(other.m_kind)) {}
        Place(const Place &) = delete;
        Place &operator=(const Place &) = delete;
        Place &operator=(Place &&) = delete;
        ~Place();

    private:
        PlaceLimit *m_owner;
        std::string m_kind;
    };

    explicit PlaceLimit(int perKind) : m_perKind(perKind) {}

    // One more place of the kind, or nothing when the kind holds its share.
    std::optional<Place> enter(const std::string &kind);

private:
    void leave(const std::string &kind);

    int m_perKind;
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_open;
};

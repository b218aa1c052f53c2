#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

// How many connections each client address holds open, so no one address can take every worker.
class ClientConnections {
public:
    // Held while a connection is open; leaving frees its place.
    class Place {
    public:
        Place(ClientConnections &owner, std::string address) : m_owner(&owner), m_address(std::move(address)) {}
        Place(Place &&other) noexcept : m_owner(std::exchange(other.m_owner, nullptr)), m_address(std::move(other.m_address)) {}
        Place(const Place &) = delete;
        Place &operator=(const Place &) = delete;
        Place &operator=(Place &&) = delete;
        ~Place();

    private:
        ClientConnections *m_owner;
        std::string m_address;
    };

    explicit ClientConnections(int perClient) : m_perClient(perClient) {}

    // A place for one more connection of the address, or nothing when it holds its share.
    std::optional<Place> enter(const std::string &address);

private:
    void leave(const std::string &address);

    int m_perClient;
    std::mutex m_mutex;
    std::unordered_map<std::string, int> m_open;
};

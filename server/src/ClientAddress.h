#pragma once

#include <httplib.h>

#include <optional>
#include <set>
#include <string>

// Who a request comes from, for the per-client limits and the log: the peer's address, or for
// a request from a trusted reverse proxy the client it names in X-Forwarded-For (when the proxy
// sends it, else Forwarded): the last address there that is not itself a trusted proxy. Any
// other peer's forwarding headers are ignored, since any client can write them.
class ClientAddress {
public:
    explicit ClientAddress(std::set<std::string> trustedProxies) : m_trusted(std::move(trustedProxies)) {}

    // An IPv4 or IPv6 address as the server writes peers' addresses; nothing for other text.
    static std::optional<std::string> normalised(const std::string &address);

    bool isTrusted(const std::string &peer) const { return m_trusted.count(peer) > 0; }
    std::string of(const std::string &peer, const httplib::Headers &headers) const;

private:
    std::set<std::string> m_trusted;
};

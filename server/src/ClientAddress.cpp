/*
 * Works out which address a request counts as coming from. For a trusted peer, the forwarding
 * header's lines are split into hops, each hop is stripped to a bare address and brought to one
 * spelling, and the list is walked from its end. Wherever that gives no answer, the peer's own
 * address is used.
 */
#include "ClientAddress.h"

#include <arpa/inet.h>

#include <vector>

namespace {
// Strips quotes as well as blanks, since Forwarded values may be quoted. Text of nothing else
// becomes empty.
std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\"");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\"") - first + 1);
}

std::vector<std::string> listItems(const std::string &value)
{
    std::vector<std::string> items;
    // The <= keeps an empty last item: "a, b," gives "a", "b" and "". Empty items stay in the
    // list, and of() treats them as unreadable hops.
    for (std::size_t start = 0; start <= value.size();) {
        const auto comma = std::min(value.find(',', start), value.size());
        items.push_back(trimmed(value.substr(start, comma - start)));
        start = comma + 1;
    }
    return items;
}

// The node of a Forwarded element's for= parameter: "192.0.2.60", "[2001:db8::17]:4711".
std::string forwardedFor(const std::string &element)
{
    for (std::size_t start = 0; start <= element.size();) {
        const auto semicolon = std::min(element.find(';', start), element.size());
        const std::string pair = trimmed(element.substr(start, semicolon - start));
        if (pair.size() > 4 && (pair.compare(0, 4, "for=") == 0 || pair.compare(0, 4, "For=") == 0
                                || pair.compare(0, 4, "FOR=") == 0))
            return trimmed(pair.substr(4));
        // An element without for= ends as an empty string, so it still takes its place among the
        // hops.
        start = semicolon + 1;
    }
    return {};
}

// "[v6]:port" and "v4:port" less their port and brackets.
std::string withoutPort(const std::string &node)
{
    if (node.starts_with('['))
        return node.substr(1, node.find(']') - 1);
    const auto colon = node.find(':');
    return colon != std::string::npos && node.find(':', colon + 1) == std::string::npos ? node.substr(0, colon) : node;
}
} // namespace

// Parsing and printing again gives one spelling, which the text comparison in isTrusted() needs:
// "2001:DB8:0:0::1" becomes "2001:db8::1".
std::optional<std::string> ClientAddress::normalised(const std::string &address)
{
    char text[INET6_ADDRSTRLEN] = {};
    in_addr v4{};
    if (inet_pton(AF_INET, address.c_str(), &v4) == 1 && inet_ntop(AF_INET, &v4, text, sizeof text))
        return std::string(text);
    in6_addr v6{};
    if (inet_pton(AF_INET6, address.c_str(), &v6) == 1 && inet_ntop(AF_INET6, &v6, text, sizeof text))
        return std::string(text);
    return std::nullopt;
}

std::string ClientAddress::of(const std::string &peer, const httplib::Headers &headers) const
{
    if (!isTrusted(peer))
        return peer;
    const bool xff = headers.count("X-Forwarded-For") > 0;
    std::vector<std::string> hops;
    const auto [first, last] = headers.equal_range(xff ? "X-Forwarded-For" : "Forwarded");
    for (auto header = first; header != last; ++header) {
        for (const std::string &item : listItems(header->second))
            hops.push_back(xff ? item : forwardedFor(item));
    }
    // From the nearest hop back: the first that is no proxy of ours is the client.
    for (auto hop = hops.rbegin(); hop != hops.rend(); ++hop) {
        const auto address = normalised(withoutPort(*hop));
        // A hop that is no address, such as "unknown", ends the walk: entries further back are not
        // consulted.
        if (!address)
            return peer;
        if (!isTrusted(*address))
            return *address;
    }
    return peer;
}

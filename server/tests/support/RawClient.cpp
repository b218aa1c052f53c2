/*
 * Talks to a server over a plain IPv4 socket, so that a test controls each byte and the moment it
 * is sent. Reading goes through receiveOnce, which the two waiting methods call in a loop; it
 * alone sets m_closed, and they stop on that flag or when their time is up.
 */
#include "RawClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
sockaddr_in loopback(const std::string &address, int port)
{
    sockaddr_in in{};
    in.sin_family = AF_INET;
    in.sin_port = htons(std::uint16_t(port));
    ::inet_pton(AF_INET, address.c_str(), &in.sin_addr);
    return in;
}
} // namespace

RawClient::RawClient(int port, const std::string &fromAddress)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // Port 0 leaves the choice of source port to the system; only the source address is fixed.
    const sockaddr_in from = loopback(fromAddress, 0);
    const sockaddr_in to = loopback("127.0.0.1", port);
    m_connected = m_fd >= 0 && ::bind(m_fd, reinterpret_cast<const sockaddr *>(&from), sizeof from) == 0
        && ::connect(m_fd, reinterpret_cast<const sockaddr *>(&to), sizeof to) == 0;
}

RawClient::~RawClient()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool RawClient::send(const std::string &bytes)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error result instead of a SIGPIPE
    // that would end the test process.
    return m_connected && ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
}

void RawClient::finishSending()
{
    ::shutdown(m_fd, SHUT_WR);
}

std::string RawClient::receiveOnce(std::chrono::milliseconds within)
{
    // The time must not be negative, since poll would then wait without limit; the loops below
    // call this only with at least 1 ms left.
    pollfd entry{m_fd, POLLIN, 0};
    if (m_closed || ::poll(&entry, 1, int(within.count())) <= 0)
        return {};
    char buffer[65536];
    const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
    // Zero is an orderly close and a negative result an error such as a reset; both count as
    // closed.
    if (n <= 0) {
        m_closed = true;
        return {};
    }
    return std::string(buffer, std::size_t(n));
}

std::string RawClient::receiveResponse(std::chrono::milliseconds within)
{
    const auto until = std::chrono::steady_clock::now() + within;
    std::string answer;
    while (!isCompleteResponse(answer) && !m_closed) {
        // Each round gets only what is left of the total: if the first bytes take 3000 of 5000 ms,
        // the next wait is at most 2000.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        answer += receiveOnce(left);
    }
    return answer;
}

bool RawClient::closedWithin(std::chrono::milliseconds within)
{
    const auto until = std::chrono::steady_clock::now() + within;
    while (!m_closed) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        // Bytes that arrive while waiting for the close are thrown away, so read a response before
        // calling this.
        receiveOnce(left);
    }
    return true;
}

bool isCompleteResponse(const std::string &text)
{
    const auto headerEnd = text.find("\r\n\r\n");
    if (headerEnd == std::string::npos)
        return false;
    const auto length = text.find("Content-Length: ");
    // With no such header before the empty line the body counts as empty. With the header end at
    // 100 and a length of 20, the text is complete at 100 + 4 + 20 = 124 bytes.
    const std::size_t bodySize = length < headerEnd ? std::stoul(text.substr(length + 16)) : 0;
    return text.size() >= headerEnd + 4 + bodySize;
}

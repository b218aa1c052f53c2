/*
 * Buffers a connected socket in both directions. Received bytes gather in m_in, where m_inOffset
 * marks how far they have been consumed: bufferHead() fills it without consuming, and read() hands
 * out what is held before asking the socket again. Written bytes gather in m_out until flush()
 * sends them. Waits for input go through waitFor(), which keeps the time limits, and one failed
 * send marks the stream broken for good.
 */
#include "ConnectionStream.h"

#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

namespace {
constexpr std::size_t kReadChunk = 16 * 1024;
// A response larger than this goes out in pieces as it is written.
constexpr std::size_t kMaxGathered = 256 * 1024;

// Where the first empty line ends (after a line break, with or without its carriage return);
// npos when there is none yet.
std::size_t headEnd(std::string_view text)
{
    // Returns the length including the empty line: "GET / HTTP/1.1\r\n\r\n" has its first line
    // feed at 15, followed by "\r\n", which gives 18.
    for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1)) {
        if (text.substr(at + 1, 1) == "\n")
            return at + 2;
        if (text.substr(at + 1, 2) == "\r\n")
            return at + 3;
    }
    return std::string_view::npos;
}

// When the lookup fails, ip and port keep the values they had.
void addressOf(int fd, bool peer, std::string &ip, int &port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    const int result = peer ? ::getpeername(fd, reinterpret_cast<sockaddr *>(&address), &length)
                            : ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    if (result != 0)
        return;
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto *v4 = reinterpret_cast<const sockaddr_in *>(&address);
        ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
        port = ntohs(v4->sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto *v6 = reinterpret_cast<const sockaddr_in6 *>(&address);
        ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
        port = ntohs(v6->sin6_port);
    }
    ip = text;
}
} // namespace

// The addresses are read once here, as the peer's can no longer be asked for after it disconnects.
ConnectionStream::ConnectionStream(int fd, std::chrono::milliseconds ioTimeout) : m_fd(fd), m_ioTimeout(ioTimeout)
{
    addressOf(fd, true, m_remoteAddress, m_remotePort);
    addressOf(fd, false, m_localAddress, m_localPort);
}

bool ConnectionStream::waitFor(short events, Clock::time_point until) const
{
    // The earliest of three limits counts: the caller's, the stream's deadline, and the I/O
    // timeout from now. Only passing the deadline sets m_timedOut.
    const auto limit = std::min({until, m_deadline, Clock::now() + m_ioTimeout});
    for (;;) {
        const auto now = Clock::now();
        // Rounded up, so 0.4 ms left polls for 1 ms instead of ending early.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(limit - now).count();
        if (left <= 0) {
            m_timedOut = m_timedOut || now >= m_deadline;
            return false;
        }
        pollfd entry{m_fd, events, 0};
        const int result = ::poll(&entry, 1, int(left));
        // Interrupted, or the time ran out: the next round says which limit it was.
        if ((result < 0 && errno == EINTR) || result == 0)
            continue;
        // A hang-up or error counts as ready, so the caller's next recv reports it.
        return result > 0 && (entry.revents & (events | POLLHUP | POLLERR));
    }
}

bool ConnectionStream::waitForRequest(Clock::time_point until, const std::function<bool()> &stopping)
{
    // Short steps, so a stopping server does not wait on idle connections.
    constexpr auto kStep = std::chrono::milliseconds(100);
    while (!stopping()) {
        // Bytes left over from an earlier read count as a request at once, without touching the
        // socket.
        if (m_inOffset < m_in.size() || waitFor(POLLIN, std::min(until, Clock::now() + kStep))) {
            char byte = 0;
            // A closed connection also polls as readable. Peeking one byte tells it from data and
            // leaves that byte for bufferHead().
            return m_inOffset < m_in.size() || ::recv(m_fd, &byte, 1, MSG_PEEK | MSG_DONTWAIT) > 0;
        }
        if (Clock::now() >= until)
            return false;
    }
    return false;
}

// Returns the head's length from m_inOffset on, consuming nothing. No value with both flags false
// means the wait ran out, the peer closed or the receive failed.
std::optional<std::size_t> ConnectionStream::bufferHead(std::size_t max, bool &tooLarge, bool &lineTooLarge)
{
    tooLarge = lineTooLarge = false;
    for (;;) {
        // Taken anew each round, because appending to m_in can move its storage.
        const std::string_view held = std::string_view(m_in).substr(m_inOffset);
        // npos is a huge number, so this one test turns away both a missing end and one beyond
        // max.
        if (const auto end = headEnd(held); end <= max)
            return end;
        if (held.size() > max) {
            tooLarge = true;
            // No line break within the first max bytes means the first line alone is too long,
            // rather than the head as a whole.
            lineTooLarge = held.substr(0, max).find('\n') == std::string_view::npos;
            return std::nullopt;
        }
        // Bytes already held do not count: the head's next bytes must come within the deadline.
        if (!waitFor(POLLIN, Clock::time_point::max()))
            return std::nullopt;
        char chunk[kReadChunk];
        ssize_t n = 0;
        do {
            n = ::recv(m_fd, chunk, sizeof chunk, 0);
        } while (n < 0 && errno == EINTR);
        if (n <= 0)
            return std::nullopt;
        // Drops the consumed bytes before adding new ones, so the buffer does not keep growing
        // over a long connection.
        m_in.erase(0, m_inOffset);
        m_inOffset = 0;
        m_in.append(chunk, std::size_t(n));
    }
}

// Not a mere check: with nothing held it blocks until input comes or a limit passes.
bool ConnectionStream::is_readable() const
{
    return m_inOffset < m_in.size() || waitFor(POLLIN, Clock::time_point::max());
}

bool ConnectionStream::is_writable() const
{
    return !m_broken;
}

ssize_t ConnectionStream::read(char *ptr, size_t size)
{
    // An interim answer (100 Continue) must reach the client before its body can come.
    if (!flush())
        return -1;
    // The socket is asked only when the buffer is used up. The result is 0 when the peer has
    // closed and -1 on a timeout or error.
    if (m_inOffset == m_in.size()) {
        m_in.clear();
        m_inOffset = 0;
        if (!is_readable())
            return -1;
        m_in.resize(kReadChunk);
        ssize_t n = 0;
        do {
            n = ::recv(m_fd, m_in.data(), m_in.size(), 0);
        } while (n < 0 && errno == EINTR);
        m_in.resize(n > 0 ? std::size_t(n) : 0);
        if (n <= 0)
            return n < 0 ? -1 : 0;
    }
    // May give less than asked: with 100 bytes held, a read of 4096 returns 100.
    const std::size_t count = std::min(size, m_in.size() - m_inOffset);
    std::copy_n(m_in.data() + m_inOffset, count, ptr);
    m_inOffset += count;
    return ssize_t(count);
}

// Success means the bytes were gathered, not sent, so a failed send may only show in a later call.
ssize_t ConnectionStream::write(const char *ptr, size_t size)
{
    if (m_broken)
        return -1;
    m_out.append(ptr, size);
    if (m_out.size() >= kMaxGathered && !flush())
        return -1;
    return ssize_t(size);
}

// send() may take only part, so it goes on from where the last one ended. MSG_NOSIGNAL makes a
// closed peer an error here instead of a SIGPIPE.
bool ConnectionStream::flush()
{
    std::size_t sent = 0;
    while (!m_broken && sent < m_out.size()) {
        const ssize_t n = ::send(m_fd, m_out.data() + sent, m_out.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            m_broken = true;
        else
            sent += std::size_t(n);
    }
    // Cleared after a failure too: the unsent rest is dropped, and write() refuses more.
    m_out.clear();
    return !m_broken;
}

void ConnectionStream::get_remote_ip_and_port(std::string &ip, int &port) const
{
    ip = m_remoteAddress;
    port = m_remotePort;
}

void ConnectionStream::get_local_ip_and_port(std::string &ip, int &port) const
{
    ip = m_localAddress;
    port = m_localPort;
}

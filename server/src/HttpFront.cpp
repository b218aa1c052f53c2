#include "HttpFront.h"

#include "ConnectionStream.h"
#include "Log.h"

#include <algorithm>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// Clients connecting in one burst wait in the kernel instead of being turned away.
constexpr int kListenBacklog = 1024;

struct CurrentConnection {
    ConnectionStream *stream = nullptr;
    const HttpFront::Limits *limits = nullptr;
};
thread_local CurrentConnection t_current;
} // namespace

HttpFront::HttpFront(Limits limits) : m_limits(limits), m_clients(limits.connectionsPerClient)
{
    new_task_queue = [workers = m_limits.workers] { return new httplib::ThreadPool(workers); };
    set_keep_alive_max_count(1000);
    set_keep_alive_timeout(m_limits.keepAlive.count());
}

int HttpFront::bindTo(const std::string &host, int port)
{
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    if (bound >= 0)
        ::listen(svr_sock_, kListenBacklog);
    return bound;
}

void HttpFront::allowBody(std::uint64_t contentLength)
{
    if (!t_current.stream)
        return;
    // Any length a request may have is far below this; the bound keeps the product in range.
    const auto bytes = static_cast<long long>(std::min<std::uint64_t>(contentLength, std::uint64_t(1) << 40));
    const auto transfer = std::chrono::milliseconds(bytes * 1000 / t_current.limits->bodyBytesPerSecond);
    t_current.stream->setDeadline(ConnectionStream::Clock::now() + t_current.limits->bodyDeadline + transfer);
}

bool HttpFront::process_and_close_socket(socket_t sock)
{
    const int on = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const timeval sendTimeout{m_limits.ioTimeout.count() / 1000, (m_limits.ioTimeout.count() % 1000) * 1000};
    ::setsockopt(sock, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
    {
        ConnectionStream stream(sock, m_limits.ioTimeout);
        if (auto place = m_clients.enter(stream.remoteAddress()))
            serve(stream);
        else
            refuse(stream);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}

void HttpFront::serve(ConnectionStream &stream)
{
    using Clock = ConnectionStream::Clock;
    t_current = {&stream, &m_limits};
    const auto stopping = [this] { return svr_sock_ == INVALID_SOCKET; };
    // The first request's headers are due from the moment of connecting; later ones from the
    // moment their first byte arrives, after an idle wait of at most the keep-alive time.
    auto waitUntil = Clock::now() + m_limits.headerDeadline;
    auto firstDue = waitUntil;
    stream.setDeadline(waitUntil);
    for (std::size_t left = keep_alive_max_count_; left > 0; --left) {
        if (!stream.waitForRequest(waitUntil, stopping))
            break;
        stream.setDeadline(std::min(firstDue, Clock::now() + m_limits.headerDeadline));
        bool closed = false;
        const bool ok = process_request(stream, left == 1, closed, nullptr);
        // A client past its deadline has had its answer; it gets no further chance.
        if (!stream.flush() || !ok || closed || stream.timedOut())
            break;
        waitUntil = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        firstDue = Clock::time_point::max();
        stream.setDeadline(Clock::time_point::max());
    }
    t_current = {};
}

void HttpFront::refuse(ConnectionStream &stream)
{
    static const std::string text = "Too many connections from your address: please try again later";
    const std::string response = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\n"
                                 "Content-Length: " + std::to_string(text.size()) + "\r\nConnection: close\r\n\r\n" + text;
    stream.write(response.data(), response.size());
    stream.flush();
    // What the client already sent is taken, so closing does not reset the answer away.
    char discard[4096];
    while (::recv(stream.socket(), discard, sizeof discard, MSG_DONTWAIT) > 0) {
    }
    Log::warning(stream.remoteAddress() + " refused: holds too many connections");
}

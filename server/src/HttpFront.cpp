#include "HttpFront.h"

#include "ConnectionStream.h"
#include "Log.h"
#include "RequestHead.h"
#include "ServiceClock.h"

#include <algorithm>
#include <cerrno>
#include <cctype>
#include <charconv>
#include <cstdio>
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
    bool closeAfter = false;
};
thread_local CurrentConnection t_current;

const char *reasonPhrase(int status)
{
    switch (status) {
    case 400: return "Bad Request";
    case 405: return "Method Not Allowed";
    case 413: return "Payload Too Large";
    case 414: return "URI Too Long";
    case 431: return "Request Header Fields Too Large";
    default: return "Service Unavailable";
    }
}

bool hasToken(const std::vector<std::string> &items, std::string_view token)
{
    return std::any_of(items.begin(), items.end(), [&](const std::string &item) {
        return item.size() == token.size() && std::equal(item.begin(), item.end(), token.begin(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == b;
        });
    });
}

// The head as the library reads it correctly: connection tokens in the case it matches, a
// length for a body-less POST (it would wait for one), no Range (it would cut the body short).
void tidy(RequestHead &head)
{
    const auto connection = head.items("Connection");
    if (hasToken(connection, "close"))
        head.set("Connection", "close");
    else if (hasToken(connection, "keep-alive"))
        head.set("Connection", "Keep-Alive");
    if (!head.has("Content-Length") && !head.has("Transfer-Encoding") && head.method() != "GET" && head.method() != "HEAD")
        head.set("Content-Length", "0");
    head.remove("Range");
    head.remove("If-Range");
}

std::optional<std::uint64_t> declaredLength(const RequestHead &head)
{
    const auto text = head.value("Content-Length");
    std::uint64_t length = 0;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), length).ec != std::errc())
        return std::nullopt;
    return length;
}
} // namespace

std::string HttpFront::date()
{
    static const char *const weekdays[] = {"Thu", "Fri", "Sat", "Sun", "Mon", "Tue", "Wed"};
    static const char *const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    using namespace std::chrono;
    const auto now = floor<seconds>(ServiceClock::now());
    const auto day = floor<days>(now);
    const year_month_day ymd(day);
    const hh_mm_ss time(now - day);
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02u %s %d %02d:%02d:%02d GMT",
                  weekdays[(day.time_since_epoch().count() % 7 + 7) % 7], unsigned(ymd.day()), months[unsigned(ymd.month()) - 1],
                  int(ymd.year()), int(time.hours().count()), int(time.minutes().count()), int(time.seconds().count()));
    return text;
}

void HttpFront::closeAfterAnswer()
{
    t_current.closeAfter = true;
}

HttpFront::HttpFront(Limits limits) : m_limits(limits), m_clients(limits.connectionsPerClient)
{
    new_task_queue = [workers = m_limits.workers] { return new httplib::ThreadPool(workers); };
    set_keep_alive_max_count(1000);
    set_keep_alive_timeout(m_limits.keepAlive.count());
    // Without the library's SO_REUSEPORT: a second copy on the same port fails to bind instead
    // of sharing the requests. SO_REUSEADDR still lets a restart bind at once.
    set_socket_options([](socket_t sock) {
        const int on = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
}

int HttpFront::bindTo(const std::string &host, int port, int &error)
{
    errno = 0;
    const int bound = port == 0 ? bind_to_any_port(host) : (bind_to_port(host, port) ? port : -1);
    error = bound < 0 ? errno : 0;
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
        if (m_limits.uncapped.count(stream.remoteAddress()))
            serve(stream);
        else if (auto place = m_clients.enter(stream.remoteAddress()))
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
        if (refusedHead(stream))
            break;
        bool closed = false;
        t_current.closeAfter = false;
        const bool ok = process_request(stream, left == 1, closed, nullptr);
        // A client past its deadline has had its answer; it gets no further chance.
        if (!stream.flush() || !ok || closed || stream.timedOut() || t_current.closeAfter)
            break;
        waitUntil = Clock::now() + std::chrono::seconds(keep_alive_timeout_sec_);
        firstDue = Clock::time_point::max();
        stream.setDeadline(Clock::time_point::max());
    }
    t_current = {};
}

bool HttpFront::refusedHead(ConnectionStream &stream)
{
    bool tooLarge = false;
    bool lineTooLarge = false;
    const auto length = stream.bufferHead(m_limits.maxHeadBytes, tooLarge, lineTooLarge);
    auto head = length ? RequestHead::parse(stream.bufferedHead(*length)) : std::nullopt;
    std::string what = stream.remoteAddress() + ' ';
    if (head)
        what += head->method() + ' ' + head->path().substr(0, 200) + ' ';
    const auto refuse = [&](int status, const std::string &text, const std::string &headers = {}) {
        sendRefusal(stream, status, text, headers);
        Log::warning(what + std::to_string(status) + ": " + text);
        return true;
    };
    if (tooLarge)
        return lineTooLarge ? refuse(414, "Request address too long") : refuse(431, "Request headers too large");
    if (!head)
        return false;
    if (head->isHttp11() && !head->has("Host"))
        return refuse(400, "Request without a Host header");
    const std::string method = head->method();
    if (m_limits.paths.count(head->path()) && method != "GET" && method != "HEAD" && method != "POST")
        return refuse(405, "Method not allowed", "Allow: GET, HEAD, POST\r\n");
    // Refused before the library can invite the body with 100 Continue.
    if (declaredLength(*head).value_or(0) > m_limits.maxBodyBytes)
        return refuse(413, "Request too large");
    tidy(*head);
    stream.replaceHead(*length, head->text());
    return false;
}

void HttpFront::sendRefusal(ConnectionStream &stream, int status, const std::string &text, const std::string &extraHeaders)
{
    const std::string response = "HTTP/1.1 " + std::to_string(status) + ' ' + reasonPhrase(status) + "\r\nDate: " + date()
        + "\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Length: " + std::to_string(text.size())
        + "\r\n" + extraHeaders + "Connection: close\r\n\r\n" + text;
    stream.write(response.data(), response.size());
    stream.flush();
    // What the client already sent is taken, so closing does not reset the answer away.
    char discard[4096];
    while (::recv(stream.socket(), discard, sizeof discard, MSG_DONTWAIT) > 0) {
    }
}

void HttpFront::refuse(ConnectionStream &stream)
{
    sendRefusal(stream, 503, "Too many connections from your address: please try again later", "Retry-After: 60\r\n");
    Log::warning(stream.remoteAddress() + " refused: holds too many connections");
}

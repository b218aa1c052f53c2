/*
 * Runs a small HTTP server on its own thread inside the test process and builds the rates files it
 * can hand out. The constructor returns once the server is listening or its wait has run out;
 * serve, fail and stall then register what a path answers, and url gives the address to fetch. The
 * destructor has to release stalled answers before it can join the thread.
 */
#include "RatesMirror.h"

#include "ServerFixture.h"

#include <QString>

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

RatesMirror::RatesMirror()
{
    // Binding comes before the thread starts, so the port is already known when the constructor
    // returns.
    m_port = m_server.bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server.listen_after_bind(); });
    for (int i = 0; i < 5000 && !m_server.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

RatesMirror::~RatesMirror()
{
    // Must be set before stop and join: a handler held in stall leaves its loop only on this flag,
    // and the server thread would otherwise wait for it.
    m_stopping = true;
    m_server.stop();
    m_thread.join();
}

void RatesMirror::serve(const std::string &path, const std::string &content)
{
    // The content is captured by value because the handler runs long after this call has returned.
    m_server.Get(path, [content](const httplib::Request &, httplib::Response &response) {
        response.set_content(content, "text/xml");
    });
}

void RatesMirror::fail(const std::string &path, int status)
{
    m_server.Get(path, [status](const httplib::Request &, httplib::Response &response) {
        response.status = status;
        response.set_content("<html><body>Sorry</body></html>", "text/html");
    });
}

void RatesMirror::stall(const std::string &path, const std::string &content)
{
    m_server.Get(path, [this, content](const httplib::Request &, httplib::Response &response) {
        response.set_chunked_content_provider("text/xml", [this, content](std::size_t offset, httplib::DataSink &sink) {
            // The first call sends a quarter, so 100 bytes of 400; the offset is then 100 and the
            // next call waits instead. Content under 4 bytes would make that quarter zero.
            if (offset == 0)
                return sink.write(content.data(), content.size() / 4);
            while (!m_stopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Returning false breaks the transfer off, so the client does not see a properly ended
            // body.
            return false;
        });
    });
}

std::string RatesMirror::url(const std::string &path) const
{
    return "http://127.0.0.1:" + std::to_string(m_port) + path;
}

std::string RatesMirror::unreachableUrl()
{
    // A port just bound and released again, never listened on: connecting there is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // The port stays zero, which lets the system pick a free one; getsockname then writes the
    // chosen port back into this structure.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/eurofxref-daily.xml";
}

std::string dailyFile(const std::string &day, const std::string &usd)
{
    QString text = QString::fromStdString(fileContent(VELMORA_SERVICES_DATA "/eurofxref-daily.xml"));
    // Both replacements look for the exact text of the shipped file. If that file changes, they
    // match nothing and the old values stay in the result without any error.
    text.replace("time='2026-05-28'", QString::fromStdString("time='" + day + "'"));
    text.replace("currency='USD' rate='1.1617'", QString::fromStdString("currency='USD' rate='" + usd + "'"));
    return text.toStdString();
}

std::string historySample()
{
    return fileContent(VELMORA_SERVICES_TEST_DATA "/eurofxref-hist-90d-2017-03-03.xml");
}

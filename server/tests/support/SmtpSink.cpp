/*
 * Runs an SMTP server on its own thread. The constructor binds, listens and starts serve(), which
 * takes one client at a time and hands it to converse(). There each command is answered and a
 * finished message is stored under a mutex, from which mails() copies for the test's thread.
 * Destruction shuts the listener so that the accept loop ends.
 */
#include "SmtpSink.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
// One CRLF-ended line from the client, without its line end; false when the client is gone.
bool readLine(int client, std::string &pending, std::string &line)
{
    // TCP may split or join lines, so bytes after the first CRLF stay in pending for the next
    // call. One connection must keep passing the same buffer.
    while (pending.find("\r\n") == std::string::npos) {
        char buffer[4096];
        const ssize_t n = ::recv(client, buffer, sizeof buffer, 0);
        if (n <= 0)
            return false;
        pending.append(buffer, std::size_t(n));
    }
    const auto end = pending.find("\r\n");
    line = pending.substr(0, end);
    pending.erase(0, end + 2);
    return true;
}

void say(int client, const std::string &reply)
{
    const std::string line = reply + "\r\n";
    ::send(client, line.data(), line.size(), MSG_NOSIGNAL);
}

std::string address(const std::string &command)
{
    const auto open = command.find('<');
    const auto close = command.rfind('>');
    return open == std::string::npos || close < open ? std::string() : command.substr(open + 1, close - open - 1);
}
} // namespace

SmtpSink::SmtpSink(bool acceptRecipients) : m_acceptRecipients(acceptRecipients)
{
    m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof bound;
    ::bind(m_listener, reinterpret_cast<sockaddr *>(&bound), sizeof bound);
    ::listen(m_listener, 4);
    ::getsockname(m_listener, reinterpret_cast<sockaddr *>(&bound), &length);
    // The bind asked for port 0, so the system picked a free one, read back here for url().
    m_port = ntohs(bound.sin_port);
    // Started last, once the socket is listening and all members exist.
    m_thread = std::thread([this] { serve(); });
}

SmtpSink::~SmtpSink()
{
    // Wakes the blocking accept().
    ::shutdown(m_listener, SHUT_RDWR);
    m_thread.join();
    ::close(m_listener);
}

std::string SmtpSink::url() const
{
    return "smtp://127.0.0.1:" + std::to_string(m_port);
}

std::vector<SmtpSink::Mail> SmtpSink::mails() const
{
    const std::lock_guard lock(m_mutex);
    return m_mails;
}

void SmtpSink::serve()
{
    for (int client; (client = ::accept(m_listener, nullptr, nullptr)) >= 0;) {
        converse(client);
        ::close(client);
    }
}

void SmtpSink::converse(int client)
{
    std::string pending;
    std::string line;
    Mail mail;
    say(client, "220 sink.test ESMTP");
    while (readLine(client, pending, line)) {
        const std::string verb = line.substr(0, 4);
        if (verb == "EHLO" || verb == "HELO") {
            say(client, "250 sink.test");
        } else if (verb == "MAIL") {
            // A new MAIL drops the recipients and text of the previous message on this connection.
            mail = Mail{address(line), {}, {}};
            say(client, "250 OK");
        } else if (verb == "RCPT") {
            if (m_acceptRecipients)
                mail.recipients.push_back(address(line));
            say(client, m_acceptRecipients ? "250 OK" : "550 No such user here");
        } else if (verb == "DATA") {
            say(client, "354 End data with <CR><LF>.<CR><LF>");
            while (readLine(client, pending, line) && line != ".")
                mail.data += (line.starts_with('.') ? line.substr(1) : line) + "\r\n";
            // Stored before the reply, so a test whose delivery succeeded finds the message in
            // mails().
            const std::lock_guard lock(m_mutex);
            m_mails.push_back(mail);
            say(client, "250 OK queued");
        } else if (verb == "QUIT") {
            say(client, "221 Bye");
            return;
        } else {
            say(client, verb == "RSET" || verb == "NOOP" ? "250 OK" : "502 Command not implemented");
        }
    }
}

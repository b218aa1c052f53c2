#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// One client connection as the HTTP library reads and writes it, with a deadline on reading
// (so a client sending a byte now and then cannot hold a worker) and every response gathered
// into one send (so no response waits on the client's delayed acknowledgement).
class ConnectionStream : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    ConnectionStream(int fd, std::chrono::milliseconds ioTimeout);

    const std::string &remoteAddress() const { return m_remoteAddress; }
    // Reading fails once the deadline has passed.
    void setDeadline(Clock::time_point deadline) { m_deadline = deadline; }
    // True once the next request's first byte is there; false when the client stays silent
    // until the time given, hangs up, or stopping() turns true.
    bool waitForRequest(Clock::time_point until, const std::function<bool()> &stopping);
    // Reads on until the input holds a whole request head (up to its empty line): its length.
    // Nothing when the client stops or the deadline passes first, or when more than max bytes
    // come without one (then tooLarge, and lineTooLarge when not even the first line ended).
    std::optional<std::size_t> bufferHead(std::size_t max, bool &tooLarge, bool &lineTooLarge);
    // The head just buffered, as the HTTP library is to read it.
    std::string_view bufferedHead(std::size_t length) const { return std::string_view(m_in).substr(m_inOffset, length); }
    void replaceHead(std::size_t length, const std::string &head) { m_in.replace(m_inOffset, length, head); }
    // Sends what was written since the last flush; false when the client is gone.
    bool flush();
    // True once a read failed because the deadline had passed.
    bool timedOut() const { return m_timedOut; }

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char *ptr, size_t size) override;
    ssize_t write(const char *ptr, size_t size) override;
    void get_remote_ip_and_port(std::string &ip, int &port) const override;
    void get_local_ip_and_port(std::string &ip, int &port) const override;
    socket_t socket() const override { return m_fd; }

private:
    // Waits for the events until the time, never past the deadline or one I/O timeout.
    bool waitFor(short events, Clock::time_point until) const;

    int m_fd;
    std::chrono::milliseconds m_ioTimeout;
    Clock::time_point m_deadline = Clock::time_point::max();
    std::string m_remoteAddress;
    int m_remotePort = -1;
    std::string m_localAddress;
    int m_localPort = -1;
    std::string m_in;
    std::size_t m_inOffset = 0;
    std::string m_out;
    bool m_broken = false;
    mutable bool m_timedOut = false;
};

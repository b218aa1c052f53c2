#pragma once

#include <chrono>
#include <string>

// A bare TCP client of the server, connecting from a chosen loopback address (the server tells
// clients apart by address), that sends exactly the bytes a test gives, when it gives them.
class RawClient {
public:
    explicit RawClient(int port, const std::string &fromAddress = "127.0.0.1");
    ~RawClient();
    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connected() const { return m_connected; }
    // False once the server has closed the connection.
    bool send(const std::string &bytes);
    // Closes the sending side, as a client that breaks off mid-request.
    void finishSending();
    // The bytes of one recv call within the time (empty when none came or the server closed).
    std::string receiveOnce(std::chrono::milliseconds within);
    // One whole response (headers and Content-Length bytes of body), or what came of it
    // before the server closed or the time passed.
    std::string receiveResponse(std::chrono::milliseconds within);
    // True when the server closes the connection within the time.
    bool closedWithin(std::chrono::milliseconds within);

private:
    int m_fd = -1;
    bool m_connected = false;
    bool m_closed = false;
};

// True once the text holds a whole response: its headers and Content-Length bytes of body.
bool isCompleteResponse(const std::string &text);

#pragma once

#include "PlaceLimit.h"

#include <httplib.h>

#include <chrono>
#include <cstdint>

// The HTTP library's server with the connection handling a public service needs: a deadline
// for each request's headers and body, a cap on the connections of each client address, enough
// workers to serve others meanwhile, and each response sent in one piece.
class HttpFront : public httplib::Server {
public:
    struct Limits {
        int connectionsPerClient = 32;
        std::chrono::milliseconds ioTimeout{5000};
        std::chrono::milliseconds headerDeadline{5000};
        std::chrono::milliseconds bodyDeadline{5000};
        long long bodyBytesPerSecond = 256 * 1024;
        // An idle kept-alive connection is closed after this.
        std::chrono::seconds keepAlive{5};
        std::size_t workers = 256;
    };

    explicit HttpFront(Limits limits);

    // Binds and listens with room for many clients connecting at once; the port, or -1.
    int bindTo(const std::string &host, int port);
    // Gives the request being read on the calling worker the time its body needs; for a
    // handler that has accepted the request's headers.
    static void allowBody(std::uint64_t contentLength);

private:
    bool process_and_close_socket(socket_t sock) override;
    void serve(class ConnectionStream &stream);
    void refuse(ConnectionStream &stream);

    Limits m_limits;
    PlaceLimit m_clients;
};

#pragma once

#include "PlaceLimit.h"

#include <httplib.h>

#include <chrono>
#include <cstdint>
#include <set>
#include <string>

// The HTTP library's server with the connection handling a public service needs: a deadline
// for each request's headers and body, a cap on the connections of each client address, enough
// workers to serve others meanwhile, and each response sent in one piece. Each request's head
// is read first and answered here where HTTP requires what the library does not do: 400
// without Host, 405 with Allow, 413 before any 100 Continue, 414 and 431 for a head too long;
// connection tokens in any case, a POST without a length as bodiless, a Range ignored (the
// whole body is sent).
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
        // A request line or head beyond this is refused (414, 431).
        std::size_t maxHeadBytes = 8 * 1024;
        // A body declared larger is refused before it is read (413).
        std::uint64_t maxBodyBytes = 64 * 1024 * 1024;
        // Paths served, each for GET, HEAD and POST; another method on them gets 405.
        std::set<std::string> paths;
        // Addresses exempt from the per-client connection cap (trusted reverse proxies, which
        // carry many clients' requests).
        std::set<std::string> uncapped;
    };

    explicit HttpFront(Limits limits);

    // Binds and listens with room for many clients connecting at once, on a port no other
    // socket holds; the port, or -1 with the reason in error (EADDRINUSE when it is taken).
    int bindTo(const std::string &host, int port, int &error);
    // Gives the request being read on the calling worker the time its body needs; for a
    // handler that has accepted the request's headers.
    static void allowBody(std::uint64_t contentLength);
    // Closes the connection of the calling worker's request once its answer is sent.
    static void closeAfterAnswer();
    // An HTTP date (IMF-fixdate, "Mon, 21 Dec 2026 10:00:00 GMT") of the service's clock.
    static std::string date();

private:
    bool process_and_close_socket(socket_t sock) override;
    void serve(class ConnectionStream &stream);
    void refuse(ConnectionStream &stream);
    // The refusal the request's head calls for, sent; false when the head may go on to the
    // library (tidied in the stream as it is to read it).
    bool refusedHead(ConnectionStream &stream);
    static void sendRefusal(ConnectionStream &stream, int status, const std::string &text,
                            const std::string &extraHeaders = {});

    Limits m_limits;
    PlaceLimit m_clients;
};

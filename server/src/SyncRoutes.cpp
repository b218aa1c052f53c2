/*
 * Maps the sync URLs onto SyncRelay calls: the handlers take ids from the path, the Authorization
 * header and the body or query from the request, and answer writes the Reply back. Requests that
 * carry a body go through withBody, which calls the endpoint only once readBody has the whole body
 * within the limit. The relay is captured by reference, so it must outlive the server's handlers.
 */
#include "SyncRoutes.h"

#include "ServiceClock.h"
#include "SyncLimits.h"

namespace {
// Group 1 of each route built on this is the log id, so a group added after it is matches[2].
// Upper-case hex does not match.
const std::string kLog = "/sync/logs/([0-9a-f]{32})";

void answer(const Reply &reply, httplib::Response &response)
{
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(ServiceClock::now().time_since_epoch());
    response.status = reply.status;
    for (const auto &[name, value] : reply.headers)
        response.set_header(name, value);
    response.set_header("X-Relay-Time", std::to_string(ms.count()));
    // A 204 answer carries no body, so its text is dropped. A reply without a content type goes
    // out as plain text.
    if (reply.status != 204)
        response.set_content(reply.text, reply.contentType.empty() ? "text/plain; charset=utf-8" : reply.contentType);
}

// The body up to the limit, or the refusal (413 before reading when the length says so).
std::optional<Reply> readBody(const httplib::Request &request, const httplib::ContentReader &reader,
                              std::size_t limit, std::string &body)
{
    // Whole MiB by integer division: 5242880 reads as 5, and a limit that is not a multiple is
    // rounded down in the text.
    const std::string tooLarge = "The body is larger than " + std::to_string(limit / (1024 * 1024)) + " MiB";
    // A missing Content-Length reads as 0 and passes here, so a chunked body is held to the limit
    // by the receiver below.
    if (request.get_header_value<std::uint64_t>("Content-Length") > limit)
        return Reply::error(413, tooLarge);
    // A request with neither a length nor chunks has no body.
    if (!request.has_header("Content-Length") && !request.has_header("Transfer-Encoding"))
        return std::nullopt;
    const bool complete = reader([&](const char *data, std::size_t length) {
        body.append(data, length);
        // Returning false stops the read, so the body never exceeds the limit by more than the
        // piece that crossed it.
        return body.size() <= limit;
    });
    // Tested before complete: stopping early also makes the reader return false, and an oversized
    // body would then get 400 instead of 413.
    if (body.size() > limit)
        return Reply::error(413, tooLarge);
    if (!complete)
        return Reply::error(400, "Request body incomplete or malformed");
    return std::nullopt;
}

using BodyEndpoint = std::function<Reply(const httplib::Request &, const std::string &)>;

httplib::Server::HandlerWithContentReader withBody(std::size_t limit, BodyEndpoint endpoint)
{
    return [limit, endpoint](const httplib::Request &request, httplib::Response &response,
                             const httplib::ContentReader &reader) {
        std::string body;
        if (const auto refusal = readBody(request, reader, limit, body)) {
            // The rest of the body was not read, so the connection cannot be reused.
            response.set_header("Connection", "close");
            answer(*refusal, response);
            return;
        }
        answer(endpoint(request, body), response);
    };
}

std::string authorization(const httplib::Request &request)
{
    return request.get_header_value("Authorization");
}

// Null when the parameter is absent, which keeps that apart from an empty value. The pointer is
// into the request and valid only as long as it.
const std::string *parameter(const httplib::Request &request, const char *name)
{
    const auto found = request.params.find(name);
    return found == request.params.end() ? nullptr : &found->second;
}
} // namespace

namespace SyncRoutes {
// The path is compared whole, so the longer paths below a log do not match.
bool needsAccessToken(const httplib::Request &request)
{
    return request.method == "POST" && request.path == "/sync/logs";
}

void install(httplib::Server &http, SyncRelay &relay)
{
    using R = const httplib::Request &;
    using S = const std::string &;
    const std::size_t json = SyncLimits::kRequestBytes;
    http.Post("/sync/logs", withBody(json, [&relay](R, S body) { return relay.createLog(body); }));
    http.Post("/sync/join", withBody(json, [&relay](R, S body) { return relay.join(body); }));
    // The body is unused but still read, so the limit holds here too and no leftover bytes stay on
    // a kept-open connection.
    http.Post(kLog + "/invites", withBody(json, [&relay](R request, S) {
        return relay.invite(request.matches[1], authorization(request));
    }));
    http.Post(kLog + "/push", withBody(json, [&relay](R request, S body) {
        return relay.push(request.matches[1], authorization(request), body);
    }));
    http.Put(kLog + "/blobs/([0-9a-f]{64})", withBody(SyncLimits::kBlobBytes, [&relay](R request, S body) {
        return relay.putBlob(request.matches[1], request.matches[2], authorization(request), body);
    }));
    http.Get(kLog + "/pull", [&relay](R request, httplib::Response &response) {
        answer(relay.pull(request.matches[1], authorization(request), parameter(request, "after"),
                          parameter(request, "limit")),
               response);
    });
    http.Get(kLog + "/devices", [&relay](R request, httplib::Response &response) {
        answer(relay.devices(request.matches[1], authorization(request)), response);
    });
    http.Get(kLog + "/blobs/([0-9a-f]{64})", [&relay](R request, httplib::Response &response) {
        answer(relay.blob(request.matches[1], request.matches[2], authorization(request)), response);
    });
    http.Delete(kLog + "/devices/([A-Za-z0-9._-]{1,64})", [&relay](R request, httplib::Response &response) {
        answer(relay.removeDevice(request.matches[1], request.matches[2], authorization(request)), response);
    });
}
} // namespace SyncRoutes

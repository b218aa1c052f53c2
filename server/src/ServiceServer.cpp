/*
 * Puts the conversion, e-mail and sync services behind one HTTP server. The constructor wires
 * limits, handlers and routes from the configuration; after that a request passes admit(), which
 * checks budget and token before the body is read. A handler from route() then gathers the
 * parameters, calls the service and hands its Reply to answer(), and logRequest() writes the log
 * line. Sync routes are installed separately and work on m_sync. bind() has to succeed before
 * run(), and run() blocks until stop() is called from elsewhere.
 */
#include "ServiceServer.h"

#include "Log.h"
#include "OutboxDelivery.h"
#include "SmtpDelivery.h"
#include "SyncRoutes.h"

#include <openssl/crypto.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {
// A report of 50,000 rows with long descriptions, form-encoded, fits.
constexpr std::size_t kMaxRequestBytes = 64 * 1024 * 1024;
// Beyond this a request counts as large: at most kLargeRequestsAtOnce are read at a time.
constexpr std::size_t kLargeRequestBytes = 1024 * 1024;
constexpr int kLargeRequestsAtOnce = 2;
const char *const kPlainText = "text/plain; charset=utf-8";

// The form body of a POST, read up to the size limit; the refusal when it is larger or broken.
std::optional<Reply> readForm(const httplib::Request &request, const httplib::ContentReader &reader, FormParams &params)
{
    // Refused before reading, so a client cannot make the server wait for megabytes.
    if (request.get_header_value<std::uint64_t>("Content-Length") > kMaxRequestBytes)
        return Reply::error(413, "Request too large");
    // A request without Content-Length reads as 0 and passes the check above, so the size is
    // counted again while the body arrives.
    std::string body;
    // Returning false from the callback makes the reader stop, so the body can pass the limit by
    // one chunk at most.
    const bool complete = reader([&](const char *data, std::size_t length) {
        body.append(data, length);
        return body.size() <= kMaxRequestBytes;
    });
    // Checked before complete: stopping at the limit also makes the reader report failure, and an
    // oversized body would otherwise be answered 400 instead of 413.
    if (body.size() > kMaxRequestBytes)
        return Reply::error(413, "Request too large");
    if (!complete)
        return Reply::error(400, "Request body incomplete or malformed");
    // Query parameters are taken first and the form fields are added to them. A body of another
    // content type has been read by now, but contributes nothing.
    params = request.params;
    if (request.get_header_value("Content-Type").starts_with("application/x-www-form-urlencoded"))
        httplib::detail::parse_query_text(body, params);
    return std::nullopt;
}

std::string fallbackText(int status)
{
    switch (status) {
    case 404: return "Not found";
    case 405: return "Method not allowed";
    case 413: return "Request too large";
    case 414: return "Request address too long";
    case 431: return "Request headers too large";
    // For example 503 becomes "Internal error" and 408 becomes "Bad request".
    default: return status >= 500 ? "Internal error" : "Bad request";
    }
}
} // namespace

// Members are initialised in the order the header declares them, not the order written here.
// m_config comes first because the others read it, m_rates before the fetcher and the conversion
// that use it, and m_delivery before m_email, which holds on to the object behind it.
ServiceServer::ServiceServer(ServerConfig config)
    : m_config(std::move(config)), m_rates(m_config.ratesDir), m_fetcher(m_rates, m_config), m_conversion(m_rates),
      m_delivery(makeDelivery(m_config)), m_email(*m_delivery),
      m_conversionLimit(m_config.requestsPerMinute), m_emailLimit(m_config.emailsPerMinute),
      m_largeRequests(kLargeRequestsAtOnce), m_clients(m_config.trustedProxies), m_http(limitsOf(m_config))
{
    m_http.set_payload_max_length(kMaxRequestBytes);
    m_http.set_pre_routing_handler([this](const auto &request, auto &response) { return admit(request, response); });
    m_http.set_error_handler([](const httplib::Request &, httplib::Response &response) {
        // The library calls this for error statuses set by our own handlers too, so a text already
        // written stays. Only bare refusals, such as an unknown path, get the fallback.
        if (response.body.empty())
            response.set_content(fallbackText(response.status), kPlainText);
        // answer() has dated its replies already, and set_header() adds a line rather than
        // replacing one, so without this check there would be two.
        if (!response.has_header("Date"))
            response.set_header("Date", HttpFront::date());
    });
    m_http.set_exception_handler([](const httplib::Request &, httplib::Response &response, std::exception_ptr) {
        // The client gets a fixed text; the exception's own message is not sent.
        response.status = 500;
        response.set_content(fallbackText(500), kPlainText);
    });
    m_http.set_logger([this](const httplib::Request &request, const httplib::Response &response) {
        logRequest(request, response);
    });
    route("/convert", [this](const FormParams &params) { return m_conversion.convert(params); });
    route("/date", [this](const FormParams &params) { return m_conversion.date(params); });
    route("/email", [this](const FormParams &params) { return m_email.send(params); });
    SyncRoutes::install(m_http, m_sync);
}

// Picks the delivery once, at start: the outbox folder when no relay URL is set, otherwise SMTP.
// It is static because it runs while the members are still being initialised.
std::unique_ptr<MailDelivery> ServiceServer::makeDelivery(const ServerConfig &config)
{
    if (config.smtpUrl.empty()) {
        Log::info("e-mail: no relay set, reports go to the outbox " + config.outboxDir);
        return std::make_unique<OutboxDelivery>(config.outboxDir);
    }
    // A URL may carry a login before "@"; only the part after it is logged.
    const std::size_t scheme = config.smtpUrl.find("://") + 3;
    const std::size_t login = config.smtpUrl.rfind('@');
    const std::size_t host = login == std::string::npos || login < scheme ? scheme : login + 1;
    Log::info("e-mail: through the relay " + config.smtpUrl.substr(0, scheme) + config.smtpUrl.substr(host)
              + (config.smtpTlsRequired ? " (TLS required)" : ""));
    return std::make_unique<SmtpDelivery>(config);
}

HttpFront::Limits ServiceServer::limitsOf(const ServerConfig &config)
{
    HttpFront::Limits limits;
    limits.connectionsPerClient = config.connectionsPerClient;
    limits.ioTimeout = std::chrono::seconds(config.readTimeoutSeconds);
    limits.headerDeadline = std::chrono::milliseconds(config.headerDeadlineMs);
    limits.bodyDeadline = std::chrono::milliseconds(config.bodyDeadlineMs);
    limits.bodyBytesPerSecond = config.bodyBytesPerSecond;
    limits.keepAlive = std::chrono::seconds(config.keepAliveSeconds);
    // The same figure as the library's payload limit and readForm(), so the three have to change
    // together.
    limits.maxBodyBytes = kMaxRequestBytes;
    limits.paths = {"/convert", "/date", "/email"};
    // The same proxies m_clients is built with.
    limits.uncapped = config.trustedProxies;
    return limits;
}

// Registers one endpoint for GET and POST. Both forms end in the same parameter map, so an
// endpoint cannot tell them apart.
void ServiceServer::route(const std::string &path, Endpoint endpoint)
{
    m_http.Get(path, [endpoint](const httplib::Request &request, httplib::Response &response) {
        answer(endpoint(request.params), response);
    });
    // Taking a ContentReader makes the library hand over the request with its body unread, which
    // is what lets the checks below refuse it first.
    m_http.Post(path, [this, endpoint](const httplib::Request &request, httplib::Response &response,
                                       const httplib::ContentReader &reader) {
        // Large requests are read a few at a time, so together they cannot take all the memory.
        const bool large = !request.has_header("Content-Length")
            || request.get_header_value<std::uint64_t>("Content-Length") > kLargeRequestBytes;
        // Without Content-Length the size is unknown, so the request counts as large; one of
        // exactly 1 MiB does not. The single key "large" makes the limit one for the whole server,
        // not per client. The place stays in this local until the handler returns, so it covers
        // the endpoint's work as well as the reading.
        const auto place = large ? m_largeRequests.enter("large") : std::nullopt;
        if (large && !place) {
            closeAfter(response);
            answer(Reply::error(503, "Busy with other large reports: please try again in a minute"), response);
            return;
        }
        FormParams params;
        if (const auto refusal = readForm(request, reader, params)) {
            // Part of the body may still be unread, and on a kept connection those bytes would be
            // taken for the next request.
            closeAfter(response);
            answer(*refusal, response);
            return;
        }
        answer(endpoint(params), response);
    });
}

// Decides on a request before routing and before its body is read. The budget is charged before
// the token is looked at, so requests with a wrong token use it up too.
httplib::Server::HandlerResponse ServiceServer::admit(const httplib::Request &request, httplib::Response &response)
{
    const bool sync = request.path.starts_with("/sync/");
    // Paths other than /sync/ and /email, unknown ones included, share the conversion budget.
    RateLimiter &limit = sync ? m_syncLimit : request.path == "/email" ? m_emailLimit : m_conversionLimit;
    // A default Reply has to carry status 200: that value is what marks the request as not refused
    // below.
    Reply refusal;
    if (!limit.allow(m_clients.of(request.remote_addr, request.headers)))
        refusal = Reply::error(429, "Too many requests: please wait a minute");
    // The relay's calls carry a log's token instead, checked by the relay itself.
    else if ((!sync || SyncRoutes::needsAccessToken(request)) && !tokenAccepted(request))
        refusal = Reply::error(401, "Access token missing or wrong");
    if (refusal.status == 200) {
        // Admitted: its body may now take the time its length needs.
        HttpFront::allowBody(request.get_header_value<std::uint64_t>("Content-Length"));
        return httplib::Server::HandlerResponse::Unhandled;
    }
    if (refusal.status == 401)
        response.set_header("WWW-Authenticate", "Bearer");
    // The body of a refused request is never read, so the connection cannot be reused.
    closeAfter(response);
    answer(refusal, response);
    return httplib::Server::HandlerResponse::Handled;
}

bool ServiceServer::tokenAccepted(const httplib::Request &request) const
{
    if (m_config.accessToken.empty())
        return true;
    const std::string expected = "Bearer " + m_config.accessToken;
    // A missing header gives an empty string, which fails the length test. That test has to come
    // first, because the comparison reads given.size() bytes from both strings.
    const std::string given = request.get_header_value("Authorization");
    // Same time for every wrong token of the right length, so it cannot be guessed piecewise.
    return given.size() == expected.size() && CRYPTO_memcmp(given.data(), expected.data(), given.size()) == 0;
}

void ServiceServer::answer(const Reply &reply, httplib::Response &response)
{
    response.status = reply.status;
    response.set_header("Date", HttpFront::date());
    // Both refusals pass within a minute: a request budget refills, a busy spell ends.
    if (reply.status == 429 || reply.status == 503)
        response.set_header("Retry-After", "60");
    for (const auto &[name, value] : reply.headers)
        response.set_header(name, value);
    // Services may leave contentType empty for plain text, as Reply::error() texts do not need to
    // name it.
    response.set_content(reply.text, reply.contentType.empty() ? kPlainText : reply.contentType.c_str());
}

// For answers sent while body bytes may be unread. The header tells the client, the HttpFront call
// tells our own side of the connection.
void ServiceServer::closeAfter(httplib::Response &response)
{
    response.set_header("Connection", "close");
    HttpFront::closeAfterAnswer();
}

void ServiceServer::logRequest(const httplib::Request &request, const httplib::Response &response) const
{
    // The path only: a GET's query could hold a report. Error texts never quote one.
    const std::string client = m_clients.of(request.remote_addr, request.headers);
    // Behind a proxy the line names both, as "client (via proxy)"; the client part is the same
    // address the rate limit counts by.
    const std::string from = client == request.remote_addr ? client : client + " (via " + request.remote_addr + ')';
    std::string line = from + ' ' + request.method + ' ' + request.path + ' ' + std::to_string(response.status);
    // An error's body is its explanation, so its first 200 bytes go into the line.
    if (response.status >= 400)
        line += ": " + response.body.substr(0, 200);
    if (response.status >= 400)
        Log::warning(line);
    else
        Log::info(line);
}

bool ServiceServer::bind()
{
    // m_port takes what bindTo() returns, not the configured value. Negative means failure, and
    // m_bindError then holds the errno value that portTaken() looks at.
    m_port = m_http.bindTo(m_config.listenAddress, m_config.port, m_bindError);
    if (m_port < 0) {
        Log::warning("cannot listen on " + m_config.listenAddress + ':' + std::to_string(m_config.port) + ": "
                     + (portTaken() ? "the port is already in use by another program" : std::strerror(m_bindError)));
        return false;
    }
    return true;
}

// The fetcher is started first because listen_after_bind() does not return until the server stops.
void ServiceServer::run()
{
    if (m_config.fetchRates)
        m_fetcher.start();
    else
        Log::info("rates: not fetched; the rates folder is used as it is");
    m_http.listen_after_bind();
}

// Ends the fetching, then makes run() return. The fetcher's stop() is called even when run() never
// started it.
void ServiceServer::stop()
{
    m_fetcher.stop();
    m_http.stop();
}

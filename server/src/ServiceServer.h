#pragma once

#include "ClientAddress.h"
#include "ConversionService.h"
#include "EmailService.h"
#include "HttpFront.h"
#include "MailDelivery.h"
#include "RateFetcher.h"
#include "RateFiles.h"
#include "RateLimiter.h"
#include "ServerConfig.h"
#include "SyncStoreOpener.h"

#include <cerrno>
#include <functional>
#include <memory>

// The HTTP front of both services: routes, the access token, request limits, the
// per-client rate limit and one log line per request; and the rates fetched on schedule.
class ServiceServer {
public:
    explicit ServiceServer(ServerConfig config);

    // Binds the configured address and port; false (and logged) when that fails.
    bool bind();
    // After a failed bind(): true when another socket holds the address and port.
    bool portTaken() const { return m_bindError == EADDRINUSE; }
    int port() const { return m_port; }
    // Serves until stop(), fetching rates meanwhile unless told not to; call after bind().
    void run();
    bool running() const { return m_http.is_running(); }
    void stop();

private:
    using Endpoint = std::function<Reply(const FormParams &)>;

    void route(const std::string &path, Endpoint endpoint);
    httplib::Server::HandlerResponse admit(const httplib::Request &request, httplib::Response &response);
    bool tokenAccepted(const httplib::Request &request) const;
    static void answer(const Reply &reply, httplib::Response &response);
    static void closeAfter(httplib::Response &response);
    static std::unique_ptr<MailDelivery> makeDelivery(const ServerConfig &config);
    static HttpFront::Limits limitsOf(const ServerConfig &config);
    void logRequest(const httplib::Request &request, const httplib::Response &response) const;

    ServerConfig m_config;
    RateFiles m_rates;
    RateFetcher m_fetcher;
    ConversionService m_conversion;
    std::unique_ptr<MailDelivery> m_delivery;
    EmailService m_email;
    RateLimiter m_conversionLimit;
    RateLimiter m_emailLimit;
    RateLimiter m_syncLimit{m_config.syncRequestsPerMinute};
    PlaceLimit m_largeRequests;
    ClientAddress m_clients;
    HttpFront m_http;
    SyncRelay m_sync{syncStoreOpener(m_config)};
    int m_port = -1;
    int m_bindError = 0;
};

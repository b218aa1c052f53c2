#pragma once

#include <functional>
#include <set>
#include <string>
#include <variant>
#include <vector>

// The server's settings, from its command line and, for secrets, its environment or files
// (a secret on a command line would show in every process list).
struct ServerConfig {
    // What --help and --version print; the program then exits successfully.
    struct Message {
        std::string text;
    };
    // What is wrong with the arguments; the program then exits with a usage error.
    struct Error {
        std::string text;
    };

    std::string listenAddress = "127.0.0.1";
    int port = 8787; // 0 picks a free port
    std::string ratesDir;
    std::string outboxDir;
    // No relay: each e-mail becomes an .eml file in the outbox.
    std::string smtpUrl;
    bool smtpTlsRequired = false;
    // Envelope sender at the relay; the request's own sender when empty.
    std::string smtpFrom;
    std::string smtpUser;
    std::string smtpPassword;
    // Required of every client when set; the server refuses to listen beyond loopback without.
    std::string accessToken;
    // Reverse proxies whose X-Forwarded-For / Forwarded name the client (normalised addresses).
    std::set<std::string> trustedProxies;
    int emailsPerMinute = 10;
    int requestsPerMinute = 120;
    // Connections one client address may hold open at once; beyond it, HTTP 503.
    int connectionsPerClient = 32;
    // Longest wait for any one read or write on a connection.
    int readTimeoutSeconds = 5;
    // A request's headers must have arrived this long after its first byte.
    int headerDeadlineMs = 5000;
    // A body must have arrived this long after its headers, plus a second per bodyBytesPerSecond.
    int bodyDeadlineMs = 5000;
    long long bodyBytesPerSecond = 256 * 1024;
    int keepAliveSeconds = 5;

    // The sync relay's store: the SQLite file (sync.sqlite in the rates folder when empty), or
    // a PostgreSQL address, which then wins.
    std::string syncStorePath;
    std::string syncStoreUrl;
    int syncRequestsPerMinute = 1200;

    // The bank's files, fetched at start and then every fetchEveryMinutes.
    std::string dailyRatesUrl = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
    std::string historyRatesUrl = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist-90d.xml";
    bool fetchRates = true;
    int fetchEveryMinutes = 6 * 60;
    int fetchTimeoutSeconds = 60;
    // Fetch both files once and exit instead of serving.
    bool updateRatesOnly = false;

    using Environment = std::function<std::string(const std::string &name)>;
    using Parsed = std::variant<ServerConfig, Message, Error>;
    // The settings, the text to print for --help/--version, or what is wrong with the arguments.
    static Parsed parse(const std::vector<std::string> &arguments, const Environment &environment);

    bool listensOnLoopbackOnly() const;
};

#pragma once

#include <functional>
#include <string>
#include <variant>
#include <vector>

// The server's settings, from its command line and, for secrets, its environment or files
// (a secret on a command line would show in every process list).
struct ServerConfig {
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
    int emailsPerMinute = 10;
    int requestsPerMinute = 120;
    int readTimeoutSeconds = 5;

    using Environment = std::function<std::string(const std::string &name)>;
    // The settings, or the text that says what is wrong with the arguments.
    static std::variant<ServerConfig, std::string> parse(const std::vector<std::string> &arguments,
                                                         const Environment &environment);
    static std::string usage();

    bool listensOnLoopbackOnly() const;
};

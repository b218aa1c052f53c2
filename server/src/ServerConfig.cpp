#include "ServerConfig.h"

#include <arpa/inet.h>
#include <charconv>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

#ifndef VELMORA_SERVICES_DEFAULT_RATES
#define VELMORA_SERVICES_DEFAULT_RATES "data"
#endif

namespace {
std::optional<int> parseCount(const std::string &text, int lowest, int highest)
{
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// The first line of a secret file, without its line break.
std::optional<std::string> readSecret(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

std::string defaultOutbox(const ServerConfig::Environment &environment)
{
    std::string base = environment("XDG_DATA_HOME");
    if (base.empty())
        base = environment("HOME") + "/.local/share";
    return base + "/Velmora/outbox";
}

// Applies one "--name value" setting; returns the error text, empty when it applied.
std::string apply(ServerConfig &config, const std::string &name, const std::string &value)
{
    const std::map<std::string, std::function<bool()>> setters = {
        {"listen", [&] { config.listenAddress = value; return !value.empty(); }},
        {"port", [&] { auto n = parseCount(value, 0, 65535); config.port = n.value_or(0); return n.has_value(); }},
        {"rates", [&] { config.ratesDir = value; return !value.empty(); }},
        {"outbox", [&] { config.outboxDir = value; return !value.empty(); }},
        {"smtp-url", [&] { config.smtpUrl = value; return value.starts_with("smtp://") || value.starts_with("smtps://"); }},
        {"smtp-tls", [&] { config.smtpTlsRequired = value == "required"; return value == "required" || value == "try"; }},
        {"smtp-from", [&] { config.smtpFrom = value; return !value.empty(); }},
        {"smtp-user", [&] { config.smtpUser = value; return !value.empty(); }},
        {"smtp-password-file", [&] { auto s = readSecret(value); config.smtpPassword = s.value_or(""); return s.has_value(); }},
        {"token-file", [&] { auto s = readSecret(value); config.accessToken = s.value_or(""); return s && !s->empty(); }},
        {"emails-per-minute", [&] { auto n = parseCount(value, 1, 100000); config.emailsPerMinute = n.value_or(0); return n.has_value(); }},
        {"requests-per-minute", [&] { auto n = parseCount(value, 1, 1000000); config.requestsPerMinute = n.value_or(0); return n.has_value(); }},
    };
    const auto setter = setters.find(name);
    if (setter == setters.end())
        return "unknown option --" + name;
    return setter->second() ? std::string() : "bad value for --" + name;
}
} // namespace

std::variant<ServerConfig, std::string> ServerConfig::parse(const std::vector<std::string> &arguments,
                                                            const Environment &environment)
{
    ServerConfig config;
    config.ratesDir = VELMORA_SERVICES_DEFAULT_RATES;
    config.outboxDir = defaultOutbox(environment);
    config.accessToken = environment("VELMORA_SERVICES_TOKEN");
    config.smtpUser = environment("VELMORA_SMTP_USER");
    config.smtpPassword = environment("VELMORA_SMTP_PASSWORD");
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (!argument.starts_with("--"))
            return "unexpected argument " + argument;
        std::string name = argument.substr(2);
        std::string value;
        if (const auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.erase(equals);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        }
        if (const std::string error = apply(config, name, value); !error.empty())
            return error;
    }
    if (config.accessToken.empty() && !config.listensOnLoopbackOnly())
        return "listening on " + config.listenAddress
            + " needs an access token (VELMORA_SERVICES_TOKEN or --token-file)";
    return config;
}

bool ServerConfig::listensOnLoopbackOnly() const
{
    if (listenAddress == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, listenAddress.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, listenAddress.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

std::string ServerConfig::usage()
{
    return R"(Usage: velmora-services [options]
Serves currency conversion (/convert, /date) and report e-mail (/email).
  --listen ADDRESS            address to listen on (default 127.0.0.1)
  --port N                    port (default 8787; 0 picks a free one)
  --rates DIR                 folder with eurofxref-daily.xml and rates-per-eur.csv
  --outbox DIR                folder for .eml files when no relay is set
                              (default ~/.local/share/Velmora/outbox)
  --smtp-url URL              relay, smtp://host:587 (STARTTLS when offered) or smtps://host:465
  --smtp-tls try|required     refuse a relay without TLS with "required" (default try)
  --smtp-from ADDRESS         envelope sender at the relay (default: the report's sender)
  --smtp-user NAME            relay login (or VELMORA_SMTP_USER)
  --smtp-password-file FILE   relay password (or VELMORA_SMTP_PASSWORD)
  --token-file FILE           access token every client must send (or VELMORA_SERVICES_TOKEN);
                              required to listen on anything but loopback
  --emails-per-minute N       per-client e-mail budget (default 10)
  --requests-per-minute N     per-client conversion budget (default 120)
)";
}

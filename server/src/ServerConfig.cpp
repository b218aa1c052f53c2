#include "ServerConfig.h"

#include "ClientAddress.h"

#include <QCommandLineParser>
#include <QStringList>

#include <arpa/inet.h>
#include <charconv>
#include <fstream>
#include <optional>

#ifndef VELMORA_SERVICES_VERSION
#define VELMORA_SERVICES_VERSION "0"
#endif

namespace {
// Both bounds are inclusive and the whole text must be the number: "80x", the empty text and a
// value too large for an int all give nothing.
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
    // An unreadable or completely empty file gives nothing, while a file whose first line is blank
    // gives an empty secret; the callers decide whether that will do.
    std::ifstream in(path);
    std::string line;
    if (!in || !std::getline(in, line))
        return std::nullopt;
    // getline() removes only the line feed, so the carriage return of a CRLF file must go here.
    // Trailing spaces go too; leading ones are kept.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

// Looks at the scheme only, in lower case; the rest of the address is not examined.
bool isWebAddress(const std::string &url)
{
    return url.starts_with("http://") || url.starts_with("https://");
}

// A PostgreSQL address without a password: one on the command line would show in every process list.
bool isPostgresAddress(const std::string &url)
{
    const std::size_t scheme = url.find("://");
    if (!url.starts_with("postgresql://") && !url.starts_with("postgres://"))
        return false;
    const std::string authority = url.substr(scheme + 3, url.find_first_of("/?", scheme + 3) - scheme - 3);
    const std::size_t login = authority.rfind('@');
    const bool password = login != std::string::npos && authority.substr(0, login).find(':') != std::string::npos;
    return !password && url.find("password=") == std::string::npos;
}

std::string defaultFolder(const ServerConfig::Environment &environment, const std::string &name)
{
    // An empty answer from the environment counts as not set. With HOME as "/home/u" and no
    // XDG_DATA_HOME, the rates folder becomes "/home/u/.local/share/Velmora/rates".
    std::string base = environment("XDG_DATA_HOME");
    if (base.empty())
        base = environment("HOME") + "/.local/share";
    return base + "/Velmora/" + name;
}

// One option that takes a value: its name, what the help calls the value, its help line, and
// the setter that applies it (false for a value it cannot take).
struct ValueOption {
    const char *name;
    const char *valueName;
    const char *help;
    std::function<bool(ServerConfig &, const std::string &)> apply;
    // Each value given counts, not only the last.
    bool repeatable = false;
};

bool setCount(int &field, const std::string &value, int lowest, int highest)
{
    const auto n = parseCount(value, lowest, highest);
    // A value that is refused leaves the field as it was.
    field = n.value_or(field);
    return n.has_value();
}

const std::vector<ValueOption> &valueOptions()
{
    using C = ServerConfig;
    using S = std::string;
    static const std::vector<ValueOption> options = {
        {"listen", "ADDRESS", "Address to listen on (default 127.0.0.1).",
         [](C &c, const S &v) { c.listenAddress = v; return !v.empty(); }},
        {"port", "N", "Port (default 8787; 0 picks a free one).",
         [](C &c, const S &v) { return setCount(c.port, v, 0, 65535); }},
        {"rates", "DIR", "Folder of the rates files and the rates database (default ~/.local/share/Velmora/rates).",
         [](C &c, const S &v) { c.ratesDir = v; return !v.empty(); }},
        {"outbox", "DIR", "Folder for .eml files when no relay is set (default ~/.local/share/Velmora/outbox).",
         [](C &c, const S &v) { c.outboxDir = v; return !v.empty(); }},
        {"smtp-url", "URL", "Relay, smtp://host:587 (STARTTLS when offered) or smtps://host:465.",
         [](C &c, const S &v) { c.smtpUrl = v; return v.starts_with("smtp://") || v.starts_with("smtps://"); }},
        {"smtp-tls", "try|required", "Refuse a relay without TLS with \"required\" (default try).",
         [](C &c, const S &v) { c.smtpTlsRequired = v == "required"; return v == "required" || v == "try"; }},
        {"smtp-from", "ADDRESS", "Envelope sender at the relay (default: the report's sender).",
         [](C &c, const S &v) { c.smtpFrom = v; return !v.empty(); }},
        {"smtp-user", "NAME", "Relay login (or VELMORA_SMTP_USER).",
         [](C &c, const S &v) { c.smtpUser = v; return !v.empty(); }},
        {"smtp-password-file", "FILE", "Relay password (or VELMORA_SMTP_PASSWORD).",
         [](C &c, const S &v) { auto s = readSecret(v); c.smtpPassword = s.value_or(""); return s.has_value(); }},
        {"token-file", "FILE",
         "Access token every client must send (or VELMORA_SERVICES_TOKEN); required to listen on anything but loopback.",
         [](C &c, const S &v) { auto s = readSecret(v); c.accessToken = s.value_or(""); return s && !s->empty(); }},
        {"emails-per-minute", "N", "Per-client e-mail budget (default 10).",
         [](C &c, const S &v) { return setCount(c.emailsPerMinute, v, 1, 100000); }},
        {"requests-per-minute", "N", "Per-client conversion budget (default 120).",
         [](C &c, const S &v) { return setCount(c.requestsPerMinute, v, 1, 1000000); }},
        {"connections-per-client", "N", "Connections one client address may hold open (default 32).",
         [](C &c, const S &v) { return setCount(c.connectionsPerClient, v, 1, 10000); }},
        {"sync-store", "PATH", "The sync relay's SQLite file (default sync.sqlite in the rates folder).",
         [](C &c, const S &v) { c.syncStorePath = v; return !v.empty(); }},
        {"store", "URL",
         "Keep the sync relay's logs in PostgreSQL, postgresql://user@host:port/db; the password from PGPASSWORD or PGPASSFILE.",
         [](C &c, const S &v) { c.syncStoreUrl = v; return isPostgresAddress(v); }},
        {"sync-requests-per-minute", "N", "Per-client sync budget (default 1200).",
         [](C &c, const S &v) { return setCount(c.syncRequestsPerMinute, v, 1, 1000000); }},
        {"daily-rates-url", "URL", "Where to fetch the bank's daily reference file (eurofxref-daily.xml).",
         [](C &c, const S &v) { c.dailyRatesUrl = v; return isWebAddress(v); }},
        {"history-rates-url", "URL", "Where to fetch the bank's 90-day history file (eurofxref-hist-90d.xml).",
         [](C &c, const S &v) { c.historyRatesUrl = v; return isWebAddress(v); }},
        {"trusted-proxy", "ADDRESS",
         "A reverse proxy whose X-Forwarded-For or Forwarded header names the client (repeatable).",
         [](C &c, const S &v) {
             const auto address = ClientAddress::normalised(v);
             if (address)
                 c.trustedProxies.insert(*address);
             return address.has_value();
         }, true},
        {"fetch-every", "HOURS", "Fetch the bank's files at start and then every HOURS (default 6).",
         [](C &c, const S &v) {
             int hours = 0;
             const bool ok = setCount(hours, v, 1, 24 * 7);
             c.fetchEveryMinutes = ok ? hours * 60 : c.fetchEveryMinutes;
             return ok;
         }},
    };
    return options;
}

// Fields not set here keep the initial values from the struct. The secrets may come out empty,
// which means no token or no relay login.
ServerConfig defaults(const ServerConfig::Environment &environment)
{
    ServerConfig config;
    config.ratesDir = defaultFolder(environment, "rates");
    config.outboxDir = defaultFolder(environment, "outbox");
    config.accessToken = environment("VELMORA_SERVICES_TOKEN");
    config.smtpUser = environment("VELMORA_SMTP_USER");
    config.smtpPassword = environment("VELMORA_SMTP_PASSWORD");
    return config;
}

QCommandLineParser &describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Serves currency conversion (/convert, /date), report e-mail (/email) and the sync relay (/sync/)."));
    parser.addHelpOption();
    parser.addVersionOption();
    for (const ValueOption &option : valueOptions()) {
        parser.addOption({QString::fromLatin1(option.name), QString::fromUtf8(option.help),
                          QString::fromLatin1(option.valueName)});
    }
    parser.addOption({QStringLiteral("no-fetch"), QStringLiteral("Never fetch the bank's files; use the rates folder as it is.")});
    parser.addOption({QStringLiteral("update-rates"),
                      QStringLiteral("Fetch the bank's files once, say how it went, and exit (status 0 when all were taken).")});
    return parser;
}
// Qt names the program by the path it was started with; the help names it plainly.
std::string helpText(const QCommandLineParser &parser)
{
    const QString text = parser.helpText();
    return "Usage: velmora-services [options]" + text.mid(text.indexOf(QLatin1Char('\n'))).toStdString();
}
} // namespace

ServerConfig::Parsed ServerConfig::parse(const std::vector<std::string> &arguments, const Environment &environment)
{
    QStringList list{QStringLiteral("velmora-services")};
    for (const std::string &argument : arguments)
        list << QString::fromStdString(argument);
    QCommandLineParser parser;
    describe(parser);
    if (!parser.parse(list))
        return Error{parser.errorText().toStdString()};
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        return Message{helpText(parser)};
    if (parser.isSet(QStringLiteral("version")))
        return Message{std::string("velmora-services ") + VELMORA_SERVICES_VERSION + '\n'};
    if (!parser.positionalArguments().isEmpty())
        return Error{"Unexpected argument '" + parser.positionalArguments().constFirst().toStdString() + "'."};
    ServerConfig config = defaults(environment);
    for (const ValueOption &option : valueOptions()) {
        const QString name = QString::fromLatin1(option.name);
        // The last of a repeated option counts, as with most programs, unless each adds one.
        const QStringList values = parser.values(name);
        for (qsizetype i = option.repeatable ? 0 : values.size() - 1; i >= 0 && i < values.size(); ++i) {
            if (!option.apply(config, values.at(i).toStdString()))
                return Error{std::string("Bad value for --") + option.name + '.'};
        }
    }
    config.fetchRates = !parser.isSet(QStringLiteral("no-fetch"));
    config.updateRatesOnly = parser.isSet(QStringLiteral("update-rates"));
    if (config.updateRatesOnly && !config.fetchRates)
        return Error{"--update-rates and --no-fetch contradict each other."};
    if (config.accessToken.empty() && !config.listensOnLoopbackOnly())
        return Error{"listening on " + config.listenAddress
                     + " needs an access token (VELMORA_SERVICES_TOKEN or --token-file)"};
    return config;
}

bool ServerConfig::listensOnLoopbackOnly() const
{
    // No other host name is resolved: a name that is not a numeric address counts as reachable
    // from outside and so calls for a token.
    if (listenAddress == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, listenAddress.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    // In IPv6 only "::1" is loopback. Text that is no address at all gives false.
    return inet_pton(AF_INET6, listenAddress.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}

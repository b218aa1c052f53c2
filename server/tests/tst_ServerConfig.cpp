#include "ServerConfig.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>
#include <map>

// The services' command line: every option and what it sets, the defaults, and the refusals.
class tst_ServerConfig : public QObject {
    Q_OBJECT
private slots:
    void setsEachOption_data();
    void setsEachOption();
    void refuses_data();
    void refuses();
    void printsHelpAndVersion_data();
    void printsHelpAndVersion();
};

namespace {
using Field = std::function<std::string(const ServerConfig &)>;

const std::map<QString, Field> &fields()
{
    static const std::map<QString, Field> all = {
        {"listenAddress", [](const ServerConfig &c) { return c.listenAddress; }},
        {"port", [](const ServerConfig &c) { return std::to_string(c.port); }},
        {"ratesDir", [](const ServerConfig &c) { return c.ratesDir; }},
        {"outboxDir", [](const ServerConfig &c) { return c.outboxDir; }},
        {"smtpUrl", [](const ServerConfig &c) { return c.smtpUrl; }},
        {"smtpTlsRequired", [](const ServerConfig &c) { return std::string(c.smtpTlsRequired ? "yes" : "no"); }},
        {"smtpFrom", [](const ServerConfig &c) { return c.smtpFrom; }},
        {"smtpUser", [](const ServerConfig &c) { return c.smtpUser; }},
        {"smtpPassword", [](const ServerConfig &c) { return c.smtpPassword; }},
        {"accessToken", [](const ServerConfig &c) { return c.accessToken; }},
        {"emailsPerMinute", [](const ServerConfig &c) { return std::to_string(c.emailsPerMinute); }},
        {"requestsPerMinute", [](const ServerConfig &c) { return std::to_string(c.requestsPerMinute); }},
        {"connectionsPerClient", [](const ServerConfig &c) { return std::to_string(c.connectionsPerClient); }},
        {"dailyRatesUrl", [](const ServerConfig &c) { return c.dailyRatesUrl; }},
        {"historyRatesUrl", [](const ServerConfig &c) { return c.historyRatesUrl; }},
        {"fetchEveryMinutes", [](const ServerConfig &c) { return std::to_string(c.fetchEveryMinutes); }},
        {"fetchRates", [](const ServerConfig &c) { return std::string(c.fetchRates ? "yes" : "no"); }},
        {"updateRatesOnly", [](const ServerConfig &c) { return std::string(c.updateRatesOnly ? "yes" : "no"); }},
        {"syncStorePath", [](const ServerConfig &c) { return c.syncStorePath; }},
        {"syncStoreUrl", [](const ServerConfig &c) { return c.syncStoreUrl; }},
        {"syncRequestsPerMinute", [](const ServerConfig &c) { return std::to_string(c.syncRequestsPerMinute); }},
    };
    return all;
}

// "SECRET" in an argument stands for a file holding "s3cret\n".
ServerConfig::Parsed parse(QStringList arguments, const QTemporaryDir &folder)
{
    const QString secret = folder.filePath("secret");
    std::ofstream(secret.toStdString()) << "s3cret\n";
    std::vector<std::string> list;
    for (const QString &argument : arguments)
        list.push_back(QString(argument).replace("SECRET", secret).toStdString());
    return ServerConfig::parse(list, [](const std::string &name) {
        return name == "HOME" ? std::string("/home/traveller") : std::string();
    });
}

const QStringList kValueOptions = {"listen", "port", "rates", "outbox", "smtp-url", "smtp-tls", "smtp-from",
                                   "smtp-user", "smtp-password-file", "token-file", "emails-per-minute",
                                   "requests-per-minute", "connections-per-client", "daily-rates-url",
                                   "history-rates-url", "fetch-every", "sync-store", "store",
                                   "sync-requests-per-minute"};
} // namespace

void tst_ServerConfig::setsEachOption_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::newRow("default port") << QStringList{} << "port" << "8787";
    QTest::newRow("default rates folder") << QStringList{} << "ratesDir" << "/home/traveller/.local/share/Velmora/rates";
    QTest::newRow("default outbox") << QStringList{} << "outboxDir" << "/home/traveller/.local/share/Velmora/outbox";
    QTest::newRow("default fetching") << QStringList{} << "fetchRates" << "yes";
    QTest::newRow("default schedule") << QStringList{} << "fetchEveryMinutes" << "360";
    QTest::newRow("default daily address") << QStringList{} << "dailyRatesUrl"
        << "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";
    QTest::newRow("default history address") << QStringList{} << "historyRatesUrl"
        << "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-hist-90d.xml";
    QTest::newRow("listen") << QStringList{"--listen", "127.0.0.2"} << "listenAddress" << "127.0.0.2";
    QTest::newRow("port") << QStringList{"--port", "9000"} << "port" << "9000";
    QTest::newRow("port with =") << QStringList{"--port=0"} << "port" << "0";
    QTest::newRow("rates") << QStringList{"--rates", "/srv/rates"} << "ratesDir" << "/srv/rates";
    QTest::newRow("outbox") << QStringList{"--outbox", "/srv/out"} << "outboxDir" << "/srv/out";
    QTest::newRow("smtp-url") << QStringList{"--smtp-url", "smtps://mail.example.com:465"} << "smtpUrl"
        << "smtps://mail.example.com:465";
    QTest::newRow("smtp-tls") << QStringList{"--smtp-tls", "required"} << "smtpTlsRequired" << "yes";
    QTest::newRow("smtp-from") << QStringList{"--smtp-from", "me@example.com"} << "smtpFrom" << "me@example.com";
    QTest::newRow("smtp-user") << QStringList{"--smtp-user", "me"} << "smtpUser" << "me";
    QTest::newRow("smtp-password-file") << QStringList{"--smtp-password-file", "SECRET"} << "smtpPassword" << "s3cret";
    QTest::newRow("token-file") << QStringList{"--token-file", "SECRET"} << "accessToken" << "s3cret";
    QTest::newRow("emails-per-minute") << QStringList{"--emails-per-minute", "3"} << "emailsPerMinute" << "3";
    QTest::newRow("requests-per-minute") << QStringList{"--requests-per-minute", "7"} << "requestsPerMinute" << "7";
    QTest::newRow("connections-per-client") << QStringList{"--connections-per-client", "4"} << "connectionsPerClient" << "4";
    QTest::newRow("daily-rates-url") << QStringList{"--daily-rates-url", "http://mirror.example/d.xml"}
        << "dailyRatesUrl" << "http://mirror.example/d.xml";
    QTest::newRow("history-rates-url") << QStringList{"--history-rates-url", "https://mirror.example/h.xml"}
        << "historyRatesUrl" << "https://mirror.example/h.xml";
    QTest::newRow("fetch-every") << QStringList{"--fetch-every", "2"} << "fetchEveryMinutes" << "120";
    QTest::newRow("no-fetch") << QStringList{"--no-fetch"} << "fetchRates" << "no";
    QTest::newRow("update-rates") << QStringList{"--update-rates"} << "updateRatesOnly" << "yes";
    QTest::newRow("default sync budget") << QStringList{} << "syncRequestsPerMinute" << "1200";
    QTest::newRow("sync-store") << QStringList{"--sync-store", "/srv/sync.sqlite"} << "syncStorePath" << "/srv/sync.sqlite";
    QTest::newRow("store") << QStringList{"--store", "postgresql://relay@db.example:5432/sync"} << "syncStoreUrl"
        << "postgresql://relay@db.example:5432/sync";
    QTest::newRow("store, user only in the query") << QStringList{"--store", "postgres://db.example/sync?user=relay"}
        << "syncStoreUrl" << "postgres://db.example/sync?user=relay";
    QTest::newRow("sync-requests-per-minute") << QStringList{"--sync-requests-per-minute", "50"}
        << "syncRequestsPerMinute" << "50";
    QTest::newRow("the last of a repeated option") << QStringList{"--port", "1", "--port", "2"} << "port" << "2";
}

void tst_ServerConfig::setsEachOption()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, field);
    QFETCH(QString, value);
    QTemporaryDir folder;
    const auto parsed = parse(arguments, folder);
    const auto *config = std::get_if<ServerConfig>(&parsed);
    QVERIFY2(config, std::holds_alternative<ServerConfig::Error>(parsed)
                         ? std::get<ServerConfig::Error>(parsed).text.c_str() : "help text");
    QCOMPARE(QString::fromStdString(fields().at(field)(*config)), value);
}

void tst_ServerConfig::refuses_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("unknown option") << QStringList{"--colour", "blue"} << "Unknown option 'colour'.";
    QTest::newRow("unknown short option") << QStringList{"-x"} << "Unknown option 'x'.";
    QTest::newRow("value of a switch") << QStringList{"--no-fetch=yes"} << "Unexpected value after '--no-fetch'.";
    QTest::newRow("stray argument") << QStringList{"8787"} << "Unexpected argument '8787'.";
    for (const QString &option : kValueOptions) {
        QTest::addRow("missing value of %s", qPrintable(option)) << QStringList{"--" + option}
            << "Missing value after '--" + option + "'.";
    }
    QTest::newRow("port out of range") << QStringList{"--port", "70000"} << "Bad value for --port.";
    QTest::newRow("port not a number") << QStringList{"--port", "80a"} << "Bad value for --port.";
    QTest::newRow("empty listen address") << QStringList{"--listen="} << "Bad value for --listen.";
    QTest::newRow("relay not smtp") << QStringList{"--smtp-url", "http://mail.example.com"} << "Bad value for --smtp-url.";
    QTest::newRow("unknown TLS mode") << QStringList{"--smtp-tls", "never"} << "Bad value for --smtp-tls.";
    QTest::newRow("missing password file") << QStringList{"--smtp-password-file", "/nonexistent"}
        << "Bad value for --smtp-password-file.";
    QTest::newRow("no e-mails at all") << QStringList{"--emails-per-minute", "0"} << "Bad value for --emails-per-minute.";
    QTest::newRow("no connections at all") << QStringList{"--connections-per-client", "0"}
        << "Bad value for --connections-per-client.";
    QTest::newRow("rates address not on the web") << QStringList{"--daily-rates-url", "file:///etc/passwd"}
        << "Bad value for --daily-rates-url.";
    QTest::newRow("store not PostgreSQL") << QStringList{"--store", "mysql://db.example/sync"} << "Bad value for --store.";
    QTest::newRow("store with a password") << QStringList{"--store", "postgresql://relay:s3cret@db.example/sync"}
        << "Bad value for --store.";
    QTest::newRow("store with a password parameter") << QStringList{"--store", "postgresql://db.example/sync?password=x"}
        << "Bad value for --store.";
    QTest::newRow("no sync requests at all") << QStringList{"--sync-requests-per-minute", "0"}
        << "Bad value for --sync-requests-per-minute.";
    QTest::newRow("fetching never") << QStringList{"--fetch-every", "0"} << "Bad value for --fetch-every.";
    QTest::newRow("update without fetching") << QStringList{"--update-rates", "--no-fetch"}
        << "--update-rates and --no-fetch contradict each other.";
}

void tst_ServerConfig::refuses()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QTemporaryDir folder;
    const auto parsed = parse(arguments, folder);
    QVERIFY(std::holds_alternative<ServerConfig::Error>(parsed));
    QCOMPARE(QString::fromStdString(std::get<ServerConfig::Error>(parsed).text), error);
}

void tst_ServerConfig::printsHelpAndVersion_data()
{
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("--help") << "--help" << "^Usage: velmora-services \\[options\\]\n";
    QTest::newRow("-h") << "-h" << "^Usage: velmora-services \\[options\\]\n";
    QTest::newRow("--version") << "--version" << "^velmora-services \\d+\\.\\d+\\.\\d+\n$";
}

void tst_ServerConfig::printsHelpAndVersion()
{
    QFETCH(QString, argument);
    QFETCH(QString, pattern);
    QTemporaryDir folder;
    const auto parsed = parse({argument}, folder);
    const auto *message = std::get_if<ServerConfig::Message>(&parsed);
    QVERIFY(message);
    const QString text = QString::fromStdString(message->text);
    QVERIFY2(QRegularExpression(pattern).match(text).hasMatch(), qPrintable(text));
    if (argument == "--version")
        return;
    for (const QString &option : kValueOptions + QStringList{"no-fetch", "update-rates", "version"})
        QVERIFY2(text.contains("--" + option + (kValueOptions.contains(option) ? " <" : "")), qPrintable(option));
    // An unknown option still fails beside --help, rather than being ignored.
    QVERIFY(std::holds_alternative<ServerConfig::Error>(parse({argument, "--bogus"}, folder)));
}

QTEST_GUILESS_MAIN(tst_ServerConfig)
#include "tst_ServerConfig.moc"

/*
 * These tests learn whom the server takes for the client by allowing one request a minute: a 429
 * means that two requests were counted for the same client, a 200 that this one was new.
 * statusOf() sends such a request from a chosen loopback address with a chosen forwarding header
 * and returns the status. The table test writes the headers itself as if it were the proxy, while
 * the last test lets nginx write them and is skipped where nginx does not run. The port test
 * starts a second server on a port in use, first in this process and then as the real program.
 */
#include "RawClient.h"
#include "ServerFixture.h"

#include <QDir>
#include <QProcess>
#include <QTest>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Who the services listen for: their port alone (a second copy fails, saying why), and behind
// a trusted reverse proxy each client by the address the proxy names, a real nginx included.
class tst_Listening : public QObject {
    Q_OBJECT
private slots:
    void bindsItsPortAlone();
    void namesTheClientBehindATrustedProxy_data();
    void namesTheClientBehindATrustedProxy();
    void limitsEachClientBehindNginx();
};

namespace {
using namespace std::chrono_literals;

// The status of a conversion asked from the address with the forwarding header.
int statusOf(int port, const std::string &from, const std::string &header)
{
    RawClient client(port, from);
    // The header comes without its line end. When it is empty nothing is added, since a blank line
    // here would end the headers before Connection: close.
    client.send("GET /date?fr=EUR&to=USD HTTP/1.1\r\nHost: x\r\n" + (header.empty() ? "" : header + "\r\n")
                + "Connection: close\r\n\r\n");
    const std::string answer = client.receiveResponse(5s);
    // In "HTTP/1.1 200" the status stands at characters 9 to 11. An answer too short to hold one
    // gives 0, which equals no expected status.
    return answer.size() > 12 ? std::stoi(answer.substr(9, 3)) : 0;
}

// Binding to port 0, left so by the zeroed address, makes the system pick a free port, and
// getsockname() reads which one. The socket is closed again so that nginx can bind the port.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr *>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}
} // namespace

void tst_Listening::bindsItsPortAlone()
{
    QTemporaryDir folder;
    // Keeps the port for the whole test, so both later attempts meet it in use.
    const ServerFixture first(ServerFixture::defaultConfig(folder));
    QVERIFY(first.port() > 0);
    QTemporaryDir other;
    ServerConfig config = ServerFixture::defaultConfig(other);
    config.port = first.port();
    // Used without the fixture, so that the result of bind() itself can be checked.
    ServiceServer second(config);
    QVERIFY(!second.bind());
    QVERIFY(second.portTaken());
    // The program says so in plain words and fails.
    QProcess process;
    process.start(VELMORA_SERVICES_BIN, {"--port", QString::number(first.port()), "--no-fetch", "--rates",
                                         QString::fromStdString(config.ratesDir), "--outbox",
                                         QString::fromStdString(config.outboxDir)});
    // A program that did get the port would keep running and fail here after ten seconds.
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 3);
    const QString said = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("velmora-services: port %1 on 127.0.0.1 is already in use by another program")
                               .arg(first.port())), qPrintable(said));
    // The complaint belongs on standard error alone.
    QVERIFY(process.readAllStandardOutput().isEmpty());
}

void tst_Listening::namesTheClientBehindATrustedProxy_data()
{
    QTest::addColumn<QStringList>("trusted");
    QTest::addColumn<QStringList>("headers");
    // Matched with the headers by position, so both lists need the same length.
    QTest::addColumn<QList<int>>("statuses");
    // One conversion a minute for each client; the three requests come from 127.0.0.1.
    const QStringList twoClients = {"X-Forwarded-For: 203.0.113.5", "X-Forwarded-For: 203.0.113.6",
                                    "X-Forwarded-For: 203.0.113.5"};
    // The third request repeats the first address and is the only one over the limit.
    QTest::newRow("a trusted proxy's clients apart") << QStringList{"127.0.0.1"} << twoClients << QList<int>{200, 200, 429};
    QTest::newRow("an untrusted peer is itself") << QStringList{} << twoClients << QList<int>{200, 429, 429};
    QTest::newRow("another proxy is not trusted") << QStringList{"127.0.0.9"} << twoClients << QList<int>{200, 429, 429};
    // The first and third are one client although only the first carries proto. The second is an
    // IPv6 address, quoted and bracketed with a port as Forwarded requires.
    QTest::newRow("Forwarded")
        << QStringList{"127.0.0.1"}
        << QStringList{"Forwarded: for=203.0.113.5;proto=https", "Forwarded: for=\"[2001:db8::17]:4711\"",
                       "Forwarded: for=203.0.113.5"}
        << QList<int>{200, 200, 429};
    // What a client wrote before the proxy added its peer does not count: the last does.
    QTest::newRow("a forged first hop")
        << QStringList{"127.0.0.1"}
        << QStringList{"X-Forwarded-For: 198.51.100.1, 203.0.113.5", "X-Forwarded-For: 198.51.100.2, 203.0.113.5",
                       "X-Forwarded-For: 203.0.113.6"}
        << QList<int>{200, 429, 200};
    QTest::newRow("a chain of trusted proxies")
        << QStringList{"127.0.0.1", "10.0.0.2"}
        << QStringList{"X-Forwarded-For: 203.0.113.5, 10.0.0.2", "X-Forwarded-For: 203.0.113.6, 10.0.0.2",
                       "X-Forwarded-For: 203.0.113.5"}
        << QList<int>{200, 200, 429};
    // The two requests without a header share the proxy's own allowance, and the client named in
    // the third still has its own.
    QTest::newRow("no header: the proxy itself") << QStringList{"127.0.0.1"} << QStringList{"", "", "X-Forwarded-For: 203.0.113.5"}
                                                 << QList<int>{200, 429, 200};
}

void tst_Listening::namesTheClientBehindATrustedProxy()
{
    QFETCH(QStringList, trusted);
    QFETCH(QStringList, headers);
    QFETCH(QList<int>, statuses);
    QTemporaryDir folder;
    // The proxies go through the command-line parser, so the test covers the option as well as its
    // effect.
    std::vector<std::string> arguments = {"--requests-per-minute", "1", "--no-fetch"};
    for (const QString &address : trusted)
        arguments.insert(arguments.end(), {"--trusted-proxy", address.toStdString()});
    const auto parsed = ServerConfig::parse(arguments, [](const std::string &) { return std::string(); });
    QVERIFY(std::holds_alternative<ServerConfig>(parsed));
    // Only the trusted proxies are taken from the parsed configuration. The rest is the fixture's,
    // which is why the limit is set again by hand.
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.requestsPerMinute = 1;
    config.trustedProxies = std::get<ServerConfig>(parsed).trustedProxies;
    // Shows that the parser kept every address given.
    QCOMPARE(int(config.trustedProxies.size()), int(trusted.size()));
    const ServerFixture server(config);
    // The order matters, because each status depends on the requests before it. The server is new
    // for each row, so no count carries over.
    for (int i = 0; i < headers.size(); ++i)
        QCOMPARE(statusOf(server.port(), "127.0.0.1", headers.at(i).toStdString()), statuses.at(i));
}

void tst_Listening::limitsEachClientBehindNginx()
{
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.requestsPerMinute = 1;
    config.trustedProxies = {"127.0.0.1"};
    const ServerFixture server(config);
    // The README's example, on loopback ports, with its own prefix for logs and temporary files.
    const int port = freePort();
    const QDir prefix(folder.path());
    QFile conf(prefix.filePath("nginx.conf"));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // nginx listens on %1 and passes requests on to the server at %2. $proxy_add_x_forwarded_for
    // appends the peer's address to whatever the client sent, and the empty Forwarded keeps a
    // client's own header of that name from getting through. The relative paths resolve inside the
    // prefix folder.
    conf.write(QStringLiteral(
        "pid nginx.pid;\nerror_log error.log;\nevents {}\nhttp {\n"
        "  access_log off;\n  client_body_temp_path tmp;\n  proxy_temp_path tmp;\n  fastcgi_temp_path tmp;\n"
        "  uwsgi_temp_path tmp;\n  scgi_temp_path tmp;\n"
        "  server {\n    listen 127.0.0.1:%1;\n    location / {\n"
        "      proxy_pass http://127.0.0.1:%2;\n"
        "      proxy_set_header X-Forwarded-For $proxy_add_x_forwarded_for;\n"
        "      proxy_set_header Forwarded \"\";\n"
        "    }\n  }\n}\n").arg(port).arg(server.port()).toUtf8());
    // Puts the text on disk before nginx reads it.
    conf.close();
    QDir(folder.path()).mkpath("tmp");
    QProcess nginx;
    // Staying in the foreground keeps nginx the process that QProcess started, so its state can be
    // watched and terminate() reaches it.
    nginx.start("nginx", {"-p", folder.path() + '/', "-c", conf.fileName(), "-g", "daemon off;"});
    if (!nginx.waitForStarted(3000))
        QSKIP("nginx cannot start here (scripts/setup.sh installs it): the proxy example is not tried");
    // A failed check or a skip returns early, and the guard stops nginx then too. Being declared
    // last, it runs before the server and the folder go away.
    const auto stopNginx = qScopeGuard([&] {
        nginx.terminate();
        nginx.waitForFinished(3000);
    });
    bool listening = false;
    // Up to 100 tries with 20 ms between them, given up at once if nginx exits. A try only
    // connects and sends no request, so it uses up no client's allowance.
    for (int i = 0; i < 100 && !listening && nginx.state() == QProcess::Running; ++i) {
        listening = RawClient(port).connected();
        if (!listening)
            QTest::qWait(20);
    }
    if (!listening)
        QSKIP(qPrintable("nginx did not start listening: " + QString::fromUtf8(nginx.readAllStandardError())
                         + fileContent(prefix.filePath("error.log").toStdString()).c_str()));
    // Three clients, one conversion a minute each: every one gets its own.
    QCOMPARE(statusOf(port, "127.0.0.1", ""), 200);
    QCOMPARE(statusOf(port, "127.0.0.2", ""), 200);
    QCOMPARE(statusOf(port, "127.0.0.3", "X-Forwarded-For: 127.0.0.2"), 200);
    QCOMPARE(statusOf(port, "127.0.0.2", ""), 429);
    // The log names the client first and then the proxy it came through, with the path but not the
    // query.
    QVERIFY(server.waitForLog("127.0.0.2 (via 127.0.0.1) GET /date 429"));
}

QTEST_GUILESS_MAIN(tst_Listening)
#include "tst_Listening.moc"

#include "RawClient.h"
#include "ServerFixture.h"

#include <QElapsedTimer>
#include <QTest>

#include <memory>

// Clients that send slowly, or hold many connections, cannot keep the service from others:
// deadlines for headers and bodies, a cap per client address, workers enough for the rest;
// and each answer leaves in one piece.
class tst_SlowClients : public QObject {
    Q_OBJECT
private slots:
    void answersWhileSlowClientsHoldConnections();
    void cutsOffSlowRequests_data();
    void cutsOffSlowRequests();
    void givesALateKeptAliveRequestItsWholeDeadline();
    void capsTheConnectionsOfAnAddress();
    void sendsEachAnswerWhole();
};

namespace {
using namespace std::chrono_literals;

const std::string kRequestStart = "GET /convert?fr=EUR&to=USD&amt=200 HTTP/1.1\r\nHost: x\r\n";
const std::string kRequest = kRequestStart + "\r\n";

// Clients that begin a request and then go quiet, from 127.0.0.<first>, spread over addresses.
std::vector<std::unique_ptr<RawClient>> quietClients(int port, int count, int perAddress, int first)
{
    std::vector<std::unique_ptr<RawClient>> clients;
    for (int i = 0; i < count; ++i) {
        clients.push_back(std::make_unique<RawClient>(port, "127.0.0." + std::to_string(first + i / perAddress)));
        clients.back()->send(kRequestStart);
    }
    return clients;
}

// How long the server takes to close a client that sends the piece every 100 ms.
std::chrono::milliseconds timeToCutOff(RawClient &client, const std::string &piece)
{
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < 50 && client.send(piece) && !client.closedWithin(100ms); ++i) {
    }
    return std::chrono::milliseconds(timer.elapsed());
}
} // namespace

void tst_SlowClients::answersWhileSlowClientsHoldConnections()
{
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    const auto quiet = quietClients(server.port(), 200, 20, 2);
    for (const auto &client : quiet)
        QVERIFY(client->connected());
    // Long enough for the server to have taken every one of them on.
    std::this_thread::sleep_for(200ms);
    httplib::Client client("127.0.0.1", server.port());
    client.set_connection_timeout(1s);
    client.set_read_timeout(1s);
    QElapsedTimer timer;
    timer.start();
    const auto reply = client.Get("/convert?fr=EUR&to=USD&amt=200");
    QVERIFY2(reply, "no answer within a second");
    QCOMPARE(reply->body, "232.34");
    QVERIFY(timer.elapsed() < 1000);
    // They were still connected: the answer did not wait for them to be cut off.
    QVERIFY(!quiet.front()->closedWithin(0ms));
    QVERIFY(!quiet.back()->closedWithin(0ms));
}

void tst_SlowClients::cutsOffSlowRequests_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<QByteArray>("piece");
    // A piece every 100 ms would take five seconds; the deadlines end it after half a second.
    QTest::newRow("headers") << QByteArray::fromStdString(kRequestStart) << QByteArray("X-Slow: 1\r\n");
    QTest::newRow("body") << QByteArray("POST /convert HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                        "Content-Length: 1000\r\n\r\nfr=EUR")
                          << QByteArray("x");
}

void tst_SlowClients::cutsOffSlowRequests()
{
    QFETCH(QByteArray, start);
    QFETCH(QByteArray, piece);
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.headerDeadlineMs = 500;
    config.bodyDeadlineMs = 500;
    const ServerFixture server(config);
    RawClient slow(server.port());
    slow.send(start.toStdString());
    const auto took = timeToCutOff(slow, piece.toStdString());
    // Far from the five seconds the pieces would take, even on a busy machine.
    QVERIFY2(took >= 400ms && took < 3000ms, std::to_string(took.count()).c_str());
    // A prompt client is served on a fresh connection.
    RawClient prompt(server.port());
    prompt.send(kRequest);
    QVERIFY(QString::fromStdString(prompt.receiveResponse(2s)).endsWith("232.34"));
}

void tst_SlowClients::givesALateKeptAliveRequestItsWholeDeadline()
{
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.headerDeadlineMs = 1000;
    config.keepAliveSeconds = 2;
    const ServerFixture server(config);
    RawClient client(server.port());
    client.send(kRequest);
    QVERIFY(QString::fromStdString(client.receiveResponse(2s)).endsWith("232.34"));
    // The next request begins late in the idle time, 0.5 s before its end, and takes 0.7 s:
    // within its own deadline of a second.
    std::this_thread::sleep_for(1500ms);
    client.send(kRequestStart);
    std::this_thread::sleep_for(700ms);
    client.send("\r\n");
    const std::string answer = client.receiveResponse(2s);
    QVERIFY2(QString::fromStdString(answer).endsWith("232.34"), answer.c_str());
}

void tst_SlowClients::capsTheConnectionsOfAnAddress()
{
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.connectionsPerClient = 4;
    const ServerFixture server(config);
    auto held = quietClients(server.port(), 4, 4, 7);
    std::this_thread::sleep_for(100ms);
    RawClient fifth(server.port(), "127.0.0.7");
    fifth.send(kRequest);
    const std::string refused = fifth.receiveResponse(2s);
    QVERIFY2(QString::fromStdString(refused).startsWith("HTTP/1.1 503"), refused.c_str());
    QVERIFY(QString::fromStdString(refused).endsWith("Too many connections from your address: please try again later"));
    QVERIFY(fifth.closedWithin(2s));
    QVERIFY(server.waitForLog("127.0.0.7 refused: holds too many connections"));
    // Other addresses are served meanwhile.
    QCOMPARE(server.get("/convert?fr=EUR&to=USD&amt=200")->body, "232.34");
    // A place freed is a place again.
    held.pop_back();
    std::string answer;
    for (int attempt = 0; attempt < 20 && !QString::fromStdString(answer).endsWith("232.34"); ++attempt) {
        std::this_thread::sleep_for(20ms);
        RawClient again(server.port(), "127.0.0.7");
        again.send(kRequest);
        answer = again.receiveResponse(2s);
    }
    QVERIFY2(QString::fromStdString(answer).endsWith("232.34"), answer.c_str());
}

void tst_SlowClients::sendsEachAnswerWhole()
{
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    RawClient client(server.port());
    // On one kept-alive connection, every answer arrives in its first piece, headers and body
    // together: none waits for the client's acknowledgement of an earlier piece.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(client.send(kRequest));
        const std::string piece = client.receiveOnce(2s);
        QVERIFY2(isCompleteResponse(piece), piece.c_str());
        QVERIFY(QString::fromStdString(piece).endsWith("232.34"));
    }
}

QTEST_GUILESS_MAIN(tst_SlowClients)
#include "tst_SlowClients.moc"

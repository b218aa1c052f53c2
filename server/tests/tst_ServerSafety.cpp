#include "RawClient.h"
#include "ServerFixture.h"

#include <QTest>

// What keeps the services from being misused: one recipient, no header injection, size
// limits, the per-client rate limit, the access token, and surviving whatever arrives.
class tst_ServerSafety : public QObject {
    Q_OBJECT
private slots:
    void refusesBadEmailRequests_data();
    void refusesBadEmailRequests();
    void takesALargeReport();
    void mailsAReportOfOneLongField_data();
    void mailsAReportOfOneLongField();
    void readsLargeRequestsAFewAtATime();
    void limitsEachClientsRate();
    void requiresTheTokenWhenSet();
    void needsATokenBeyondLoopback_data();
    void needsATokenBeyondLoopback();
    void survivesGarbage_data();
    void survivesGarbage();
};

namespace {
// Marks report content, so a test can see that it never reaches the log.
const std::string kPrivate = "PRIVATE-CONTENT";

httplib::Params validRequest()
{
    return {{"to", "traveller@example.com"}, {"fr", "reports@velmora.local"}, {"rep", "Trip"},
            {"subject", "Trip Report " + kPrivate},
            {"body", "data[title:" + kPrivate + ",tripDate:March 5 2012,description:x]"}};
}

std::string expenseRecords(int count)
{
    std::string body = "data";
    for (int i = 0; i < count; ++i)
        body += "[expDate:March 5 2012,expDesc:Taxi,description:Ride " + std::to_string(i)
            + ",homeCurrency:CAD,homeAmount:12.35,paidCurrency:EUR,amount:10,exchangeRate:1.2346]";
    return body;
}

void set(httplib::Params &params, const std::string &name, const std::string &value)
{
    params.erase(name);
    params.emplace(name, value);
}
} // namespace

void tst_ServerSafety::refusesBadEmailRequests_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("answer");
    QTest::newRow("header injection in to") << "to" << QByteArray("traveller@example.com\r\nBcc: x@evil.example")
        << 400 << "Line breaks are not allowed in to";
    QTest::newRow("bare LF in subject") << "subject" << QByteArray("Report\nBcc: x@evil.example")
        << 400 << "Line breaks are not allowed in subject";
    QTest::newRow("CR in sender") << "fr" << QByteArray("a@example.com\rX: y") << 400 << "Line breaks are not allowed in fr";
    QTest::newRow("line break in the filter") << "trip" << QByteArray("Paris\r\n") << 400 << "Line breaks are not allowed in trip";
    QTest::newRow("two recipients") << "to" << QByteArray("a@example.com, b@example.com")
        << 400 << "Please give exactly one address to send to";
    QTest::newRow("two recipients, semicolon") << "to" << QByteArray("a@example.com;b@example.com")
        << 400 << "Please give exactly one address to send to";
    QTest::newRow("no address") << "to" << QByteArray("traveller") << 400
        << "The address to send to is not a valid e-mail address";
    QTest::newRow("bad sender") << "fr" << QByteArray("no reply") << 400 << "The sender address is not a valid e-mail address";
    QTest::newRow("unknown kind") << "rep" << QByteArray("Summary") << 400 << "Unknown report kind";
    QTest::newRow("empty body") << "body" << QByteArray() << 400 << "Missing parameter: body";
    QTest::newRow("body of another kind") << "body" << QByteArray("data[when~x,what~y,where~z,info~]")
        << 400 << "The report is not in the expected form: record 1 does not start with [title:";
    QTest::newRow("long subject") << "subject" << QByteArray(201, 'x') << 400 << "Parameter subject is too long";
    QTest::newRow("not UTF-8") << "subject" << QByteArray("caf\xE9") << 400 << "Parameter subject is not UTF-8 text";
    QTest::newRow("report too large") << "body" << QByteArray("data") + QByteArray(32 * 1024 * 1024 + 1, 'x')
        << 413 << "The report is too large to e-mail";
}

void tst_ServerSafety::refusesBadEmailRequests()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, value);
    QFETCH(int, status);
    QFETCH(QString, answer);
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    auto params = validRequest();
    set(params, name.toStdString(), value.toStdString());
    const auto reply = server.post("/email", params);
    QVERIFY(reply);
    QCOMPARE(reply->status, status);
    QCOMPARE(QString::fromStdString(reply->body), answer);
    QVERIFY(server.outboxFiles().empty());
    QVERIFY(server.waitForLog("POST /email " + std::to_string(status) + ": " + reply->body));
    QVERIFY(!server.logged(kPrivate));
}

void tst_ServerSafety::takesALargeReport()
{
    // Far above the 8 KB the HTTP library allows a form by itself.
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    auto params = validRequest();
    set(params, "rep", "TripExpense");
    set(params, "body", expenseRecords(1000));
    const auto reply = server.post("/email", params);
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    QCOMPARE(server.outboxFiles().size(), 1u);
    QVERIFY(server.waitForLog("POST /email 200"));
    QVERIFY(!server.logged(kPrivate));
}

void tst_ServerSafety::mailsAReportOfOneLongField_data()
{
    QTest::addColumn<bool>("chunked");
    QTest::newRow("sent with its length") << false;
    QTest::newRow("sent in chunks") << true;
}

void tst_ServerSafety::mailsAReportOfOneLongField()
{
    QFETCH(bool, chunked);
    // A trip title of 10 MB, well within the limits: its lines are wrapped, encoded and
    // answered in time in proportion to its length.
    std::string title;
    while (title.size() < 10 * 1024 * 1024)
        title += "Lisbon and the coast&#044; ";
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    auto params = validRequest();
    set(params, "body", "data[title:" + title + ",tripDate:March 5 2012,description:x]");
    const std::string form = httplib::detail::params_to_query_str(params);
    httplib::Client client("127.0.0.1", server.port());
    const auto reply = chunked
        ? client.Post("/email", [&](std::size_t offset, httplib::DataSink &sink) {
              const std::size_t piece = std::min<std::size_t>(64 * 1024, form.size() - offset);
              sink.write(form.data() + offset, piece);
              if (offset + piece == form.size())
                  sink.done();
              return true;
          }, "application/x-www-form-urlencoded")
        : client.Post("/email", form, "application/x-www-form-urlencoded");
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    const auto files = server.outboxFiles();
    QCOMPARE(files.size(), 1u);
    QVERIFY(fileContent(files.front()).size() > title.size());
}

void tst_ServerSafety::readsLargeRequestsAFewAtATime()
{
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    // Every attempt below counts against the e-mail budget; this test is about another limit.
    config.emailsPerMinute = 100;
    const ServerFixture server(config);
    const std::string largeStart = "POST /email HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                   "Content-Length: 2000000\r\n\r\nbody=data";
    std::vector<std::unique_ptr<RawClient>> large;
    for (int i = 0; i < 2; ++i) {
        large.push_back(std::make_unique<RawClient>(server.port()));
        QVERIFY(large.back()->send(largeStart));
    }
    // Once two large bodies are being read, a further one waits for neither: it hears at once.
    // (A busy machine may seat a later client before an earlier one; it then holds the place.)
    std::string busy;
    for (int attempt = 0; attempt < 5 && busy.empty(); ++attempt) {
        large.push_back(std::make_unique<RawClient>(server.port()));
        large.back()->send(largeStart);
        busy = large.back()->receiveResponse(std::chrono::milliseconds(500));
    }
    QVERIFY2(QString::fromStdString(busy).startsWith("HTTP/1.1 503"), busy.c_str());
    QVERIFY(QString::fromStdString(busy).endsWith("Busy with other large reports: please try again in a minute"));
    // Small requests are not held up meanwhile, and a large one goes through once the others end.
    QCOMPARE(server.get("/convert?fr=EUR&to=USD&amt=200")->body, "232.34");
    large.clear();
    auto params = validRequest();
    set(params, "rep", "TripExpense");
    set(params, "body", expenseRecords(12000));
    // The server notices the two hang-ups within moments.
    int status = 503;
    for (int attempt = 0; attempt < 5 && status == 503; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const auto reply = server.post("/email", params);
        status = reply ? reply->status : 0;
    }
    QCOMPARE(status, 200);
}

void tst_ServerSafety::limitsEachClientsRate()
{
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.emailsPerMinute = 2;
    config.requestsPerMinute = 3;
    const ServerFixture server(config);
    QCOMPARE(server.post("/email", validRequest())->status, 200);
    QCOMPARE(server.post("/email", validRequest())->status, 200);
    const auto refused = server.post("/email", validRequest());
    QCOMPARE(refused->status, 429);
    QCOMPARE(refused->body, "Too many requests: please wait a minute");
    QCOMPARE(server.outboxFiles().size(), 2u);
    // Conversions have a budget of their own.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(server.get("/convert?fr=EUR&to=USD&amt=1")->status, 200);
    QCOMPARE(server.get("/convert?fr=EUR&to=USD&amt=1")->status, 429);
}

void tst_ServerSafety::requiresTheTokenWhenSet()
{
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.accessToken = "k3y-for-the-family-server";
    const ServerFixture server(config);
    const httplib::Params conversion = {{"fr", "EUR"}, {"to", "USD"}, {"amt", "1"}};
    const auto missing = server.post("/convert", conversion);
    QCOMPARE(missing->status, 401);
    QCOMPARE(missing->body, "Access token missing or wrong");
    QCOMPARE(missing->get_header_value("WWW-Authenticate"), "Bearer");
    QCOMPARE(server.post("/convert", conversion, {{"Authorization", "Bearer k3y-for-the-family-serveR"}})->status, 401);
    QCOMPARE(server.post("/email", validRequest(), {{"Authorization", "k3y-for-the-family-server"}})->status, 401);
    QCOMPARE(server.post("/convert", conversion, {{"Authorization", "Bearer k3y-for-the-family-server"}})->status, 200);
    QVERIFY(server.outboxFiles().empty());
    QVERIFY(server.waitForLog("POST /convert 200"));
    QVERIFY(!server.logged("k3y-for"));
}

void tst_ServerSafety::needsATokenBeyondLoopback_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("loopback") << "127.0.0.1" << "" << true;
    QTest::newRow("other loopback") << "127.0.0.2" << "" << true;
    QTest::newRow("IPv6 loopback") << "::1" << "" << true;
    QTest::newRow("every address") << "0.0.0.0" << "" << false;
    QTest::newRow("LAN address") << "192.168.1.20" << "" << false;
    QTest::newRow("every address with a token") << "0.0.0.0" << "s3cret" << true;
}

void tst_ServerSafety::needsATokenBeyondLoopback()
{
    QFETCH(QString, address);
    QFETCH(QString, token);
    QFETCH(bool, accepted);
    const auto parsed = ServerConfig::parse({"--listen", address.toStdString()}, [&](const std::string &name) {
        return name == "VELMORA_SERVICES_TOKEN" ? token.toStdString() : std::string();
    });
    QCOMPARE(std::holds_alternative<ServerConfig>(parsed), accepted);
    if (!accepted)
        QVERIFY(std::get<ServerConfig::Error>(parsed).text.find("needs an access token") != std::string::npos);
}

void tst_ServerSafety::survivesGarbage_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("halfClose");
    QTest::addColumn<QString>("answerStart");
    QTest::newRow("binary noise") << QByteArray("\x00\xff\x13\x37 garbage\r\n\r\n", 17) << false << "HTTP/1.1 400";
    QTest::newRow("no request line") << QByteArray("\r\n\r\n") << false << "HTTP/1.1 400";
    QTest::newRow("huge declared body")
        << QByteArray("POST /email HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                      "Content-Length: 500000000\r\n\r\nto=a")
        << false << "HTTP/1.1 413";
    QTest::newRow("truncated body")
        << QByteArray("POST /convert HTTP/1.1\r\nHost: x\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                      "Content-Length: 100\r\n\r\nfr=EUR&to=U")
        << true << "";
    QTest::newRow("truncated headers") << QByteArray("GET /convert?fr=EUR HTTP/1.1\r\nHost: x\r\nX-Half") << true << "";
    QTest::newRow("oversized header") << QByteArray("GET /convert HTTP/1.1\r\nX-Big: ") + QByteArray(20000, 'a') + "\r\n\r\n"
        << false << "HTTP/1.1 431";
    QTest::newRow("broken chunks")
        << QByteArray("POST /email HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n") << false << "HTTP/1.1 400";
    QTest::newRow("line break in the path") << QByteArray("GET /x%0D%0A2026%20info:%20forged HTTP/1.1\r\nHost: x\r\n\r\n") << false
        << "HTTP/1.1 404";
    QTest::newRow("broken percent-encoding") << QByteArray("GET /convert?fr=%E&to=%ZZUSD&amt=%%%31 HTTP/1.1\r\nHost: x\r\n\r\n")
        << false << "HTTP/1.1 400";
}

void tst_ServerSafety::survivesGarbage()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, halfClose);
    QFETCH(QString, answerStart);
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    const std::string answer = rawExchange(server.port(), bytes.toStdString(), halfClose);
    QVERIFY2(QString::fromStdString(answer).startsWith(answerStart), answer.c_str());
    QVERIFY(server.outboxFiles().empty());
    // Whatever arrived, each log line stays one line.
    for (const auto &line : server.logLines())
        QVERIFY2(line.find_first_of("\r\n") == std::string::npos, line.c_str());
    const auto after = server.get("/convert?fr=EUR&to=USD&amt=200");
    QVERIFY(after);
    QCOMPARE(after->body, "232.34");
}

QTEST_GUILESS_MAIN(tst_ServerSafety)
#include "tst_ServerSafety.moc"

/*
 * Each row of answers_data() gives the exact bytes of one or more requests and what the answers
 * must hold, and answers() plays the row against a server of its own. The setup text changes that
 * server's configuration, the requests go out in one write on one connection, and receiveAnswers()
 * cuts the returned stream back into single answers. The service clock stands still from
 * initTestCase() to cleanupTestCase(), so the Date can be compared as fixed text. After the
 * answers, a row also checks whether the connection is closed or still open.
 */
#include "MailReader.h"
#include "RawClient.h"
#include "ServerFixture.h"
#include "ServiceClock.h"

#include <QTest>

#include <sstream>

// What the services answer to requests that follow HTTP to the letter, byte by byte over a raw
// connection: a Date on every answer, the whole body whatever Range asks, a POST without a
// length taken as bodiless, 405 with Allow, 400 without Host, connection tokens in any case,
// Retry-After on 429 and 503, 431 for headers too large, no 100 Continue before a 413; and
// e-mail header lines folded to 78 characters.
class tst_HttpDetails : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
};

namespace {
using namespace std::chrono_literals;

// Spells the moment that initTestCase() gives the clock; the two must change together.
const QByteArray kDate = "Date: Mon, 21 Dec 2026 10:00:00 GMT\r\n";
const QByteArray kForm = "Content-Type: application/x-www-form-urlencoded\r\n";

// The headers passed replace the default Host, and each must bring its own line end. Empty headers
// therefore make a request without Host; the last line end written here is the blank line that
// closes the header block.
QByteArray get(const QByteArray &target, const QByteArray &headers = "Host: x\r\n", const QByteArray &version = "HTTP/1.1")
{
    return "GET " + target + ' ' + version + "\r\n" + headers + "\r\n";
}

// The subject must come percent-encoded, since it is pasted into the form body as it is.
// Content-Length counts the encoded bytes.
QByteArray postEmail(const QByteArray &subject)
{
    const QByteArray body = "to=traveller%40example.com&fr=reports%40velmora.local&rep=TripExpense&subject=" + subject
        + "&body=data%5BexpDate%3AMay%201%202024%2CexpDesc%3ATaxi%2Cdescription%3Ax%2ChomeCurrency%3ACAD%2C"
          "homeAmount%3A1%2CpaidCurrency%3AEUR%2Camount%3A1%2CexchangeRate%3A1%5D";
    return "POST /email HTTP/1.1\r\nHost: x\r\n" + kForm + "Content-Length: " + QByteArray::number(body.size())
        + "\r\n\r\n" + body;
}

// The answers the server sends within the time, until there are as many as expected; a
// "100 Continue" goes with the answer after it.
std::vector<std::string> receiveAnswers(RawClient &client, int expected, std::chrono::milliseconds within)
{
    std::vector<std::string> answers;
    std::string buffer;
    const auto until = std::chrono::steady_clock::now() + within;
    while (int(answers.size()) < expected && std::chrono::steady_clock::now() < until) {
        // 25 is the length of the interim answer with its blank line. Stepping over it lets the
        // final answer behind it be judged for completeness.
        const std::size_t interim = buffer.starts_with("HTTP/1.1 100 Continue\r\n\r\n") ? 25 : 0;
        if (isCompleteResponse(buffer.substr(interim))) {
            const std::string rest = buffer.substr(interim);
            const auto headerEnd = rest.find("\r\n\r\n");
            const auto length = rest.find("Content-Length: ");
            // A missing Content-Length gives npos, which is never below headerEnd, so the body
            // counts as 0 bytes; the same text inside a body is passed over too. 16 is the length
            // of the name with colon and space, and stoul stops at the line end.
            const std::size_t body = length < headerEnd ? std::stoul(rest.substr(length + 16)) : 0;
            answers.push_back(buffer.substr(0, interim + headerEnd + 4 + body));
            // Requests sent together may have their answers arrive in one piece. What follows the
            // answer just cut stays in the buffer and is looked at before the next read.
            buffer.erase(0, answers.back().size());
            continue;
        }
        // Each read gets only what is left of the whole time, so an answer that trickles in cannot
        // stretch the wait.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        const std::string piece = client.receiveOnce(left);
        // An empty piece ends the wait. Whole answers found so far are returned, and a partial one
        // is dropped, which the caller sees as a count too low.
        if (piece.empty())
            break;
        buffer += piece;
    }
    return answers;
}

// The longest line of the headers of the message and of each of its parts.
std::size_t longestHeaderLine(const std::string &message)
{
    // Folded lines are measured one by one, in bytes and without their line end. A boundary line
    // opens the headers of a part and is not measured itself; the next blank line ends them, so
    // long body lines do not count.
    std::size_t longest = 0;
    bool inHeaders = true;
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.starts_with("--=_velmora_"))
            inHeaders = true;
        else if (line.empty())
            inHeaders = false;
        else if (inHeaders)
            longest = std::max(longest, line.size());
    }
    return longest;
}
} // namespace

void tst_HttpDetails::initTestCase()
{
    // 2026-12-21 10:00 UTC, a Monday.
    ServiceClock::set(ServiceClock::TimePoint(std::chrono::seconds(1797847200)));
}

void tst_HttpDetails::cleanupTestCase()
{
    ServiceClock::reset();
}

void tst_HttpDetails::answers_data()
{
    // Must match a text that answers() compares with, letter for letter; any other leaves the
    // default configuration.
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QByteArray>("request");
    // How many answers come; every one must hold each of "has" and none of "lacks"; then
    // whether the server closes the connection.
    QTest::addColumn<int>("answers");
    QTest::addColumn<QByteArrayList>("has");
    QTest::addColumn<QByteArrayList>("lacks");
    QTest::addColumn<bool>("closes");
    const QByteArray date = get("/date?fr=EUR&to=USD");
    const QByteArray closing = "Host: x\r\nConnection: close\r\n";
    const QByteArrayList none;
    // Three requests back to back, and only the last asks to close. Their statuses may differ, so
    // just the Date is compared.
    QTest::newRow("a Date on every answer") << "" << date + get("/nowhere") + get("/date?fr=EUR", closing) << 3
                                            << QByteArrayList{kDate} << none << true;
    // The date is 10 bytes long, while bytes=0-3 would have cut it to the four bytes 2026.
    QTest::newRow("a Range gets the whole body")
        << "" << get("/date?fr=EUR&to=USD", "Host: x\r\nRange: bytes=0-3\r\n") << 1
        << QByteArrayList{"HTTP/1.1 200 OK\r\n", "Content-Length: 10\r\n", "\r\n\r\n2026-05-28"}
        << QByteArrayList{"Content-Range", "Accept-Ranges: bytes"} << false;
    // The GET starts right after the blank line of the POST. Two answers show that its bytes were
    // not swallowed as a body.
    QTest::newRow("a POST without a length has no body")
        << "" << "POST /convert?fr=EUR&to=USD&amt=2 HTTP/1.1\r\nHost: x\r\n\r\n" + get("/nowhere") << 2
        << QByteArrayList{"HTTP/1.1 "} << QByteArrayList{"HTTP/1.1 5"} << false;
    QTest::newRow("another method on a known path")
        << "" << QByteArray("DELETE /convert HTTP/1.1\r\nHost: x\r\n\r\n") << 1
        << QByteArrayList{"HTTP/1.1 405 Method Not Allowed\r\n", "Allow: GET, HEAD, POST\r\n", kDate} << none << true;
    QTest::newRow("PUT of an e-mail") << "" << QByteArray("PUT /email HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\n\r\nab")
                                      << 1 << QByteArrayList{"HTTP/1.1 405 ", "Allow: GET, HEAD, POST\r\n"} << none << true;
    // The path is judged before the method: no 405 here, and unlike the rows above the connection
    // stays open.
    QTest::newRow("an unknown path stays 404") << "" << QByteArray("DELETE /nowhere HTTP/1.1\r\nHost: x\r\n\r\n") << 1
                                               << QByteArrayList{"HTTP/1.1 404 "} << none << false;
    // A good request follows the bad one, and its date must not appear, because the connection
    // ends with the 400.
    QTest::newRow("HTTP/1.1 without Host") << "" << get("/date?fr=EUR&to=USD", "") + date << 1
                                           << QByteArrayList{"HTTP/1.1 400 ", "Connection: close\r\n", kDate}
                                           << QByteArrayList{"2026-05-28"} << true;
    QTest::newRow("HTTP/1.0 without Host") << "" << get("/date?fr=EUR&to=USD", "", "HTTP/1.0") << 1
                                           << QByteArrayList{"HTTP/1.1 200 ", "2026-05-28"} << none << true;
    // The second answer proves that the first request kept the connection open. The second request
    // does not ask for that, so HTTP/1.0 closes after it.
    QTest::newRow("keep-alive in lower case")
        << "" << get("/date?fr=EUR&to=USD", "connection: keep-alive\r\n", "HTTP/1.0") + get("/date?fr=EUR&to=USD", "", "HTTP/1.0")
        << 2 << QByteArrayList{"HTTP/1.1 200 "} << none << true;
    QTest::newRow("close in upper case") << "" << get("/date?fr=EUR&to=USD", "Host: x\r\nConnection: CLOSE\r\n") + date << 1
                                         << QByteArrayList{"HTTP/1.1 200 ", "Connection: close\r\n"} << none << true;
    QTest::newRow("close among other tokens") << "" << get("/date?fr=EUR&to=USD", "Host: x\r\nConnection: TE, Close\r\n") + date
                                              << 1 << QByteArrayList{"HTTP/1.1 200 "} << none << true;
    // The first answer is no 429, so the row can only ask for what both share; answers() looks at
    // the last one separately.
    QTest::newRow("429 says when to come back") << "one request a minute" << date + date << 2
                                                << QByteArrayList{"HTTP/1.1 "} << none << true;
    QTest::newRow("503 without rates says when") << "no rates" << get("/convert?fr=EUR&to=USD&amt=1") << 1
                                                 << QByteArrayList{"HTTP/1.1 503 ", "Retry-After: 60\r\n", kDate} << none
                                                 << false;
    // Here the connection is refused and closed, while the 503 for missing rates leaves it open.
    QTest::newRow("503 for too many connections") << "one connection each" << date << 1
                                                  << QByteArrayList{"HTTP/1.1 503 ", "Retry-After: 60\r\n", kDate}
                                                  << none << true;
    QTest::newRow("a 9 KB header") << "" << get("/date?fr=EUR&to=USD", "Host: x\r\nX-Big: " + QByteArray(9 * 1024, 'a') + "\r\n")
                                   << 1 << QByteArrayList{"HTTP/1.1 431 Request Header Fields Too Large\r\n", kDate}
                                   << none << true;
    QTest::newRow("a 9 KB address") << "" << get("/date?fr=EUR&to=USD&x=" + QByteArray(9 * 1024, 'a')) << 1
                                    << QByteArrayList{"HTTP/1.1 414 ", kDate} << none << true;
    // Only the headers are sent, so the refusal has to come from the announced length alone.
    QTest::newRow("no 100 Continue before a 413")
        << "" << "POST /email HTTP/1.1\r\nHost: x\r\n" + kForm + "Content-Length: 500000000\r\nExpect: 100-continue\r\n\r\n"
        << 1 << QByteArrayList{"HTTP/1.1 413 ", kDate} << QByteArrayList{"100 Continue"} << true;
    // The body is exactly 20 bytes and goes along without waiting. The interim and final answers
    // count as one, since receiveAnswers() joins them.
    QTest::newRow("100 Continue before a body that fits")
        << "" << "POST /convert HTTP/1.1\r\nHost: x\r\n" + kForm + "Content-Length: 20\r\nExpect: 100-continue\r\n\r\nfr=EUR&to=USD&amt=10"
        << 1 << QByteArrayList{"HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n", "11.62"} << none << false;
    // The forty repeated letters alone decode to 80 bytes of UTF-8, so the subject cannot fit on
    // one line of 78 and has to be folded.
    QTest::newRow("e-mail header lines of at most 78")
        << "outbox" << postEmail("Expenses of the long trip along the coast of Portugal and Spain in May "
                                 "%C3%A9t%C3%A9 %E2%82%AC " + QByteArray("%C3%A9").repeated(40))
        << 1 << QByteArrayList{"HTTP/1.1 200 "} << none << false;
}

void tst_HttpDetails::answers()
{
    QFETCH(QString, setup);
    QFETCH(QByteArray, request);
    QFETCH(int, answers);
    QFETCH(QByteArrayList, has);
    QFETCH(QByteArrayList, lacks);
    QFETCH(bool, closes);
    // Declared before the server, so the folder is removed only after the server is gone.
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    if (setup == "one request a minute")
        config.requestsPerMinute = 1;
    // Nothing creates this subfolder, so the server finds no rates to convert with.
    if (setup == "no rates")
        config.ratesDir = folder.path().toStdString() + "/none";
    if (setup == "one connection each")
        config.connectionsPerClient = 1;
    const ServerFixture server(config);
    RawClient holder(server.port());
    if (setup == "one connection each") {
        // The request line is left unfinished, so the server has nothing to answer and the
        // connection stays occupied.
        QVERIFY(holder.send("GET /date"));
        // The held connection must be the server's before the next one arrives, also on a
        // busy machine.
        QTest::qWait(500);
    }
    RawClient client(server.port());
    QVERIFY(client.send(request.toStdString()));
    // Well within the five seconds the server waits for a body or the next request.
    const auto each = receiveAnswers(client, answers, 3s);
    // Comes first because the checks below rely on it: each.back() needs at least one answer.
    QCOMPARE(int(each.size()), answers);
    for (const std::string &answer : each) {
        for (const QByteArray &part : has)
            QVERIFY2(answer.find(part.toStdString()) != std::string::npos, (part.toStdString() + " not in\n" + answer).c_str());
        for (const QByteArray &part : lacks)
            QVERIFY2(answer.find(part.toStdString()) == std::string::npos, (part.toStdString() + " in\n" + answer).c_str());
    }
    // Nothing more comes: the server closes, or waits for the next request.
    QVERIFY(receiveAnswers(client, 1, closes ? 1s : 200ms).empty());
    // An open connection is asked without further waiting, as the 200 ms above have already
    // passed; a closing one gets up to another second.
    QCOMPARE(client.closedWithin(closes ? 1s : 0ms), closes);
    if (setup == "one request a minute") {
        // With one request a minute the second of the two equal requests is the one refused.
        QVERIFY(each.back().starts_with("HTTP/1.1 429 "));
        QVERIFY(each.back().find(kDate.toStdString()) != std::string::npos);
        QVERIFY(each.back().find("Retry-After: 60\r\n") != std::string::npos);
    }
    if (setup == "outbox") {
        const auto files = server.outboxFiles();
        QCOMPARE(files.size(), 1u);
        const std::string message = fileContent(files.front());
        // A failure prints only the first 2000 characters of the message.
        QVERIFY2(longestHeaderLine(message) <= 78, message.substr(0, 2000).c_str());
        std::string error;
        const auto mail = MailReader::read(message, error);
        QVERIFY2(mail, error.c_str());
        // Short lines alone would also pass if the subject were lost; this shows that it is there,
        // as a Base64 encoded word.
        QVERIFY(mail->headers.at("Subject").find("=?UTF-8?B?") != std::string::npos);
    }
}

// Runs without a display. The moc include below is needed because the Q_OBJECT class is defined in
// this source file.
QTEST_GUILESS_MAIN(tst_HttpDetails)
#include "tst_HttpDetails.moc"

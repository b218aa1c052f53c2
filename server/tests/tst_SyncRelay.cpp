#include "ServerFixture.h"
#include "SyncRelayClient.h"
#include "SyncSecret.h"

#include <QJsonArray>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

using namespace std::chrono;

// The sync relay over real loopback HTTP: what devices push comes back to every member in one
// order, once; tokens, invitations and limits keep out everything else and change nothing.
class tst_SyncRelay : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void membersPullWhatOthersPushed();
    void pushingTwiceStoresOnce();
    void refusesOtherContentForAStoredSeq();
    void refusesWithoutTheLogsToken_data();
    void refusesWithoutTheLogsToken();
    void leavesOwnerCallsToTheOwner();
    void spendsInvitationsOnce();
    void refusesHostileInput_data();
    void refusesHostileInput();
    void refusesBadMembershipRequests_data();
    void refusesBadMembershipRequests();
    void refusesHugeBodiesBeforeReading_data();
    void refusesHugeBodiesBeforeReading();
    void pagesLongLogs();
    void keepsBlobsByTheirHash();
    void tellsItsTime();
    void createsLogsOnlyWithTheServicesToken();

private:
    struct Pair {
        SyncRelayClient owner;
        SyncRelayClient member;
    };
    Pair pairedDevices();
    // The whole log as the owner pulls it, for comparing before and after a refusal.
    std::vector<SyncRelayClient::Pulled> everything(SyncRelayClient &device);

    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<ServerFixture> m_server;
};

namespace {
const ServiceClock::TimePoint kNow = sys_days(2026y / 12 / 21) + 10h;

std::string allBytes()
{
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes += char(i);
    return bytes;
}

std::string changesetWith(const std::string &data)
{
    return R"({"changesets":[{"seq":1,"hlc":"h","data":")" + data + R"("}]})";
}
} // namespace

// One relay for all cases: each works on logs of its own, which no other case can reach.
void tst_SyncRelay::initTestCase()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_server = std::make_unique<ServerFixture>(ServerFixture::defaultConfig(*m_folder));
    QVERIFY(m_server->port() > 0);
}

void tst_SyncRelay::init()
{
    ServiceClock::set(kNow);
}

void tst_SyncRelay::cleanupTestCase()
{
    m_server.reset();
    m_folder.reset();
    ServiceClock::reset();
}

tst_SyncRelay::Pair tst_SyncRelay::pairedDevices()
{
    Pair pair{SyncRelayClient(m_server->port()), SyncRelayClient(m_server->port())};
    pair.owner.createLog("phone");
    const auto code = pair.owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
    pair.member.join(code, "tablet");
    return pair;
}

std::vector<SyncRelayClient::Pulled> tst_SyncRelay::everything(SyncRelayClient &device)
{
    const auto all = device.pullAll();
    return all.value_or(std::vector<SyncRelayClient::Pulled>{{-1, "pull failed", 0, {}, {}}});
}

void tst_SyncRelay::membersPullWhatOthersPushed()
{
    SyncRelayClient owner(m_server->port());
    const auto created = owner.createLog("phone");
    QCOMPARE(created.status, 201);
    QCOMPARE(owner.log().size(), 32u);
    QCOMPARE(owner.token().size(), 43u);
    const auto invited = owner.invite();
    QCOMPARE(invited.status, 201);
    const QString code = invited.json.value(QStringLiteral("code")).toString();
    QVERIFY2(QRegularExpression(QStringLiteral("^[2-9A-HJKMNP-Z]{5}-[2-9A-HJKMNP-Z]{5}$")).match(code).hasMatch(),
             qPrintable(code));

    SyncRelayClient member(m_server->port());
    QCOMPARE(member.join(code.toStdString(), "tablet").status, 200);
    QCOMPARE(member.log(), owner.log());
    QVERIFY(member.token() != owner.token());

    const auto pushed = owner.push({{1, "0001-phone", allBytes()}, {2, "0002-phone", ""}});
    QCOMPARE(pushed.status, 200);
    QCOMPARE(pushed.json.value(QStringLiteral("last")).toInt(), 2);
    QCOMPARE(member.push({{1, "0003-tablet", "from the tablet"}}).json.value(QStringLiteral("last")).toInt(), 3);

    const std::vector<SyncRelayClient::Pulled> expected{{1, "phone", 1, "0001-phone", allBytes()},
                                                        {2, "phone", 2, "0002-phone", ""},
                                                        {3, "tablet", 1, "0003-tablet", "from the tablet"}};
    QVERIFY(everything(member) == expected);
    QVERIFY(everything(owner) == expected);
    const auto after2 = owner.pull(2);
    QCOMPARE(SyncRelayClient::changesetsOf(after2.json).size(), 1u);
    QCOMPARE(after2.json.value(QStringLiteral("more")).toBool(), false);

    const auto devices = member.devices().json.value(QStringLiteral("devices")).toArray();
    QCOMPARE(devices.size(), 2);
    QCOMPARE(devices.at(0).toObject().value(QStringLiteral("device")).toString(), QStringLiteral("phone"));
    QCOMPARE(devices.at(0).toObject().value(QStringLiteral("owner")).toBool(), true);
    QCOMPARE(devices.at(1).toObject().value(QStringLiteral("owner")).toBool(), false);
    // Tokens and codes are kept hashed: none appears in the store's file or the log.
    const std::string file = fileContent(m_server->config().ratesDir + "/sync.sqlite")
        + fileContent(m_server->config().ratesDir + "/sync.sqlite-wal");
    const std::string typedCode = code.toStdString().substr(0, 5) + code.toStdString().substr(6);
    for (const std::string &secret : {owner.token(), member.token(), code.toStdString(), typedCode}) {
        QVERIFY(file.find(secret) == std::string::npos);
        QVERIFY(!m_server->logged(secret));
    }
}

void tst_SyncRelay::pushingTwiceStoresOnce()
{
    auto [owner, member] = pairedDevices();
    const std::vector<SyncRelayClient::Changeset> batch{{1, "a", "one"}, {2, "b", "two"}};
    QCOMPARE(owner.push(batch).status, 200);
    // The answer was lost: the device sends the same again, with a new one behind it.
    const auto again = owner.push({batch[0], batch[1], {3, "c", "three"}, {3, "c", "three"}});
    QCOMPARE(again.status, 200);
    const auto results = again.json.value(QStringLiteral("results")).toArray();
    QCOMPARE(results.size(), 4);
    const std::vector<std::pair<int, bool>> expected{{1, false}, {2, false}, {3, true}, {3, false}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(results.at(i).toObject().value(QStringLiteral("number")).toInt(), expected[i].first);
        QCOMPARE(results.at(i).toObject().value(QStringLiteral("stored")).toBool(), expected[i].second);
    }
    // Another device may use the same sequence numbers: they are per device.
    QCOMPARE(member.push(batch).json.value(QStringLiteral("last")).toInt(), 5);
    QCOMPARE(everything(owner).size(), 5u);
}

void tst_SyncRelay::refusesOtherContentForAStoredSeq()
{
    SyncRelayClient owner(m_server->port());
    owner.createLog("phone");
    owner.push({{1, "a", "one"}});
    const auto before = everything(owner);
    for (const auto &batch : std::vector<std::vector<SyncRelayClient::Changeset>>{
             {{2, "b", "new"}, {1, "a", "changed"}}, {{2, "b", "new"}, {1, "other-hlc", "one"}},
             {{2, "b", "new"}, {2, "b", "not the same"}}}) {
        const auto refused = owner.push(batch);
        QCOMPARE(refused.status, 409);
        QVERIFY2(refused.body.find("nothing was stored") != std::string::npos, refused.body.c_str());
        QVERIFY(everything(owner) == before);
    }
}

void tst_SyncRelay::refusesWithoutTheLogsToken_data()
{
    QTest::addColumn<QString>("who");
    QTest::newRow("no token") << "none";
    QTest::newRow("wrong token") << "wrong";
    QTest::newRow("not a bearer") << "basic";
    QTest::newRow("another log's token") << "stranger";
    QTest::newRow("a removed device") << "removed";
}

void tst_SyncRelay::refusesWithoutTheLogsToken()
{
    QFETCH(QString, who);
    auto [owner, member] = pairedDevices();
    owner.push({{1, "a", "secret row"}});
    const std::string blob = "photo";
    owner.putBlob(SyncSecret::hexHash(blob), blob);
    SyncRelayClient stranger(m_server->port());
    stranger.createLog("stranger");
    std::string token = who == "wrong" ? std::string(43, 'A') : who == "stranger" ? stranger.token() : "";
    if (who == "removed") {
        QCOMPARE(owner.removeDevice("tablet").status, 204);
        token = member.token();
    }
    SyncRelayClient intruder(m_server->port(), token, owner.log());
    const auto before = everything(owner);
    std::vector<SyncRelayClient::Answer> answers{
        intruder.push({{9, "x", "forged"}}), intruder.pull(0), intruder.devices(), intruder.invite(),
        intruder.putBlob(SyncSecret::hexHash("x"), "x"), intruder.blob(SyncSecret::hexHash(blob)),
        intruder.removeDevice("phone")};
    if (who == "basic")
        answers.push_back(SyncRelayClient(m_server->port()).send(
            "GET", "/sync/logs/" + owner.log() + "/pull", {}, {}));
    for (const auto &answer : answers) {
        QCOMPARE(answer.status, 403);
        QCOMPARE(answer.body, std::string("Token missing or not valid for this log"));
    }
    QVERIFY(everything(owner) == before);
    QCOMPARE(owner.blob(SyncSecret::hexHash("x")).status, 404);
    QCOMPARE(owner.devices().json.value(QStringLiteral("devices")).toArray().size(), who == "removed" ? 1 : 2);
}

void tst_SyncRelay::leavesOwnerCallsToTheOwner()
{
    auto [owner, member] = pairedDevices();
    QCOMPARE(member.invite().status, 403);
    QCOMPARE(member.removeDevice("phone").status, 403);
    QCOMPARE(owner.removeDevice("phone").status, 400);
    QCOMPARE(owner.removeDevice("laptop").status, 404);
    QCOMPARE(owner.removeDevice("tablet").status, 204);
    QCOMPARE(owner.removeDevice("tablet").status, 404);
    // What the owner pushes afterwards still works; the removed device is out.
    QCOMPARE(owner.push({{1, "a", "after"}}).status, 200);
    QCOMPARE(member.pull(0).status, 403);
    // A new invitation lets the device back in, with a new token; the old one stays dead.
    const std::string oldToken = member.token();
    const auto code = owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
    QCOMPARE(member.join(code, "tablet").status, 200);
    QCOMPARE(member.pull(0).status, 200);
    QCOMPARE(SyncRelayClient(m_server->port(), oldToken, owner.log()).pull(0).status, 403);
}

void tst_SyncRelay::spendsInvitationsOnce()
{
    SyncRelayClient owner(m_server->port());
    owner.createLog("phone");
    const auto code = owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
    SyncRelayClient device(m_server->port());
    // An id already in the log is refused and the code stays good.
    QCOMPARE(device.join(code, "phone").status, 409);
    // Typed by hand: lower case, spaces, no dash.
    std::string typed = code;
    std::transform(typed.begin(), typed.end(), typed.begin(), [](char c) { return c == '-' ? ' ' : char(std::tolower(c)); });
    QCOMPARE(device.join(" " + typed, "tablet").status, 200);
    for (const std::string &used : {code, std::string("22222-22222"), std::string("not a code"), std::string()}) {
        const auto refused = SyncRelayClient(m_server->port()).join(used, "laptop");
        QCOMPARE(refused.status, 403);
        QCOMPARE(refused.body, std::string("Invitation code unknown, used or expired"));
    }
    const auto later = owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
    ServiceClock::set(kNow + 24h + 1s);
    QCOMPARE(SyncRelayClient(m_server->port()).join(later, "laptop").status, 403);
    QCOMPARE(owner.devices().json.value(QStringLiteral("devices")).toArray().size(), 2);
}

void tst_SyncRelay::refusesHostileInput_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("answer");
    QByteArray random(4096, '\0');
    QRandomGenerator generator(29);
    for (char &c : random)
        c = char(generator.bounded(256));
    const QByteArray one = R"({"seq":1,"hlc":"h","data":"AA=="})";
    QByteArray many = R"({"changesets":[)" + one;
    for (int i = 2; i <= 501; ++i)
        many += R"(,{"seq":)" + QByteArray::number(i) + R"(,"hlc":"h","data":"AA=="})";
    many += "]}";
    const QByteArray bigData = QByteArray(4 * 1024 * 1024 + 3, 'x').toBase64();
    QTest::newRow("random bytes") << random << 400 << "The body is not a JSON object";
    QTest::newRow("a list") << QByteArray("[1,2]") << 400 << "The body is not a JSON object";
    QTest::newRow("no changesets") << QByteArray("{}") << 400 << "changesets must be a list of one or more changesets";
    QTest::newRow("empty list") << QByteArray(R"({"changesets":[]})") << 400
        << "changesets must be a list of one or more changesets";
    QTest::newRow("not an object") << QByteArray(R"({"changesets":[7]})") << 400
        << "Changeset 1: seq must be a whole number from 1 to 2^53-1";
    QTest::newRow("seq 0") << QByteArray(R"({"changesets":[{"seq":0,"hlc":"h","data":""}]})") << 400
        << "Changeset 1: seq must be a whole number from 1 to 2^53-1";
    QTest::newRow("seq 1.5") << QByteArray(R"({"changesets":[{"seq":1.5,"hlc":"h","data":""}]})") << 400
        << "Changeset 1: seq must be a whole number from 1 to 2^53-1";
    QTest::newRow("seq as text") << QByteArray(R"({"changesets":[{"seq":"1","hlc":"h","data":""}]})") << 400
        << "Changeset 1: seq must be a whole number from 1 to 2^53-1";
    QTest::newRow("seq 2^53") << QByteArray(R"({"changesets":[{"seq":9007199254740992,"hlc":"h","data":""}]})")
        << 400 << "Changeset 1: seq must be a whole number from 1 to 2^53-1";
    QTest::newRow("second one bad") << QByteArray(R"({"changesets":[)" + one + R"(,{"seq":2,"data":""}]})") << 400
        << "Changeset 2: hlc must be 1 to 64 printable ASCII characters without spaces";
    QTest::newRow("hlc with a space") << QByteArray(R"({"changesets":[{"seq":1,"hlc":"a b","data":""}]})") << 400
        << "Changeset 1: hlc must be 1 to 64 printable ASCII characters without spaces";
    QTest::newRow("hlc too long") << QByteArray(R"({"changesets":[{"seq":1,"hlc":")" + QByteArray(65, 'h') + R"(","data":""}]})")
        << 400 << "Changeset 1: hlc must be 1 to 64 printable ASCII characters without spaces";
    QTest::newRow("data not base64") << QByteArray(changesetWith("@@@@").c_str()) << 400 << "Changeset 1: data must be base64";
    QTest::newRow("data after the padding") << QByteArray(changesetWith("AA==AA").c_str()) << 400
        << "Changeset 1: data must be base64";
    QTest::newRow("data a number") << QByteArray(R"({"changesets":[{"seq":1,"hlc":"h","data":5}]})") << 400
        << "Changeset 1: data must be base64";
    QTest::newRow("501 changesets") << many << 413 << "At most 500 changesets in one push";
    QTest::newRow("changeset over 4 MiB") << QByteArray(changesetWith(bigData.toStdString()).c_str()) << 413
        << "Changeset 1: larger than 4 MiB";
}

void tst_SyncRelay::refusesHostileInput()
{
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, answer);
    SyncRelayClient owner(m_server->port());
    owner.createLog("phone");
    owner.push({{1, "a", "kept"}});
    const auto before = everything(owner);
    const auto refused = owner.pushBody(body.toStdString());
    QCOMPARE(refused.status, status);
    QCOMPARE(QString::fromStdString(refused.body), answer);
    QVERIFY(everything(owner) == before);
    // The relay is still there for the next request.
    QCOMPARE(owner.push({{2, "b", "next"}}).status, 200);
}

void tst_SyncRelay::pagesLongLogs()
{
    SyncRelayClient owner(m_server->port());
    owner.createLog("phone");
    std::vector<SyncRelayClient::Changeset> batch;
    for (int i = 1; i <= 25; ++i)
        batch.push_back({i, "h" + std::to_string(i), std::string(std::size_t(i), 'x')});
    owner.push(batch);
    const auto page = owner.pull(10, 5);
    const auto changesets = SyncRelayClient::changesetsOf(page.json);
    QCOMPARE(changesets.size(), 5u);
    QCOMPARE(changesets.front().number, 11);
    QCOMPARE(changesets.back().number, 15);
    QCOMPARE(page.json.value(QStringLiteral("more")).toBool(), true);
    QCOMPARE(page.json.value(QStringLiteral("last")).toInt(), 25);
    QCOMPARE(SyncRelayClient::changesetsOf(owner.pull(25).json).size(), 0u);
    QCOMPARE(everything(owner).size(), 25u);
    for (const std::string &query : {"after=-1", "after=x", "limit=0", "limit=1001", "after=1&limit=2x"}) {
        const auto refused = owner.send("GET", "/sync/logs/" + owner.log() + "/pull?" + query);
        QCOMPARE(refused.status, 400);
    }
}

void tst_SyncRelay::keepsBlobsByTheirHash()
{
    auto [owner, member] = pairedDevices();
    const std::string photo = allBytes() + std::string(100000, '\xff');
    const std::string name = SyncSecret::hexHash(photo);
    QCOMPARE(owner.putBlob(name, photo).status, 201);
    QCOMPARE(member.putBlob(name, photo).status, 200);
    const auto fetched = member.blob(name);
    QCOMPARE(fetched.status, 200);
    QVERIFY(fetched.body == photo);
    // Bytes that are not what the name says are refused and not kept.
    const std::string other = SyncSecret::hexHash("other");
    QCOMPARE(owner.putBlob(other, photo).status, 400);
    QCOMPARE(owner.blob(other).status, 404);
    // Another log does not see this log's photos.
    SyncRelayClient stranger(m_server->port());
    stranger.createLog("stranger");
    QCOMPARE(stranger.blob(name).status, 404);
    QCOMPARE(owner.send("GET", "/sync/logs/" + owner.log() + "/blobs/NOTAHASH").status, 404);
    QCOMPARE(owner.send("PUT", "/sync/logs/" + owner.log() + "/blobs/" + name, std::string(64, 'x')).status, 400);
}

void tst_SyncRelay::refusesBadMembershipRequests_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("answer");
    const QString device = QStringLiteral("device must be 1 to 64 letters, digits, '.', '_' or '-'");
    for (const QString &path : {QStringLiteral("/sync/logs"), QStringLiteral("/sync/join")}) {
        QTest::addRow("%s: random bytes", qPrintable(path)) << path << QByteArray("\x01\xff{\x80") << 400
                                                            << "The body is not a JSON object";
        QTest::addRow("%s: no body", qPrintable(path)) << path << QByteArray() << 400 << "The body is not a JSON object";
        QTest::addRow("%s: no device", qPrintable(path)) << path << QByteArray("{}") << 400 << device;
        QTest::addRow("%s: device with a slash", qPrintable(path)) << path << QByteArray(R"({"device":"../x"})") << 400
                                                                   << device;
        QTest::addRow("%s: device too long", qPrintable(path))
            << path << QByteArray(R"({"device":")" + QByteArray(65, 'd') + R"("})") << 400 << device;
        QTest::addRow("%s: device a number", qPrintable(path)) << path << QByteArray(R"({"device":7})") << 400 << device;
    }
    QTest::newRow("join: code a number") << "/sync/join" << QByteArray(R"({"device":"d","code":12345})") << 403
                                         << "Invitation code unknown, used or expired";
    QTest::newRow("join: code too long") << "/sync/join" << QByteArray(R"({"device":"d","code":"22222-222222"})")
                                         << 403 << "Invitation code unknown, used or expired";
}

void tst_SyncRelay::refusesBadMembershipRequests()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, answer);
    SyncRelayClient owner(m_server->port());
    owner.createLog("phone");
    const auto code = owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
    const auto refused = SyncRelayClient(m_server->port()).send("POST", path.toStdString(), body.toStdString());
    QCOMPARE(refused.status, status);
    QCOMPARE(QString::fromStdString(refused.body), answer);
    // Nothing joined, and the owner's invitation is still good.
    QCOMPARE(owner.devices().json.value(QStringLiteral("devices")).toArray().size(), 1);
    QCOMPARE(SyncRelayClient(m_server->port()).join(code, "tablet").status, 200);
}

void tst_SyncRelay::refusesHugeBodiesBeforeReading_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("method");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<QString>("answer");
    QTest::newRow("push") << "/push" << "POST" << qint64(16 * 1024 * 1024 + 1) << "The body is larger than 16 MiB";
    QTest::newRow("blob") << "/blobs/" + QString(64, QLatin1Char('a')) << "PUT" << qint64(32 * 1024 * 1024 + 1)
                          << "The body is larger than 32 MiB";
    // Beyond what any request may hold, the services refuse it before any route looks at it.
    QTest::newRow("a terabyte") << "/push" << "POST" << (qint64(1) << 40) << "Request too large";
}

void tst_SyncRelay::refusesHugeBodiesBeforeReading()
{
    QFETCH(QString, path);
    QFETCH(QString, method);
    QFETCH(qint64, length);
    QFETCH(QString, answer);
    SyncRelayClient owner(m_server->port());
    owner.createLog("phone");
    owner.push({{1, "a", "kept"}});
    // Only the headers are sent: the answer comes without waiting for the body.
    const std::string response = rawExchange(
        m_server->port(), method.toStdString() + " /sync/logs/" + owner.log() + path.toStdString()
                              + " HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer " + owner.token()
                              + "\r\nContent-Length: " + std::to_string(length) + "\r\n\r\n");
    QVERIFY2(response.starts_with("HTTP/1.1 413"), response.c_str());
    QVERIFY2(response.ends_with(answer.toStdString()), response.c_str());
    QCOMPARE(everything(owner).size(), 1u);
}

void tst_SyncRelay::tellsItsTime()
{
    SyncRelayClient owner(m_server->port());
    const auto created = owner.createLog("phone");
    const auto ms = duration_cast<milliseconds>(kNow.time_since_epoch()).count();
    QCOMPARE(created.relayTime, std::to_string(ms));
    QCOMPARE(owner.pull(0).relayTime, std::to_string(ms));
    QCOMPARE(SyncRelayClient(m_server->port()).pull(0).relayTime, std::string());
    QCOMPARE(SyncRelayClient(m_server->port(), "x", owner.log()).pull(0).relayTime, std::to_string(ms));
    const auto invited = owner.invite();
    QCOMPARE(invited.json.value(QStringLiteral("expires")).toDouble(), double(ms + 24 * 3600 * 1000));
}

void tst_SyncRelay::createsLogsOnlyWithTheServicesToken()
{
    m_server.reset();
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.accessToken = "services-secret";
    m_server = std::make_unique<ServerFixture>(config);
    const auto backToTheDefault = qScopeGuard([this] {
        m_server.reset();
        m_server = std::make_unique<ServerFixture>(ServerFixture::defaultConfig(*m_folder));
    });
    SyncRelayClient anyone(m_server->port());
    QCOMPARE(anyone.createLog("phone").status, 401);
    SyncRelayClient owner(m_server->port(), "services-secret");
    QCOMPARE(owner.createLog("phone").status, 201);
    // From then on the log's own token is what counts.
    QCOMPARE(owner.push({{1, "a", "row"}}).status, 200);
    const auto code = owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
    SyncRelayClient member(m_server->port());
    QCOMPARE(member.join(code, "tablet").status, 200);
    QCOMPARE(everything(member).size(), 1u);
    QCOMPARE(SyncRelayClient(m_server->port(), "services-secret", owner.log()).pull(0).status, 403);
}

QTEST_GUILESS_MAIN(tst_SyncRelay)
#include "tst_SyncRelay.moc"

// SyncClient against a relay on loopback that keeps one log as the relay's API describes it:
// what one device saves, the other has after both synced; a refused token is said plainly.
#include "SyncDevice.h"
#include "TestEnvironment.h"

#include "sync/RelayAccount.h"
#include "sync/SyncClient.h"

#include <QApplication>
#include <QHttpServer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTcpServer>
#include <QtTest>
#include <functional>
#include <utility>

namespace {

// One log in memory: pushes append in order, pulls answer what follows a number. Each device's
// token here is its device id; "removed" is a token that no longer works.
class LoopbackRelay {
public:
    LoopbackRelay()
    {
        // The log id in the path is taken but not looked at: every id leads to the same log.
        m_server.route(QStringLiteral("/sync/logs/<arg>/push"), QHttpServerRequest::Method::Post,
                       [this](const QString &, const QHttpServerRequest &request) { return push(request); });
        m_server.route(QStringLiteral("/sync/logs/<arg>/pull"), QHttpServerRequest::Method::Get,
                       [this](const QString &, const QHttpServerRequest &request) { return pull(request); });
        // The answer is read when the request comes, so answerJoin() may be called after
        // construction.
        m_server.route(QStringLiteral("/sync/join"), QHttpServerRequest::Method::Post,
                       [this](const QHttpServerRequest &) { return QHttpServerResponse(m_joinAnswer); });
        // With no port given the system picks a free one, so tests running side by side don't
        // collide.
        m_port = m_server.listen(QHostAddress::LocalHost);
    }
    // Runs when a pull arrives, before it is answered.
    void onPull(std::function<void()> then) { m_onPull = std::move(then); }
    // What a join is answered.
    void answerJoin(const QJsonObject &answer) { m_joinAnswer = answer; }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port)); }
    // A changeset as a faulty relay might hand it over.
    void append(QJsonObject changeset)
    {
        // Numbers start at 1, so the changeset at index i has number i + 1; pull() counts on this.
        // Unlike push(), nothing here adds a device, so a caller can leave it out.
        changeset.insert(QStringLiteral("number"), m_log.size() + 1);
        m_log.append(changeset);
    }

private:
    static bool allowed(const QHttpServerRequest &request)
    {
        const QByteArray auth = request.value("Authorization");
        // Any bearer token but "removed" passes, which lets each test use a device id as its token
        // without registering it.
        return auth.startsWith("Bearer ") && auth != "Bearer removed";
    }
    QHttpServerResponse push(const QHttpServerRequest &request)
    {
        if (!allowed(request))
            return QHttpServerResponse("text/plain", "Token missing or not valid for this log",
                                       QHttpServerResponder::StatusCode::Forbidden);
        // Drops the seven characters of "Bearer " and keeps the token, which here is the sender's
        // device id.
        const QString device = QString::fromUtf8(request.value("Authorization").mid(7));
        for (const QJsonValue &value : QJsonDocument::fromJson(request.body()).object().value(QStringLiteral("changesets")).toArray()) {
            QJsonObject changeset = value.toObject();
            // insert() replaces a value already there, so number and device are the relay's word
            // and not the sender's.
            changeset.insert(QStringLiteral("number"), m_log.size() + 1);
            changeset.insert(QStringLiteral("device"), device);
            m_log.append(changeset);
        }
        return QHttpServerResponse(QJsonObject{{QStringLiteral("last"), m_log.size()}});
    }
    QHttpServerResponse pull(const QHttpServerRequest &request)
    {
        if (!allowed(request))
            return QHttpServerResponse("text/plain", "Token missing or not valid for this log",
                                       QHttpServerResponder::StatusCode::Forbidden);
        // The callback is taken out before it is called, so it runs for one pull only, even if it
        // causes another. It runs before the answer is put together, so a push it made in between
        // would be included.
        if (m_onPull)
            std::exchange(m_onPull, nullptr)();
        // A number is an index plus one, so "after" is itself the first index to send: after=2 in
        // a log of three gives index 2, number 3. A missing value reads as 0 and gives the whole
        // log.
        const int after = request.query().queryItemValue(QStringLiteral("after")).toInt();
        QJsonArray out;
        for (int i = after; i < m_log.size(); ++i)
            out.append(m_log.at(i));
        // The rest of the log goes out in one answer, so "more" is always false. A device's own
        // changesets are not filtered out; it gets them back.
        return QHttpServerResponse(QJsonObject{{QStringLiteral("changesets"), out},
                                               {QStringLiteral("last"), m_log.size()},
                                               {QStringLiteral("more"), false}});
    }

    QHttpServer m_server;
    quint16 m_port = 0;
    // Only ever appended to. Removing an entry would break the tie between index and number.
    QList<QJsonObject> m_log;
    QJsonObject m_joinAnswer;
    std::function<void()> m_onPull;
};

} // namespace

class tst_SyncClient : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshDatabase(); }
    void whatOneDeviceSavesTheOtherHasAfterSync();
    void refusedTokenIsSaidPlainly();
    void acknowledgedChangesArePruned();
    void saveDuringASyncIsSentBeforeItEnds();
    void changesetWithoutADeviceIsLeftOutAndSaid();
    void joinAnswerOfAnotherFormIsRefused_data();
    void joinAnswerOfAnotherFormIsRefused();
    void relayThatNeverAnswersEndsTheRound();

private:
    // Runs one round and gives its outcome: empty when it went well, otherwise the text for the
    // user. "no answer" means that finished did not come within five seconds.
    static QString sync(SyncClient &client)
    {
        QSignalSpy finished(&client, &SyncClient::finished);
        client.syncNow();
        if (!finished.wait(5000))
            return QStringLiteral("no answer");
        return finished.first().first().toString();
    }
};

void tst_SyncClient::whatOneDeviceSavesTheOtherHasAfterSync()
{
    LoopbackRelay relay;
    SyncDevice phone;
    SyncDevice tablet;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    phone.dao().createTrip(trip);
    // The token is the device's own id, so the relay stamps the changesets with the id the phone's
    // store knows itself by.
    SyncClient phoneClient(phone.db(), {relay.url(), QStringLiteral("log"), phone.deviceId()});
    SyncClient tabletClient(tablet.db(), {relay.url(), QStringLiteral("log"), tablet.deviceId()});
    QCOMPARE(sync(phoneClient), QString());
    // Once the relay has acknowledged the push, nothing is left waiting.
    QCOMPARE(Outbox::waitingCount(phone.db()), 0);
    QCOMPARE(sync(tabletClient), QString());
    QCOMPARE(tablet.dao().getTrips().value(0).title, QStringLiteral("Lisbon"));
    QCOMPARE(sync(tabletClient), QString()); // nothing new, nothing doubled
    QCOMPARE(tablet.dump(), phone.dump());
}

void tst_SyncClient::refusedTokenIsSaidPlainly()
{
    LoopbackRelay relay;
    SyncDevice phone;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    phone.dao().createTrip(trip);
    SyncClient client(phone.db(), {relay.url(), QStringLiteral("log"), QStringLiteral("removed")});
    QCOMPARE(sync(client), QStringLiteral("The relay no longer accepts this device for this trip"));
    // A refusal must not cost the change: it still waits to be sent.
    QCOMPARE(Outbox::waitingCount(phone.db()), 1);
}

void tst_SyncClient::saveDuringASyncIsSentBeforeItEnds()
{
    LoopbackRelay relay;
    SyncDevice phone;
    SyncDevice tablet;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    phone.dao().createTrip(trip);
    SyncClient client(phone.db(), {relay.url(), QStringLiteral("log"), phone.deviceId()});
    QSignalSpy finished(&client, &SyncClient::finished);
    // Saved while the sync pulls, after it pushed; the save asks for a sync.
    relay.onPull([&] {
        // The same struct with a new title makes a second trip, not a rename. The callback holds
        // trip, phone and client by reference; they live until the test function ends, after the
        // wait.
        trip.title = QStringLiteral("Porto");
        phone.dao().createTrip(trip);
        client.syncNow();
    });
    // Not through the helper above: this spy must live through the whole round to count how often
    // finished came.
    client.syncNow();
    QVERIFY(finished.wait(5000));
    // The request made during the pull started no round of its own. The running one took it on and
    // pushed Porto before it ended, so finished came once and nothing waits.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(Outbox::waitingCount(phone.db()), 0);
    SyncClient tabletClient(tablet.db(), {relay.url(), QStringLiteral("log"), tablet.deviceId()});
    QCOMPARE(sync(tabletClient), QString());
    QCOMPARE(tablet.dao().getTrips().size(), 2);
}

void tst_SyncClient::acknowledgedChangesArePruned()
{
    LoopbackRelay relay;
    SyncDevice phone;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    phone.dao().createTrip(trip);
    trip.title = QStringLiteral("Porto");
    phone.dao().createTrip(trip);
    // Each save makes one outbox entry.
    QCOMPARE(phone.outbox().size(), 2);
    SyncClient client(phone.db(), {relay.url(), QStringLiteral("log"), phone.deviceId()});
    QCOMPARE(sync(client), QString());
    // The entries are gone after the acknowledgement, but the count of those made stays at 2. The
    // next one is numbered from that count, hence 3, and not from the emptied outbox, which would
    // give 1 again.
    QCOMPARE(phone.outbox().size(), 0);
    QCOMPARE(Outbox::madeCount(phone.db()), 2);
    // Numbers are never handed out again, so the relay never takes a new change for an old one.
    trip.title = QStringLiteral("Faro");
    phone.dao().createTrip(trip);
    QCOMPARE(phone.outbox().value(0).seq, 3);
}

void tst_SyncClient::changesetWithoutADeviceIsLeftOutAndSaid()
{
    LoopbackRelay relay;
    SyncDevice phone;
    SyncDevice tablet;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    phone.dao().createTrip(trip);
    // A real change taken from the phone, so the absent device is all that sets this changeset
    // apart from a good one.
    const Outbox::Entry made = phone.outbox().value(0);
    relay.append(QJsonObject{{QStringLiteral("seq"), made.seq},
                             {QStringLiteral("hlc"), made.hlc},
                             {QStringLiteral("data"), QString::fromLatin1(made.data.toBase64())}});
    SyncClient client(tablet.db(), {relay.url(), QStringLiteral("log"), tablet.deviceId()});
    QCOMPARE(sync(client), QStringLiteral("Some changes from the relay named no device and were left out"));
    QVERIFY(tablet.dao().getTrips().isEmpty());
    // The first round moved the tablet's place in the log past the changeset. Had it stayed, the
    // same message would come at every sync.
    QCOMPARE(sync(client), QString()); // passed over, not asked for again
}

void tst_SyncClient::joinAnswerOfAnotherFormIsRefused_data()
{
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("token");
    QTest::addColumn<bool>("taken");
    // Each refused row differs from the first one in a single column, so a refusal can only be due
    // to that field.
    const QString token = QStringLiteral("q1w2e3r4t5y6u7i8o9p0a1s2d3f4g5h6j7k8l9z0x1c");
    QTest::newRow("as the relay gives them") << QStringLiteral("0123456789abcdef0123456789abcdef") << token << true;
    // The log id becomes part of the request path, where ".." would lead to another address.
    QTest::newRow("a log id that climbs the path") << QStringLiteral("../../sync/logs/0123456789abcdef") << token << false;
    QTest::newRow("a log id of capitals") << QStringLiteral("0123456789ABCDEF0123456789ABCDEF") << token << false;
    // The token is sent in the Authorization header, where a line break would end the line and
    // begin another header.
    QTest::newRow("a token with a line break") << QStringLiteral("0123456789abcdef0123456789abcdef")
                                               << QStringLiteral("abcdefghijklmnop\r\nX-Other: 1") << false;
    QTest::newRow("no token") << QStringLiteral("0123456789abcdef0123456789abcdef") << QString() << false;
}

void tst_SyncClient::joinAnswerOfAnotherFormIsRefused()
{
    QFETCH(QString, log);
    QFETCH(QString, token);
    QFETCH(bool, taken);
    LoopbackRelay relay;
    relay.answerJoin({{QStringLiteral("log"), log}, {QStringLiteral("device"), QStringLiteral("phone")},
                      {QStringLiteral("token"), token}});
    RelayAccount account;
    // Empty until the callback has run, which tells "not answered yet" from an answer whose error
    // is empty.
    std::optional<RelayAccount::Answer> answer;
    account.join(relay.url(), QStringLiteral("K7M2Q-9XR4T"), QStringLiteral("phone"),
                 [&answer](const RelayAccount::Answer &given) { answer = given; });
    QTRY_VERIFY(answer.has_value());
    QCOMPARE(answer->error, taken ? QString() : QStringLiteral("The relay's answer was not understood"));
}

// A relay that takes the connection and then says nothing (a network dropping packets, a relay
// dying mid-answer): the round ends as failed, and the next one runs.
void tst_SyncClient::relayThatNeverAnswersEndsTheRound()
{
    // The connection is taken by the listening socket, but nobody reads from it or writes to it,
    // so only the client's own timeout can end the round.
    QTcpServer silent;
    QVERIFY(silent.listen(QHostAddress::LocalHost));
    SyncDevice phone;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    phone.dao().createTrip(trip);
    SyncClient client(phone.db(), {QUrl(QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort())), QStringLiteral("log"),
                                   phone.deviceId()});
    // Far below the five seconds the sync helper waits, so the outcome is the client's own message
    // and not "no answer".
    client.setTransferTimeout(300);
    // The second round shows that the failed one left the client ready to start again.
    for (int round = 0; round < 2; ++round) {
        const QString outcome = sync(client);
        // Only the beginning is compared, as the rest may carry the network's own wording.
        QVERIFY2(outcome.startsWith(QStringLiteral("The relay could not be reached")), qPrintable(outcome));
        QVERIFY(!client.isRunning());
    }
    // Two failed rounds neither lose the change nor double it.
    QCOMPARE(Outbox::waitingCount(phone.db()), 1);
}

VELMORA_TEST_MAIN(tst_SyncClient)
#include "tst_SyncClient.moc"

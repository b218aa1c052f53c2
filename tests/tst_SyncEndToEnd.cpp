// Sync end to end with real processes: two devices, each a velmora-sync-peer process on a data
// folder of its own, and a real relay process (velmora-services), on SQLite and on a real
// PostgreSQL server. Paired devices hold what each added offline once they are back online;
// a relay killed outright 50 times while both keep pushing and pulling loses and duplicates
// nothing.
#include "PostgresServer.h"
#include "RelayProcess.h"
#include "SyncPeerProcess.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <memory>
#include <thread>

namespace {
constexpr int kKills = 50;

// A relay and the two devices that sync through it.
struct Devices {
    Devices(const QStringList &relayArguments, const QString &relayLog) : relay(relayArguments, relayLog) {}
    RelayProcess relay;
    SyncPeerProcess phone;
    SyncPeerProcess tablet;
};
} // namespace

class tst_SyncEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void pairedPeersHoldWhatEachAddedOffline_data() { stores(); }
    void pairedPeersHoldWhatEachAddedOffline();
    void killedRelayLosesAndDuplicatesNothing_data() { stores(); }
    void killedRelayLosesAndDuplicatesNothing();

private:
    static void stores();
    // A relay on the row's store, and two devices that point at it.
    std::unique_ptr<Devices> devices();
    // Starts the relay; the phone makes a trip and a code, the tablet joins with it.
    static void startPaired(Devices &devices);
    // Syncs both in turn until neither has anything to send and both have pulled to the same number.
    static void converge(SyncPeerProcess &phone, SyncPeerProcess &tablet);
    // A number of a "state" answer (waiting, outbox, pulled); -1 when it is not there.
    static qint64 stateField(const QString &state, const char *name);
    // Waits (a few seconds at most) until each of them has had a round that went well.
    // Empty once both had a round that went well; else what went wrong last.
    static QString waitForGoodRound(SyncPeerProcess &phone, SyncPeerProcess &tablet, int &failedRounds);

    QTemporaryDir m_folder;
    PostgresServer m_postgres;
    bool m_postgresUp = false;
    int m_relays = 0;
};

void tst_SyncEndToEnd::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_postgresUp = m_postgres.start();
}

void tst_SyncEndToEnd::stores()
{
    QTest::addColumn<bool>("postgresql");
    QTest::newRow("SQLite") << false;
    QTest::newRow("PostgreSQL") << true;
}

void tst_SyncEndToEnd::init()
{
    QFETCH(bool, postgresql);
    if (postgresql && !m_postgresUp)
        QSKIP(qPrintable(QStringLiteral("PostgreSQL cannot start here: ") + m_postgres.error()));
}

std::unique_ptr<Devices> tst_SyncEndToEnd::devices()
{
    QFETCH(bool, postgresql);
    // Its own rates folder (and so SQLite store) for every relay; the peers sync far faster
    // than a person, so the per-address budget is lifted.
    QStringList arguments{"--rates", m_folder.filePath(QStringLiteral("rates%1").arg(++m_relays)),
                          "--sync-requests-per-minute", "1000000"};
    if (postgresql)
        arguments << "--store" << QString::fromStdString(m_postgres.url());
    return std::make_unique<Devices>(arguments, m_folder.filePath(QStringLiteral("relay.log")));
}

void tst_SyncEndToEnd::startPaired(Devices &devices)
{
    auto &[relay, phone, tablet] = devices;
    QVERIFY2(relay.start(), qPrintable(relay.error()));
    const QString address = QStringLiteral("relay http://127.0.0.1:%1").arg(relay.port());
    QCOMPARE(phone.ask(address), QStringLiteral("ok"));
    QCOMPARE(tablet.ask(address), QStringLiteral("ok"));
    QCOMPARE(phone.ask(QStringLiteral("trip Lisbon")), QStringLiteral("ok"));
    const QString code = phone.ask(QStringLiteral("pair"));
    QVERIFY2(QRegularExpression(QStringLiteral("^[0-9A-Z]{5}-[0-9A-Z]{5}$")).match(code).hasMatch(), qPrintable(code));
    QCOMPARE(tablet.ask(QStringLiteral("join ") + code), QStringLiteral("ok"));
    QCOMPARE(phone.ask(QStringLiteral("sync")), QStringLiteral("ok"));
    QCOMPARE(tablet.ask(QStringLiteral("sync")), QStringLiteral("ok"));
}

void tst_SyncEndToEnd::converge(SyncPeerProcess &phone, SyncPeerProcess &tablet)
{
    for (int round = 0; round < 10; ++round) {
        QCOMPARE(phone.ask(QStringLiteral("sync")), QStringLiteral("ok"));
        QCOMPARE(tablet.ask(QStringLiteral("sync")), QStringLiteral("ok"));
        QCOMPARE(phone.ask(QStringLiteral("sync")), QStringLiteral("ok"));
        const QString phoneState = phone.ask(QStringLiteral("state"));
        const QString tabletState = tablet.ask(QStringLiteral("state"));
        if (stateField(phoneState, "waiting") == 0 && stateField(tabletState, "waiting") == 0
            && stateField(phoneState, "pulled") == stateField(tabletState, "pulled"))
            return;
    }
}

qint64 tst_SyncEndToEnd::stateField(const QString &state, const char *name)
{
    const auto match = QRegularExpression(QString::fromLatin1(name) + QStringLiteral("=(\\d+)")).match(state);
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

QString tst_SyncEndToEnd::waitForGoodRound(SyncPeerProcess &phone, SyncPeerProcess &tablet, int &failedRounds)
{
    // Both, so a busy machine that slows one peer down never leaves it with nothing pushed.
    bool good[2] = {false, false};
    QString lastError[2];
    // By the time waited, not by looks: peers telling failed rounds quickly (the relay still
    // starting on a loaded machine) would use up a count of looks within a moment.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 60000) {
        const SyncPeerProcess::Count rounds[] = {phone.take(QStringLiteral("round")), tablet.take(QStringLiteral("round"))};
        for (int peer = 0; peer < 2; ++peer) {
            failedRounds += rounds[peer].errors;
            good[peer] = good[peer] || rounds[peer].all > rounds[peer].errors;
            if (!rounds[peer].lastError.isEmpty())
                lastError[peer] = rounds[peer].lastError;
        }
        if (good[0] && good[1])
            return QString();
    }
    return QStringLiteral("phone %1: %2; tablet %3: %4")
        .arg(good[0] ? "ok" : "no good round", lastError[0], good[1] ? "ok" : "no good round", lastError[1]);
}

void tst_SyncEndToEnd::pairedPeersHoldWhatEachAddedOffline()
{
    const std::unique_ptr<Devices> started = devices();
    startPaired(*started);
    if (QTest::currentTestFailed())
        return;
    auto &[relay, phone, tablet] = *started;
    QCOMPARE(tablet.ask(QStringLiteral("dump")), phone.ask(QStringLiteral("dump")));

    // Offline: each adds an expense while the relay is gone; it waits to be sent.
    relay.kill();
    QCOMPARE(phone.ask(QStringLiteral("expense Tram 28")), QStringLiteral("ok"));
    QCOMPARE(tablet.ask(QStringLiteral("expense Pasteis")), QStringLiteral("ok"));
    const QString offline = phone.ask(QStringLiteral("sync"));
    QVERIFY2(offline.startsWith(QStringLiteral("error The relay could not be reached")), qPrintable(offline));
    QVERIFY(phone.ask(QStringLiteral("state")).startsWith(QStringLiteral("waiting=1 ")));

    // Online again: both see both.
    QVERIFY2(relay.restart(), qPrintable(relay.error()));
    QCOMPARE(phone.ask(QStringLiteral("sync")), QStringLiteral("ok"));
    QCOMPARE(tablet.ask(QStringLiteral("sync")), QStringLiteral("ok"));
    QCOMPARE(phone.ask(QStringLiteral("sync")), QStringLiteral("ok"));
    QCOMPARE(phone.ask(QStringLiteral("expenses")), QStringLiteral("Pasteis|Tram 28"));
    QCOMPARE(tablet.ask(QStringLiteral("expenses")), QStringLiteral("Pasteis|Tram 28"));
    QCOMPARE(tablet.ask(QStringLiteral("dump")), phone.ask(QStringLiteral("dump")));
}

void tst_SyncEndToEnd::killedRelayLosesAndDuplicatesNothing()
{
    const std::unique_ptr<Devices> started = devices();
    startPaired(*started);
    if (QTest::currentTestFailed())
        return;
    auto &[relay, phone, tablet] = *started;

    // Both add an expense and sync, round after round, while the relay is killed outright and
    // started again on its port: each restarted relay takes a round or two first, then dies at
    // a random moment of what follows.
    phone.send(QStringLiteral("churn phone"));
    tablet.send(QStringLiteral("churn tablet"));
    QRandomGenerator random(31);
    int failedRounds = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const QString stuck = waitForGoodRound(phone, tablet, failedRounds);
        QVERIFY2(stuck.isEmpty(), qPrintable(QStringLiteral("no round went well after kill %1 (%2)").arg(kill).arg(stuck)));
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(5000)));
        relay.kill();
        QVERIFY2(relay.restart(), qPrintable(relay.error()));
    }
    phone.send(QStringLiteral("stop"));
    tablet.send(QStringLiteral("stop"));
    const int phoneAdded = phone.next(QStringLiteral("stop")).value_or(QString()).toInt();
    const int tabletAdded = tablet.next(QStringLiteral("stop")).value_or(QString()).toInt();
    failedRounds += phone.take(QStringLiteral("round")).errors + tablet.take(QStringLiteral("round")).errors;
    qInfo("added: phone %d, tablet %d; rounds cut short or refused: %d", phoneAdded, tabletAdded, failedRounds);
    QVERIFY2(failedRounds > 0, "no kill caught a round in flight");
    QVERIFY(phoneAdded > kKills / 2 && tabletAdded > kKills / 2);

    // Every expense each side added is on both, once.
    converge(phone, tablet);
    QStringList expected;
    for (int n = 1; n <= phoneAdded; ++n)
        expected << QStringLiteral("phone-%1").arg(n);
    for (int n = 1; n <= tabletAdded; ++n)
        expected << QStringLiteral("tablet-%1").arg(n);
    expected.sort();
    QCOMPARE(phone.ask(QStringLiteral("expenses")), expected.join(QLatin1Char('|')));
    QCOMPARE(tablet.ask(QStringLiteral("expenses")), expected.join(QLatin1Char('|')));
    QCOMPARE(tablet.ask(QStringLiteral("dump")), phone.ask(QStringLiteral("dump")));

    // The relay holds every changeset of both once, numbered without a gap: the last number
    // each has pulled is the count of all they made, and neither has anything left to send.
    const QString phoneState = phone.ask(QStringLiteral("state"));
    const QString tabletState = tablet.ask(QStringLiteral("state"));
    QCOMPARE(stateField(phoneState, "waiting"), qint64(0));
    QCOMPARE(stateField(tabletState, "waiting"), qint64(0));
    QCOMPARE(stateField(phoneState, "pulled"), stateField(phoneState, "outbox") + stateField(tabletState, "outbox"));
    QCOMPARE(stateField(tabletState, "pulled"), stateField(phoneState, "pulled"));
}

QTEST_GUILESS_MAIN(tst_SyncEndToEnd)
#include "tst_SyncEndToEnd.moc"

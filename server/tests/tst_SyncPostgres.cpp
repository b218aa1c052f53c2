#include "PostgresServer.h"
#include "RelayProcess.h"
#include "SyncRelayClient.h"

#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <map>
#include <mutex>
#include <thread>

// Several relay processes on one PostgreSQL database, as behind one address: devices pushing
// through either get one order without gaps, and a device that pulls while others push never
// sees a number appear below one it has already seen.
class tst_SyncPostgres : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void twoRelaysGiveOneGapFreeOrder();
    void outlivesADatabaseRestart();
    void refusesAPasswordOnTheCommandLine();

private:
    PostgresServer m_postgres;
    QTemporaryDir m_folder;
};

namespace {
constexpr int kDevices = 6;
constexpr int kPushesEach = 30;
} // namespace

void tst_SyncPostgres::initTestCase()
{
    if (!m_postgres.start())
        QSKIP(qPrintable(QStringLiteral("PostgreSQL cannot start here: ") + m_postgres.error()));
}

void tst_SyncPostgres::twoRelaysGiveOneGapFreeOrder()
{
    const QStringList store{"--store", QString::fromStdString(m_postgres.url())};
    RelayProcess first(QStringList{"--rates", m_folder.filePath(QStringLiteral("rates1"))} + store,
                       m_folder.filePath(QStringLiteral("first.log")));
    RelayProcess second(QStringList{"--rates", m_folder.filePath(QStringLiteral("rates2"))} + store,
                        m_folder.filePath(QStringLiteral("second.log")));
    QVERIFY2(first.start(), qPrintable(first.error()));
    QVERIFY2(second.start(), qPrintable(second.error()));
    const int ports[] = {first.port(), second.port()};

    SyncRelayClient owner(ports[0]);
    QCOMPARE(owner.createLog("owner").status, 201);
    std::vector<SyncRelayClient> devices;
    for (int d = 0; d < kDevices; ++d) {
        const auto code = owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
        devices.emplace_back(ports[d % 2]);
        QCOMPARE(devices.back().join(code, "device-" + std::to_string(d)).status, 200);
    }

    std::atomic<int> pushing = kDevices;
    std::atomic<int> failures = 0;
    std::vector<std::thread> pushers;
    for (int d = 0; d < kDevices; ++d) {
        pushers.emplace_back([&, d] {
            SyncRelayClient device = devices[std::size_t(d)];
            std::int64_t seq = 1;
            for (int push = 0; push < kPushesEach; ++push) {
                // Each push goes to the other relay than the last one.
                device.setPort(ports[(d + push) % 2]);
                const int size = 1 + (d + push) % 3;
                std::vector<SyncRelayClient::Changeset> batch;
                for (int i = 0; i < size; ++i, ++seq)
                    batch.push_back({seq, std::to_string(d) + '.' + std::to_string(seq), "row " + std::to_string(seq)});
                if (device.push(batch).status != 200)
                    ++failures;
            }
            --pushing;
        });
    }
    // Meanwhile a device pulls on and on, from both relays in turn.
    std::vector<SyncRelayClient::Pulled> seen;
    bool gapless = true;
    SyncRelayClient watcher = owner;
    for (int round = 0;; ++round) {
        // Done once a pull that began after the last push was answered finds nothing more.
        const bool finished = pushing == 0;
        watcher.setPort(ports[round % 2]);
        const auto answer = watcher.pull(seen.empty() ? 0 : seen.back().number, 50);
        for (const auto &changeset : SyncRelayClient::changesetsOf(answer.json)) {
            gapless = gapless && changeset.number == std::int64_t(seen.size()) + 1;
            seen.push_back(changeset);
        }
        if (finished && answer.status == 200 && !answer.json.value(QStringLiteral("more")).toBool())
            break;
    }
    for (auto &pusher : pushers)
        pusher.join();
    QCOMPARE(failures.load(), 0);
    QVERIFY(gapless);

    const auto fromFirst = SyncRelayClient(ports[0], owner.token(), owner.log()).pullAll();
    const auto fromSecond = SyncRelayClient(ports[1], owner.token(), owner.log()).pullAll();
    QVERIFY(fromFirst && fromSecond);
    QVERIFY(*fromFirst == *fromSecond);
    QVERIFY(*fromFirst == seen);
    std::map<std::string, std::int64_t> lastSeq;
    for (std::size_t i = 0; i < fromFirst->size(); ++i) {
        const auto &changeset = (*fromFirst)[i];
        QCOMPARE(changeset.number, std::int64_t(i + 1));
        // Each device's changesets come in the order it pushed them, each once.
        QCOMPARE(changeset.seq, lastSeq[changeset.device] + 1);
        lastSeq[changeset.device] = changeset.seq;
    }
    QCOMPARE(int(lastSeq.size()), kDevices);
    std::int64_t total = 0;
    for (int d = 0; d < kDevices; ++d) {
        for (int push = 0; push < kPushesEach; ++push)
            total += 1 + (d + push) % 3;
    }
    QCOMPARE(std::int64_t(fromFirst->size()), total);
}

void tst_SyncPostgres::outlivesADatabaseRestart()
{
    RelayProcess relay({"--rates", m_folder.filePath(QStringLiteral("rates3")), "--store",
                        QString::fromStdString(m_postgres.url())},
                       m_folder.filePath(QStringLiteral("third.log")));
    QVERIFY2(relay.start(), qPrintable(relay.error()));
    SyncRelayClient owner(relay.port());
    QCOMPARE(owner.createLog("owner").status, 201);
    // Several connections in the relay's pool, all of them then dropped with the database.
    std::vector<std::thread> pullers;
    for (int i = 0; i < 8; ++i)
        pullers.emplace_back([&] { SyncRelayClient(owner).pull(0); });
    for (auto &puller : pullers)
        puller.join();
    QCOMPARE(owner.push({{1, "a", "before"}}).status, 200);

    m_postgres.stop();
    for (const auto &refused : {owner.push({{2, "b", "while down"}}), owner.pull(0)}) {
        QCOMPARE(refused.status, 503);
        QCOMPARE(refused.body, std::string("The sync store is unavailable: please try again later"));
    }
    QVERIFY2(m_postgres.restart(), qPrintable(m_postgres.error()));
    // The first requests after the restart already succeed: no dead connection is used.
    for (int i = 0; i < 8; ++i)
        QCOMPARE(SyncRelayClient(owner).pull(0).status, 200);
    QCOMPARE(owner.push({{2, "b", "while down"}}).status, 200);
    const auto all = owner.pullAll();
    QVERIFY(all);
    QCOMPARE(all->size(), 2u);
    QCOMPARE(all->back().number, 2);
}

void tst_SyncPostgres::refusesAPasswordOnTheCommandLine()
{
    QProcess relay;
    relay.start(VELMORA_SERVICES_BIN, {"--no-fetch", "--store", "postgresql://velmora:secret@127.0.0.1/postgres"});
    QVERIFY(relay.waitForFinished(5000));
    QCOMPARE(relay.exitCode(), 2);
    const QString said = QString::fromUtf8(relay.readAllStandardError());
    QVERIFY2(said.contains(QStringLiteral("Bad value for --store.")), qPrintable(said));
    QVERIFY(!said.contains(QStringLiteral("secret")));
}

QTEST_GUILESS_MAIN(tst_SyncPostgres)
#include "tst_SyncPostgres.moc"

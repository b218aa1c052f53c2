#include "RelayProcess.h"
#include "SyncRelayClient.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <set>
#include <thread>

// A relay killed outright while a device pushes: once restarted, every push it answered is
// there, nothing is there twice, and the numbers run on without a gap.
class tst_SyncRelayCrash : public QObject {
    Q_OBJECT
private slots:
    void losesAndDuplicatesNothingWhenKilledMidPush();
};

namespace {
constexpr int kKills = 50;

std::string payload(std::int64_t seq)
{
    return "changeset " + std::to_string(seq) + ' ' + std::string(std::size_t(200 + seq % 700), char('a' + seq % 26));
}
} // namespace

void tst_SyncRelayCrash::losesAndDuplicatesNothingWhenKilledMidPush()
{
    QTemporaryDir folder;
    RelayProcess relay({"--rates", folder.filePath(QStringLiteral("rates"))}, folder.filePath(QStringLiteral("log")));
    QVERIFY2(relay.start(), qPrintable(relay.error()));
    SyncRelayClient owner(relay.port());
    QCOMPARE(owner.createLog("phone").status, 201);

    std::atomic<int> port = relay.port();
    std::atomic<bool> stopping = false;
    std::atomic<int> failedAttempts = 0;
    std::atomic<std::int64_t> acknowledged = 0;
    // Pushes batches of one to three; a batch without an answer is sent again until one comes,
    // as a device does with its outbox.
    std::thread pusher([&] {
        SyncRelayClient device(port, owner.token(), owner.log());
        std::int64_t next = 1;
        QRandomGenerator random(7);
        while (!stopping) {
            std::vector<SyncRelayClient::Changeset> batch;
            const int size = 1 + int(random.bounded(3));
            for (int i = 0; i < size; ++i)
                batch.push_back({next + i, "hlc-" + std::to_string(next + i), payload(next + i)});
            for (;;) {
                device.setPort(port);
                if (device.push(batch).status == 200)
                    break;
                ++failedAttempts;
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            next += size;
            acknowledged = next - 1;
        }
    });
    QRandomGenerator random(29);
    for (int kill = 0; kill < kKills; ++kill) {
        // Each restarted relay takes a push or two first, then dies at a random moment of the next.
        const std::int64_t before = acknowledged;
        for (int wait = 0; wait < 2000 && acknowledged == before; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        std::this_thread::sleep_for(std::chrono::microseconds(random.bounded(4000)));
        relay.kill();
        QVERIFY2(relay.start(), qPrintable(relay.error()));
        port = relay.port();
    }
    stopping = true;
    pusher.join();

    owner.setPort(relay.port());
    const auto all = owner.pullAll();
    QVERIFY(all);
    QVERIFY2(acknowledged > kKills, qPrintable(QString::number(acknowledged.load())));
    QVERIFY(failedAttempts > 0);
    QCOMPARE(std::int64_t(all->size()), acknowledged.load());
    for (std::size_t i = 0; i < all->size(); ++i) {
        const auto &changeset = (*all)[i];
        QCOMPARE(changeset.number, std::int64_t(i + 1));
        QCOMPARE(changeset.seq, std::int64_t(i + 1));
        QVERIFY(changeset.data == payload(changeset.seq));
    }
}

QTEST_GUILESS_MAIN(tst_SyncRelayCrash)
#include "tst_SyncRelayCrash.moc"

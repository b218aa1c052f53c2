// The sync relay under 200 devices (20 shared trips of 10 devices each) on loopback, on SQLite
// and on PostgreSQL in one run: pushes of one 1 KiB changeset each, then pulls of what the
// others pushed. Prints throughput and the 99th percentile latency of both, and PostgreSQL's
// figures as ratios of SQLite's. Both stores sync every commit to disk.
#include "Log.h"
#include "PostgresServer.h"
#include "ServiceServer.h"
#include "SyncRelayClient.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kLogs = 20;
constexpr int kDevicesPerLog = 10;
// Both the time limit in drive() and the divisor in summary(), so the rate is right only while the
// two use the same value.
constexpr auto kPhase = std::chrono::seconds(3);

struct Phase {
    double perSecond = 0;
    double p99ms = 0;
};
struct Load {
    Phase push;
    Phase pull;
};
// Kept outside the benchmarks so main() can compare the two after both have run; a benchmark that
// did not run leaves its zeros.
Load g_sqlite;
Load g_postgres;

// Merges the latencies of all devices before sorting, so the percentile is over requests and not
// over devices. With 1000 samples the index is 0.99 * 999 = 989.01, cut to 989; with none the
// percentile is 0.
Phase summary(std::vector<std::vector<double>> &latencies)
{
    std::vector<double> all;
    for (const auto &some : latencies)
        all.insert(all.end(), some.begin(), some.end());
    std::sort(all.begin(), all.end());
    const double p99 = all.empty() ? 0 : all[std::size_t(0.99 * double(all.size() - 1))];
    return {double(all.size()) / std::chrono::duration<double>(kPhase).count(), p99};
}

// Every device on its own thread and kept-alive connection, doing one kind of request until
// the time is up; the latencies of those answered 200.
template <typename Request>
Phase drive(std::vector<SyncRelayClient> &devices, Request request)
{
    // One list per device, sized before the threads start, so each thread appends to its own
    // without a lock. Only the failure count is shared, hence atomic.
    std::vector<std::vector<double>> latencies(devices.size());
    std::atomic<long> failures{0};
    const auto until = Clock::now() + kPhase;
    std::vector<std::thread> threads;
    for (std::size_t d = 0; d < devices.size(); ++d) {
        // d is captured by value because the loop goes on changing it; the rest may be references
        // since every thread is joined before this function returns.
        threads.emplace_back([&, d] {
            // n also rises after a failed request, so a device never uses the same number twice
            // within a phase.
            for (std::int64_t n = 1; Clock::now() < until; ++n) {
                const auto start = Clock::now();
                if (request(devices[d], n))
                    latencies[d].push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
                else
                    ++failures;
            }
        });
    }
    for (auto &thread : threads)
        thread.join();
    if (failures)
        std::fprintf(stdout, "%ld failed requests\n", failures.load());
    return summary(latencies);
}

// Runs one server with its store chosen by postgresUrl and everything else alike, then the push
// phase and the pull phase. The order matters: the pulls read what the pushes left.
Load measure(const std::string &postgresUrl)
{
    QTemporaryDir folder;
    ServerConfig config;
    // Port 0 lets the system pick a free one; server.port() gives it after bind().
    config.port = 0;
    config.fetchRates = false;
    config.ratesDir = folder.path().toStdString();
    config.outboxDir = folder.filePath("outbox").toStdString();
    config.syncStoreUrl = postgresUrl;
    // All devices share the loopback address, so the per-client limits are raised far above the
    // load; otherwise the run would measure refusals.
    config.syncRequestsPerMinute = 100000000;
    config.connectionsPerClient = 1000;
    Log::setSink([](const std::string &) {});
    ServiceServer server(config);
    server.bind();
    // run() keeps its thread until stop(), so the clients are made here once the server reports
    // running.
    std::thread serving([&] { server.run(); });
    while (!server.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    std::vector<SyncRelayClient> devices;
    for (int log = 0; log < kLogs; ++log) {
        SyncRelayClient owner(server.port());
        owner.createLog("owner");
        for (int d = 0; d < kDevicesPerLog; ++d) {
            const auto code = owner.invite().json.value(QStringLiteral("code")).toString().toStdString();
            // Growing the vector may move the clients, so all of them are added before drive()
            // takes references to them.
            devices.emplace_back(server.port());
            devices.back().join(code, "device-" + std::to_string(d));
        }
    }
    const std::string data(1024, 'x');
    Load load;
    load.push = drive(devices, [&](SyncRelayClient &device, std::int64_t n) {
        return device.push({{n, "hlc-" + std::to_string(n), data}}).status == 200;
    });
    // Where each device's next pull starts. Each element is touched only by its own device's
    // thread.
    std::vector<std::int64_t> after(devices.size(), 0);
    load.pull = drive(devices, [&](SyncRelayClient &device, std::int64_t) {
        // The position in the vector, from the distance between addresses: &devices[7] -
        // devices.data() is 7.
        const std::size_t d = std::size_t(&device - devices.data());
        const auto answer = device.pull(after[d], 100);
        const auto pulled = SyncRelayClient::changesetsOf(answer.json);
        // Caught up: start again from the beginning, so every pull carries changesets.
        const bool more = answer.json.value(QStringLiteral("more")).toBool();
        // With more to come and 340 the last number pulled, the next pull asks after 340. An
        // answer without "more" reads as false and also starts again from 0.
        after[d] = more && !pulled.empty() ? pulled.back().number : 0;
        return answer.status == 200;
    });
    // stop() lets run() return, and the join must come before the server is destroyed. The log
    // sink is put back only when the serving thread is gone.
    server.stop();
    serving.join();
    Log::setSink({});
    return load;
}

void report(benchmark::State &state, const Load &load)
{
    state.counters["push_per_s"] = load.push.perSecond;
    state.counters["push_p99_ms"] = load.push.p99ms;
    state.counters["pull_per_s"] = load.pull.perSecond;
    state.counters["pull_p99_ms"] = load.pull.p99ms;
}

void BM_RelayOnSqlite(benchmark::State &state)
{
    for (auto _ : state)
        g_sqlite = measure({});
    report(state, g_sqlite);
}

void BM_RelayOnPostgres(benchmark::State &state)
{
    PostgresServer postgres;
    // Without a PostgreSQL the benchmark is marked as failed and g_postgres stays zero, so main()
    // prints no ratios.
    if (!postgres.start(true)) {
        state.SkipWithError(("PostgreSQL cannot start here: " + postgres.error().toStdString()).c_str());
        return;
    }
    for (auto _ : state)
        g_postgres = measure(postgres.url());
    report(state, g_postgres);
}
} // namespace

// Wall time, because the work happens on other threads. It includes the set-up and both phases, so
// the counters are the figures to read.
BENCHMARK(BM_RelayOnSqlite)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(BM_RelayOnPostgres)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Needs pushes from both stores, as a filtered or skipped benchmark leaves zeros. 1200 pushes
    // per second against 800 prints 1.50; for the p99 figures, above 1 means PostgreSQL was
    // slower.
    if (g_sqlite.push.perSecond > 0 && g_postgres.push.perSecond > 0) {
        std::printf("PostgreSQL / SQLite: pushes per second %.2f, push p99 %.2f, pulls per second %.2f, pull p99 %.2f\n",
                    g_postgres.push.perSecond / g_sqlite.push.perSecond, g_postgres.push.p99ms / g_sqlite.push.p99ms,
                    g_postgres.pull.perSecond / g_sqlite.pull.perSecond, g_postgres.pull.p99ms / g_sqlite.pull.p99ms);
    }
    return 0;
}

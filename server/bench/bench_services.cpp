// Load on loopback: the services answering conversions beside the same HTTP library answering a
// fixed text, each with 50 keep-alive clients for a few seconds, in one run. Prints requests per
// second and the 50th and 99th percentile latency of both, and the ratio of their rates.
#include "Log.h"
#include "ServiceServer.h"

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <thread>
#include <unistd.h>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kClients = 50;
constexpr auto kDuration = std::chrono::seconds(3);

struct Load {
    double perSecond = 0;
    double p50us = 0;
    double p99us = 0;
};
Load g_service;
Load g_fixed;

// kClients threads, each on one kept-alive connection, asking the path until the time is up.
Load drive(int port, const std::string &path, const std::string &expected)
{
    std::vector<std::vector<double>> latencies(kClients);
    std::atomic<long> failures{0};
    const auto until = Clock::now() + kDuration;
    std::vector<std::thread> clients;
    for (int i = 0; i < kClients; ++i) {
        clients.emplace_back([&, i] {
            httplib::Client client("127.0.0.1", port);
            client.set_keep_alive(true);
            while (Clock::now() < until) {
                const auto start = Clock::now();
                const auto reply = client.Get(path.c_str());
                latencies[i].push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
                if (!reply || reply->body != expected)
                    ++failures;
            }
        });
    }
    for (auto &client : clients)
        client.join();
    std::vector<double> all;
    for (const auto &some : latencies)
        all.insert(all.end(), some.begin(), some.end());
    std::sort(all.begin(), all.end());
    if (failures)
        std::fprintf(stdout, "%ld failed requests on %s\n", failures.load(), path.c_str());
    const auto at = [&](double share) { return all.empty() ? 0 : all[std::size_t(share * double(all.size() - 1))]; };
    return {double(all.size()) / std::chrono::duration<double>(kDuration).count(), at(0.5), at(0.99)};
}

void report(benchmark::State &state, const Load &load)
{
    state.counters["req_per_s"] = load.perSecond;
    state.counters["p50_us"] = load.p50us;
    state.counters["p99_us"] = load.p99us;
}

// The service's log goes where it goes in use, a file; here one that keeps nothing.
class QuietStderr {
public:
    QuietStderr() : m_saved(::dup(STDERR_FILENO))
    {
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDERR_FILENO);
        ::close(null);
    }
    ~QuietStderr()
    {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }

private:
    int m_saved;
};

void BM_Service(benchmark::State &state)
{
    QTemporaryDir folder;
    ServerConfig config;
    config.port = 0;
    config.fetchRates = false;
    config.ratesDir = folder.path().toStdString();
    config.outboxDir = folder.filePath("outbox").toStdString();
    config.requestsPerMinute = 1000000;
    config.connectionsPerClient = kClients * 2;
    for (const char *name : {RateFiles::ecbFileName, RateFiles::perEuroFileName})
        QFile::copy(QStringLiteral(VELMORA_SERVICES_DATA "/") + QLatin1String(name), QDir(folder.path()).filePath(name));
    const QuietStderr quiet;
    ServiceServer server(config);
    server.bind();
    std::thread serving([&] { server.run(); });
    while (!server.running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (auto _ : state)
        g_service = drive(server.port(), "/convert?fr=EUR&to=USD&amt=200", "232.34");
    server.stop();
    serving.join();
    report(state, g_service);
}

// The same library, set up alike (workers for every client, no Nagle delay, long keep-alive),
// answering a constant: the most any service on it can do here.
void BM_FixedText(benchmark::State &state)
{
    httplib::Server server;
    server.new_task_queue = [] { return new httplib::ThreadPool(256); };
    server.set_tcp_nodelay(true);
    server.set_keep_alive_max_count(1000);
    server.Get("/fixed", [](const httplib::Request &, httplib::Response &response) {
        response.set_content("232.34", "text/plain; charset=utf-8");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    for (auto _ : state)
        g_fixed = drive(port, "/fixed", "232.34");
    server.stop();
    serving.join();
    report(state, g_fixed);
}
} // namespace

BENCHMARK(BM_FixedText)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
BENCHMARK(BM_Service)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (g_fixed.perSecond > 0 && g_service.perSecond > 0)
        std::printf("service / fixed text: %.2f of the requests per second; service p99 %.2f ms\n",
                    g_service.perSecond / g_fixed.perSecond, g_service.p99us / 1000);
    return 0;
}

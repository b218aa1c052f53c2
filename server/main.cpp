#include "Log.h"
#include "RateFetcher.h"
#include "RateFiles.h"
#include "ServerConfig.h"
#include "ServiceServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <pthread.h>
#include <thread>

#ifndef VELMORA_SERVICES_SHIPPED_RATES
#define VELMORA_SERVICES_SHIPPED_RATES ""
#endif

namespace {
// The exit status when the port is taken, so a script can say so in plain words.
constexpr int kPortTaken = 3;

std::string environmentValue(const std::string &name)
{
    const char *value = std::getenv(name.c_str());
    return value ? value : "";
}

// Blocks the stop signals in every thread, so one waiting thread receives them and can stop
// the server outside a signal handler.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    return signals;
}

// A rates folder without the daily or the per-euro file starts from the snapshot shipped with
// the program, so conversions work before the first fetch, and offline.
void seedRatesFolder(const std::string &folder)
{
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(folder, error);
    for (const char *name : {RateFiles::ecbFileName, RateFiles::perEuroFileName}) {
        const fs::path shipped = fs::path(VELMORA_SERVICES_SHIPPED_RATES) / name;
        const fs::path target = fs::path(folder) / name;
        if (!fs::exists(target, error) && fs::exists(shipped, error)
            && fs::copy_file(shipped, target, error))
            Log::info(std::string("rates: ") + name + " started from the shipped snapshot");
    }
}

int updateRates(const ServerConfig &config)
{
    RateFiles rates(config.ratesDir);
    RateFetcher fetcher(rates, config);
    const bool ok = fetcher.fetchAll();
    std::fputs(ok ? "velmora-services: rates updated\n"
                  : "velmora-services: rates not (all) updated; the previous figures stay (see the log above)\n",
               ok ? stdout : stderr);
    return ok ? 0 : 1;
}

int serve(const ServerConfig &config)
{
    const sigset_t signals = blockStopSignals();
    ServiceServer server(config);
    if (!server.bind()) {
        if (!server.portTaken())
            return 1;
        std::fprintf(stderr,
                     "velmora-services: port %d on %s is already in use by another program (perhaps another copy of the "
                     "services, maybe another user's); stop it or choose another port with --port\n",
                     config.port, config.listenAddress.c_str());
        return kPortTaken;
    }
    // The first line on stdout tells a parent process (tests, scripts) the port actually used.
    std::printf("velmora-services listening on http://%s:%d\n", config.listenAddress.c_str(), server.port());
    std::fflush(stdout);
    Log::info("listening on " + config.listenAddress + ':' + std::to_string(server.port()));
    std::thread stopper([&] {
        int received = 0;
        sigwait(&signals, &received);
        Log::info("stopping on signal " + std::to_string(received));
        server.stop();
    });
    server.run();
    // run() can also end on its own (socket failure); wake the waiting thread then.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    return 0;
}
} // namespace

int main(int argc, char **argv)
{
    const auto parsed = ServerConfig::parse(std::vector<std::string>(argv + 1, argv + argc), environmentValue);
    if (const auto *message = std::get_if<ServerConfig::Message>(&parsed)) {
        std::fputs(message->text.c_str(), stdout);
        return 0;
    }
    if (const auto *error = std::get_if<ServerConfig::Error>(&parsed)) {
        std::fprintf(stderr, "velmora-services: %s\nTry 'velmora-services --help' for the options.\n",
                     error->text.c_str());
        return 2;
    }
    const ServerConfig &config = std::get<ServerConfig>(parsed);
    seedRatesFolder(config.ratesDir);
    return config.updateRatesOnly ? updateRates(config) : serve(config);
}

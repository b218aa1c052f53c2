#include "Log.h"
#include "ServerConfig.h"
#include "ServiceServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <thread>

namespace {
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
} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && (arguments.front() == "--help" || arguments.front() == "-h")) {
        std::fputs(ServerConfig::usage().c_str(), stdout);
        return 0;
    }
    auto parsed = ServerConfig::parse(arguments, environmentValue);
    if (const auto *error = std::get_if<std::string>(&parsed)) {
        std::fprintf(stderr, "velmora-services: %s\n\n%s", error->c_str(), ServerConfig::usage().c_str());
        return 2;
    }
    const sigset_t signals = blockStopSignals();
    const ServerConfig &config = std::get<ServerConfig>(parsed);
    ServiceServer server(config);
    if (!server.bind())
        return 1;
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

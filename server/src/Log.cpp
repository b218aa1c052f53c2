#include "Log.h"
#include "ServiceClock.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <memory>
#include <unistd.h>

namespace {
// Swapped whole, so writers never wait on each other for it.
std::atomic<std::shared_ptr<const Log::Sink>> &currentSink()
{
    static std::atomic<std::shared_ptr<const Log::Sink>> sink;
    return sink;
}

std::string timestamp()
{
    const std::time_t now = ServiceClock::seconds();
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

// One write(2) per line: lines of concurrent requests never interleave, and nothing sits in a
// buffer that a crash would lose.
void writeLine(const std::string &line)
{
    std::size_t written = 0;
    while (written < line.size()) {
        const ssize_t n = ::write(STDERR_FILENO, line.data() + written, line.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        written += std::size_t(n);
    }
}
} // namespace

void Log::info(const std::string &message)
{
    write("info", message);
}

void Log::warning(const std::string &message)
{
    write("warning", message);
}

void Log::setSink(Sink sink)
{
    currentSink().store(sink ? std::make_shared<const Sink>(std::move(sink)) : nullptr);
}

void Log::write(const char *level, const std::string &message)
{
    std::string line = timestamp() + ' ' + level + ": " + message;
    // A request path or code decoded from outside input must not start a forged line.
    std::replace_if(line.begin(), line.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7f; }, '?');
    if (const auto sink = currentSink().load()) {
        (*sink)(line);
        return;
    }
    writeLine(line + '\n');
}

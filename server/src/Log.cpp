#include "Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <mutex>

namespace {
std::mutex &logMutex()
{
    static std::mutex mutex;
    return mutex;
}

Log::Sink &currentSink()
{
    static Log::Sink sink;
    return sink;
}

std::string timestamp()
{
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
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
    const std::lock_guard lock(logMutex());
    currentSink() = std::move(sink);
}

void Log::write(const char *level, const std::string &message)
{
    std::string line = timestamp() + ' ' + level + ": " + message;
    // A request path or code decoded from outside input must not start a forged line.
    std::replace_if(line.begin(), line.end(), [](char c) { return (c >= 0 && c < 0x20) || c == 0x7f; }, '?');
    const std::lock_guard lock(logMutex());
    if (currentSink()) {
        currentSink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}

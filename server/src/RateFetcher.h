#pragma once

#include "RateFiles.h"
#include "ServerConfig.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Fetches the bank's daily and 90-day files into the rates folder, at once and then on
// schedule. A fetched file replaces the held one only when it arrived whole and reads as the
// bank's file with enough currencies and a day no older than the one held; any failure keeps
// the previous figures and is logged with its reason.
class RateFetcher {
public:
    struct Download {
        std::string url;
        std::string fileName;
    };

    RateFetcher(RateFiles &rates, const ServerConfig &config);
    ~RateFetcher();
    RateFetcher(const RateFetcher &) = delete;
    RateFetcher &operator=(const RateFetcher &) = delete;

    // Fetches every file once; true when each was taken.
    bool fetchAll();
    // Fetches at once and then on schedule, on a thread of its own, until stop().
    void start();
    // Breaks off a fetch under way and ends the schedule.
    void stop();

private:
    bool fetch(const Download &download);
    std::optional<std::string> get(const std::string &url, std::string &error);
    // Why the content must not replace the named file, or nothing.
    std::optional<std::string> refusal(const std::string &fileName, const std::string &content);

    RateFiles &m_rates;
    std::vector<Download> m_downloads;
    std::chrono::minutes m_every;
    long m_timeoutSeconds;
    void *m_multi;
    std::atomic<bool> m_stopping{false};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
};

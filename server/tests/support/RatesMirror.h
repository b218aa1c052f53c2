#pragma once

#include <httplib.h>

#include <atomic>
#include <string>
#include <thread>

// A stand-in for the bank's web server on a free loopback port: each path answers as a test
// sets it, with a file, an HTTP error, or a file that trickles out too slowly to finish.
class RatesMirror {
public:
    RatesMirror();
    ~RatesMirror();

    void serve(const std::string &path, const std::string &content);
    void fail(const std::string &path, int status);
    // Sends the first bytes of the content, then nothing more until the mirror stops.
    void stall(const std::string &path, const std::string &content);
    std::string url(const std::string &path) const;
    // An address on which nothing listens.
    static std::string unreachableUrl();

private:
    httplib::Server m_server;
    std::thread m_thread;
    std::atomic<bool> m_stopping{false};
    int m_port = 0;
};

// The shipped daily file of 2026-05-28 moved to another day, with its USD figure replaced.
std::string dailyFile(const std::string &day, const std::string &usd = "1.1617");
// The bank's 90-day sample, 2016-12-05 to 2017-03-03.
std::string historySample();

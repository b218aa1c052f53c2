#pragma once

#include "ServerConfig.h"
#include "ServiceServer.h"

#include <httplib.h>

#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A ServiceServer running in this process on a free loopback port, with its own copy of the
// shipped rates files and an empty outbox, and every log line kept for inspection.
class ServerFixture {
public:
    // Rates folder and outbox inside a fresh temporary folder; the rest as the server defaults.
    static ServerConfig defaultConfig(const QTemporaryDir &folder);

    // Copies the bank's 90-day sample (2016-12-05 to 2017-03-03) into the rates folder.
    static void addHistorySample(const ServerConfig &config);

    explicit ServerFixture(ServerConfig config);
    ~ServerFixture();

    int port() const { return m_port; }
    const ServerConfig &config() const { return m_config; }
    httplib::Result post(const std::string &path, const httplib::Params &params,
                         const httplib::Headers &headers = {}) const;
    httplib::Result get(const std::string &pathAndQuery) const;
    std::vector<std::string> outboxFiles() const;
    std::vector<std::string> logLines() const;
    // True when some log line contains the text.
    bool logged(const std::string &text) const;
    // The request line is logged just after the answer is sent: waits a little for it.
    bool waitForLog(const std::string &text) const;

private:
    ServerConfig m_config;
    std::unique_ptr<ServiceServer> m_server;
    std::thread m_thread;
    int m_port = 0;
    mutable std::mutex m_logMutex;
    std::vector<std::string> m_log;
};

// Sends the bytes on a fresh connection and returns the server's first response (empty when
// it hangs up instead). With halfClose the sending side is closed after the bytes, as a client
// that breaks off mid-request.
std::string rawExchange(int port, const std::string &bytes, bool halfClose = false);

// Reads a whole file.
std::string fileContent(const std::string &path);

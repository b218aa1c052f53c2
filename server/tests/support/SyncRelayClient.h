#pragma once

#include <httplib.h>

#include <QJsonObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A device talking to the sync relay over loopback, as the app does: JSON bodies, base64 data.
class SyncRelayClient {
public:
    struct Answer {
        int status = 0; // 0 when no answer came (connection refused or cut)
        std::string body;
        QJsonObject json;
        std::string relayTime;
    };
    struct Changeset {
        std::int64_t seq = 0;
        std::string hlc;
        std::string data;
    };
    struct Pulled {
        std::int64_t number = 0;
        std::string device;
        std::int64_t seq = 0;
        std::string hlc;
        std::string data;
        bool operator==(const Pulled &) const = default;
    };

    explicit SyncRelayClient(int port, std::string token = {}, std::string log = {});
    // A copy is the same device on a connection of its own.
    SyncRelayClient(const SyncRelayClient &other) : SyncRelayClient(other.m_port, other.m_token, other.m_log) {}
    SyncRelayClient &operator=(const SyncRelayClient &other);

    const std::string &log() const { return m_log; }
    const std::string &token() const { return m_token; }
    void setPort(int port);

    // Creates a log with this device as owner and takes its id and token.
    Answer createLog(const std::string &device);
    Answer invite();
    // Joins with the code and takes the log and token it answers.
    Answer join(const std::string &code, const std::string &device);
    Answer devices();
    Answer removeDevice(const std::string &device);
    Answer push(const std::vector<Changeset> &changesets);
    Answer pushBody(const std::string &body, const std::string &contentType = "application/json");
    Answer pull(std::int64_t after, int limit = 500);
    // Everything in the log, following `more`; nothing when a pull fails.
    std::optional<std::vector<Pulled>> pullAll();
    Answer putBlob(const std::string &name, const std::string &bytes);
    Answer blob(const std::string &name);
    Answer send(const std::string &method, const std::string &path, const std::string &body = {},
                const std::string &contentType = "application/json");

    static std::string pushBodyOf(const std::vector<Changeset> &changesets);
    static std::vector<Pulled> changesetsOf(const QJsonObject &pullAnswer);

private:
    std::string logPath(const std::string &rest) const { return "/sync/logs/" + m_log + rest; }
    void takeMembership(const Answer &answer);

    int m_port;
    // Kept alive between requests, as the app's network manager does.
    std::unique_ptr<httplib::Client> m_client;
    std::string m_token;
    std::string m_log;
};

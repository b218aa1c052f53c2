#pragma once

#include <QString>
#include <QTemporaryDir>

#include <string>

// A throw-away PostgreSQL server: a fresh cluster in a temporary folder, listening on a free
// loopback port, stopped and removed with the object. PostgreSQL refuses to run as root, so
// under root the cluster belongs to, and runs as, the user "nobody".
class PostgresServer {
public:
    PostgresServer() = default;
    ~PostgresServer();
    PostgresServer(const PostgresServer &) = delete;
    PostgresServer &operator=(const PostgresServer &) = delete;

    // False, with why in error(), when no server could be started here. With durable off it
    // skips every fsync: what it commits survives the server being killed, not the machine.
    bool start(bool durable = false);
    // Stops the server at once (as a crash would) and starts it again on the same port and files.
    void stop();
    bool restart();
    // libpq's address of its database, for --store.
    std::string url() const;
    QString error() const { return m_error; }

private:
    bool run(const QString &program, const QStringList &arguments, int timeoutMs);
    bool serve();

    QTemporaryDir m_folder;
    QString m_bin;
    QString m_data;
    QString m_error;
    int m_port = 0;
    bool m_durable = false;
    bool m_running = false;
};

#pragma once

#include <QProcess>
#include <QStringList>

// A real velmora-services process serving the sync relay on a free loopback port, with the
// arguments a test gives (its rates folder and store); it can be killed outright and started
// again on the same store.
class RelayProcess {
public:
    // Its log goes to logFile (appended), so a busy relay never waits on a full pipe.
    RelayProcess(QStringList arguments, QString logFile)
        : m_arguments(std::move(arguments)), m_logFile(std::move(logFile)) {}
    ~RelayProcess() { kill(); }
    RelayProcess(const RelayProcess &) = delete;
    RelayProcess &operator=(const RelayProcess &) = delete;

    // False, with its log in error(), when it does not come up within ten seconds.
    bool start();
    // Kills it and starts it again on the port it had, so its clients need no new address.
    bool restart();
    // SIGKILL: no chance to finish what it was doing.
    void kill();
    int port() const { return m_port; }
    QString error() const { return m_error; }

private:
    bool startOn(int port);

    QStringList m_arguments;
    QString m_logFile;
    QProcess m_process;
    QString m_error;
    int m_port = 0;
    int m_lastPort = 0; // what a restart binds, after a kill too
};

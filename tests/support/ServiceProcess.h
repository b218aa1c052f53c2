#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// The real velmora-services server as a child process on a free loopback port, with its own
// copy of the shipped rates files and an empty outbox, so e-mails end up as .eml files there.
// Stopped when the object goes.
class ServiceProcess {
public:
    ServiceProcess() = default;
    ~ServiceProcess();
    ServiceProcess(const ServiceProcess &) = delete;
    ServiceProcess &operator=(const ServiceProcess &) = delete;

    // False, with errorString(), when the server does not come up. Extra arguments go to the
    // server as they are (for example "--token-file", path).
    bool start(const QStringList &extraArguments = {});
    void stop();

    int port() const { return m_port; }
    QUrl baseUrl() const;
    QUrl conversionUrl() const;
    QUrl emailUrl() const;
    // The folder of the rates files the server reads; a test may replace them.
    QString ratesDir() const;
    QString outboxDir() const;
    QString errorString() const { return m_error; }
    // What the server logged so far.
    QString log();

private:
    bool copyShippedRates();
    bool waitForPort();

    QTemporaryDir m_dir;
    QProcess m_process;
    QString m_log;
    QString m_error;
    int m_port = 0;
};

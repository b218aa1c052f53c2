/*
 * Runs the server as a child process and turns its output into a port, URLs and a log. start()
 * prepares a temporary folder, launches the program and hands over to waitForPort(), which reads
 * the bound port from stdout. The URL methods are built on that port, so they lead to the server
 * only between a successful start() and the next stop(). Stderr text gathers in m_log across
 * restarts.
 */
#include "ServiceProcess.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {
constexpr int kStartTimeoutMs = 10000;
constexpr int kStopTimeoutMs = 3000;
} // namespace

ServiceProcess::~ServiceProcess()
{
    stop();
}

bool ServiceProcess::start(const QStringList &extraArguments)
{
#ifndef VELMORA_SERVICES_BIN
    Q_UNUSED(extraArguments)
    m_error = QStringLiteral("built without the services (VELMORA_BUILD_SERVER off)");
    return false;
#else
    stop();
    // mkpath() also succeeds for a folder that exists, so a second start() keeps the e-mails
    // already in the outbox, while rates files a test replaced are overwritten with the shipped
    // ones.
    if (!m_dir.isValid() || !QDir(m_dir.path()).mkpath(QStringLiteral("outbox")) || !copyShippedRates()) {
        m_error = QStringLiteral("cannot prepare the server's folders in ") + m_dir.path();
        return false;
    }
    QStringList arguments = {QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                             QStringLiteral("--port"), QStringLiteral("0"),
                             QStringLiteral("--rates"), ratesDir(),
                             QStringLiteral("--outbox"), outboxDir(),
                             // The shipped figures only: a fetch would change what tests expect.
                             QStringLiteral("--no-fetch")};
    m_process.setProgram(QStringLiteral(VELMORA_SERVICES_BIN));
    m_process.setArguments(arguments + extraArguments);
    m_process.start();
    if (waitForPort())
        return true;
    m_error += QStringLiteral("\n") + log();
    stop();
    return false;
#endif
}

bool ServiceProcess::copyShippedRates()
{
#ifdef VELMORA_SERVICES_DATA
    const QDir shipped(QStringLiteral(VELMORA_SERVICES_DATA));
    QDir(m_dir.path()).mkpath(QStringLiteral("rates"));
    for (const QString &name : {QStringLiteral("eurofxref-daily.xml"), QStringLiteral("rates-per-eur.csv")}) {
        const QString target = QDir(ratesDir()).filePath(name);
        // QFile::copy() refuses to overwrite, so the copy left by an earlier start() has to go
        // first.
        QFile::remove(target);
        if (!QFile::copy(shipped.filePath(name), target))
            return false;
        // The copy takes over the permissions of its source; a read-only shipped file would
        // otherwise give a copy that tests cannot rewrite.
        QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return true;
#else
    return false;
#endif
}

// The server's first line on stdout names the port it bound.
bool ServiceProcess::waitForPort()
{
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    const QDeadlineTimer deadline(kStartTimeoutMs);
    QByteArray output;
    while (!deadline.hasExpired()) {
        // Each wait gets only the time left: after 4 s of the 10 s, at most 6 s more. It also
        // returns false when the process ends, so a server that exits early does not use up the
        // whole timeout.
        if (!m_process.waitForReadyRead(int(deadline.remainingTime())))
            break;
        output += m_process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            return true;
        }
    }
    m_error = QStringLiteral("the server did not start: ") + m_process.errorString();
    return false;
}

void ServiceProcess::stop()
{
    if (m_process.state() != QProcess::NotRunning) {
        // Ask first, then force: each wait lasts up to 3 s, so stopping takes about 6 s at worst.
        m_process.terminate();
        if (!m_process.waitForFinished(kStopTimeoutMs)) {
            m_process.kill();
            m_process.waitForFinished(kStopTimeoutMs);
        }
    }
    // Saves what the server wrote to stderr while it was going down.
    log();
    m_port = 0;
}

QUrl ServiceProcess::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QUrl ServiceProcess::conversionUrl() const
{
    return baseUrl().resolved(QUrl(QStringLiteral("/convert")));
}

QUrl ServiceProcess::emailUrl() const
{
    return baseUrl().resolved(QUrl(QStringLiteral("/email")));
}

QString ServiceProcess::ratesDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("rates"));
}

QString ServiceProcess::outboxDir() const
{
    return QDir(m_dir.path()).filePath(QStringLiteral("outbox"));
}

QString ServiceProcess::log()
{
    // Before the first start() the process is not open for reading, and the log is simply empty.
    if (m_process.isOpen())
        m_log += QString::fromUtf8(m_process.readAllStandardError());
    return m_log;
}

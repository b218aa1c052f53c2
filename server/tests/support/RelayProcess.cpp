/*
 * Starts the service as a child process and learns its port from its first output. start() and
 * restart() differ just in the port they hand to startOn(), which ends any earlier process first.
 */
#include "RelayProcess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

bool RelayProcess::start()
{
    return startOn(0);
}

bool RelayProcess::restart()
{
    // Before any successful start this is 0, which lets the system choose a port as start() does.
    return startOn(m_lastPort);
}

bool RelayProcess::startOn(int port)
{
    kill();
    m_process.setProgram(QStringLiteral(VELMORA_SERVICES_BIN));
    m_process.setArguments(QStringList{"--listen", "127.0.0.1", "--port", QString::number(port), "--no-fetch"} + m_arguments);
    m_process.setStandardErrorFile(m_logFile, QIODevice::Append);
    m_process.start();
    // The first line on stdout names the port.
    static const QRegularExpression listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    const QDeadlineTimer deadline(10000);
    QByteArray output;
    while (!deadline.hasExpired() && m_process.waitForReadyRead(int(deadline.remainingTime()))) {
        // The line may arrive in pieces, so the match runs over all output gathered so far.
        output += m_process.readAllStandardOutput();
        const auto match = listening.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            m_port = match.captured(1).toInt();
            m_lastPort = m_port;
            return true;
        }
    }
    QFile log(m_logFile);
    m_error = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QStringLiteral("no log");
    kill();
    return false;
}

void RelayProcess::kill()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    m_port = 0;
}

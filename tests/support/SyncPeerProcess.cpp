/*
 * Talks to a child process in lines, commands to its standard input and answers from its standard
 * output. readLines() collects whole lines in m_lines; next() and take() remove those with the
 * word asked for and leave the others, in order, for later calls.
 */
#include "SyncPeerProcess.h"

#include <QDeadlineTimer>
#include <QFile>

SyncPeerProcess::SyncPeerProcess()
{
    m_process.setProgram(QStringLiteral(VELMORA_SYNC_PEER_BIN));
    m_process.setArguments({m_folder.path()});
    // What it logs goes to a file, so a chatty peer never waits on a full pipe.
    m_process.setStandardErrorFile(m_folder.filePath(QStringLiteral("peer.log")));
    m_process.start();
    m_process.waitForStarted(10000);
}

SyncPeerProcess::~SyncPeerProcess()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Asks first and kills after 5 seconds, so the process has ended before its folder is removed.
    send(QStringLiteral("quit"));
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

QString SyncPeerProcess::errorOutput()
{
    QFile log(m_folder.filePath(QStringLiteral("peer.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

void SyncPeerProcess::send(const QString &command)
{
    m_process.write(command.toUtf8() + '\n');
    m_process.waitForBytesWritten(5000);
}

void SyncPeerProcess::readLines()
{
    // Output can arrive cut anywhere: from "a 1\nb" the line "a 1" is stored and "b" waits for its
    // rest.
    m_partial += m_process.readAllStandardOutput();
    for (qsizetype end = m_partial.indexOf('\n'); end >= 0; end = m_partial.indexOf('\n')) {
        m_lines.append(QString::fromUtf8(m_partial.left(end)));
        m_partial.remove(0, end + 1);
    }
}

std::optional<QString> SyncPeerProcess::next(const QString &word, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        readLines();
        for (qsizetype i = 0; i < m_lines.size(); ++i) {
            if (wordOf(m_lines.at(i)) == word) {
                const QString line = m_lines.takeAt(i);
                return line.mid(word.size() + 1);
            }
        }
        // Tested after the scan, so lines already here are found even with no time left or the
        // process gone.
        if (deadline.hasExpired() || m_process.state() != QProcess::Running)
            return std::nullopt;
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
    }
}

QString SyncPeerProcess::ask(const QString &command)
{
    send(command);
    return next(wordOf(command)).value_or(QStringLiteral("no answer"));
}

SyncPeerProcess::Count SyncPeerProcess::take(const QString &word)
{
    // Without a running event loop, this short wait is what lets QProcess read the pipe.
    m_process.waitForReadyRead(1);
    readLines();
    Count count;
    for (qsizetype i = 0; i < m_lines.size();) {
        if (wordOf(m_lines.at(i)) != word) {
            ++i;
            continue;
        }
        ++count.all;
        // takeAt() moves the next line to i, so i stays.
        const QString line = m_lines.takeAt(i);
        if (line.startsWith(word + QStringLiteral(" error"))) {
            ++count.errors;
            count.lastError = line;
        }
    }
    return count;
}

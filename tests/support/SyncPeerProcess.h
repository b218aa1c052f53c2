#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <optional>

// A velmora-sync-peer process (one syncing device, see tools/sync-peer/SyncPeer.h) on a data
// folder of its own. Commands go as lines; answers are read by their first word. Ended with
// the object.
class SyncPeerProcess {
public:
    SyncPeerProcess();
    ~SyncPeerProcess();
    SyncPeerProcess(const SyncPeerProcess &) = delete;
    SyncPeerProcess &operator=(const SyncPeerProcess &) = delete;

    bool isRunning() const { return m_process.state() == QProcess::Running; }
    // What it logged (Qt warnings and the like).
    QString errorOutput();

    void send(const QString &command);
    // The rest of the next answer that starts with word, waiting for it up to timeoutMs.
    std::optional<QString> next(const QString &word, int timeoutMs = 15000);
    // Sends command and waits for its answer; "no answer" when none comes.
    QString ask(const QString &command);
    // Answers of word that arrived so far, taken: how many, and how many of them began "error".
    struct Count {
        int all = 0;
        int errors = 0;
        // The last error told, for a failing test to show.
        QString lastError;
    };
    Count take(const QString &word);

private:
    void readLines();
    static QString wordOf(const QString &line) { return line.section(QLatin1Char(' '), 0, 0); }

    QTemporaryDir m_folder;
    QProcess m_process;
    QByteArray m_partial;
    QStringList m_lines;
};

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>

class QThread;
class VelmoraDAO;

// Reads from the store on a thread of its own, with its own connection, so a list of many
// thousand rows leaves the screen responsive: its totals, a report's e-mail body. What the
// work hands back runs on the owner's thread, as does the failure with the store's text.
// One task is one kind of work: a start supersedes the work still running, which is told to
// stop (its statement stops at its next batch of steps) and hands nothing back; the newest
// start then runs once it has stopped, so a task never holds more than one thread. A task
// whose every start must run (an e-mail the traveller sent) runs each of them, side by side.
// A task still running when its owner goes is stopped and waited for.
class StoreTask : public QObject {
    Q_OBJECT
public:
    enum class Runs { Newest, Each };
    // Runs on the task's thread; what it returns then runs on the owner's. Work reading in
    // steps of its own looks at stop between them and returns early once it is set.
    using Work = std::function<std::function<void()>(VelmoraDAO &store, const std::atomic_bool &stop)>;
    using Failed = std::function<void(const QString &reason)>;

    explicit StoreTask(QObject *parent = nullptr, Runs runs = Runs::Newest);
    ~StoreTask() override;

    void start(Work work, Failed failed);
    bool busy() const { return !m_running.isEmpty() || m_next.work; }
    // Threads this task runs now.
    int threads() const { return int(m_running.size()); }
    // Threads every task of the process runs now, each from its start to its end.
    static int allThreads();

signals:
    void busyChanged(bool busy);

private:
    struct Run {
        QPointer<QThread> thread;
        std::shared_ptr<std::atomic_bool> stop;
    };
    struct Next {
        Work work;
        Failed failed;
    };
    void launch(Work work, Failed failed);
    void finish(QThread *thread);

    Runs m_runs;
    QList<Run> m_running;
    Next m_next;
};

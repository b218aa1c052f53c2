#include "views/common/StoreTask.h"

#include "model/DatabaseError.h"
#include "model/SqliteTuning.h"
#include "model/VelmoraDAO.h"
#include "views/common/StoreThreadGate.h"

#include <QThread>

namespace {

std::atomic_int runningThreads{0};

std::function<void()> run(const StoreTask::Work &work, const std::atomic_bool &stop, QString &error)
{
    try {
        // A connection belongs to the thread that opened it.
        VelmoraDAO store;
        SqliteTuning::stopWhen(store.sqlConnection(), &stop);
        return work(store, stop);
    } catch (const DatabaseError &e) {
        error = e.text();
        return {};
    }
}

} // namespace

int StoreTask::allThreads()
{
    return runningThreads.load();
}

StoreTask::StoreTask(QObject *parent, Runs runs) : QObject(parent), m_runs(runs) {}

StoreTask::~StoreTask()
{
    for (const Run &run : std::as_const(m_running))
        run.stop->store(true);
    for (const Run &run : std::as_const(m_running)) {
        if (run.thread)
            run.thread->wait();
    }
}

void StoreTask::start(Work work, Failed failed)
{
    const bool wasBusy = busy();
    if (m_runs == Runs::Newest && !m_running.isEmpty()) {
        // Superseded: what is running stops, and only the newest start waits for it.
        for (const Run &run : std::as_const(m_running))
            run.stop->store(true);
        m_next = {std::move(work), std::move(failed)};
        return;
    }
    launch(std::move(work), std::move(failed));
    if (!wasBusy)
        emit busyChanged(true);
}

void StoreTask::launch(Work work, Failed failed)
{
    auto stop = std::make_shared<std::atomic_bool>(false);
    QThread *thread = QThread::create([this, stop, work = std::move(work), failed = std::move(failed)] {
        ++runningThreads;
        std::function<void()> then;
        QString error;
        // Stopped while waiting for a place, the work never reads.
        const StoreThreadGate gate(*stop);
        if (gate.entered())
            then = run(work, *stop, error);
        QThread *self = QThread::currentThread();
        --runningThreads;
        QMetaObject::invokeMethod(
            this,
            [this, self, stop, then = std::move(then), error = std::move(error), failed] {
                finish(self);
                // A stopped work's figures are of a superseded request, and its failure is
                // the stop itself.
                if (*stop)
                    return;
                if (then)
                    then();
                else
                    failed(error);
            },
            Qt::QueuedConnection);
    });
    // Named after its owner, so a profile or the process's thread list tells whose it is.
    if (parent())
        thread->setObjectName(QString::fromLatin1(parent()->metaObject()->className()).left(15));
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_running.append({thread, stop});
    thread->start();
}

void StoreTask::finish(QThread *thread)
{
    m_running.removeIf([thread](const Run &run) { return !run.thread || run.thread == thread; });
    if (m_running.isEmpty() && m_next.work) {
        Next next = std::exchange(m_next, {});
        launch(std::move(next.work), std::move(next.failed));
        return;
    }
    if (!busy())
        emit busyChanged(false);
}

/*
 * Runs store work on worker threads and brings each outcome back to the thread this object lives
 * in. Several may run at once; each worker ends by posting a queued call that takes its thread off
 * m_running and then runs the result or the failure callback.
 */
#include "views/common/StoreTask.h"

#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"

#include <QThread>

StoreTask::StoreTask(QObject *parent) : QObject(parent) {}

StoreTask::~StoreTask()
{
    // The workers post to this object, so it has to outlive them.
    for (const QPointer<QThread> &thread : std::as_const(m_running)) {
        if (thread)
            thread->wait();
    }
}

void StoreTask::start(Work work, Failed failed)
{
    QThread *thread = QThread::create([this, work = std::move(work), failed = std::move(failed)] {
        std::function<void()> then;
        QString error;
        try {
            // A connection belongs to the thread that opened it.
            VelmoraDAO store;
            then = work(store);
        } catch (const DatabaseError &e) {
            error = e.text();
        }
        QThread *self = QThread::currentThread();
        QMetaObject::invokeMethod(
            this,
            [this, self, then = std::move(then), error = std::move(error), failed] {
                // Off the list first, so busy() no longer counts this task when its callback runs.
                // An empty function returned by the work ends in failed() with an empty reason.
                finish(self);
                if (then)
                    then();
                else
                    failed(error);
            },
            Qt::QueuedConnection);
    });
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    m_running.append(thread);
    thread->start();
    if (m_running.size() == 1)
        emit busyChanged(true);
}

void StoreTask::finish(QThread *thread)
{
    m_running.removeAll(thread);
    m_running.removeAll(nullptr);
    if (m_running.isEmpty())
        emit busyChanged(false);
}

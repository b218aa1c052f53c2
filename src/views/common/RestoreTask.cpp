/*
 * Runs a backup check or restore on its own thread and hands the outcome back on the UI thread.
 * The constructor opens the pop-up and starts the work, finish() reports the result or error and
 * schedules deletion, and the destructor waits for the thread. The result and error need no lock:
 * the worker writes them, and finish() reads them after the thread has ended.
 */
#include "views/common/RestoreTask.h"

#include "model/DataEvents.h"
#include "views/common/TabView.h"
#include "views/components/ProgressPopup.h"

#include <QThread>

void RestoreTask::check(TabView *view, const QString &path, std::function<void()> accepted)
{
    new RestoreTask(
        view, tr("Checking the backup…"),
        [path](const DataBackup::Progress &progress) { return DataBackup::check(path, progress); },
        [view = QPointer<TabView>(view), accepted = std::move(accepted)](const QString &refusal) {
            if (!view)
                return;
            if (refusal.isEmpty())
                accepted();
            else
                view->showMessage(refusal);
        });
}

void RestoreTask::restore(TabView *view, const QString &path)
{
    new RestoreTask(
        view, tr("Restoring your data…"),
        [path](const DataBackup::Progress &progress) { return DataBackup::restore(path, progress); },
        [](const QString &note) { emit DataEvents::instance()->dataReplaced(note); });
}

RestoreTask::RestoreTask(TabView *view, const QString &title, Work work, Done done)
    : QObject(view)
    , m_view(view)
    , m_popup(new ProgressPopup(title))
    , m_done(std::move(done))
{
    m_popup->open(view);
    const DataBackup::Progress progress = [this](double done) {
        // Queued to the UI thread; dropped once this task has gone.
        QMetaObject::invokeMethod(
            this, [this, done] {
                if (m_popup)
                    m_popup->setProgress(done);
            },
            Qt::QueuedConnection);
    };
    // Exceptions are kept for finish() because one leaving the thread's function would end the
    // program.
    m_thread = QThread::create([this, work = std::move(work), progress] {
        try {
            m_result = work(progress);
        } catch (const DatabaseError &e) {
            m_error = e;
        } catch (const std::exception &e) {
            m_error = DatabaseError(QString::fromLocal8Bit(e.what()));
        }
    });
    // This object lives on the UI thread, so the signal is queued and finish() runs there.
    connect(m_thread, &QThread::finished, this, &RestoreTask::finish);
    m_thread->start();
}

RestoreTask::~RestoreTask()
{
    // A window closed mid-restore waits for the step to end: the files are never left half done.
    m_thread->wait();
    // The thread has no parent, so it is deleted here, after the wait, as a running QThread must
    // not be destroyed.
    delete m_thread;
    if (m_popup)
        m_popup->finish();
}

void RestoreTask::finish()
{
    if (m_popup)
        m_popup->finish();
    // With an error m_done is never called, so a failed restore isn't announced as new data.
    if (m_error && m_view)
        m_view->showStoreError(*m_error);
    else if (!m_error)
        m_done(m_result);
    deleteLater();
}

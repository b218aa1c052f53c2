#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QThread;
class VelmoraDAO;

// Reads from the store on threads of their own, each with its own connection, so a list of
// many thousand rows leaves the screen responsive: its totals, a report's e-mail body. What the
// work hands back runs on the owner's thread, as does the failure with the store's text. A
// task still running when its owner goes is waited for, and what it hands back is dropped.
class StoreTask : public QObject {
    Q_OBJECT
public:
    // Runs on the task's thread; what it returns then runs on the owner's.
    using Work = std::function<std::function<void()>(VelmoraDAO &store)>;
    using Failed = std::function<void(const QString &reason)>;

    explicit StoreTask(QObject *parent = nullptr);
    ~StoreTask() override;

    void start(Work work, Failed failed);
    bool busy() const { return !m_running.isEmpty(); }

signals:
    void busyChanged(bool busy);

private:
    void finish(QThread *thread);

    QList<QPointer<QThread>> m_running;
};

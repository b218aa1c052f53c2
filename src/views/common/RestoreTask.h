#pragma once

#include "backup/DataBackup.h"
#include "model/DatabaseError.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class ProgressPopup;
class QThread;
class TabView;

// Checking and restoring a backup, off the UI thread with a progress pop-up over the screen,
// so the app keeps answering whatever the archive holds. Results come back on the UI thread;
// a store error is shown on the screen.
class RestoreTask : public QObject {
    Q_OBJECT
public:
    // Checks path; accepted() runs when it can be restored, else the refusal is shown.
    static void check(TabView *view, const QString &path, std::function<void()> accepted);
    // Restores path, then announces the new data (DataEvents).
    static void restore(TabView *view, const QString &path);

    ~RestoreTask() override;

private:
    using Work = std::function<QString(const DataBackup::Progress &)>;
    using Done = std::function<void(const QString &)>;

    RestoreTask(TabView *view, const QString &title, Work work, Done done);
    void finish();

    QPointer<TabView> m_view;
    QPointer<ProgressPopup> m_popup;
    Done m_done;
    QThread *m_thread;
    QString m_result;
    std::optional<DatabaseError> m_error;
};

#pragma once

#include <QObject>
#include <QTimer>

class SyncClient;

// When sync runs: at start, a little after each save (several saves in a row make one run)
// and every few minutes while the app is open.
class SyncScheduler : public QObject {
    Q_OBJECT
public:
    static constexpr int AFTER_SAVE_MS = 2000;
    static constexpr int EVERY_MS = 5 * 60 * 1000;

    explicit SyncScheduler(SyncClient *client, QObject *parent = nullptr);
    void start();

private:
    void run();

    SyncClient *m_client;
    QTimer m_afterSave;
    QTimer m_every;
};

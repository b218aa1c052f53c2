#pragma once

#include <QObject>

#include <functional>

class QTimer;
class TabView;

// Reads again what a screen shows once the store says it changed: on the next turn of the
// loop, once for a run of changes, and not at all when the screen has read it meanwhile
// (its own step that made the change reads it at once). A store error shows on the screen.
class ChangeFollower : public QObject {
    Q_OBJECT
public:
    ChangeFollower(TabView *screen, std::function<void()> read);

    void request();
    // Requests a read on every change of trips, expenses, expense types or plans, and
    // after a restore.
    void followTripData();
    // The screen has just read what it shows.
    void cancel();

private:
    TabView *m_screen;
    std::function<void()> m_read;
    QTimer *m_timer;
};

#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the system's requests to end the program (TERM, HUP, INT) into a Qt signal on the
// UI thread, so the app closes its screens and its database instead of dying mid-way.
// One instance per process.
class QuitSignals : public QObject {
    Q_OBJECT
public:
    explicit QuitSignals(QObject *parent = nullptr);
    ~QuitSignals() override;

signals:
    // signalNumber: the system signal that asked for the end.
    void quitRequested(int signalNumber);

private:
    void readSignal();

    QSocketNotifier *m_notifier = nullptr;
};

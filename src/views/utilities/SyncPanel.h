#pragma once

#include "views/utilities/UtilitiesPanel.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class SyncService;

// The traveller's own devices: the relay's address, pairing by a one-time code, the devices
// paired, and how sync stands (last synced, changes waiting, what went wrong) in plain words;
// and joining a trip a companion shared, by the code they made for it.
class SyncPanel : public UtilitiesPanel {
    Q_OBJECT
public:
    // service: the app's sync; without one the panel only says sync is not available.
    SyncPanel(TabView *outerDocument, SyncService *service);

    void showStatus();
    // The words for a clock off the relay's by offsetMs (the relay's minus this device's);
    // empty within five minutes, where it does not matter.
    static QString clockOffsetText(qint64 offsetMs);

private:
    QWidget *buildPairing();
    QWidget *buildJoinTrip();
    void connectService();
    void saveRelay();
    void showMessage(const QString &text);

    SyncService *m_service;
    QLineEdit *m_txtRelay;
    QLabel *m_lblLastSynced;
    QLabel *m_lblWaiting;
    QLabel *m_lblError;
    QLabel *m_lblClock;
    QLabel *m_lblKept;
    QLabel *m_lblMessage;
    QLabel *m_lblCode;
    QPushButton *m_btnSyncNow;
    QPushButton *m_btnPair;
    QLineEdit *m_txtCode;
    QPushButton *m_btnJoin;
    QLineEdit *m_txtTripCode;
    QPushButton *m_btnJoinTrip;
    QListWidget *m_lstDevices;
    QPushButton *m_btnRemove;
};

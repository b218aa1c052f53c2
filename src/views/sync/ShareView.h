#pragma once

#include "model/Records.h"
#include "views/common/TabView.h"

class QLabel;
class QListWidget;
class QPushButton;
class SyncService;

// Sharing one trip with companions: an invitation code for each companion (shown once, typed
// on their device in Utilities → Sync, "Join a trip"), and the companions' devices, each of
// which can be removed (its token stops working; what it already has stays on it).
class ShareView : public TabView {
    Q_OBJECT
public:
    // service: the app's sync; without one the page only says sharing is not available.
    ShareView(const Trips &trip, SyncService *service, QWidget *parent = nullptr);
    const Trips &trip() const { return m_trip; }

    QLabel *lblShareAbout;
    QPushButton *btnShareInvite;
    QLabel *lblShareCode;
    QLabel *lblShareMessage;
    QListWidget *lstShareDevices;
    QPushButton *btnRemoveShareDevice;

protected:
    void onActivated() override;

private:
    void connectService();
    void say(const QString &text);
    void showState();

    Trips m_trip;
    SyncService *m_service;
    QLabel *m_devicesCaption = nullptr;
};

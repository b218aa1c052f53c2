#pragma once

#include <QObject>
#include <QStringList>

// Where sync tells the rest of the app what happened: a change made here waits to be sent,
// rows arrived from another device. Arrivals go out through the store's change signal.
class SyncNotice : public QObject {
    Q_OBJECT
public:
    static SyncNotice *instance();

    void announceLocalChange();
    void announceArrived(const QStringList &tables);

signals:
    void localChange();
};

#pragma once

#include "model/CompanionStore.h"

#include <QObject>
#include <QString>

#include <optional>

class QTimer;
class StoreTask;

// One trip's balances worked out on a thread of their own while its expenses are on screen,
// so the Balances page shows them the moment it opens. They are read again (on the next turn,
// once the writes of this one have all committed) whenever the store says the trip's expenses,
// the trips or rows that arrived changed, and whenever a screen says it changed the trip's
// companions or transfers; until then none is ready and the page reads them itself.
class TripBalances : public QObject {
    Q_OBJECT
public:
    explicit TripBalances(QObject *parent = nullptr);

    // Works out trip's balances again, with myName for the traveller, on the next turn.
    void prepare(int tripId, const QString &myName);
    // What is ready for trip and myName: none while they are being read again.
    std::optional<CompanionStore::Balances> ready(int tripId, const QString &myName) const;
    // The trip's members, splits or transfers changed: what is held is out of date.
    void forget();

signals:
    void becameReady();

private:
    void start();

    StoreTask *m_task;
    QTimer *m_again;
    int m_tripId = 0;
    QString m_myName;
    // Bumped by every change: a read begun before one hands back nothing.
    int m_generation = 0;
    std::optional<CompanionStore::Balances> m_ready;
};

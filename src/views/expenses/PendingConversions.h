#pragma once

#include "model/Records.h"
#include "platform/FormService.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <optional>

class VelmoraDAO;

// Converts, in the background and one request at a time, the expenses saved without a rate:
// each is asked of the conversion service again (at its own date) and, when the service
// answers, its rate, home currency and rate date are saved. A failure leaves it as it is,
// to be asked again the next time its trip is opened or the app starts.
class PendingConversions : public QObject {
    Q_OBJECT
public:
    // Uses the screen's store. A store error here is left for the screen's own steps to
    // report: the expenses concerned stay as they are.
    PendingConversions(VelmoraDAO &store, QObject *parent);

    // Queues the unconverted expenses of a trip, or with an empty id of every trip, that are
    // not queued yet.
    void convertTrip(const QString &tripId);
    FormService *service() const { return m_service; }
    bool isIdle() const { return !m_asking && m_queue.isEmpty(); }

signals:
    // An expense of the trip has been converted and saved.
    void converted(int tripId);

private:
    void sendNext();
    void answered(const FormService::Answer &answer);
    void failed(quint64 request);

    VelmoraDAO &m_store;
    FormService *m_service;
    QList<Expense> m_queue;
    QSet<int> m_queued;
    std::optional<Expense> m_asking;
    quint64 m_request = 0;
};

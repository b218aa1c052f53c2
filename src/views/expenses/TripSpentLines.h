#pragma once

#include "model/Records.h"
#include "model/TripBudget.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>

class StoreTask;
class VelmoraDAO;

// Each trip's spent-against-budget line of the trips list, kept between showings: a line is
// read again only once the store says that trip's expenses changed (any trip's, when the
// trips, their budgets or the whole file changed) or the day turned. On a big store the
// lines are added up on a thread, a trip at a time, and a newer reading supersedes it.
class TripSpentLines : public QObject {
    Q_OBJECT
public:
    explicit TripSpentLines(QObject *parent = nullptr);

    QString line(int tripId) const { return m_lines.value(tripId); }
    // Reads the lines the trips lack or that changed; at once for few expenses in the store.
    void read(VelmoraDAO &store, const QList<AllTripDetails> &trips);
    // Something changed since the lines were last read.
    bool stale() const { return m_all || !m_changed.isEmpty(); }
    // Threads reading lines now (one at most).
    int threads() const;

    // Stops between trips once stop is set.
    static QHash<int, QString> linesOf(VelmoraDAO &store, const QList<AllTripDetails> &trips,
                                       const QHash<int, TripBudget> &budgets, const std::atomic_bool &stop);

signals:
    // Lines were read; each trip's row shows its own.
    void linesRead();
    // The store changed the lines of the trips listed.
    void outdated();
    void failed(const QString &reason);

private:
    void outdate(int tripId);
    void keep(const QHash<int, QString> &lines, const QList<AllTripDetails> &read, bool all);

    QHash<int, QString> m_lines;
    // Trips whose expenses changed since their line was read; m_all: every trip's.
    QSet<int> m_changed;
    bool m_all = true;
    QDate m_day;
    // A change or a newer reading makes what a running one adds up out of date.
    int m_generation = 0;
    StoreTask *m_task;
};

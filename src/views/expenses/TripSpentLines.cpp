/*
 * Keeps one text per trip in m_lines and works out again those that may no longer hold. DataEvents
 * signals reach outdate, which marks what changed and emits outdated; a later read picks the
 * marked or missing trips, has linesOf add them up at once or through StoreTask, and passes the
 * result to keep, which stores it, clears the marks and emits linesRead. m_generation moves with
 * both changes and readings, which is how a late result is recognised.
 */
#include "views/expenses/TripSpentLines.h"

#include "model/DataEvents.h"
#include "model/VelmoraDAO.h"
#include "platform/Clock.h"
#include "trips/SpendingSummary.h"
#include "trips/TripFigures.h"
#include "views/common/RecordListModel.h"
#include "views/common/SpendingText.h"
#include "views/common/StoreTask.h"

namespace {

// Up to this many expenses in the store the lines are added up at once.
constexpr int LINES_AT_ONCE = 4 * WINDOW_ROWS;

} // namespace

TripSpentLines::TripSpentLines(QObject *parent) : QObject(parent), m_task(new StoreTask(this))
{
    DataEvents *events = DataEvents::instance();
    connect(events, &DataEvents::expensesChanged, this, &TripSpentLines::outdate);
    // A trip's currency, dates and budget are in its line too.
    connect(events, &DataEvents::tripsChanged, this, [this] { outdate(0); });
    connect(events, &DataEvents::dataReplaced, this, [this] { outdate(0); });
}

int TripSpentLines::threads() const
{
    return m_task->threads();
}

// Trip id 0 stands for every trip. The generation moves first, so a reading already running cannot
// store figures from before this change.
void TripSpentLines::outdate(int tripId)
{
    ++m_generation;
    if (tripId == 0)
        m_all = true;
    else
        m_changed.insert(tripId);
    emit outdated();
}

void TripSpentLines::read(VelmoraDAO &store, const QList<AllTripDetails> &trips)
{
    const QDate today = Clock::today();
    // A budget's days left count from today.
    if (today != m_day)
        m_all = true;
    m_day = today;
    QList<AllTripDetails> todo;
    for (const AllTripDetails &trip : trips) {
        if (m_all || m_changed.contains(trip.id) || !m_lines.contains(trip.id))
            todo.append(trip);
    }
    const bool all = m_all;
    const int generation = ++m_generation;
    if (todo.isEmpty()) {
        m_all = false;
        return;
    }
    const QHash<int, TripBudget> budgets = store.getTripBudgets();
    if (!store.holdsMoreExpensesThan(LINES_AT_ONCE)) {
        const std::atomic_bool running(false);
        keep(linesOf(store, todo, budgets, running), todo, all);
        return;
    }
    // No figure of before a change shows while the new one is added up.
    for (const AllTripDetails &trip : std::as_const(todo))
        m_lines.remove(trip.id);
    if (all)
        m_lines.clear();
    emit linesRead();
    // The first function calls just the static linesOf; members are touched in the function it
    // returns. A reading begun as generation 5 is dropped if outdate has since made it 6, and its
    // trips stay marked for the next read.
    m_task->start(
        [this, todo, budgets, generation, all](VelmoraDAO &reader, const std::atomic_bool &stop) -> std::function<void()> {
            const QHash<int, QString> lines = linesOf(reader, todo, budgets, stop);
            return [this, lines, todo, generation, all] {
                if (generation == m_generation)
                    keep(lines, todo, all);
            };
        },
        [this](const QString &reason) { emit failed(reason); });
}

void TripSpentLines::keep(const QHash<int, QString> &lines, const QList<AllTripDetails> &read, bool all)
{
    // After a full reading the old lines go as well, so those of trips no longer listed do not
    // linger.
    if (all) {
        m_lines.clear();
        m_changed.clear();
        m_all = false;
    }
    for (const AllTripDetails &trip : read) {
        m_changed.remove(trip.id);
        m_lines.insert(trip.id, lines.value(trip.id));
    }
    emit linesRead();
}

QHash<int, QString> TripSpentLines::linesOf(VelmoraDAO &store, const QList<AllTripDetails> &trips,
                                            const QHash<int, TripBudget> &budgets, const std::atomic_bool &stop)
{
    const QDate today = Clock::today();
    QHash<int, QString> lines;
    for (const AllTripDetails &trip : trips) {
        if (stop)
            break;
        const SpendingTotals spending = SpendingTotals::of(store.getTripSpending(QString::number(trip.id)));
        // A trip without an entry in budgets gets a default-constructed TripBudget.
        const BudgetCalculator::Status budget =
            TripFigures::budgetOf(trip.tripDate, budgets.value(trip.id), spending.in(trip.homeCurrency), today);
        lines.insert(trip.id, SpendingText::tripLine(spending, budget, trip.homeCurrency));
    }
    return lines;
}

/*
 * Works through a queue of expenses with a single request under way at a time. A call for a trip
 * fills the queue and starts it if nothing is being asked; after that each answer or failure
 * settles the current expense and sends the next, until the queue is empty. The expense being
 * asked about and its request number tie a reply to its expense, and the set of ids covers both
 * the waiting expenses and the one being asked.
 */
#include "views/expenses/PendingConversions.h"

#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "views/common/ExchangeText.h"
#include "trips/RateDate.h"
#include "trips/TypedAmount.h"

#include <cmath>

PendingConversions::PendingConversions(VelmoraDAO &store, QObject *parent)
    : QObject(parent), m_store(store), m_service(new FormService(Settings::conversionServiceUrl(), this))
{
    connect(m_service, &FormService::answered, this, &PendingConversions::answered);
    connect(m_service, &FormService::failed, this, &PendingConversions::failed);
}

void PendingConversions::convertTrip(const QString &tripId)
{
    QList<Expense> unconverted;
    try {
        unconverted = m_store.getUnconvertedExpenses(tripId);
    } catch (const DatabaseError &) {
        // Background work, not a traveller's action: a store that fails here fails the
        // screen's own next step too, which reports it once. Nothing is lost; it is asked later.
        return;
    }
    for (const Expense &expense : unconverted) {
        // An expense without both currencies or with a zero or non-finite amount is passed over
        // without being remembered, so a later call judges it afresh.
        const bool askable = !expense.homeCurrency.isEmpty() && !expense.paidCurrency.isEmpty()
                             && std::isfinite(expense.amount) && expense.amount != 0;
        // The expense being asked about has left the queue but not the set. If a trip is opened
        // again while expense 7 awaits its answer, 7 is not queued twice.
        if (askable && !m_queued.contains(expense.id)) {
            m_queued.insert(expense.id);
            m_queue.append(expense);
        }
    }
    // With a request under way, its answer or failure reaches the new entries by itself; sending
    // here would overwrite the expense it belongs to.
    if (!m_asking)
        sendNext();
}

void PendingConversions::sendNext()
{
    // Cleared before the queue is looked at, so an empty queue leaves the object idle and the next
    // convertTrip can start it again.
    m_asking.reset();
    if (m_queue.isEmpty())
        return;
    const Expense expense = m_queue.takeFirst();
    m_asking = expense;
    FormService::Params params{{QStringLiteral("fr"), expense.paidCurrency},
                               {QStringLiteral("to"), expense.homeCurrency},
                               {QStringLiteral("amt"), TypedAmount::plainText(expense.amount)}};
    const QString day = RateDate::requestDay(expense.expDate);
    if (!day.isEmpty())
        params.append({QStringLiteral("dt"), day});
    // Read again for each request, so a changed service address applies from the next expense on.
    m_service->setEndpoint(Settings::conversionServiceUrl());
    m_request = m_service->send(params);
}

void PendingConversions::answered(const FormService::Answer &answer)
{
    if (!m_asking || answer.request != m_request)
        return;
    const Expense asked = *m_asking;
    // Released whatever the outcome, so an expense that could not be converted or saved can be
    // queued again.
    m_queued.remove(asked.id);
    const std::optional<double> value = ExchangeText::readAnswer(answer.text);
    const ExchangeText::Conversion conversion = ExchangeText::conversionOf(
        value.value_or(0), asked.amount, ExchangeText::readRate(answer.header("X-Rate")));
    // An unreadable answer was passed on as 0 above, so the value itself is checked here as well
    // as the rate.
    if (value && std::isfinite(conversion.rate) && conversion.rate > 0) {
        bool saved = false;
        try {
            saved = m_store.saveConversion(asked, conversion.rate,
                                                  RateDate::answeredDay(answer.header("X-Rate-Date")));
        } catch (const DatabaseError &) {
            // As above: the expense stays unconverted and is asked for again later.
        }
        // Emitted before the next request is sent: a listener that calls convertTrip at once only
        // adds to the queue, as an expense still counts as being asked.
        if (saved)
            emit converted(asked.trip_id);
    }
    sendNext();
}

void PendingConversions::failed(quint64 request)
{
    if (!m_asking || request != m_request)
        return;
    // There is no retry here; the id is freed for a later convertTrip and the queue moves on, so
    // one failure does not hold up the rest.
    m_queued.remove(m_asking->id);
    sendNext();
}

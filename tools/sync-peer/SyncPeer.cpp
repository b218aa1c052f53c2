/*
 * Turns bytes on standard input into store edits and SyncService calls, and reports what comes of
 * them on standard output. readCommands cuts the input into lines and run carries out each one.
 * Store commands are answered by run itself, while pair, join, sync, churn and stop get their
 * answers through the service's signals, so m_waitingFor, m_syncAsked and the churn flags remember
 * what an outcome belongs to.
 */
#include "SyncPeer.h"

#include "SyncDevice.h"

#include "model/DatabaseError.h"
#include "model/Records.h"
#include "sync/Outbox.h"
#include "sync/SyncState.h"

#include <QCoreApplication>
#include <QTimer>
#include <unistd.h>

namespace {
// After a failed round (the relay down), a little rest before the next, as a device would.
constexpr int kRestAfterFailureMs = 10;
} // namespace

SyncPeer::SyncPeer()
    : m_service(QString()), m_input(STDIN_FILENO, QSocketNotifier::Read), m_out(stdout)
{
    connect(&m_input, &QSocketNotifier::activated, this, &SyncPeer::readCommands);
    connect(&m_service, &SyncService::synced, this, &SyncPeer::onSynced);
    connect(&m_service, &SyncService::pairingCode, this, [this](const QString &code) { answer(QStringLiteral("pair"), code); });
    connect(&m_service, &SyncService::joined, this, [this] { answer(QStringLiteral("join"), QStringLiteral("ok")); });
    // The conditional yields a copy of m_waitingFor. That matters because answer clears the member
    // before it writes the word, and a reference to it would print empty.
    connect(&m_service, &SyncService::failed, this, [this](const QString &error) {
        answer(m_waitingFor.isEmpty() ? QStringLiteral("failed") : m_waitingFor, QStringLiteral("error ") + error);
    });
    // Started after the connects, so a signal emitted during start already has its handler.
    m_service.start();
}

void SyncPeer::readCommands()
{
    char buffer[4096];
    const ssize_t got = ::read(STDIN_FILENO, buffer, sizeof buffer);
    if (got <= 0) { // the driving test is gone
        QCoreApplication::quit();
        return;
    }
    // One read may bring half a line or several lines. The unfinished tail stays here for the next
    // read, and decoding whole lines only keeps a UTF-8 character split between reads intact.
    m_pending.append(buffer, qsizetype(got));
    for (qsizetype end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        // "expense Taxi home" gives "expense" and "Taxi home". For "sync" the index is -1, and
        // left(-1) returns the whole line.
        const qsizetype space = line.indexOf(QLatin1Char(' '));
        run(line.left(space), space < 0 ? QString() : line.mid(space + 1));
    }
}

void SyncPeer::run(const QString &word, const QString &argument)
{
    try {
        if (word == QLatin1String("relay")) {
            m_service.setRelay(QUrl(argument));
            answer(word, QStringLiteral("ok"));
        } else if (word == QLatin1String("pair") || word == QLatin1String("join")) {
            // Set before the call, so a failure signalled during it is still answered under this
            // word.
            m_waitingFor = word;
            word == QLatin1String("pair") ? m_service.makePairingCode() : m_service.joinWith(argument);
        } else if (word == QLatin1String("trip")) {
            Trips trip;
            trip.title = argument;
            trip.homeCurrency = QStringLiteral("EUR");
            m_dao.createTrip(trip);
            answer(word, QStringLiteral("ok"));
        } else if (word == QLatin1String("expense")) {
            addExpense(argument);
            answer(word, QStringLiteral("ok"));
        } else if (word == QLatin1String("sync")) {
            m_syncAsked = true;
            m_service.syncNow();
        } else if (word == QLatin1String("churn")) {
            m_churnPrefix = argument;
            m_churning = true;
            m_stopAsked = false;
            m_churned = 0;
            churnRound();
        } else if (word == QLatin1String("stop")) {
            // Only a flag: the running round finishes first, and onSynced then gives the answer.
            m_stopAsked = true;
        } else if (word == QLatin1String("state")) {
            answer(word, state());
        } else if (word == QLatin1String("expenses")) {
            answer(word, expenses());
        } else if (word == QLatin1String("dump")) {
            answer(word, QString::fromLatin1(SyncDevice::dump(m_dao.sqlConnection()).toBase64()));
        } else if (word == QLatin1String("quit")) {
            QCoreApplication::quit();
        } else {
            answer(word, QStringLiteral("error unknown command"));
        }
    } catch (const DatabaseError &error) {
        answer(word, QStringLiteral("error ") + error.text());
    }
}

void SyncPeer::answer(const QString &word, const QString &text)
{
    if (word == m_waitingFor)
        m_waitingFor.clear();
    // Without the flush the line could sit in the stream's buffer while the reader waits for it.
    m_out << word << ' ' << text << '\n';
    m_out.flush();
}

void SyncPeer::addExpense(const QString &description)
{
    Expense expense;
    expense.trip_id = m_dao.getTrips().value(0).id;
    expense.expType_id = 3;
    expense.paidCurrency = QStringLiteral("EUR");
    expense.homeCurrency = QStringLiteral("EUR");
    expense.expDate = QStringLiteral("December 20, 2026");
    expense.amount = 4.2;
    expense.exchangeRate = 1;
    expense.description = description;
    m_dao.createExpense(expense);
}

// Later rounds come from a timer, outside run's catch, so database errors are caught here. A
// failed add leaves m_churned alone, so its number is tried again, and the sync still runs because
// only onSynced schedules the next round.
void SyncPeer::churnRound()
{
    try {
        addExpense(m_churnPrefix + QLatin1Char('-') + QString::number(m_churned + 1));
        ++m_churned;
    } catch (const DatabaseError &error) {
        answer(QStringLiteral("round"), QStringLiteral("error ") + error.text());
    }
    m_service.syncNow();
}

void SyncPeer::onSynced(const QString &error)
{
    const QString outcome = error.isEmpty() ? QStringLiteral("ok") : QStringLiteral("error ") + error;
    if (m_syncAsked) {
        m_syncAsked = false;
        answer(QStringLiteral("sync"), outcome);
    }
    if (!m_churning)
        return;
    answer(QStringLiteral("round"), outcome);
    if (m_stopAsked) {
        m_churning = false;
        answer(QStringLiteral("stop"), QString::number(m_churned));
        return;
    }
    // Even with a delay of 0 the next round waits for the event loop, which lets a stop be read in
    // between and keeps rounds from nesting. m_churning is checked again because another sync may
    // end the churn before the timer fires.
    QTimer::singleShot(error.isEmpty() ? 0 : kRestAfterFailureMs, this, [this] {
        if (m_churning)
            churnRound();
    });
}

QString SyncPeer::state()
{
    QSqlDatabase db = m_dao.sqlConnection();
    return QStringLiteral("waiting=%1 outbox=%2 pulled=%3")
        .arg(Outbox::waitingCount(db))
        .arg(Outbox::madeCount(db))
        .arg(SyncState::value(db, QStringLiteral("pulled")).toLongLong());
}

QString SyncPeer::expenses()
{
    QStringList descriptions;
    for (const AllTripDetails &row : m_dao.getTripExpenses(QString::number(m_dao.getTrips().value(0).id)))
        descriptions.append(row.description);
    // Sorted so that the answer doesn't depend on row order and two devices' lists can be compared
    // as text.
    descriptions.sort();
    return descriptions.join(QLatin1Char('|'));
}

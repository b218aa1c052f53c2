#include "ExpensesScreenDriver.h"
#include "RawConnection.h"
#include "TestEnvironment.h"

#include "model/DataEvents.h"
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"
#include "views/common/StoreTask.h"
#include "views/common/StoreThreadGate.h"
#include "views/expenses/TripSpentLines.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace {

// A statement that runs for minutes unless stopped.
int endlessCount(VelmoraDAO &store)
{
    QSqlQuery query(store.sqlConnection());
    if (!query.exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) "
                                   "SELECT COUNT(*) FROM (SELECT i FROM n LIMIT 100000000000)")))
        throw DatabaseError(query.lastError());
    return query.next() ? query.value(0).toInt() : 0;
}

StoreTask::Work answer(QStringList *answers, const QString &text)
{
    return [answers, text](VelmoraDAO &, const std::atomic_bool &) -> std::function<void()> {
        return [answers, text] { answers->append(text); };
    };
}

} // namespace

// Background reads of the store: one thread per kind of work, superseded work stopped, and the
// trips list's spent lines read again only for what changed.
class tst_StoreTask : public QObject {
    Q_OBJECT

private slots:
    void init();

    void newerStartStopsTheRunningStatement();
    void everyStartRunsWhenEachMust();
    void spentLinesAreReadAgainOnlyForTheTripThatChanged();
    void tasksPastThePlacesWaitBelowTheScreensPriority();

private:
    int m_first = 0;
    int m_second = 0;
};

void tst_StoreTask::init()
{
    TestEnvironment::freshDatabase();
    VelmoraDAO dao;
    m_first = ExpensesData::addTrip(dao, QStringLiteral("Paris"));
    m_second = ExpensesData::addTrip(dao, QStringLiteral("Rome"));
}

void tst_StoreTask::newerStartStopsTheRunningStatement()
{
    StoreTask task;
    QStringList answers;
    QStringList failures;
    const StoreTask::Failed failed = [&failures](const QString &reason) { failures.append(reason); };
    task.start(
        [&answers](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
            const int count = endlessCount(store);
            return [&answers, count] { answers.append(QString::number(count)); };
        },
        failed);
    QTest::qWait(50);
    // Superseded twice while the first still runs: only the newest is worth reading.
    task.start(answer(&answers, QStringLiteral("second")), failed);
    task.start(answer(&answers, QStringLiteral("third")), failed);
    QCOMPARE(task.threads(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(!task.busy(), 10000);
    QCOMPARE(answers, QStringList{QStringLiteral("third")});
    // The stopped statement's interruption is no failure to tell.
    QCOMPARE(failures, QStringList());
}

void tst_StoreTask::everyStartRunsWhenEachMust()
{
    StoreTask task(nullptr, StoreTask::Runs::Each);
    QStringList answers;
    task.start(answer(&answers, QStringLiteral("first")), [](const QString &) {});
    task.start(answer(&answers, QStringLiteral("second")), [](const QString &) {});
    QTRY_VERIFY(!task.busy());
    answers.sort();
    QCOMPARE(answers, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

void tst_StoreTask::spentLinesAreReadAgainOnlyForTheTripThatChanged()
{
    {
        // More expenses than are added up at once: the lines are read on a thread.
        RawConnection raw(TestEnvironment::databasePath());
        QVERIFY(raw.exec(QStringLiteral("BEGIN")));
        for (int i = 0; i < 1200; ++i) {
            QVERIFY(raw.exec(QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, "
                                            "expDate, amount, description, exchangeRate) VALUES (%1, 5, 'EUR', 'CAD', "
                                            "'March 5, 2001', 10, 'Lunch', 1.5)")
                                 .arg(i % 2 ? m_second : m_first)));
        }
        QVERIFY(raw.exec(QStringLiteral("COMMIT")));
    }
    VelmoraDAO dao;
    // The rows above are this test's own, not news for the lines made below.
    DataEvents::instance()->checkFile();
    QCoreApplication::processEvents();
    const QList<AllTripDetails> trips = dao.getTrips();

    TripSpentLines lines;
    QSignalSpy outdated(&lines, &TripSpentLines::outdated);
    lines.read(dao, trips);
    QTRY_VERIFY(!lines.line(m_first).isEmpty() && !lines.line(m_second).isEmpty());
    const QString second = lines.line(m_second);

    // Shown again with nothing changed: no reading, the lines stay.
    lines.read(dao, trips);
    QCOMPARE(lines.threads(), 0);
    QVERIFY(!lines.line(m_first).isEmpty());

    ExpensesData::addExpense(dao, m_first, 5, 100, 1.5);
    QCOMPARE(outdated.count(), 1);
    QVERIFY(lines.stale());
    lines.read(dao, trips);
    // Only the changed trip's line is read again; the other one stays on screen meanwhile.
    QCOMPARE(lines.line(m_first), QString());
    QCOMPARE(lines.line(m_second), second);
    QTRY_VERIFY(lines.line(m_first).startsWith(QStringLiteral("CAD ")));
    QVERIFY(!lines.stale());
    QCOMPARE(lines.line(m_second), second);
}

void tst_StoreTask::tasksPastThePlacesWaitBelowTheScreensPriority()
{
    StoreThreadGate::setPlaces(2);
    std::atomic_int most{0};
    std::atomic_int reading{0};
    std::atomic_bool lowered{true};
    QStringList answers;
    {
        // Five kinds of work at once, each reading until stopped.
        std::vector<std::unique_ptr<StoreTask>> tasks;
        for (int i = 0; i < 5; ++i) {
            tasks.push_back(std::make_unique<StoreTask>());
            tasks.back()->start(
                [&](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
                    int now = ++reading;
                    for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
                    }
#ifdef Q_OS_LINUX
                    if (getpriority(PRIO_PROCESS, id_t(gettid())) <= getpriority(PRIO_PROCESS, id_t(getpid())))
                        lowered = false;
#endif
                    try {
                        endlessCount(store);
                    } catch (const DatabaseError &) {
                    }
                    --reading;
                    return {};
                },
                [](const QString &) {});
        }
        QTRY_COMPARE(StoreThreadGate::inside(), 2);
        QTest::qWait(100);
        QCOMPARE(StoreThreadGate::inside(), 2);
        // The process's count of store threads holds the waiting ones too.
        QCOMPARE(StoreTask::allThreads(), 5);
        // A task whose kind starts anew stops its reader and waits its turn, never a third place.
        tasks.front()->start(answer(&answers, QStringLiteral("newest")), [](const QString &) {});
        QTest::qWait(100);
        QVERIFY(StoreThreadGate::inside() <= 2);
    }
    // Going, every task stopped its work, reading or waiting.
    QCOMPARE(StoreThreadGate::inside(), 0);
    QCOMPARE(StoreTask::allThreads(), 0);
    QCOMPARE(most.load(), 2);
    QVERIFY(lowered);
    StoreThreadGate::setPlaces(0);
    QVERIFY(StoreThreadGate::places() >= 1);
}

VELMORA_TEST_MAIN(tst_StoreTask)
#include "tst_StoreTask.moc"

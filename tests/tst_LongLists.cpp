// Lists longer than what one read brings: scrolling to the end shows every row in the
// store's order, the totals come once they are added up, and an e-mailed report holds
// every row, as the short lists always did.
#include "ExpensesScreenDriver.h"
#include "PlannerScreenDriver.h"
#include "ReportsFixture.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "views/common/NumberFormat.h"
#include "views/common/RecordListModel.h"
#include "views/common/StoreTask.h"
#include "views/common/StoreThreadGate.h"
#include "views/planner/PlannerView.h"
#include "views/reports/ReportBuilder.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QSqlDatabase>
#include <QTest>
#include <QThread>
#include <atomic>
#include <functional>
#include <memory>

using Choices = QList<QPair<QString, QString>>;
using FullList = std::function<QList<AllTripDetails>(VelmoraDAO &)>;
using Totals = std::function<MoneyTotals(VelmoraDAO &)>;
// Test data travels in QVariant, which needs these types declared. The aliases above are needed
// because the macro cannot take a type with a comma in it.
Q_DECLARE_METATYPE(Choices)
Q_DECLARE_METATYPE(FullList)
Q_DECLARE_METATYPE(Totals)

namespace {

// More rows than three reads bring; a run of expenses shares each date.
constexpr int kRows = 3 * WINDOW_ROWS + 40;
// Has to be the id of the Taxi type in the seeded store, since tests pick the type by name on
// screen and by this number in the store.
constexpr int kTaxi = 3;

// Found by title, so the seeded id may change. Gives 0 when there is no such trip.
int parisId(VelmoraDAO &dao)
{
    for (const AllTripDetails &trip : dao.getTrips()) {
        if (trip.title == QLatin1String("Paris"))
            return trip.id;
    }
    return 0;
}

void addLongHistory()
{
    VelmoraDAO dao;
    const int paris = parisId(dao);
    // One commit: each of its own would wait for the disk.
    QSqlDatabase db = dao.sqlConnection();
    db.transaction();
    for (int i = 0; i < kRows; ++i) {
        // i / 40 puts 40 rides on each date: rides 0 to 39 on May 1, ride 40 the first on May 2.
        // The end of a read can thus fall inside a date, where the date alone does not settle the
        // order. Amounts run from 5 to 11.
        StoreFixture::addExpense(dao, paris, kTaxi, QStringLiteral("May %1, 2012").arg(1 + i / 40), 5 + i % 7,
                                 QStringLiteral("EUR"), QStringLiteral("CAD"), 1.5,
                                 QStringLiteral("Ride %1").arg(i));
    }
    db.commit();
}

void addLongPlans()
{
    VelmoraDAO dao;
    const int paris = parisId(dao);
    QSqlDatabase db = dao.sqlConnection();
    db.transaction();
    for (int i = 0; i < kRows; ++i) {
        // i % 28 keeps the day between 1 and 28, so plan 28 falls on May 1 again. All share the
        // time 09:00, so many plans tie on date and time.
        StoreFixture::addPlan(dao, paris,
                              {QStringLiteral("May"), QString::number(1 + i % 28), QStringLiteral("2012"),
                               QStringLiteral("09"), QStringLiteral("00")},
                              QStringLiteral("Walk %1").arg(i), QStringLiteral("Old town"), QString());
    }
    db.commit();
}

// Scrolls the list as a finger does until it reads no more.
void scrollToTheEnd(QListView *list)
{
    // Reaching the bottom makes the model read on, and the loop ends when a pass adds no rows.
    // Starting at -1, which no row count equals, ensures a first pass. New rows have to be there
    // after a single processEvents(), or the loop stops early.
    for (int last = -1; list->model()->rowCount() != last;) {
        last = list->model()->rowCount();
        list->scrollToBottom();
        QCoreApplication::processEvents();
    }
}

// The total text as the screen's two labels show it.
QString shownTotals(const ReportsDriver &d)
{
    return d.text(QStringLiteral("lblHomeTotal")) + QStringLiteral("||") + d.text(QStringLiteral("lblExcTotal"));
}

// What they show for those totals: per currency, never added across currencies.
QString expectedTotals(const MoneyTotals &totals)
{
    return NumberFormat::homeTotals(totals) + QStringLiteral("||") + NumberFormat::moneyList(totals.paid);
}

} // namespace

class tst_LongLists : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void longReportShowsEveryRowAndItsTotals_data();
    void longReportShowsEveryRowAndItsTotals();
    void longReportMailsEveryRow();
    void longPlanListScrollsToEveryPlan();
    void longPlanListIsCountedOnAStoreThread();
    void longTripListShowsEveryExpenseAndItsTotal();

private:
    std::unique_ptr<TestFormServer> m_server;
    std::unique_ptr<ReportsDriver> m_driver;
};

void tst_LongLists::init()
{
    TestEnvironment::freshDatabase();
    ReportsFixture::seed();
    // The history is in the store before the driver is built, so the screen starts out with the
    // long lists.
    addLongHistory();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // Any request gets this answer, which longReportMailsEveryRow() then waits for as the message
    // on screen.
    m_server->setHandler([](const QUrlQuery &) { return TestFormServer::Answer{QByteArrayLiteral("Report sent")}; });
    Settings::setEmailServiceUrl(m_server->url(QStringLiteral("/email")));
    m_driver = std::make_unique<ReportsDriver>();
}

void tst_LongLists::cleanup()
{
    // The screen goes before the server, so it is never left with an address that no longer
    // answers.
    m_driver.reset();
    m_server.reset();
}

void tst_LongLists::longReportShowsEveryRowAndItsTotals_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<Choices>("choices");
    // Reads the complete list straight from the store, to compare with what the screen gathers
    // window by window.
    QTest::addColumn<FullList>("full");
    QTest::addColumn<Totals>("totals");
    const QString taxi = QString::number(kTaxi);
    QTest::newRow("trip expenses")
        << "rdoTripExp" << Choices{{"btnTrip", "Paris"}}
        << FullList([](VelmoraDAO &d) { return d.getTripExpenses(QString::number(parisId(d))); })
        << Totals([](VelmoraDAO &d) { return d.getTripTotals(QString::number(parisId(d))); });
    QTest::newRow("by expense type")
        << "rdoExpType" << Choices{{"btnExpType", "Taxi"}}
        << FullList([taxi](VelmoraDAO &d) { return d.getTripExpensesByType(taxi); })
        << Totals([taxi](VelmoraDAO &d) { return d.getTotalsByType(taxi); });
    // The leading space is the one before the year in dates such as "May 1, 2012".
    QTest::newRow("by date")
        << "rdoExpDate" << Choices{{"btnYear", "2012"}}
        << FullList([](VelmoraDAO &d) { return d.getTripExpensesByDate(QStringLiteral(" 2012")); })
        << Totals([](VelmoraDAO &d) { return d.getTotalsByDate(QStringLiteral(" 2012")); });
}

void tst_LongLists::longReportShowsEveryRowAndItsTotals()
{
    QFETCH(QString, radio);
    QFETCH(Choices, choices);
    QFETCH(FullList, full);
    QFETCH(Totals, totals);
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate(radio, choices));
    QListView *list = d.shownList();
    QVERIFY(list);
    // Only what the screen shows is read at first.
    QCOMPARE(list->model()->rowCount(), WINDOW_ROWS);
    VelmoraDAO dao;
    const QList<AllTripDetails> expected = full(dao);
    // The totals may come after the first rows, so the labels are polled until they match.
    QTRY_COMPARE(shownTotals(d), expectedTotals(totals(dao)));

    scrollToTheEnd(list);
    // More than kRows, because the seeded store brings matching expenses of its own.
    QVERIFY(expected.size() > kRows);
    // The ids are compared in order, so a row skipped or repeated where two reads meet would show.
    QCOMPARE(StoreFixture::ids(d.view()->dsTripEx), StoreFixture::ids(expected));
    QCOMPARE(ReportsFixture::descriptions(list).last(), expected.last().description);
}

void tst_LongLists::longReportMailsEveryRow()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoExpType", {{"btnExpType", "Taxi"}}));
    // The list is not scrolled, so the rest of the mailed rows cannot come from what the screen
    // has loaded.
    QCOMPARE(d.shownList()->model()->rowCount(), WINDOW_ROWS);
    QVERIFY(d.email(QStringLiteral("traveller@example.org")));
    QVERIFY(m_server->waitForRequests(1));
    VelmoraDAO dao;
    const QString expected = ReportBuilder::buildExpDateString(dao.getTripExpensesByType(QString::number(kTaxi)));
    // FullyDecoded undoes the percent encoding of the query, so the body compares as plain text.
    QCOMPARE(m_server->requests().first().queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), expected);
    QTRY_COMPARE(d.message(), QStringLiteral("Report sent"));
    QVERIFY(!d.find<QWidget>(QStringLiteral("prgEmail"))->isVisible());
}

void tst_LongLists::longPlanListScrollsToEveryPlan()
{
    addLongPlans();
    PlannerScreenDriver screen(new PlannerView);
    QCOMPARE(screen.planList()->model()->rowCount(), WINDOW_ROWS);
    scrollToTheEnd(screen.planList());
    VelmoraDAO dao;
    const QList<Plan> every = dao.getPlans();
    // The seeded store has two plans besides the long run.
    QCOMPARE(every.size(), kRows + 2);
    QCOMPARE(PlannerData::whats(screen.planner()->dsPlans), PlannerData::whats(every));
}

// Counting a long list reads all of its plans: the screen's own thread leaves it to a store
// thread, and the count shows beside the scope once that thread has it.
void tst_LongLists::longPlanListIsCountedOnAStoreThread()
{
    addLongPlans();
    // The only place for a store thread is taken until released.
    StoreThreadGate::setPlaces(1);
    // Declared before holder and so destroyed after it, since the task reads it by reference from
    // its own thread.
    std::atomic_bool release{false};
    StoreTask holder;
    holder.start(
        [&release](VelmoraDAO &, const std::atomic_bool &stop) -> std::function<void()> {
            // Keeps the place taken until the test lets go; watching stop as well lets the task
            // end if the test leaves early.
            while (!release && !stop)
                QThread::msleep(1);
            return [] {};
        },
        [](const QString &) {});
    // The screen may open only once the place is taken, or its count could get in first.
    QTRY_COMPARE(StoreThreadGate::inside(), 1);
    PlannerScreenDriver screen(new PlannerView);
    // Gives a count that did not wait for the place time to appear, so that its absence below
    // means something.
    QTest::qWait(100);
    QCOMPARE(screen.text(QStringLiteral("lblScope")), QStringLiteral("All plans"));
    release = true;
    QTRY_COMPARE(screen.text(QStringLiteral("lblScope")),
                 QStringLiteral("%1 plans  \u00b7  All plans").arg(kRows + 2));
    // The setting outlives the test, so it must not stay at 1.
    StoreThreadGate::setPlaces(0);
}

void tst_LongLists::longTripListShowsEveryExpenseAndItsTotal()
{
    // This test needs the expenses screen, so the reports screen from init() is closed first.
    m_driver.reset();
    ExpensesScreenDriver screen;
    // Paris, the third trip by title.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 2));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    auto *list = screen.find<QListView>(QStringLiteral("lstTripExpenses"));
    QCOMPARE(list->model()->rowCount(), WINDOW_ROWS);
    VelmoraDAO dao;
    const QString paris = QString::number(parisId(dao));
    // The total covers the whole trip although just the first window of rows has been read by now.
    QTRY_COMPARE(screen.text(QStringLiteral("lblTripTotal")),
                 QStringLiteral("Total: %1").arg(NumberFormat::homeTotals(dao.getTripTotals(paris))));
    scrollToTheEnd(list);
    QCOMPARE(StoreFixture::ids(screen.view()->dsTripEx), StoreFixture::ids(dao.getTripExpenses(paris)));
}

VELMORA_TEST_MAIN(tst_LongLists)
#include "tst_LongLists.moc"

// Lists read in windows give the full list's rows in its order, whatever the window size,
// also across equal and absent (NULL) sort keys.
#include "StoreFixture.h"
#include "TestEnvironment.h"

#include "model/VelmoraDAO.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <functional>

using StoreFixture::ids;

namespace {

using Window = std::function<QList<int>(VelmoraDAO &, WindowKey &, int)>;
using Full = std::function<QList<int>(VelmoraDAO &)>;

// Raw rows the screens cannot make: NULL dates and moments beside equal ones.
void fill(VelmoraDAO &dao)
{
    QSqlQuery q(dao.sqlConnection());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO trips (title) VALUES ('Oslo'), ('Rome')")));
    const QStringList dates{QStringLiteral("'May 1, 2024'"), QStringLiteral("NULL"), QStringLiteral("'May 1, 2024'"),
                            QStringLiteral("''"), QStringLiteral("'March 5, 2012'"), QStringLiteral("NULL"),
                            QStringLiteral("'May 1, 2024'"), QStringLiteral("'June 2, 2024'"), QStringLiteral("''")};
    for (int i = 0; i < 27; ++i) {
        QVERIFY(q.exec(QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, exchangeRate) "
                                      "VALUES (%1, %2, 'EUR', 'CAD', %3, %4, 1.5)")
                           .arg(1 + i % 2).arg(1 + i % 3).arg(dates.at(i % dates.size())).arg(i)));
    }
    const QStringList moments{QStringLiteral("'2024','May','1','09','00'"), QStringLiteral("NULL,'May','1','09','00'"),
                              QStringLiteral("'2024','May',NULL,'09','00'"), QStringLiteral("'2024','June','1','09',NULL"),
                              QStringLiteral("'2024','May','1','09','00'")};
    for (int i = 0; i < 25; ++i) {
        QVERIFY(q.exec(QStringLiteral("INSERT INTO planner (trip_id, when_year, when_month, when_day, when_hour, when_minute) VALUES (%1, %2)")
                           .arg(1 + i % 2).arg(moments.at(i % moments.size()))));
    }
}

QList<int> allWindows(VelmoraDAO &dao, const Window &window, int size)
{
    WindowKey key;
    QList<int> out;
    while (!key.done)
        out += window(dao, key, size);
    return out;
}

} // namespace

class tst_ListWindows : public QObject {
    Q_OBJECT
private slots:
    void init() { TestEnvironment::freshDatabase(); }
    void windowsJoinIntoTheFullList_data();
    void windowsJoinIntoTheFullList();
};

void tst_ListWindows::windowsJoinIntoTheFullList_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Full>("full");
    const QString trip = QStringLiteral("1");
    QTest::newRow("trip expenses")
        << Window([=](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getTripExpensesWindow(trip, k, n)); })
        << Full([=](VelmoraDAO &d) { return ids(d.getTripExpenses(trip)); });
    QTest::newRow("by type")
        << Window([](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getTripExpensesByTypeWindow(QStringLiteral("2"), k, n)); })
        << Full([](VelmoraDAO &d) { return ids(d.getTripExpensesByType(QStringLiteral("2"))); });
    QTest::newRow("by date, every date")
        << Window([](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getTripExpensesByDateWindow(QStringLiteral(""), k, n)); })
        << Full([](VelmoraDAO &d) { return ids(d.getTripExpensesByDate(QStringLiteral(""))); });
    QTest::newRow("every plan")
        << Window([](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getPlansWindow(PlanScope::All, {}, k, n)); })
        << Full([](VelmoraDAO &d) { return ids(d.getPlans()); });
    QTest::newRow("plans of a trip")
        << Window([](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getPlansWindow(PlanScope::Trip, {2}, k, n)); })
        << Full([](VelmoraDAO &d) { return ids(d.getTripPlans(2)); });
    QTest::newRow("plans of a month")
        << Window([](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getPlansWindow(PlanScope::Month, {QStringLiteral("May")}, k, n)); })
        << Full([](VelmoraDAO &d) { return ids(d.getTripPlansByMonth(QStringLiteral("May"))); });
    QTest::newRow("plans of a month and day")
        << Window([](VelmoraDAO &d, WindowKey &k, int n) {
               return ids(d.getPlansWindow(PlanScope::MonthDay, {QStringLiteral("May"), QStringLiteral("1")}, k, n)); })
        << Full([](VelmoraDAO &d) { return ids(d.getTripPlansByMonthDay(QStringLiteral("May"), QStringLiteral("1"))); });
}

void tst_ListWindows::windowsJoinIntoTheFullList()
{
    QFETCH(Window, window);
    QFETCH(Full, full);
    VelmoraDAO dao;
    fill(dao);
    const QList<int> expected = full(dao);
    QVERIFY(expected.size() > 3);
    for (int size : {1, 2, 3, 256})
        QCOMPARE(allWindows(dao, window, size), expected);
}

VELMORA_TEST_MAIN(tst_ListWindows)
#include "tst_ListWindows.moc"

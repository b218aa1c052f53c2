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
    // The rows below refer to these trips as 1 and 2, so they rely on a fresh database giving the
    // two inserts those ids.
    QVERIFY(q.exec(QStringLiteral("INSERT INTO trips (title) VALUES ('Oslo'), ('Rome')")));
    // Each entry is a piece of SQL with its own quotes, so NULL goes in as a real null and '' as
    // an empty text. Nine entries over 27 rows use each entry three times; May 1, 2024, listed
    // three times, lands on nine rows.
    const QStringList dates{QStringLiteral("'May 1, 2024'"), QStringLiteral("NULL"), QStringLiteral("'May 1, 2024'"),
                            QStringLiteral("''"), QStringLiteral("'March 5, 2012'"), QStringLiteral("NULL"),
                            QStringLiteral("'May 1, 2024'"), QStringLiteral("'June 2, 2024'"), QStringLiteral("''")};
    for (int i = 0; i < 27; ++i) {
        QVERIFY(q.exec(QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, exchangeRate) "
                                      "VALUES (%1, %2, 'EUR', 'CAD', %3, %4, 1.5)")
                           .arg(1 + i % 2).arg(1 + i % 3).arg(dates.at(i % dates.size())).arg(i)));
    }
    // Each entry fills all five date columns, from year to minute. Five entries over 25 rows
    // repeat each one five times; since five is odd, both trips get every moment.
    const QStringList moments{QStringLiteral("'2024','May','1','09','00'"), QStringLiteral("NULL,'May','1','09','00'"),
                              QStringLiteral("'2024','May',NULL,'09','00'"), QStringLiteral("'2024','June','1','09',NULL"),
                              QStringLiteral("'2024','May','1','09','00'")};
    for (int i = 0; i < 25; ++i) {
        QVERIFY(q.exec(QStringLiteral("INSERT INTO planner (trip_id, when_year, when_month, when_day, when_hour, when_minute) VALUES (%1, %2)")
                           .arg(1 + i % 2).arg(moments.at(i % moments.size()))));
    }
}

// Dates as the picker writes them beside every way an older or hand-edited file may hold one
// that still contains a month's name: other case, elsewhere in the text, padded, numbers.
void fillOddDates(VelmoraDAO &dao)
{
    QSqlQuery q(dao.sqlConnection());
    QVERIFY(q.exec(QStringLiteral("INSERT INTO trips (title) VALUES ('Oslo')")));
    const QStringList dates{
        QStringLiteral("'March 5, 2012'"), QStringLiteral("'March 15, 2012'"), QStringLiteral("'March 5, 2013'"),
        QStringLiteral("'May 5, 2012'"), QStringLiteral("'march 5, 2012'"), QStringLiteral("'MARCH 9, 2012'"),
        QStringLiteral("' March 5, 2012'"), QStringLiteral("'On March 5, 2012'"), QStringLiteral("'xMarch 5, 2012'"),
        QStringLiteral("'March 05, 2012'"), QStringLiteral("'March 5, 2012 '"), QStringLiteral("'May 1, 2012 March 5, 2012'"),
        QStringLiteral("'Marches 5, 2012'"), QStringLiteral("'March  5, 2012'"), QStringLiteral("'March 5,2012'"),
        QStringLiteral("'2012-03-05'"), QStringLiteral("20120305"), QStringLiteral("NULL"), QStringLiteral("''"),
        QStringLiteral("'March'"), QStringLiteral("'March '"), QStringLiteral("'March!'"), QStringLiteral("'Marcha 5, 2012'"),
        QStringLiteral("'December 31, 2012'"), QStringLiteral("'March 5, 2012'")};
    // Two rounds over the 25 entries give 50 rows, so each text has at least one equal; March 5,
    // 2012 stands in the list twice and gets four rows.
    for (int i = 0; i < dates.size() * 2; ++i) {
        QVERIFY(q.exec(QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount, exchangeRate) "
                                      "VALUES (1, %1, 'EUR', 'CAD', %2, %3, 1.5)")
                           .arg(1 + i % 3).arg(dates.at(i % dates.size())).arg(i)));
    }
}

// Reads one window after another until the key says done. The window function has to move the key
// on and set done at the end, also when nothing matches, or the loop would not stop. Rows are
// joined as they come, so a skipped or repeated one shows in the comparison.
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
    void dateWindowsHoldTheRowsOfTheMatch_data();
    void dateWindowsHoldTheRowsOfTheMatch();
};

void tst_ListWindows::windowsJoinIntoTheFullList_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Full>("full");
    const QString trip = QStringLiteral("1");
    // The functions are kept in the test table and called after this method has returned, so trip
    // is captured by copy.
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
    // Four of the five moments have May, which is 20 rows, one of the four without a year and one
    // without a day.
    QTest::newRow("plans of a month")
        << Window([](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getPlansWindow(PlanScope::Month, {QStringLiteral("May")}, k, n)); })
        << Full([](VelmoraDAO &d) { return ids(d.getTripPlansByMonth(QStringLiteral("May"))); });
    // Three of the five moments are May 1, so 15 rows match, five of them with no year.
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
    // More rows than the window sizes 1 to 3, so with these the list has to be joined from several
    // windows.
    QVERIFY(expected.size() > 3);
    // Size 1 puts a boundary between any two neighbours, also between equal and null keys. 256 is
    // more than the rows there are, so one window can hold them all.
    for (int size : {1, 2, 3, 256})
        QCOMPARE(allWindows(dao, window, size), expected);
}

// A report by a month's dates reads them in two pieces; together they are the rows of the
// plain LIKE, in its order, for any date part.
void tst_ListWindows::dateWindowsHoldTheRowsOfTheMatch_data()
{
    QTest::addColumn<QString>("datePart");
    QTest::addColumn<int>("matches");
    // The counts come from the 25 texts, each stored twice. The part may match anywhere in the
    // text and in any case: 12 texts fit this pattern, among them MARCH 9 and xMarch, but not
    // Marches or the one with no space before 2012. That gives 24 rows.
    QTest::newRow("month and year") << QStringLiteral("March %, 2012") << 24;
    QTest::newRow("a date") << QStringLiteral("March 5, 2012") << 16;
    QTest::newRow("month and day") << QStringLiteral("March 5, ") << 18;
    QTest::newRow("month") << QStringLiteral("March ") << 30;
    QTest::newRow("last month") << QStringLiteral("December %, 2012") << 2;
    // The leading space leaves out March 5,2012 and 2012-03-05.
    QTest::newRow("year") << QStringLiteral(" 2012") << 32;
    QTest::newRow("no month first") << QStringLiteral("5, 2012") << 28;
    QTest::newRow("none") << QStringLiteral("June %, 2012") << 0;
}

void tst_ListWindows::dateWindowsHoldTheRowsOfTheMatch()
{
    QFETCH(QString, datePart);
    QFETCH(int, matches);
    VelmoraDAO dao;
    fillOddDates(dao);
    const QList<int> expected = ids(dao.getTripExpensesByDate(datePart));
    // Pins the plain match itself, so that the windows are not just compared with an equally wrong
    // full list.
    QCOMPARE(expected.size(), matches);
    const Window window = [&](VelmoraDAO &d, WindowKey &k, int n) { return ids(d.getTripExpensesByDateWindow(datePart, k, n)); };
    // With 7, a read ends inside the matches: 16 rows need at least 7, 7 and 2.
    for (int size : {1, 2, 7, 256})
        QCOMPARE(allWindows(dao, window, size), expected);
}

VELMORA_TEST_MAIN(tst_ListWindows)
#include "tst_ListWindows.moc"

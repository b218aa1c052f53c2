/*
 * Tests a trip's end date and budget in the store along three paths: opening a file that lacks the
 * columns, writing and reading budgets through VelmoraDAO, and adding up a trip's spending.
 * VelmoraDAO does the work under test, while RawConnection opens the same file separately to
 * prepare states and to read what the columns hold. The migration test depends on its order: a
 * trip is written, the columns are dropped, and only then is another VelmoraDAO created that has
 * to bring them back.
 */
#include "RawConnection.h"
#include "TestRecords.h"
#include "TestEnvironment.h"

#include "model/SchemaMigration.h"
#include "model/VelmoraDAO.h"
#include "trips/SpendingSummary.h"

#include <QApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <cmath>

namespace {

// Statements on the store's file through a connection of the test's own, as an older build
// of the app would have written it.
void raw(const QStringList &statements)
{
    // The statements run in list order on one connection and stop at the first that fails, whose
    // text becomes the failure message.
    const RawConnection file(TestEnvironment::databasePath());
    for (const QString &sql : statements)
        QVERIFY2(file.exec(sql), qPrintable(sql));
}

// Reads one value past the DAO, so a test can tell a NULL column from the empty text or NaN that a
// TripBudget shows for it.
QVariant rawValue(const QString &sql)
{
    return RawConnection(TestEnvironment::databasePath()).value(sql);
}

QStringList tripColumns()
{
    const RawConnection file(TestEnvironment::databasePath());
    QSqlQuery query(file.db());
    query.exec(QStringLiteral("PRAGMA table_info(trips)"));
    QStringList columns;
    while (query.next())
        columns.append(query.value(1).toString());
    return columns;
}

Trips trip(const QString &title)
{
    return TestRecords::trip(title, QStringLiteral("CAD"), QStringLiteral("EUR"), QStringLiteral("June 1, 2026"));
}

// Finds the id by title and takes the first match, so titles must be unique within a test. 0 means
// that no trip has the title.
int idOf(VelmoraDAO &dao, const QString &title)
{
    for (const AllTripDetails &t : dao.getTrips()) {
        if (t.title == title)
            return t.id;
    }
    return 0;
}

} // namespace

// The trip's end date and budget: three nullable trip columns that older files gain when
// opened, written beside the trip's own columns and never instead of them.
class tst_TripBudgetStore : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init before every test function and every data row, so each downgrade starts
    // from a new file.
    void init() { TestEnvironment::freshDatabase(); }

    void olderFileGainsTheColumnsAndKeepsItsTrips_data();
    void olderFileGainsTheColumnsAndKeepsItsTrips();
    void newTripWithBudget();
    void tripColumnsWrittenAsBeforeKeepTheBudget();
    void budgetsOfAllTrips();
    void tripSpendingAddsUpAsTheRows();
};

void tst_TripBudgetStore::olderFileGainsTheColumnsAndKeepsItsTrips_data()
{
    QTest::addColumn<QStringList>("downgrade");
    // SQLite drops one column per ALTER TABLE, hence a statement for each.
    const QString dropEnd = QStringLiteral("ALTER TABLE trips DROP COLUMN tripEndDate");
    const QString dropBudget = QStringLiteral("ALTER TABLE trips DROP COLUMN budget");
    const QString dropPerDay = QStringLiteral("ALTER TABLE trips DROP COLUMN budgetPerDay");
    QTest::newRow("file of the money level")
        << QStringList{dropEnd, dropBudget, dropPerDay, QStringLiteral("PRAGMA user_version = 1")};
    // Besides the trip columns this row takes away currency_pair_rate and rateDate and sets level
    // 0, so the file starts one level further back than the row above.
    QTest::newRow("file from before any level")
        << QStringList{dropEnd, dropBudget, dropPerDay, QStringLiteral("DROP TABLE currency_pair_rate"),
                       QStringLiteral("ALTER TABLE expenses DROP COLUMN rateDate"), QStringLiteral("PRAGMA user_version = 0")};
    // A development build may have added one column without recording the level.
    QTest::newRow("one column already there")
        << QStringList{dropBudget, dropPerDay, QStringLiteral("PRAGMA user_version = 1")};
}

void tst_TripBudgetStore::olderFileGainsTheColumnsAndKeepsItsTrips()
{
    QFETCH(QStringList, downgrade);
    {
        // This DAO is gone before the columns are dropped, and the next one is created only after
        // the downgrade.
        VelmoraDAO first;
        Trips lima = trip(QStringLiteral("Lima"));
        first.createTrip(lima);
    }
    raw(downgrade);
    // Proves that the downgrade took effect; otherwise the checks below could pass on a file that
    // never lost anything. It asks for budget because each data row drops that column, while the
    // last row keeps tripEndDate.
    QVERIFY(!tripColumns().contains(QStringLiteral("budget")));
    {
        VelmoraDAO dao;
        const QList<AllTripDetails> trips = dao.getTrips();
        QCOMPARE(trips.size(), 1);
        QCOMPARE(trips.first().title, QStringLiteral("Lima"));
        QCOMPARE(trips.first().tripDate, QStringLiteral("June 1, 2026"));
        // NULL columns read back as an empty end date and a NaN amount, which keeps "no budget"
        // apart from a budget of 0.
        const TripBudget budget = dao.getTripBudget(QString::number(trips.first().id));
        QVERIFY(budget.endDate.isEmpty());
        QVERIFY(std::isnan(budget.amount));
    }
    const QStringList columns = tripColumns();
    // Exactly one of each, also in the last data row, where tripEndDate was there all along.
    for (const char *column : {"tripEndDate", "budget", "budgetPerDay"})
        QCOMPARE(columns.count(QLatin1String(column)), 1);
    QCOMPARE(rawValue(QStringLiteral("PRAGMA user_version")).toInt(), SchemaMigration::currentVersion());
    // The table holds one trip, so the query gives one row; 1 means that the old trip got NULL in
    // both columns and no default.
    QCOMPARE(rawValue(QStringLiteral("SELECT tripEndDate IS NULL AND budget IS NULL FROM trips")).toInt(), 1);

    // Opened again, nothing is added twice.
    VelmoraDAO again;
    QCOMPARE(again.getTrips().size(), 1);
    QCOMPARE(tripColumns(), columns);
}

void tst_TripBudgetStore::newTripWithBudget()
{
    VelmoraDAO dao;
    Trips first = trip(QStringLiteral("Quebec"));
    dao.createTrip(first);
    TripBudget budget;
    budget.endDate = QStringLiteral("June 9, 2026");
    budget.amount = 85.5;
    budget.perDay = true;
    Trips second = trip(QStringLiteral("Montreal"));
    dao.createTripWithBudget(second, budget);
    QVERIFY(second.loaded);

    const TripBudget stored = dao.getTripBudget(QString::number(idOf(dao, QStringLiteral("Montreal"))));
    QCOMPARE(stored.endDate, budget.endDate);
    QCOMPARE(stored.amount, 85.5);
    QCOMPARE(stored.perDay, true);
    // The trip made before keeps none.
    QVERIFY(std::isnan(dao.getTripBudget(QString::number(idOf(dao, QStringLiteral("Quebec")))).amount));
    // Without an end date or budget the columns stay NULL, not empty texts or zeros.
    Trips third = trip(QStringLiteral("Ottawa"));
    dao.createTripWithBudget(third, TripBudget());
    QCOMPARE(rawValue(QStringLiteral("SELECT tripEndDate IS NULL AND budget IS NULL AND budgetPerDay IS NULL "
                                     "FROM trips WHERE title='Ottawa'"))
                 .toInt(),
             1);
}

// Takes one trip through the ways of writing it: updateTrip changes the trip's own columns and
// leaves the budget, updateTripWithBudget changes both, and updateTripBudget with an empty
// TripBudget clears the budget.
void tst_TripBudgetStore::tripColumnsWrittenAsBeforeKeepTheBudget()
{
    VelmoraDAO dao;
    TripBudget budget;
    budget.amount = 1200;
    Trips t = trip(QStringLiteral("Tokyo"));
    dao.createTripWithBudget(t, budget);
    // Looked up while the trip is still called Tokyo. The later reads go by this id, so renaming
    // the trip to Kyoto does not lose it.
    t.id = idOf(dao, QStringLiteral("Tokyo"));
    t.description = QStringLiteral("Edited");
    dao.updateTrip(t);
    QCOMPARE(dao.getTripBudget(QString::number(t.id)).amount, 1200.0);
    QCOMPARE(dao.getTrip(QString::number(t.id)).first().description, QStringLiteral("Edited"));
    budget.perDay = true;
    t.title = QStringLiteral("Kyoto");
    dao.updateTripWithBudget(t, budget);
    QCOMPARE(dao.getTripBudget(QString::number(t.id)).perDay, true);
    QCOMPARE(dao.getTrip(QString::number(t.id)).first().title, QStringLiteral("Kyoto"));

    dao.updateTripBudget(t.id, TripBudget());
    QVERIFY(std::isnan(dao.getTripBudget(QString::number(t.id)).amount));
    dao.deleteTrip(t.id);
    // Asking for the budget of a deleted trip gives NaN, the same as for a trip without one.
    QVERIFY(std::isnan(dao.getTripBudget(QString::number(t.id)).amount));
}

void tst_TripBudgetStore::budgetsOfAllTrips()
{
    VelmoraDAO dao;
    TripBudget a;
    a.amount = 10;
    TripBudget b;
    b.amount = 20;
    b.perDay = true;
    Trips first = trip(QStringLiteral("A"));
    Trips second = trip(QStringLiteral("B"));
    dao.createTripWithBudget(first, a);
    dao.createTripWithBudget(second, b);
    // The result is keyed by trip id. The two budgets differ in amount, so swapping them between
    // the ids would fail the first check below.
    const QHash<int, TripBudget> budgets = dao.getTripBudgets();
    QCOMPARE(budgets.size(), 2);
    QCOMPARE(budgets.value(idOf(dao, QStringLiteral("A"))).amount, 10.0);
    QCOMPARE(budgets.value(idOf(dao, QStringLiteral("B"))).perDay, true);
}

// The trips list adds a trip up in the store; it must come to what the trip's rows add up to,
// also for half cents, negative amounts, rows without a rate, home currency or amount, and
// rows of no known type (which no list shows).
void tst_TripBudgetStore::tripSpendingAddsUpAsTheRows()
{
    VelmoraDAO dao;
    Trips t = trip(QStringLiteral("Lisbon"));
    dao.createTrip(t);
    const int id = idOf(dao, QStringLiteral("Lisbon"));
    // Each text gives homeCurrency, amount and exchangeRate, the last three columns of the INSERT
    // below. Several products fall on half a cent, where the way of rounding decides: 1.005 at
    // rate 1 is 100.5 cents, 2.675 at 1 is 267.5, and 0.125 at 3 is 37.5.
    const QStringList rows{
        QStringLiteral("'CAD', 1.005, 1"),    QStringLiteral("'CAD', 2.675, 1"),  QStringLiteral("'CAD', 0.125, 3"),
        QStringLiteral("'CAD', -4.10, 1.37"), QStringLiteral("'USD', 10, 0.7333"), QStringLiteral("'CAD', 5, NULL"),
        QStringLiteral("'CAD', 5, 0"),        QStringLiteral("'', 5, 1.5"),        QStringLiteral("NULL, 5, 1.5"),
        QStringLiteral("'CAD', NULL, 1.5"),   QStringLiteral("'CAD', 123456789.99, 1.4567"),
        QStringLiteral("'CAD', 0.015, 1")};
    for (const QString &row : rows) {
        raw({QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, amount, exchangeRate) "
                            "VALUES (%1, 3, 'EUR', %2)").arg(id).arg(row)});
    }
    // This row has a rate and would add 7 CAD, so counting it on one side only would show in both
    // the count and the CAD total.
    raw({QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, amount, exchangeRate) "
                        "VALUES (%1, 999, 'EUR', 'CAD', 7, 1)").arg(id)});

    // Two ways to the same figures: SpendingSummary works from the expense rows, SpendingTotals
    // from what getTripSpending returns. No total is written down here; the test only demands that
    // both agree.
    const SpendingSummary rowsRead(dao.getTripExpenses(QString::number(id)));
    const SpendingTotals added = SpendingTotals::of(dao.getTripSpending(QString::number(id)));
    QCOMPARE(added.count, rowsRead.count());
    QCOMPARE(added.notConverted, rowsRead.notConvertedCount());
    QCOMPARE(added.home.size(), rowsRead.totals().size());
    // Compared by position, so both sides must also list the currencies in the same order. The
    // size check above keeps the index valid for both lists.
    for (qsizetype i = 0; i < added.home.size(); ++i) {
        QCOMPARE(added.home.at(i).currency, rowsRead.totals().at(i).currency);
        QCOMPARE(added.home.at(i).cents, rowsRead.totals().at(i).cents);
        QCOMPARE(added.home.at(i).count, rowsRead.totals().at(i).count);
    }
    QCOMPARE(added.in(QStringLiteral("CAD")), rowsRead.totalIn(QStringLiteral("CAD")));
    // The file holds a single trip, so this id has no expenses, and adding up nothing must give a
    // count of 0.
    QVERIFY(SpendingTotals::of(dao.getTripSpending(QStringLiteral("12345"))).count == 0);
}

VELMORA_TEST_MAIN(tst_TripBudgetStore)
#include "tst_TripBudgetStore.moc"

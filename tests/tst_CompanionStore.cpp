#include "TestEnvironment.h"

#include "RawConnection.h"
#include "StoreFixture.h"
#include "model/DatabaseError.h"
#include "model/CompanionStore.h"
#include "model/VelmoraDAO.h"
#include "trips/SettleUp.h"

#include <QTest>

using Mode = ExpenseSplit::Mode;

// A trip's companions as the store keeps them: members, who paid and how it is shared, transfers,
// and the balances they add up to.
class tst_CompanionStore : public QObject {
    Q_OBJECT
private slots:
    void init();
    void aTripStartsWithTheTravellerAlone();
    void balancesOfSplitExpensesAndTransfers();
    void aMemberWhoPaidOrSharesIsNotRemoved();
    void aSplitAmongEveryoneKeepsItsGroupWhenSomeoneJoins();
    void aDeletionTakesItsCompanionRowsAlong_data();
    void aDeletionTakesItsCompanionRowsAlong();

private:
    int m_tripId = 0;
    int lastExpenseId();
};

void tst_CompanionStore::init()
{
    TestEnvironment::freshDatabase();
    VelmoraDAO dao;
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    trip.homeCurrency = QStringLiteral("CAD");
    trip.tripCurrency = QStringLiteral("EUR");
    m_tripId = StoreFixture::addTrip(dao, trip);
}

namespace {

// Rows of the companion tables: members, splits, shares, settlements.
QList<int> companionRows()
{
    RawConnection raw(TestEnvironment::databasePath());
    QList<int> counts;
    for (const char *table : {"trip_member", "expense_split", "expense_share", "settlement"})
        counts.append(raw.count(QLatin1String(table)));
    return counts;
}

} // namespace

// Lisbon (Ana, a coffee of type 1 shared by shares, a transfer) and Porto (Bo, a dinner of type
// 2 shared exactly, a transfer): deleting one of Lisbon's goes with its companion rows, in the
// same transaction, and leaves Porto's; when a later statement fails nothing is deleted.
void tst_CompanionStore::aDeletionTakesItsCompanionRowsAlong_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("failingTable");
    QTest::addColumn<QList<int>>("left");
    QTest::newRow("trip") << "trip" << "" << QList<int>{1, 1, 2, 1};
    QTest::newRow("expense") << "expense" << "" << QList<int>{2, 1, 2, 2};
    QTest::newRow("expense type") << "type" << "" << QList<int>{2, 1, 2, 2};
    QTest::newRow("trip, its expenses refused") << "trip" << "expenses" << QList<int>{2, 2, 4, 2};
    QTest::newRow("expense, refused") << "expense" << "expenses" << QList<int>{2, 2, 4, 2};
    QTest::newRow("expense type, its expenses refused") << "type" << "expenses" << QList<int>{2, 2, 4, 2};
}

void tst_CompanionStore::aDeletionTakesItsCompanionRowsAlong()
{
    QFETCH(QString, what);
    QFETCH(QString, failingTable);
    QFETCH(QList<int>, left);
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const int ana = store.addMember(m_tripId, QStringLiteral("Ana"));
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 5, 2001"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Coffee"));
    const int coffee = lastExpenseId();
    store.saveSplit(coffee, {ana, Mode::Shares, {{CompanionStore::ME, 1}, {ana, 2}}});
    store.addSettlement({0, m_tripId, CompanionStore::ME, ana, QStringLiteral("EUR"), 333, QStringLiteral("2001-03-06")});
    Trips porto;
    porto.title = QStringLiteral("Porto");
    const int portoId = StoreFixture::addTrip(dao, porto);
    const int bo = store.addMember(portoId, QStringLiteral("Bo"));
    StoreFixture::addExpense(dao, portoId, 2, QStringLiteral("March 7, 2001"), 20, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Dinner"));
    store.saveSplit(dao.getTripExpenses(QString::number(portoId)).first().id,
                    {bo, Mode::Exact, {{CompanionStore::ME, 500}, {bo, 1500}}});
    store.addSettlement({0, portoId, CompanionStore::ME, bo, QStringLiteral("EUR"), 1500, QStringLiteral("2001-03-08")});
    QCOMPARE(companionRows(), (QList<int>{2, 2, 4, 2}));
    if (!failingTable.isEmpty()) {
        RawConnection raw(TestEnvironment::databasePath());
        QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'locked'); END")
                             .arg(failingTable)));
    }

    bool failed = false;
    try {
        if (what == QLatin1String("trip"))
            dao.deleteTrip(m_tripId);
        else if (what == QLatin1String("expense"))
            dao.deleteTripExpense(coffee);
        else
            dao.deleteExpenseType(1);
    } catch (const DatabaseError &) {
        failed = true;
    }
    QCOMPARE(failed, !failingTable.isEmpty());
    QCOMPARE(companionRows(), left);
    // Porto is as it was.
    QCOMPARE(store.members(portoId, QStringLiteral("Me")).size(), 2);
    QCOMPARE(store.split(dao.getTripExpenses(QString::number(portoId)).first().id).values.size(), 2);
    QCOMPARE(store.settlements(portoId).size(), 1);
}

int tst_CompanionStore::lastExpenseId()
{
    VelmoraDAO dao;
    return dao.getTripExpenses(QString::number(m_tripId)).first().id;
}

void tst_CompanionStore::aTripStartsWithTheTravellerAlone()
{
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const auto members = store.members(m_tripId, QStringLiteral("Me"));
    QCOMPARE(members.size(), 1);
    QCOMPARE(members.first().id, CompanionStore::ME);
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 5, 2001"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Coffee"));
    // An expense nobody shares moves no balance.
    QVERIFY(store.balances(m_tripId, QStringLiteral("Me")).paid.allEven());
}

void tst_CompanionStore::balancesOfSplitExpensesAndTransfers()
{
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const int ana = store.addMember(m_tripId, QStringLiteral("Ana"));
    const int ben = store.addMember(m_tripId, QStringLiteral("Ben"));
    // 10.00 EUR paid by me, equally in three; 30.00 EUR paid by Ana, exactly 10 / 0 / 20.
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 5, 2001"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Coffee"));
    store.saveSplit(lastExpenseId(), {CompanionStore::ME, Mode::Equally, {{CompanionStore::ME, 1}, {ana, 1}, {ben, 1}}});
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 6, 2001"), 30, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 0, QStringLiteral("Dinner"));
    store.saveSplit(lastExpenseId(), {ana, Mode::Exact, {{CompanionStore::ME, 1000}, {ben, 2000}}});

    CompanionStore::Balances balances = store.balances(m_tripId, QStringLiteral("Me"));
    QCOMPARE(balances.paid.of(QStringLiteral("EUR")), (QList<qint64>{1000 - 334 - 1000, 3000 - 333, -333 - 2000}));
    // The converted coffee in the home currency (15.00 CAD in parts as the euros were: 5.01 / 5.00 /
    // 4.99), the unconverted dinner in euros.
    QCOMPARE(balances.home.of(QStringLiteral("CAD")), (QList<qint64>{1500 - 501, -500, -499}));
    QCOMPARE(balances.home.of(QStringLiteral("EUR")), (QList<qint64>{-1000, 3000, -2000}));

    for (const SettleUp::Transfer &t : SettleUp::suggest(balances.paid.of(QStringLiteral("EUR")))) {
        store.addSettlement({0, m_tripId, balances.members[t.from].id, balances.members[t.to].id, QStringLiteral("EUR"),
                             t.amount, QStringLiteral("March 7, 2001")});
    }
    QVERIFY(store.balances(m_tripId, QStringLiteral("Me")).paid.allEven());
    QCOMPARE(store.settlements(m_tripId).size(), 2);
}

void tst_CompanionStore::aMemberWhoPaidOrSharesIsNotRemoved()
{
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const int ana = store.addMember(m_tripId, QStringLiteral("Ana"));
    const int ben = store.addMember(m_tripId, QStringLiteral("Ben"));
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 5, 2001"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Coffee"));
    store.saveSplit(lastExpenseId(), {CompanionStore::ME, Mode::Equally, {{CompanionStore::ME, 1}, {ana, 1}}});
    QCOMPARE(store.involvement(m_tripId, ana), QStringList{QStringLiteral("Coffee")});
    QVERIFY(!store.removeMember(m_tripId, ana));
    QVERIFY(!store.removeMember(m_tripId, CompanionStore::ME));
    QVERIFY(store.removeMember(m_tripId, ben));
    QCOMPARE(store.members(m_tripId, QStringLiteral("Me")).size(), 2);
    store.renameMember(ana, QStringLiteral("Ana Lima"));
    QCOMPARE(store.members(m_tripId, QStringLiteral("Me")).last().name, QStringLiteral("Ana Lima"));
}

void tst_CompanionStore::aSplitAmongEveryoneKeepsItsGroupWhenSomeoneJoins()
{
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const int anna = store.addMember(m_tripId, QStringLiteral("Anna"));
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 5, 2001"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Dinner"));
    const int dinner = lastExpenseId();
    store.saveSplit(dinner, {anna, Mode::Equally, {{CompanionStore::ME, 1}, {anna, 1}}});
    const int ben = store.addMember(m_tripId, QStringLiteral("Ben"));

    const CompanionStore::Split read = store.split(dinner);
    QCOMPARE(read.payer, anna);
    QCOMPARE(read.values, (QList<QPair<int, qint64>>{{CompanionStore::ME, 1}, {anna, 1}}));
    const CompanionStore::Balances balances = store.balances(m_tripId, QStringLiteral("Me"));
    QCOMPARE(balances.paid.of(QStringLiteral("EUR")), (QList<qint64>{-500, 500, 0}));
    QCOMPARE(balances.home.of(QStringLiteral("CAD")), (QList<qint64>{-750, 750, 0}));
    // Anna shares in it and stays; Ben, who joined after, does not and may go.
    QCOMPARE(store.involvement(m_tripId, anna), QStringList{QStringLiteral("Dinner")});
    QVERIFY(store.involvement(m_tripId, ben).isEmpty());
    QVERIFY(store.removeMember(m_tripId, ben));
}

VELMORA_TEST_MAIN(tst_CompanionStore)
#include "tst_CompanionStore.moc"

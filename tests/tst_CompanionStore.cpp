/*
 * Runs CompanionStore against a real, fresh database holding one trip, whose id the tests share in
 * m_tripId. A typical test adds members, stores an expense, fetches its id with lastExpenseId,
 * saves a split for it and reads the balances. Balances are lists by member position with the
 * traveller first, in minor units: a positive figure is owed to that member, a negative one is
 * owed by them, and each list adds up to 0. The random test writes its rows by SQL and compares
 * the store with a slower reckoning, addInTurn. Others check that deletions are all or nothing and
 * that writes are announced through DataEvents.
 */
#include "TestEnvironment.h"

#include "RawConnection.h"
#include "StoreFixture.h"
#include "model/DatabaseError.h"
#include "trips/MoneyRounding.h"
#include "views/common/NumberFormat.h"
#include "model/CompanionStore.h"
#include "model/DataEvents.h"
#include "model/VelmoraDAO.h"
#include "trips/SettleUp.h"

#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <random>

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
    void storedBalancesAreEachExpensePartedInTurn();
    void aSharedRefundBalancesAtHomeToo_data();
    void aSharedRefundBalancesAtHomeToo();
    void aDeletionTakesItsCompanionRowsAlong_data();
    void aDeletionTakesItsCompanionRowsAlong();
    void everyWriteTellsTheScreensOfItsTrip_data();
    void everyWriteTellsTheScreensOfItsTrip();

private:
    int m_tripId = 0;
    int lastExpenseId();
};

// Called before every test function and every data row, so member and expense rows never carry
// over.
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
    // The count goes through a connection of its own, so it sees what has been committed, not what
    // the store's connection still holds open.
    RawConnection raw(TestEnvironment::databasePath());
    QList<int> counts;
    // The order of these tables is the order of the figures in every expected list below.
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
    // Both trips together start at {2, 2, 4, 2}. The two members are Ana and Bo: the traveller has
    // no member row. With Lisbon gone, Bo, one split, its two shares and one transfer are left.
    QTest::newRow("trip") << "trip" << "" << QList<int>{1, 1, 2, 1};
    // An expense takes only its split and its two shares along; Ana stays a member and her
    // transfer stays recorded.
    QTest::newRow("expense") << "expense" << "" << QList<int>{2, 1, 2, 2};
    // Only the coffee has type 1, so deleting the type leaves the same rows as deleting the
    // expense.
    QTest::newRow("expense type") << "type" << "" << QList<int>{2, 1, 2, 2};
    // When the expenses cannot be deleted the counts must be those from before, so companion rows
    // removed earlier in the same deletion have to come back.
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
    // Ana paid 10.00 and bears two shares of three, so the traveller owes her about a third.
    store.saveSplit(coffee, {ana, Mode::Shares, {{CompanionStore::ME, 1}, {ana, 2}}});
    // The amount is in minor units: 333 is 3.33 EUR, the traveller's third of the coffee.
    store.addSettlement({0, m_tripId, CompanionStore::ME, ana, QStringLiteral("EUR"), 333, QStringLiteral("2001-03-06")});
    Trips porto;
    porto.title = QStringLiteral("Porto");
    const int portoId = StoreFixture::addTrip(dao, porto);
    const int bo = store.addMember(portoId, QStringLiteral("Bo"));
    StoreFixture::addExpense(dao, portoId, 2, QStringLiteral("March 7, 2001"), 20, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Dinner"));
    // Exact parts are in minor units as well and add up to the amount: 500 + 1500 = 2000, which is
    // 20.00 EUR.
    store.saveSplit(dao.getTripExpenses(QString::number(portoId)).first().id,
                    {bo, Mode::Exact, {{CompanionStore::ME, 500}, {bo, 1500}}});
    store.addSettlement({0, portoId, CompanionStore::ME, bo, QStringLiteral("EUR"), 1500, QStringLiteral("2001-03-08")});
    // Fixes the starting point, so a wrong count after the deletion cannot come from the setup.
    QCOMPARE(companionRows(), (QList<int>{2, 2, 4, 2}));
    if (!failingTable.isEmpty()) {
        RawConnection raw(TestEnvironment::databasePath());
        // The trigger makes SQLite abort any delete of a row in the named table, which stands for
        // a statement failing midway through the deletion.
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
    // The failure has to reach the caller as a DatabaseError exactly when the trigger is in place.
    QCOMPARE(failed, !failingTable.isEmpty());
    QCOMPARE(companionRows(), left);
    // Porto is as it was.
    QCOMPARE(store.members(portoId, QStringLiteral("Me")).size(), 2);
    QCOMPARE(store.split(dao.getTripExpenses(QString::number(portoId)).first().id).values.size(), 2);
    QCOMPARE(store.settlements(portoId).size(), 1);
}

namespace {

// One expense drawn by randomExpense, in a form that can both be written by SQL and be reckoned by
// addInTurn. Either everyoneUpTo is set and values is empty, or values names the members who
// share.
struct RandomExpense {
    int payer = 0; // member id
    ExpenseSplit::Mode mode = ExpenseSplit::Mode::Equally;
    // The last member, by id, who belongs to a split among everyone.
    std::optional<int> everyoneUpTo;
    QList<QPair<int, qint64>> values; // by member id
    QString currency;
    double amount = 0;
    // Null and 0 both mean that the expense was not converted.
    QVariant rate;
};

// Balances as every expense of the trip gives them, parted one at a time over all members.
void addInTurn(CompanionStore::Balances &b, const QList<int> &ids, const RandomExpense &e)
{
    // A split row naming nobody holds only what the bank charged: the traveller's own expense.
    if (!e.everyoneUpTo && e.values.isEmpty())
        return;
    const int count = int(ids.size());
    // One weight for each member by position; whoever is not named keeps 0 and bears nothing.
    QList<qint64> weights(count, 0);
    for (int i = 0; i < count; ++i) {
        // Ids grow as members join, so comparing them tells who was there: with three members and
        // the second as the limit the weights are 1, 1, 0.
        if (e.everyoneUpTo)
            weights[i] = ids[i] <= *e.everyoneUpTo ? 1 : 0;
        // A value for an id that is not among the trip's members matches no position and is
        // dropped.
        for (const auto &[member, value] : e.values)
            if (!e.everyoneUpTo && member == ids[i])
                weights[i] = value;
    }
    // The position is always found, because the payer was drawn from these same ids.
    const int payer = int(ids.indexOf(e.payer));
    // The factor depends on the currency: with two decimals 12.34 becomes 1234, with three 1.234
    // does. Rounding is needed because the product of doubles may lie just beside the whole
    // number.
    const qint64 amount = std::llround(e.amount * std::pow(10.0, NumberFormat::minorUnits(e.currency)));
    ExpenseSplit::Outcome outcome = ExpenseSplit::split(amount, e.mode, weights);
    // A split that does not work out, such as exact parts of 900 for an amount of 1000, falls back
    // to the payer bearing everything. Paid and borne then cancel out, and nobody's balance moves.
    if (!outcome.ok()) {
        outcome.parts.fill(0);
        outcome.parts[payer] = amount;
    }
    b.paid.addExpense(e.currency, payer, amount, outcome.parts);
    const double rate = e.rate.isNull() ? 0 : e.rate.toDouble();
    if (rate > 0) {
        // The home amount is rounded once as a whole and then parted; converting each part alone
        // could leave a cent over.
        const qint64 home = MoneyRounding::minorUnits(e.amount * rate, 2);
        QList<qint64> sizes = outcome.parts;
        // A refund has negative parts, while weights must not be negative: -334, -333, -333 become
        // 334, 333, 333, and the sign comes from the home amount.
        for (qint64 &part : sizes)
            part = std::abs(part);
        b.home.addExpense(QStringLiteral("CAD"), payer, home, ExpenseSplit::byWeights(home, sizes));
    } else {
        // Without a rate the expense enters the home balances in the currency it was paid in.
        b.home.addExpense(e.currency, payer, amount, outcome.parts);
    }
}

// Draws one expense. The ids must be in the order of joining, and the list must not be empty,
// since both the payer and the limit are picked from it.
RandomExpense randomExpense(std::mt19937 &random, const QList<int> &ids)
{
    // Gives 0 to n - 1, so n must be at least 1.
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    static const QStringList currencies{QStringLiteral("EUR"), QStringLiteral("JPY"), QStringLiteral("KWD"),
                                        QStringLiteral("CAD")};
    RandomExpense e;
    e.currency = currencies[pick(4)];
    const double scale = std::pow(10.0, NumberFormat::minorUnits(e.currency));
    // One in ten is a refund. A third of the amounts stay below 20 minor units, where there are
    // often fewer units than members and the spare ones decide the result; 0 can occur too.
    e.amount = (pick(10) == 0 ? -1 : 1) * double(pick(pick(3) == 0 ? 20 : 200000)) / scale;
    const int rateKind = pick(10);
    // Three in ten have no rate and one in ten has 0; the others lie between 0.000001 and 3 in
    // steps of a millionth.
    e.rate = rateKind < 3 ? QVariant() : rateKind == 3 ? QVariant(0.0) : QVariant(double(1 + pick(3000000)) / 1000000.0);
    e.payer = ids[pick(int(ids.size()))];
    const int kind = pick(10);
    if (kind < 4) {
        // By everyone up to a member: those who joined later are not in it.
        e.everyoneUpTo = ids[pick(int(ids.size()))];
        return e;
    }
    // Kinds 4 to 9 are left here: one for equally, two for shares, two for exact amounts and one
    // for percent.
    e.mode = kind < 5 ? ExpenseSplit::Mode::Equally
             : kind < 7 ? ExpenseSplit::Mode::Shares
             : kind < 9 ? ExpenseSplit::Mode::Exact
                        : ExpenseSplit::Mode::Percent;
    // The size without its sign: the exact parts of a refund are written as positive numbers.
    const qint64 whole = std::llround(std::abs(e.amount) * scale);
    // What is still to be given out. Percent is counted in hundredths, so 10000 is the whole; the
    // other two modes do not use it.
    qint64 left = e.mode == ExpenseSplit::Mode::Exact ? whole : 10000;
    for (int id : ids) {
        // About a third of the members are left out. If that happens to all of them, the split
        // names nobody, the case addInTurn skips at its start.
        if (pick(3) == 0)
            continue;
        // Equally draws 0 or 1 and shares 0 to 5. Exact and percent draw at most what is left, so
        // their sum cannot pass the whole at this point.
        qint64 value = e.mode == ExpenseSplit::Mode::Equally ? pick(2)
                       : e.mode == ExpenseSplit::Mode::Shares ? pick(6)
                                                               : (left > 0 ? qint64(random() % quint64(left + 1)) : 0);
        left -= e.mode == ExpenseSplit::Mode::Exact || e.mode == ExpenseSplit::Mode::Percent ? value : 0;
        e.values.append({id, value});
    }
    // Most exact and percent splits add up; some are a cent or a point off, as a file may hold.
    if (!e.values.isEmpty() && pick(5) != 0 && (e.mode == ExpenseSplit::Mode::Exact || e.mode == ExpenseSplit::Mode::Percent))
        e.values.last().second += left;
    // A member since removed from the trip may still be named.
    if (pick(20) == 0)
        e.values.append({ids.last() + 1000, 1});
    return e;
}

} // namespace

// Random trips of 2 to 8 members (and a few of 40), with expenses in currencies of 0, 2 and 3
// decimals, converted or not, refunds among them, shared by everyone, equally, by shares, by
// exact amounts and by percent (some not adding up): the store's balances are those of each
// expense parted in turn over all members, to the minor unit.
void tst_CompanionStore::storedBalancesAreEachExpensePartedInTurn()
{
    // The seed is fixed, so a trip that fails comes up again on the next run.
    std::mt19937 random(20261221);
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    VelmoraDAO dao;
    // Expenses and splits go in by plain SQL on the store's own connection, so the database holds
    // just what was drawn, including parts that do not add up.
    QSqlDatabase db = dao.sqlConnection();
    CompanionStore store(db);
    // Prepared once and run many times. Values are bound by position, so the order of the
    // addBindValue calls must follow the columns named in each statement.
    QSqlQuery trip(db), expense(db), split(db), share(db);
    trip.prepare(QStringLiteral("INSERT INTO trips (title, homeCurrency, tripCurrency) VALUES ('t', 'CAD', 'EUR')"));
    expense.prepare(QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate, amount,"
                                   " description, exchangeRate) VALUES (?, 1, ?, 'CAD', 'May 5, 2024', ?, 'x', ?)"));
    split.prepare(QStringLiteral("INSERT INTO expense_split (expense_id, payer_id, mode, everyoneUpTo) VALUES (?, ?, ?, ?)"));
    share.prepare(QStringLiteral("INSERT INTO expense_share (expense_id, member_id, value) VALUES (?, ?, ?)"));
    for (int t = 0; t < 300; ++t) {
        // One transaction holds a whole trip, which spares a commit for every single row; the
        // balances are read after it has ended.
        QVERIFY(db.transaction());
        QVERIFY(trip.exec());
        const int tripId = trip.lastInsertId().toInt();
        QList<int> ids{CompanionStore::ME};
        // Every fiftieth trip has 40 members, six trips in all; the others have 2 to 8. The count
        // starts at 1 because the traveller is already in the list.
        for (int m = 1, members = t % 50 == 0 ? 40 : 2 + pick(7); m < members; ++m)
            ids.append(store.addMember(tripId, QStringLiteral("M%1").arg(m)));
        // The members are left empty, as only the two sets of balances are compared.
        CompanionStore::Balances expected{{}, MemberBalances(int(ids.size())), MemberBalances(int(ids.size()))};
        for (int x = 0, expenses = pick(25); x < expenses; ++x) {
            const RandomExpense e = randomExpense(random, ids);
            expense.addBindValue(tripId);
            expense.addBindValue(e.currency);
            expense.addBindValue(e.amount);
            // A typed null is bound, so the column holds NULL for "no rate" and not 0, which is
            // drawn as a case of its own.
            expense.addBindValue(e.rate.isNull() ? QVariant(QMetaType(QMetaType::Double)) : e.rate);
            QVERIFY(expense.exec());
            const int expenseId = expense.lastInsertId().toInt();
            // One expense in eight gets no split row and is left out of the expected balances too.
            if (pick(8) == 0)
                continue; // the traveller's own
            split.addBindValue(expenseId);
            split.addBindValue(e.payer);
            split.addBindValue(int(e.mode));
            split.addBindValue(e.everyoneUpTo ? QVariant(*e.everyoneUpTo) : QVariant(QMetaType(QMetaType::Int)));
            QVERIFY(split.exec());
            for (const auto &[member, value] : e.values) {
                share.addBindValue(expenseId);
                share.addBindValue(member);
                share.addBindValue(value);
                QVERIFY(share.exec());
            }
            addInTurn(expected, ids, e);
        }
        QVERIFY(db.commit());
        const CompanionStore::Balances stored = store.balances(tripId, QStringLiteral("Me"));
        // The lists of currencies are compared first. Without that, a currency found only in the
        // stored balances would go unnoticed, since the loops below run over the expected ones.
        QCOMPARE(stored.paid.currencies(), expected.paid.currencies());
        QCOMPARE(stored.home.currencies(), expected.home.currencies());
        for (const QString &currency : expected.paid.currencies())
            QCOMPARE(stored.paid.of(currency), expected.paid.of(currency));
        for (const QString &currency : expected.home.currencies())
            QCOMPARE(stored.home.of(currency), expected.home.of(currency));
    }
}

// 10.00 EUR back at 1.5, shared by all three (-3.34 / -3.33 / -3.33): 15.00 CAD come back to
// the traveller, parted as the euros are (5.01 / 5.00 / 4.99), so the home balances add up to 0.
void tst_CompanionStore::aSharedRefundBalancesAtHomeToo_data()
{
    QTest::addColumn<bool>("byEveryone");
    QTest::newRow("by everyone") << true;
    QTest::newRow("by shares") << false;
}

void tst_CompanionStore::aSharedRefundBalancesAtHomeToo()
{
    QFETCH(bool, byEveryone);
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const int ana = store.addMember(m_tripId, QStringLiteral("Ana"));
    const int ben = store.addMember(m_tripId, QStringLiteral("Ben"));
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 5, 2001"), -10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Deposit back"));
    // Both rows part the refund in three equal weights, so mode is the only difference and the
    // results must be identical.
    const Mode mode = byEveryone ? Mode::Equally : Mode::Shares;
    store.saveSplit(lastExpenseId(), {CompanionStore::ME, mode, {{CompanionStore::ME, 1}, {ana, 1}, {ben, 1}}});
    QCOMPARE(store.split(lastExpenseId()).values.size(), 3);
    const CompanionStore::Balances balances = store.balances(m_tripId, QStringLiteral("Me"));
    // The traveller got the 1000 back, but only 334 of it is his own, so he owes 666, and the
    // other two are owed 333 each.
    QCOMPARE(balances.paid.of(QStringLiteral("EUR")), (QList<qint64>{-1000 + 334, 333, 333}));
    // 1500 parted by 334, 333 and 333 gives 501, 500 and 499; -999 + 500 + 499 is 0.
    QCOMPARE(balances.home.of(QStringLiteral("CAD")), (QList<qint64>{-1500 + 501, 500, 499}));
}

// Relies on the trip's newest expense standing first in the list. Call it right after storing an
// expense, before another is added; the trip must have at least one.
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
    // The traveller is there without having been added, under the fixed id ME.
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
    // 1000 does not divide by three: the parts are 334, 333 and 333, with the spare cent on the
    // first member.
    store.saveSplit(lastExpenseId(), {CompanionStore::ME, Mode::Equally, {{CompanionStore::ME, 1}, {ana, 1}, {ben, 1}}});
    // The rate of 0 leaves this dinner unconverted, so it has to turn up in euros among the home
    // balances.
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 6, 2001"), 30, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 0, QStringLiteral("Dinner"));
    // Ana pays but is not named in the values, so her own part is 0 and the whole 3000 is owed to
    // her.
    store.saveSplit(lastExpenseId(), {ana, Mode::Exact, {{CompanionStore::ME, 1000}, {ben, 2000}}});

    CompanionStore::Balances balances = store.balances(m_tripId, QStringLiteral("Me"));
    // This comes to -334, 2667 and -2333: the traveller's 666 from the coffee is more than used up
    // by his 1000 of the dinner.
    QCOMPARE(balances.paid.of(QStringLiteral("EUR")), (QList<qint64>{1000 - 334 - 1000, 3000 - 333, -333 - 2000}));
    // The converted coffee in the home currency (15.00 CAD in parts as the euros were: 5.01 / 5.00 /
    // 4.99), the unconverted dinner in euros.
    QCOMPARE(balances.home.of(QStringLiteral("CAD")), (QList<qint64>{1500 - 501, -500, -499}));
    QCOMPARE(balances.home.of(QStringLiteral("EUR")), (QList<qint64>{-1000, 3000, -2000}));

    // The suggestion speaks of positions in the balance list, not of member ids, so each has to be
    // looked up in balances.members before it is stored.
    for (const SettleUp::Transfer &t : SettleUp::suggest(balances.paid.of(QStringLiteral("EUR")))) {
        store.addSettlement({0, m_tripId, balances.members[t.from].id, balances.members[t.to].id, QStringLiteral("EUR"),
                             t.amount, QStringLiteral("March 7, 2001")});
    }
    QVERIFY(store.balances(m_tripId, QStringLiteral("Me")).paid.allEven());
    // Two people owe and only Ana is owed, so two transfers are enough: 334 and 2333.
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
    // The involvement names the expenses by their description, which tells why a member cannot go.
    QCOMPARE(store.involvement(m_tripId, ana), QStringList{QStringLiteral("Coffee")});
    QVERIFY(!store.removeMember(m_tripId, ana));
    // The traveller is refused as well; here he both paid for the coffee and shares in it.
    QVERIFY(!store.removeMember(m_tripId, CompanionStore::ME));
    // Ben is in no expense and no transfer, so he can be removed.
    QVERIFY(store.removeMember(m_tripId, ben));
    QCOMPARE(store.members(m_tripId, QStringLiteral("Me")).size(), 2);
    store.renameMember(ana, QStringLiteral("Ana Lima"));
    // Renaming keeps the id, so Ana's part in the coffee stays hers.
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
    // At this moment the two named members are the whole trip, which makes this a split among
    // everyone.
    store.saveSplit(dinner, {anna, Mode::Equally, {{CompanionStore::ME, 1}, {anna, 1}}});
    const int ben = store.addMember(m_tripId, QStringLiteral("Ben"));

    const CompanionStore::Split read = store.split(dinner);
    QCOMPARE(read.payer, anna);
    // Ben joined after the split was saved and must not slip into it when it is read back.
    QCOMPARE(read.values, (QList<QPair<int, qint64>>{{CompanionStore::ME, 1}, {anna, 1}}));
    const CompanionStore::Balances balances = store.balances(m_tripId, QStringLiteral("Me"));
    // Ana paid 1000 and two share it, 500 each. Ben has a place in the list because he is a member
    // now, but with 0; parted in three, the figures would be 334 and 333.
    QCOMPARE(balances.paid.of(QStringLiteral("EUR")), (QList<qint64>{-500, 500, 0}));
    QCOMPARE(balances.home.of(QStringLiteral("CAD")), (QList<qint64>{-750, 750, 0}));
    // Anna shares in it and stays; Ben, who joined after, does not and may go.
    QCOMPARE(store.involvement(m_tripId, anna), QStringList{QStringLiteral("Dinner")});
    QVERIFY(store.involvement(m_tripId, ben).isEmpty());
    QVERIFY(store.removeMember(m_tripId, ben));
}

// The entry point needs only the class declared above; two of its functions are still defined
// below.
VELMORA_TEST_MAIN(tst_CompanionStore)
#include "tst_CompanionStore.moc"

// Balances, shares and transfers are the trip's money: each write of them tells the open
// screens that the trip's expenses changed, as an expense's own write does, and names the trip.
void tst_CompanionStore::everyWriteTellsTheScreensOfItsTrip_data()
{
    QTest::addColumn<QString>("write");
    // The row's name is also its value, and the test picks the write by comparing these texts. A
    // text it does not know would end in the last branch, the deleted transfer.
    for (const char *write : {"add member", "rename member", "remove member", "split", "transfer", "transfer deleted"})
        QTest::newRow(write) << QString::fromLatin1(write);
}

void tst_CompanionStore::everyWriteTellsTheScreensOfItsTrip()
{
    QFETCH(QString, write);
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    const int ana = store.addMember(m_tripId, QStringLiteral("Ana"));
    StoreFixture::addExpense(dao, m_tripId, 1, QStringLiteral("March 5, 2001"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Coffee"));
    const int coffee = lastExpenseId();
    const int transfer =
        store.addSettlement({0, m_tripId, CompanionStore::ME, ana, QStringLiteral("EUR"), 333, QStringLiteral("2001-03-06")});
    // Lets pending notices of the setup writes go out before the spy listens, or they would be
    // taken for the write under test.
    QCoreApplication::processEvents();
    QSignalSpy told(DataEvents::instance(), &DataEvents::expensesChanged);
    if (write == QLatin1String("add member"))
        store.addMember(m_tripId, QStringLiteral("Bo"));
    else if (write == QLatin1String("rename member"))
        store.renameMember(ana, QStringLiteral("Anna"));
    else if (write == QLatin1String("remove member"))
        QVERIFY(store.removeMember(m_tripId, store.addMember(m_tripId, QStringLiteral("Cy"))));
    else if (write == QLatin1String("split"))
        store.saveSplit(coffee, {ana, Mode::Equally, {}});
    else if (write == QLatin1String("transfer"))
        store.addSettlement({0, m_tripId, ana, CompanionStore::ME, QStringLiteral("EUR"), 100, QStringLiteral("2001-03-07")});
    else
        store.deleteSettlement(transfer);
    // The notice may be waiting in the event loop, so it is given a turn before the spy is read.
    QCoreApplication::processEvents();
    QVERIFY(!told.isEmpty());
    // The signal's first argument is the trip's id, and the last signal received is the one
    // checked.
    QCOMPARE(told.last().at(0).toInt(), m_tripId);
}

/*
 * Checks that an expense divides into whole minor units with none lost, that the balances built
 * from it sum to zero, and that the suggested transfers bring them back to even. Data rows pin
 * down rounding and refusals with worked figures. The random trips then run the whole chain, from
 * split through balances to settlement, against an exhaustive search, and larger groups are held
 * to an upper bound. A member is known by position in the list throughout; a negative balance
 * owes, a positive one is owed.
 */
#include "TestEnvironment.h"

#include "trips/ExpenseSplit.h"
#include "trips/MemberBalances.h"
#include "trips/SettleUp.h"

#include <QRandomGenerator>
#include <QTest>
#include <numeric>

using Mode = ExpenseSplit::Mode;
using Parts = QList<qint64>;
Q_DECLARE_METATYPE(ExpenseSplit::Mode)

// Splitting an expense among companions, their balances and the transfers that settle them.
class tst_ExpenseSplit : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs the slot with the _data suffix first and then calls its namesake once per row,
    // so the two names must stay in step.
    void partsAddUpToTheAmount_data();
    void partsAddUpToTheAmount();
    void valuesThatDoNotAddUpAreRefused_data();
    void valuesThatDoNotAddUpAreRefused();
    void settleUpSuggestsTheFewestTransfers_data();
    void settleUpSuggestsTheFewestTransfers();
    void randomTripsBalanceAndSettle();
    void largeGroupsSettleInAtMostMembersLessOne();
};

void tst_ExpenseSplit::partsAddUpToTheAmount_data()
{
    // Cells are streamed in the order of these columns and must match their types exactly. A bare
    // 1000 is an int and would not fit a qint64 column, hence the casts in the rows.
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Parts>("values");
    QTest::addColumn<Parts>("parts");
    // Amounts in minor units: EUR cents, JPY yen, KWD fils.
    QTest::newRow("EUR 10.00 equally in three") << qint64(1000) << Mode::Equally << Parts{1, 1, 1} << Parts{334, 333, 333};
    QTest::newRow("JPY 1000 equally in three") << qint64(1000) << Mode::Equally << Parts{1, 1, 1} << Parts{334, 333, 333};
    QTest::newRow("EUR 0.01 in three") << qint64(1) << Mode::Equally << Parts{1, 1, 1} << Parts{1, 0, 0};
    QTest::newRow("EUR 0.02 in three") << qint64(2) << Mode::Equally << Parts{1, 1, 1} << Parts{1, 1, 0};
    QTest::newRow("KWD 1.000 in three") << qint64(1000) << Mode::Equally << Parts{1, 1, 1} << Parts{334, 333, 333};
    // 100 / 7 is 14 with 2 left over; the remainders are equal, so the spare units go to the first
    // two members.
    QTest::newRow("KWD 0.100 in seven") << qint64(100) << Mode::Equally << Parts{1, 1, 1, 1, 1, 1, 1}
                                       << Parts{15, 15, 14, 14, 14, 14, 14};
    QTest::newRow("equally among the chosen only") << qint64(1000) << Mode::Equally << Parts{0, 1, 1} << Parts{0, 500, 500};
    QTest::newRow("a refund is split as the payment") << qint64(-1000) << Mode::Equally << Parts{1, 1, 1}
                                                      << Parts{-334, -333, -333};
    // The exact shares are 500.5, 250.25 and 250.25. Rounded down they make 1000, and the missing
    // unit goes to the .5.
    QTest::newRow("by shares 2:1:1") << qint64(1001) << Mode::Shares << Parts{2, 1, 1} << Parts{501, 250, 250};
    // 1000 * 1/6 = 166.67, * 2/6 = 333.33, * 3/6 = 500: the largest remainder gets the cent.
    QTest::newRow("by shares, the largest remainder first") << qint64(1000) << Mode::Shares << Parts{1, 2, 3}
                                                            << Parts{167, 333, 500};
    QTest::newRow("by exact amounts") << qint64(2550) << Mode::Exact << Parts{1000, 1550, 0} << Parts{1000, 1550, 0};
    // Percentages are in hundredths, so 10000 is the whole. 499.5, 249.75 and 249.75 round down to
    // 997, and the two missing units go to the .75 remainders, not to the first member.
    QTest::newRow("by percent 50/25/25") << qint64(999) << Mode::Percent << Parts{5000, 2500, 2500} << Parts{499, 250, 250};
    QTest::newRow("JPY by percent 33.33/33.33/33.34") << qint64(100) << Mode::Percent << Parts{3333, 3333, 3334}
                                                      << Parts{33, 33, 34};
    // Close to the qint64 limit of about 9.22e18, so even doubling the amount on the way would
    // overflow.
    QTest::newRow("a huge amount") << qint64(9'000'000'000'000'000'000) << Mode::Equally << Parts{1, 1, 1}
                                   << Parts{3'000'000'000'000'000'000, 3'000'000'000'000'000'000, 3'000'000'000'000'000'000};
}

void tst_ExpenseSplit::partsAddUpToTheAmount()
{
    QFETCH(qint64, amount);
    QFETCH(Mode, mode);
    QFETCH(Parts, values);
    QFETCH(Parts, parts);
    const ExpenseSplit::Outcome outcome = ExpenseSplit::split(amount, mode, values);
    QVERIFY(outcome.ok());
    QCOMPARE(outcome.parts, parts);
    // The start value sets the type of the sum: a plain 0 would add up in int and cut off the huge
    // amount.
    QCOMPARE(std::accumulate(outcome.parts.cbegin(), outcome.parts.cend(), qint64(0)), amount);
}

void tst_ExpenseSplit::valuesThatDoNotAddUpAreRefused_data()
{
    QTest::addColumn<qint64>("amount");
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Parts>("values");
    // What is still to be assigned, negative when too much was given. It is in the unit of the
    // values: minor units for Exact, hundredths of a percent for Percent.
    QTest::addColumn<qint64>("unassigned");
    QTest::addColumn<bool>("nobody");
    QTest::newRow("exact: 2.50 left to assign") << qint64(1000) << Mode::Exact << Parts{500, 250, 0} << qint64(250) << false;
    QTest::newRow("exact: 1.00 too much") << qint64(1000) << Mode::Exact << Parts{600, 500} << qint64(-100) << false;
    // 10000 - 9000 leaves 1000, which is 10 %; that it equals the amount is a coincidence.
    QTest::newRow("percent: 10 % left") << qint64(1000) << Mode::Percent << Parts{5000, 4000} << qint64(1000) << false;
    QTest::newRow("percent: over 100 %") << qint64(1000) << Mode::Percent << Parts{6000, 5000} << qint64(-1000) << false;
    QTest::newRow("equally among nobody") << qint64(1000) << Mode::Equally << Parts{0, 0, 0} << qint64(0) << true;
    QTest::newRow("shares all 0") << qint64(1000) << Mode::Shares << Parts{0, 0} << qint64(0) << true;
    // The shares sum to 2, so a check of the total alone would let this through.
    QTest::newRow("a negative share") << qint64(1000) << Mode::Shares << Parts{3, -1} << qint64(0) << true;
}

void tst_ExpenseSplit::valuesThatDoNotAddUpAreRefused()
{
    QFETCH(qint64, amount);
    QFETCH(Mode, mode);
    QFETCH(Parts, values);
    QFETCH(qint64, unassigned);
    QFETCH(bool, nobody);
    const ExpenseSplit::Outcome outcome = ExpenseSplit::split(amount, mode, values);
    QVERIFY(!outcome.ok());
    QCOMPARE(outcome.unassigned, unassigned);
    QCOMPARE(outcome.nobody, nobody);
}

using Transfers = QList<SettleUp::Transfer>;
Q_DECLARE_METATYPE(SettleUp::Transfer)

void tst_ExpenseSplit::settleUpSuggestsTheFewestTransfers_data()
{
    QTest::addColumn<Parts>("balances");
    QTest::addColumn<Transfers>("transfers");
    QTest::newRow("all even") << Parts{0, 0, 0} << Transfers{};
    QTest::newRow("one owes one") << Parts{-500, 500} << Transfers{{0, 1, 500}};
    QTest::newRow("two owe the payer") << Parts{1000, -500, -500} << Transfers{{1, 0, 500}, {2, 0, 500}};
    // Largest debt to largest credit would need four here; two groups cancel out by themselves.
    QTest::newRow("groups that cancel out") << Parts{-700, 700, -400, -400, 800}
                                            << Transfers{{0, 1, 700}, {2, 4, 400}, {3, 4, 400}};
}

void tst_ExpenseSplit::settleUpSuggestsTheFewestTransfers()
{
    QFETCH(Parts, balances);
    QFETCH(Transfers, transfers);
    const Transfers suggested = SettleUp::suggest(balances);
    QCOMPARE(suggested, transfers);
    // Rebuilds the balances from transfers out of member 0. For {1000, -500, -500}, giving 500 to
    // each of the others puts them at -500 and member 0 at 1000. This works because the balances
    // sum to zero; the transfer from member 0 to itself must leave no trace.
    MemberBalances after(int(balances.size()));
    for (qsizetype i = 0; i < balances.size(); ++i)
        after.addTransfer(QStringLiteral("EUR"), 0, int(i), -balances[i]);
    for (const SettleUp::Transfer &t : suggested)
        after.addTransfer(QStringLiteral("EUR"), t.from, t.to, t.amount);
    QVERIFY(after.allEven());
    // The same balances must give the same list in the same order.
    QCOMPARE(SettleUp::suggest(balances), suggested);
}

namespace {
// The fewest transfers by trying every way of cutting the members into groups that cancel out.
int bruteForceFewest(const Parts &balances)
{
    // Members who are even need no transfer, and leaving them out keeps the search small.
    QList<qint64> owing;
    for (qint64 b : balances) {
        if (b != 0)
            owing.append(b);
    }
    int mostGroups = 0;
    // Holds one running sum per group. Each member joins an existing group or opens a new one, so
    // a grouping is reached once; eight members make 4140 of them. The lambda calls itself, which
    // is why it is a std::function.
    std::function<void(qsizetype, QList<qint64> &)> place = [&](qsizetype next, QList<qint64> &groups) {
        if (next == owing.size()) {
            if (std::all_of(groups.cbegin(), groups.cend(), [](qint64 s) { return s == 0; }))
                mostGroups = std::max(mostGroups, int(groups.size()));
            return;
        }
        for (qsizetype g = 0; g < groups.size(); ++g) {
            groups[g] += owing[next];
            place(next + 1, groups);
            // Undone after the recursive call, so the next group is tried from the same sums.
            groups[g] -= owing[next];
        }
        groups.append(owing[next]);
        place(next + 1, groups);
        groups.removeLast();
    };
    QList<qint64> groups;
    place(0, groups);
    // A group of k that cancels out settles in k - 1 transfers, so each further group saves one.
    // For {-700, 700, -400, -400, 800} that is 5 - 2 = 3.
    return int(owing.size()) - mostGroups;
}
} // namespace

// Random trips of 2 to 8 members: random expenses, split every way, in a few currencies.
void tst_ExpenseSplit::randomTripsBalanceAndSettle()
{
    // The fixed seed repeats the same draws on each run, so the trip number in a failure can be
    // found again.
    QRandomGenerator random(20261221);
    const QStringList currencies = {QStringLiteral("EUR"), QStringLiteral("JPY"), QStringLiteral("KWD")};
    for (int trip = 0; trip < 1000; ++trip) {
        // The upper bound is exclusive, giving 2 to 8, which bruteForceFewest can still search a
        // thousand times over.
        const int members = random.bounded(2, 9);
        MemberBalances balances(members);
        const int expenses = random.bounded(1, 12);
        for (int e = 0; e < expenses; ++e) {
            const qint64 amount = random.bounded(1, 200000);
            const Mode mode = Mode(random.bounded(4));
            Parts values(members, 0);
            if (mode == Mode::Exact || mode == Mode::Percent) {
                // Exact and Percent values must add up to the amount or to 10000, or split would
                // refuse them, so byWeights divides that total. The extra 1 on the first weight
                // rules out weights that are all zero.
                const Parts weights = ExpenseSplit::byWeights(mode == Mode::Exact ? amount : 10000,
                                                              [&] { Parts w(members); for (auto &x : w) x = random.bounded(0, 5); w[0] += 1; return w; }());
                values = weights;
            } else {
                for (auto &v : values)
                    v = random.bounded(0, mode == Mode::Equally ? 2 : 6);
                // Ensures somebody takes part. With Equally this can turn a 1 into a 2, which
                // split must accept too.
                values[random.bounded(members)] += 1;
            }
            const ExpenseSplit::Outcome outcome = ExpenseSplit::split(amount, mode, values);
            QVERIFY(outcome.ok());
            balances.addExpense(currencies[random.bounded(3)], random.bounded(members), amount, outcome.parts);
        }
        for (const QString &currency : balances.currencies()) {
            const Parts owed = balances.of(currency);
            // The payer is credited with what the parts take from the members, so each currency
            // has to sum to zero by itself.
            QCOMPARE(std::accumulate(owed.cbegin(), owed.cend(), qint64(0)), qint64(0));
            const Transfers transfers = SettleUp::suggest(owed);
            QCOMPARE(int(transfers.size()), bruteForceFewest(owed));
            for (const SettleUp::Transfer &t : transfers) {
                QVERIFY(t.amount > 0);
                balances.addTransfer(currency, t.from, t.to, t.amount);
            }
        }
        QVERIFY2(balances.allEven(), qPrintable(QStringLiteral("trip %1").arg(trip)));
    }
}

// Trying every grouping is out of reach from 13 members on, so the count is checked against a
// bound: a transfer can always clear one member, and the last one clears two.
void tst_ExpenseSplit::largeGroupsSettleInAtMostMembersLessOne()
{
    QRandomGenerator random(7);
    for (int members : {13, 30, 200}) {
        Parts owed(members, 0);
        for (int i = 1; i < members; ++i) {
            owed[i] = random.bounded(-50000, 50000);
            // Member 0 takes the opposite of each draw, which keeps the sum at zero; without that
            // no settlement would exist.
            owed[0] -= owed[i];
        }
        const Transfers transfers = SettleUp::suggest(owed);
        QVERIFY(transfers.size() <= members - 1);
        for (const SettleUp::Transfer &t : transfers) {
            // Paying raises the balance of the one who owes: -500 plus 500 is even.
            owed[t.from] += t.amount;
            owed[t.to] -= t.amount;
        }
        QVERIFY(std::all_of(owed.cbegin(), owed.cend(), [](qint64 b) { return b == 0; }));
    }
}

// The class with Q_OBJECT is declared in a .cpp, so its generated moc code has to be included
// here, after the declaration.
VELMORA_TEST_MAIN(tst_ExpenseSplit)
#include "tst_ExpenseSplit.moc"

#include "TestEnvironment.h"

#include "ExpensesScreenDriver.h"
#include "RawConnection.h"
#include "StoreFixture.h"
#include "model/CompanionStore.h"
#include "model/DataEvents.h"
#include "model/VelmoraDAO.h"
#include "views/companions/BalancesView.h"
#include "views/companions/TripBalances.h"

#include <QListView>
#include <QListWidget>
#include <QSqlQuery>
#include <QTest>

#include <random>

namespace {

constexpr int WAIT_MS = 10000;

int newestExpense(QSqlDatabase db)
{
    QSqlQuery newest(db);
    newest.exec(QStringLiteral("SELECT MAX(id) FROM expenses"));
    newest.next();
    return newest.value(0).toInt();
}

// An expense of the trip in one of three currencies, converted or not, paid by one member and
// shared by weights among some of them (or by exact amounts adding up), saved as the expense
// form saves it: the expense, then its split.
void addRandomExpense(std::mt19937 &random, VelmoraDAO &dao, int tripId, const QList<int> &ids)
{
    const auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    static const QStringList currencies{QStringLiteral("EUR"), QStringLiteral("JPY"), QStringLiteral("KWD")};
    const QString currency = currencies[pick(3)];
    const double scale = currency == QLatin1String("JPY") ? 1 : currency == QLatin1String("KWD") ? 1000 : 100;
    const qint64 minor = 1 + pick(200000);
    const double rate = pick(3) == 0 ? 0 : double(1 + pick(3000000)) / 1000000.0;
    StoreFixture::addExpense(dao, tripId, 1 + pick(5), QStringLiteral("May 5, 2024"), double(minor) / scale, currency,
                             QStringLiteral("CAD"), rate, QStringLiteral("Dinner"));
    CompanionStore::Split split;
    split.payer = ids[pick(int(ids.size()))];
    if (pick(4) == 0) {
        split.mode = ExpenseSplit::Mode::Exact;
        split.values = {{ids.first(), minor / 3}, {ids.last(), minor - minor / 3}};
    } else {
        split.mode = ExpenseSplit::Mode::Shares;
        for (int id : ids)
            split.values.append({id, qint64(pick(4))});
        split.values.first().second += 1;
    }
    CompanionStore(dao.sqlConnection()).saveSplit(newestExpense(dao.sqlConnection()), split);
}

bool sameBalances(const CompanionStore::Balances &a, const CompanionStore::Balances &b)
{
    if (a.members.size() != b.members.size() || a.paid.currencies() != b.paid.currencies()
        || a.home.currencies() != b.home.currencies())
        return false;
    for (int i = 0; i < a.members.size(); ++i)
        if (a.members[i].id != b.members[i].id || a.members[i].name != b.members[i].name)
            return false;
    for (const QString &currency : a.paid.currencies())
        if (a.paid.of(currency) != b.paid.of(currency))
            return false;
    for (const QString &currency : a.home.currencies())
        if (a.home.of(currency) != b.home.of(currency))
            return false;
    return true;
}

// Every line the page's balances and suggestions show.
QList<QStringList> shownRows(const BalancesView &page)
{
    QList<QStringList> rows;
    for (const QListView *list : {page.lstBalances, page.lstSuggestions})
        for (int row = 0; row < list->model()->rowCount(); ++row)
            rows.append(list->model()->index(row, 0).data(RowRole::Lines).toStringList());
    return rows;
}

} // namespace

// A trip's balances worked out in the background while its expenses show, for the Balances
// page to open with: always the store's own, to the minor unit, and never out of date.
class tst_TripBalances : public QObject {
    Q_OBJECT
private slots:
    void init();
    void preparedBalancesAreTheStores();
    void thePageOpensWithTheBalancesOfNow_data();
    void thePageOpensWithTheBalancesOfNow();
};

void tst_TripBalances::init()
{
    TestEnvironment::freshDatabase();
    Settings::setMyName(QString());
}

// Random trips of 2 to 8 members: what is ready equals CompanionStore::balances, and once an
// expense is added (its split written just after it) none is ready until the new ones are.
void tst_TripBalances::preparedBalancesAreTheStores()
{
    std::mt19937 random(20261221);
    VelmoraDAO dao;
    CompanionStore store(dao.sqlConnection());
    TripBalances prepared;
    for (int t = 0; t < 40; ++t) {
        const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Trip %1").arg(t));
        QList<int> ids{CompanionStore::ME};
        for (int m = 1, members = 2 + int(random() % 7); m < members; ++m)
            ids.append(store.addMember(tripId, QStringLiteral("M%1").arg(m)));
        for (int x = 0, expenses = 1 + int(random() % 30); x < expenses; ++x)
            addRandomExpense(random, dao, tripId, ids);
        prepared.prepare(tripId, QStringLiteral("Me"));
        QVERIFY(!prepared.ready(tripId, QStringLiteral("Me")));
        QTRY_VERIFY_WITH_TIMEOUT(prepared.ready(tripId, QStringLiteral("Me")), WAIT_MS);
        QVERIFY(sameBalances(*prepared.ready(tripId, QStringLiteral("Me")), store.balances(tripId, QStringLiteral("Me"))));
        QVERIFY(!prepared.ready(tripId, QStringLiteral("Someone")));
        QVERIFY(!prepared.ready(tripId + 1, QStringLiteral("Me")));

        addRandomExpense(random, dao, tripId, ids);
        QVERIFY(!prepared.ready(tripId, QStringLiteral("Me")));
        QTRY_VERIFY_WITH_TIMEOUT(prepared.ready(tripId, QStringLiteral("Me")), WAIT_MS);
        QVERIFY(sameBalances(*prepared.ready(tripId, QStringLiteral("Me")), store.balances(tripId, QStringLiteral("Me"))));
    }
}

void tst_TripBalances::thePageOpensWithTheBalancesOfNow_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("none") << QString();
    QTest::newRow("a transfer recorded on the page") << QStringLiteral("transfer");
    QTest::newRow("a companion renamed") << QStringLiteral("rename");
    QTest::newRow("an expense arrived by sync") << QStringLiteral("arrived");
}

// From the trip's expenses, with its balances worked out meanwhile: the page shows what a page
// reading the store itself shows, also after a change made elsewhere.
void tst_TripBalances::thePageOpensWithTheBalancesOfNow()
{
    QFETCH(QString, change);
    VelmoraDAO dao;
    const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    CompanionStore store(dao.sqlConnection());
    const int ana = store.addMember(tripId, QStringLiteral("Ana"));
    std::mt19937 random(7);
    for (int x = 0; x < 5; ++x)
        addRandomExpense(random, dao, tripId, {CompanionStore::ME, ana});
    const Trips trip = dao.getTrip(QString::number(tripId)).value(0);

    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    auto *prepared = screen.view()->findChild<TripBalances *>();
    QVERIFY(prepared);
    QTRY_VERIFY_WITH_TIMEOUT(prepared->ready(tripId, QStringLiteral("Me")), WAIT_MS);
    if (change == QLatin1String("transfer")) {
        QVERIFY(screen.tap(QStringLiteral("btnBalances")));
        QVERIFY(screen.tapRow(QStringLiteral("lstSuggestions"), 0, ScreenDriver::RowPart::TrailingIcon));
        // The page itself shows the transfer counted at once.
        BalancesView reading(trip);
        QCOMPARE(shownRows(*qobject_cast<BalancesView *>(screen.screen())), shownRows(reading));
        QVERIFY(screen.tap(QStringLiteral("btnBackBalances")));
    } else if (change == QLatin1String("rename")) {
        QVERIFY(screen.tap(QStringLiteral("btnBack2")));
        QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_COMPANIONS));
        screen.find<QListWidget>(QStringLiteral("lstMembers"))->setCurrentRow(1);
        screen.find<QLineEdit>(QStringLiteral("txtMemberName"))->clear();
        screen.type(QStringLiteral("txtMemberName"), QStringLiteral("Ana Lu"));
        QVERIFY(screen.tap(QStringLiteral("btnRenameMember")));
        QVERIFY(screen.tap(QStringLiteral("btnBackCompanions")));
        QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    } else if (change == QLatin1String("arrived")) {
        // Written by sync's own connection, told as rows that arrived.
        RawConnection raw(TestEnvironment::databasePath());
        QVERIFY(raw.exec(QStringLiteral("UPDATE expenses SET amount = amount + 7 WHERE id = %1").arg(newestExpense(dao.sqlConnection()))));
        emit DataEvents::instance()->rowsChanged({QStringLiteral("expenses")});
        QVERIFY(!prepared->ready(tripId, QStringLiteral("Me")));
    }
    QVERIFY(screen.tap(QStringLiteral("btnBalances")));
    auto *page = qobject_cast<BalancesView *>(screen.screen());
    QVERIFY(page);
    BalancesView reading(trip);
    QCOMPARE(shownRows(*page), shownRows(reading));
    if (change == QLatin1String("rename"))
        QVERIFY(shownRows(*page).first().join(QLatin1Char('\n')).contains(QStringLiteral("Ana Lu")));
}

VELMORA_TEST_MAIN(tst_TripBalances)
#include "tst_TripBalances.moc"

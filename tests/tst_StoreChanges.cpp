/*
 * Checks that a write to the store is announced after it commits and that screens already open
 * follow it, whether it comes from a second connection, another process, the background converter
 * or a restored backup. init seeds a Paris trip with 100 at a rate of 1.5, so its total starts at
 * CAD 150 and later figures build on that. The screen tests open a view, write from elsewhere and
 * wait with QTRY macros, since the news arrives while the event loop runs. A local server answers
 * conversion requests and can hold its replies, which makes the state before conversion visible.
 */
#include "ExpensesScreenDriver.h"
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "VelmoraApp.h"
#include "backup/DataBackup.h"
#include "model/CompanionStore.h"
#include "model/DataEvents.h"
#include "views/common/NumberFormat.h"
#include "views/common/RecordListModel.h"
#include "views/common/TabNavigator.h"

#include <QAction>
#include <QApplication>
#include <QListView>
#include <QProcess>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Builds the expected text with the app's own number formatting, so the tests check sums and not
// separators or decimals.
QString cad(double amount)
{
    return QStringLiteral("CAD ") + NumberFormat::amount(amount);
}

// The first line of each row of a screen's list, as far as the list has read.
QStringList titles(QWidget *screen, const QString &list)
{
    QStringList result;
    auto *view = screen->findChild<QListView *>(list);
    // A missing list gives one telling entry in place of a crash, so the comparison fails with the
    // list's name in its message.
    if (!view)
        return {QStringLiteral("no list ") + list};
    // The count is asked again on each round; a row without lines adds an empty string, which
    // keeps positions in step with the rows.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        result.append(view->model()->index(row, 0).data(RowRole::Lines).toStringList().value(0));
    return result;
}

} // namespace

// Every open screen follows what the store says changed, whoever wrote it.
class tst_StoreChanges : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void writesAreToldOnceTheyCommit();
    void expenseFromElsewhereReachesTheOpenTrip_data();
    void expenseFromElsewhereReachesTheOpenTrip();
    void backgroundConversionReachesTheOpenTrip();
    void headerShowsAllOrMyShare();
    void restoreRefreshesEveryScreen();

private:
    // Answers the conversion requests of the current test; made in init and destroyed in cleanup.
    std::unique_ptr<TestFormServer> m_server;
    // The Paris trip of the current test, seeded with one expense worth CAD 150.
    int m_tripId = 0;
};

void tst_StoreChanges::init()
{
    TestEnvironment::freshDatabase();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // Conversions go to the local server from here on, so no test depends on a real rate service.
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
    VelmoraDAO dao;
    m_tripId = ExpensesData::addTrip(dao, QStringLiteral("Paris"));
    ExpensesData::addExpense(dao, m_tripId, 5, 100, 1.5, QStringLiteral("Hotel"));
}

void tst_StoreChanges::cleanup()
{
    m_server.reset();
}

void tst_StoreChanges::writesAreToldOnceTheyCommit()
{
    // The spies must exist before the writes, as they record only what is emitted after they are
    // made. The counts are read straight after each call, so the signals have to arrive without
    // the event loop running.
    QSignalSpy expenses(DataEvents::instance(), &DataEvents::expensesChanged);
    QSignalSpy trips(DataEvents::instance(), &DataEvents::tripsChanged);
    VelmoraDAO dao;
    Trips trip;
    trip.title = QStringLiteral("Rome");
    trip.homeCurrency = QStringLiteral("EUR");
    trip.tripCurrency = QStringLiteral("EUR");
    TripBudget budget;
    budget.amount = 500;
    // The trip and its budget are one transaction: one change, told after it.
    dao.createTripWithBudget(trip, budget);
    QCOMPARE(trips.count(), 1);
    ExpensesData::addExpense(dao, m_tripId, 5, 10, 1.5);
    QCOMPARE(expenses.count(), 1);
    // The signal's first argument is the trip the expense belongs to, which lets a screen showing
    // another trip tell that it is not meant.
    QCOMPARE(expenses.first().first().toInt(), m_tripId);
    // Deleting a trip also takes its expenses and plans.
    dao.deleteTrip(m_tripId);
    // One more than after the creation: the delete is announced once, and the expense added in
    // between is not announced as a trip change.
    QCOMPARE(trips.count(), 2);
    QCOMPARE(expenses.last().first().toInt(), m_tripId);
}

void tst_StoreChanges::expenseFromElsewhereReachesTheOpenTrip_data()
{
    // The same checks run for a write inside this process and for one from a separate process,
    // which cannot emit a signal here itself.
    QTest::addColumn<bool>("otherProcess");
    QTest::newRow("another store connection") << false;
    QTest::newRow("another copy of the app") << true;
}

void tst_StoreChanges::expenseFromElsewhereReachesTheOpenTrip()
{
    QFETCH(bool, otherProcess);
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).size(), 1);
    // 100 at 1.5, read before the outside write so that the later 180 is known to be a change.
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(150));

    if (otherProcess) {
        QProcess other;
        // The helper opens the same data folder and adds 20 to the trip. Both ways of writing
        // share the checks below, so it has to store the same description and the same rate of 1.5
        // as the other branch.
        other.start(QStringLiteral(VELMORA_OPEN_STORE_BIN),
                    {TestEnvironment::dataDir(), QStringLiteral("--add-expense"), QString::number(m_tripId),
                     QStringLiteral("20")});
        // The wait ends when the helper has exited, so its write is finished before the screen is
        // checked.
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitCode(), 0);
    } else {
        VelmoraDAO second;
        StoreFixture::addExpense(second, m_tripId, 3, QStringLiteral("March 5, 2001"), 20, QStringLiteral("EUR"),
                                 QStringLiteral("CAD"), 1.5, QStringLiteral("From the other copy"));
    }

    // No tap: the list, the header and the trips list's spent line follow.
    QTRY_COMPARE(screen.rows(QStringLiteral("lstTripExpenses")).size(), 2);
    // The list shows the new expense first. No further waiting is needed, since the row count has
    // just reached 2.
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(1), QStringLiteral("From the other copy"));
    // 150 + 20 × 1.5 = 180. The header and the trips list may refresh later than the expense list,
    // so each is waited for separately.
    QTRY_COMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(180));
    QTRY_VERIFY(screen.rows(QStringLiteral("lstTrips")).first().value(2).startsWith(cad(180)));
}

// Of a trip shared with Anna, the header shows all of it or only the traveller's parts, and an
// expense shared by another connection reaches the part shown without a tap.
void tst_StoreChanges::headerShowsAllOrMyShare()
{
    VelmoraDAO dao;
    const int alone = ExpensesData::addTrip(dao, QStringLiteral("Alone in Oslo"));
    ExpensesData::addExpense(dao, alone, 5, 10, 1.5);
    // Works on the DAO's own connection, so the DAO has to stay open while this is in use.
    CompanionStore companions(dao.sqlConnection());
    const int anna = companions.addMember(m_tripId, QStringLiteral("Anna"));
    // Adds an expense paid by the traveller and splits it equally with Anna. The new id is taken
    // from the first row of getTripExpenses, so this relies on the newest expense coming first.
    // The store is a parameter so that the same steps can be run over a second connection.
    const auto addShared = [&](VelmoraDAO &store, double amount) {
        ExpensesData::addExpense(store, m_tripId, 3, amount, 1.5, QStringLiteral("Shared"));
        const int id = store.getTripExpenses(QString::number(m_tripId)).first().id;
        CompanionStore(store.sqlConnection())
            .saveSplit(id, {CompanionStore::ME, ExpenseSplit::Mode::Equally, {{CompanionStore::ME, 1}, {anna, 1}}});
    };
    addShared(dao, 40);

    ExpensesScreenDriver screen;
    // With two trips in the list, rows are found by title and not by a fixed position. The titles
    // are read once, as no trip is added or removed afterwards.
    const QStringList trips = screen.rowTitles(QStringLiteral("lstTrips"));
    // A trip of one shows its figures as ever, with nothing to choose.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), int(trips.indexOf(QStringLiteral("Alone in Oslo")))));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(15));
    // The choice is offered for a trip with a companion; this one has none.
    QVERIFY(!screen.isShown(QStringLiteral("cmbTripSpendingFor")));
    QVERIFY(screen.tap(QStringLiteral("btnBack2")));

    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), int(trips.indexOf(QStringLiteral("Paris")))));
    // 100 EUR and 40 EUR at 1.5; half of the 40 is the traveller's.
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(210));
    QVERIFY(screen.pickIn(QStringLiteral("cmbTripSpendingFor"), QStringLiteral("My share")));
    // 100 × 1.5 is unshared and counts whole, 150; half of 40 × 1.5 adds 30, giving 180.
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(180));

    VelmoraDAO second;
    addShared(second, 20);
    // The new 20 is worth 30, of which 15 is the traveller's: 180 + 15 = 195. The selection "My
    // share" has to survive the refresh.
    QTRY_COMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(195));
    QVERIFY(screen.pickIn(QStringLiteral("cmbTripSpendingFor"), QStringLiteral("All of the trip")));
    // The whole trip: 150 + 60 + 30 = 240. No wait is needed, as the new expense has already
    // reached the screen.
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(240));
}

void tst_StoreChanges::backgroundConversionReachesTheOpenTrip()
{
    // Replies are held back so that the unconverted row can be checked before the answer arrives.
    // Without this the conversion could finish first.
    m_server->setHolding(true);
    // The reply is the converted amount and not a rate: 20 EUR becomes CAD 30, which stands for a
    // rate of 1.5.
    m_server->answer(QByteArrayLiteral("30"));
    {
        VelmoraDAO dao;
        // Saved before any rate was known.
        StoreFixture::addExpense(dao, m_tripId, 3, QStringLiteral("March 5, 2001"), 20, QStringLiteral("EUR"),
                                 QStringLiteral("CAD"), velmora::NaN, QStringLiteral("Offline taxi"));
    }
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4), QStringLiteral("Not converted"));
    // Wait for the request to reach the server before releasing, so that there is a held reply to
    // let go.
    QVERIFY(m_server->waitForRequests(1));
    m_server->releaseAll();

    QTRY_VERIFY(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4).contains(cad(30)));
    // 150 from the seeded hotel plus the 30 just converted.
    QTRY_COMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(180));
    QTRY_VERIFY(screen.rows(QStringLiteral("lstTrips")).first().value(2).startsWith(cad(180)));
}

void tst_StoreChanges::restoreRefreshesEveryScreen()
{
    QTemporaryDir files;
    const QString archive = files.filePath(QStringLiteral("backup.zip"));
    {
        VelmoraDAO dao;
        ExpensesData::addTrip(dao, QStringLiteral("Kyoto"));
        StoreFixture::addPlan(dao, m_tripId, {"March", "5", "2001", "9", "30"}, "Temple walk", "Gion", "");
        Link link;
        link.name = QStringLiteral("Rail pass");
        link.url = QStringLiteral("https://rail.example");
        dao.createLink(link);
    }
    // Taken while the store holds Paris and Kyoto, and before freshDatabase replaces it; the other
    // order would save an empty store.
    DataBackup::backUpTo(archive);
    TestEnvironment::freshDatabase();
    {
        VelmoraDAO dao;
        // A trip that is not in the backup, so the list shows whether the restore replaced the
        // data or merged into it.
        ExpensesData::addTrip(dao, QStringLiteral("Lima"));
    }
    VelmoraApp app;
    app.show();
    QVERIFY(QTest::qWaitForWindowExposed(app.mainWindow()));
    // Asks the navigator again on each call, so it gives the view on top of that tab at that
    // moment.
    const auto screen = [&app](int tab) { return static_cast<QWidget *>(app.navigator(tab)->topView()); };
    QCOMPARE(titles(screen(0), QStringLiteral("lstTrips")), QStringList{QStringLiteral("Lima")});

    DataBackup::restoreFrom(archive);
    // Lima has to be gone, and the open list has to change without being touched.
    QTRY_COMPARE(titles(screen(0), QStringLiteral("lstTrips")),
                 (QStringList{QStringLiteral("Kyoto"), QStringLiteral("Paris")}));
    // Starts at 1 because the first tab has just been checked. Each other tab is made current and
    // given a turn of the event loop before its list is read.
    for (int tab = 1; tab < VelmoraApp::TabCount; ++tab) {
        app.tabs()->setCurrentIndex(tab);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(titles(screen(1), QStringLiteral("lstPlans")).join(QLatin1Char(' ')).contains(QLatin1String("Temple walk")));
    // The links list is reached through a menu action on its tab, so it is opened before its
    // titles are compared.
    screen(3)->findChild<QAction *>(QStringLiteral("mnuLinks"))->trigger();
    QTRY_COMPARE(titles(screen(3), QStringLiteral("lstLinks")), QStringList{QStringLiteral("Rail pass")});
}

VELMORA_TEST_MAIN(tst_StoreChanges)
#include "tst_StoreChanges.moc"

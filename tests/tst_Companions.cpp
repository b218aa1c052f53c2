/*
 * Drives the expense screens through a test driver and checks both what they show and what the
 * database then holds. Before each test function or data row, a fresh database, a local conversion
 * server and one trip are set up, and the tests reach that trip through the shared id. A typical
 * test adds companions from the trip list, enters expenses, sets payer and split on the open form,
 * saves, then goes on to balances or spending. The helpers expect a certain screen to be in front
 * and leave another one there, so the order of calls matters.
 */
#include "RawConnection.h"
#include "TestEnvironment.h"

#include "ExpensesScreenDriver.h"
#include "TestFormServer.h"
#include "model/CompanionStore.h"
#include "platform/Clock.h"
#include "views/common/NumberFormat.h"
#include "views/companions/BalancesView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlQuery>
#include <QListView>
#include <QLocale>
#include <QTest>

// Travelling together as the traveller does it: companions added to a trip, expenses paid by
// one and shared by several, the balances they leave and the transfers that settle them.
class tst_Companions : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so no expense or
    // companion carries over from one to the next.
    void init();
    void cleanup();
    void aloneTheTripLooksAsBefore();
    void theTravellersNameIsASetting();
    void membersAreAddedRenamedAndRemoved();
    // Qt Test finds the data function by its name: the test's name plus "_data". Rename the two
    // together.
    void threeTravellersSettleUp_data();
    void threeTravellersSettleUp();
    void anEditShowsTheStoredSplit();
    void spendingShowsAllOrMyShare();
    void quickAddAsksForTheSplitOfTheTripPicked();
    void transfersShowWithTheTripsExpenses();
    void aDeletedTripTakesItsCompanionsAlong_data();
    void aDeletedTripTakesItsCompanionsAlong();

private:
    static QString currencyText(const QString &code);
    static bool pickIn(ExpensesScreenDriver &screen, const QString &combo, const QString &text);
    void addCompanions(ExpensesScreenDriver &screen, const QStringList &names);
    void enterExpense(ExpensesScreenDriver &screen, const QString &currency, const QString &amount,
                      const QString &description);
    int expenseCount() const;

    // Lives from init() to cleanup(); the conversion URL in the settings points to it, so it has
    // to outlast the rate requests of a test.
    std::unique_ptr<TestFormServer> m_server;
    // Id of the Lisbon trip that init() adds. Tests use it for direct database checks, while the
    // screens reach the trip by its row.
    int m_tripId = 0;
};

// A failed check in here makes Qt Test skip the test function, so no test runs without its
// conversion server.
void tst_Companions::init()
{
    TestEnvironment::freshDatabase();
    // The name is a setting, and a test may have renamed the traveller. An empty name reads back
    // as "Me", which the expected texts rely on.
    Settings::setMyName(QString());
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // Euros at 1.5, dollars at 1.25 Canadian dollars.
    m_server->setHandler([](const QUrlQuery &form) {
        // Answers with the converted amount, not the rate: 90.00 EUR comes back as 135.00. Any
        // currency other than EUR is converted at 1.25.
        const double amount = form.queryItemValue(QStringLiteral("amt")).toDouble();
        const double rate = form.queryItemValue(QStringLiteral("fr")) == QLatin1String("EUR") ? 1.5 : 1.25;
        return TestFormServer::Answer{QByteArray::number(amount * rate, 'f', 2), 200, QByteArrayLiteral("2026-12-20")};
    });
    // The server has to be started first, because its URL is asked for here.
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
    VelmoraDAO dao;
    // CAD is the currency the totals and the home balances are expected in.
    m_tripId = ExpensesData::addTrip(dao, QStringLiteral("Lisbon"), QStringLiteral("CAD"), QStringLiteral("EUR"));
}

void tst_Companions::cleanup()
{
    m_server.reset();
}

// Finds the full entry of the currency list for a code, as the form's chooser needs the whole
// text. Gives an empty string when no entry matches.
QString tst_Companions::currencyText(const QString &code)
{
    VelmoraDAO dao;
    for (const QString &text : dao.getCurrenciesArray()) {
        // The separator is part of the match, so that the code must be the whole first part of the
        // entry and not just its beginning.
        if (text.startsWith(code + QStringLiteral(" - ")))
            return text;
    }
    return QString();
}

// Picks an entry by its exact text and reports failure instead of crashing when the box is missing
// or hidden or lacks the entry.
bool tst_Companions::pickIn(ExpensesScreenDriver &screen, const QString &combo, const QString &text)
{
    auto *box = screen.find<QComboBox>(combo);
    const int index = box ? box->findText(text) : -1;
    // A missing box already gives index -1, so the visibility test is reached only with a valid
    // pointer.
    if (index < 0 || !box->isVisible())
        return false;
    // Setting the index from code emits currentIndexChanged but not activated, and emits nothing
    // if the entry is already current.
    box->setCurrentIndex(index);
    return true;
}

// Counts in the database through a connection object of its own, so the result does not depend on
// what the list on screen shows.
int tst_Companions::expenseCount() const
{
    VelmoraDAO dao;
    return int(dao.getTripExpenses(QString::number(m_tripId)).size());
}

// From the trip's options, as the traveller reaches them, and back to the trip's expenses.
void tst_Companions::addCompanions(ExpensesScreenDriver &screen, const QStringList &names)
{
    // Needs the trip list in front with the wanted trip in row 0. A failed check returns from this
    // helper only; the calling test is marked as failed but goes on.
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_COMPANIONS));
    QVERIFY(screen.find(QStringLiteral("lstMembers")));
    for (const QString &name : names) {
        screen.type(QStringLiteral("txtMemberName"), name);
        QVERIFY(screen.tap(QStringLiteral("btnAddMember")));
    }
    QVERIFY(screen.tap(QStringLiteral("btnBackCompanions")));
    // Leaves the trip's expenses open, which is where enterExpense() starts.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
}

// Fills in a new expense but does not save it, so that the caller can still set payer and split
// before tapping btnSave1. The trip's expenses must be in front.
void tst_Companions::enterExpense(ExpensesScreenDriver &screen, const QString &currency, const QString &amount,
                                  const QString &description)
{
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), currencyText(currency)));
    screen.typeAmount(amount);
    // The rate comes from the local server, so the event loop has to run until it arrives. The CAD
    // totals and home balances are built on this rate.
    QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
    screen.type(QStringLiteral("txtExpDesc"), description);
}

// Without companions the trip offers no balances, transfers or split, and saving an expense stores
// no split for it.
void tst_Companions::aloneTheTripLooksAsBefore()
{
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(!screen.isShown(QStringLiteral("btnBalances")));
    QVERIFY(!screen.isShown(QStringLiteral("lblTripTransfers")));
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("12.00"), QStringLiteral("Lunch"));
    QVERIFY(!screen.isShown(QStringLiteral("grpSplit")));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    VelmoraDAO dao;
    // Checked before first() is called below, which needs a list that is not empty.
    QCOMPARE(expenseCount(), 1);
    const int id = dao.getTripExpenses(QString::number(m_tripId)).first().id;
    QVERIFY(!CompanionStore(dao.sqlConnection()).split(id).stored);
}

void tst_Companions::theTravellersNameIsASetting()
{
    // init() stored an empty name, so this is the fallback. Below, "  Sam " is trimmed to "Sam",
    // and a lone space trims to nothing and falls back again.
    QCOMPARE(Settings::myName(), QStringLiteral("Me"));
    Settings::setMyName(QStringLiteral("  Sam "));
    QCOMPARE(Settings::myName(), QStringLiteral("Sam"));
    Settings::setMyName(QStringLiteral(" "));
    QCOMPARE(Settings::myName(), QStringLiteral("Me"));
}

void tst_Companions::membersAreAddedRenamedAndRemoved()
{
    ExpensesScreenDriver screen;
    addCompanions(screen, {QStringLiteral("Anna"), QStringLiteral("Ben")});
    QVERIFY(screen.isShown(QStringLiteral("btnBalances")));
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("30.00"), QStringLiteral("Taxi to town"));
    QVERIFY(screen.isShown(QStringLiteral("grpSplit")));
    // Makes Anna the payer, which is what later keeps her from being removed.
    QVERIFY(pickIn(screen, QStringLiteral("cmbPayer"), QStringLiteral("Anna")));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));

    // Back to the trip list, where the companions option is found.
    QVERIFY(screen.tap(QStringLiteral("btnBack2")));
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_COMPANIONS));
    auto *members = screen.find<QListWidget>(QStringLiteral("lstMembers"));
    // The traveller is listed too, in row 0, followed by Anna in row 1 and Ben in row 2.
    QCOMPARE(members->count(), 3);
    // The traveller's own row renames the setting.
    members->setCurrentRow(0);
    // Cleared first so that the field holds just the new name, whatever was in it before.
    screen.find<QLineEdit>(QStringLiteral("txtMemberName"))->clear();
    screen.type(QStringLiteral("txtMemberName"), QStringLiteral("Sam"));
    QVERIFY(screen.tap(QStringLiteral("btnRenameMember")));
    QCOMPARE(Settings::myName(), QStringLiteral("Sam"));
    QCOMPARE(members->item(0)->text(), QStringLiteral("Sam"));

    // Anna paid: she stays, and the message names the expense.
    members->setCurrentRow(1);
    QVERIFY(screen.tap(QStringLiteral("btnRemoveMember")));
    QCOMPARE(screen.message(), QStringLiteral("Anna cannot be removed: they paid or share in \"Taxi to town\"."));
    QVERIFY(screen.closeMessage());
    QCOMPARE(members->count(), 3);

    // A companion added by mistake goes.
    screen.find<QLineEdit>(QStringLiteral("txtMemberName"))->clear();
    screen.type(QStringLiteral("txtMemberName"), QStringLiteral("Zed"));
    QVERIFY(screen.tap(QStringLiteral("btnAddMember")));
    QCOMPARE(members->count(), 4);
    // Zed was added last and so sits in row 3. Nothing refers to him, so the removal goes through
    // and Ben is last again.
    members->setCurrentRow(3);
    QVERIFY(screen.tap(QStringLiteral("btnRemoveMember")));
    QCOMPARE(members->count(), 3);
    QCOMPARE(members->item(2)->text(), QStringLiteral("Ben"));
}

// Both rows settle the same four expenses. The lists are compared in order: within a currency the
// larger debt comes first, and EUR comes before USD.
void tst_Companions::threeTravellersSettleUp_data()
{
    QTest::addColumn<bool>("inHome");
    QTest::addColumn<QStringList>("transfers");
    // EUR: Me +50.00, Anna -10.00, Ben -40.00; USD: Me +37.00, Anna -28.00, Ben -9.00.
    QTest::newRow("per currency paid")
        << false
        << QStringList{"Ben pays Me EUR 40.00", "Anna pays Me EUR 10.00", "Anna pays Me USD 28.00", "Ben pays Me USD 9.00"};
    // At 1.5 and 1.25: Me +121.25, Anna -50.00, Ben -71.25.
    QTest::newRow("all in the home currency")
        << true << QStringList{"Ben pays Me CAD 71.25", "Anna pays Me CAD 50.00"};
}

// Enters four expenses with different payers and splits, compares the balances and suggested
// transfers with the expected ones, then records the transfers until nothing is owed.
void tst_Companions::threeTravellersSettleUp()
{
    QFETCH(bool, inHome);
    QFETCH(QStringList, transfers);
    ExpensesScreenDriver screen;
    addCompanions(screen, {QStringLiteral("Anna"), QStringLiteral("Ben")});

    // Split evenly, 30.00 each, with the traveller as the payer offered by default: Me +60, Anna
    // -30, Ben -30.
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("90.00"), QStringLiteral("Dinner"));
    QCOMPARE(screen.find<QComboBox>(QStringLiteral("cmbPayer"))->currentText(), QStringLiteral("Me"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));

    // Anna pays, 10.00 each: Me -10, Anna +20, Ben -10. With the dinner this makes Me +50, Anna
    // -10, Ben -40.
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("30.00"), QStringLiteral("Taxi"));
    QVERIFY(pickIn(screen, QStringLiteral("cmbPayer"), QStringLiteral("Anna")));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));

    // Exact amounts that do not add up are refused, and nothing is saved until they do.
    enterExpense(screen, QStringLiteral("USD"), QStringLiteral("50.00"), QStringLiteral("Museum"));
    // The payer stays at the default, Me. The final amounts of 10, 25 and 15 give Me +40, Anna
    // -25, Ben -15.
    QVERIFY(pickIn(screen, QStringLiteral("cmbSplitMode"), QStringLiteral("By exact amounts")));
    screen.type(QStringLiteral("txtSplit0"), QStringLiteral("10.00"));
    screen.type(QStringLiteral("txtSplit1"), QStringLiteral("25.00"));
    screen.type(QStringLiteral("txtSplit2"), QStringLiteral("12.50"));
    // 50.00 less 10.00, 25.00 and 12.50 leaves 2.50. The same text comes back as the message when
    // saving is tried.
    QCOMPARE(screen.text(QStringLiteral("lblSplitLeft")), QStringLiteral("2.50 USD left to assign"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.message(), QStringLiteral("2.50 USD left to assign"));
    QVERIFY(screen.closeMessage());
    QCOMPARE(expenseCount(), 2);
    screen.find<QLineEdit>(QStringLiteral("txtSplit2"))->clear();
    screen.type(QStringLiteral("txtSplit2"), QStringLiteral("15.00"));
    // 10.00, 25.00 and 15.00 make up the 50.00, so the hint goes empty and saving is accepted.
    QCOMPARE(screen.text(QStringLiteral("lblSplitLeft")), QString());
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(expenseCount(), 3);

    // Ben pays, 3.00 each: Me -3, Anna -3, Ben +6. With the museum this makes Me +37, Anna -28,
    // Ben -9.
    enterExpense(screen, QStringLiteral("USD"), QStringLiteral("9.00"), QStringLiteral("Coffee"));
    QVERIFY(pickIn(screen, QStringLiteral("cmbPayer"), QStringLiteral("Ben")));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(expenseCount(), 4);

    QVERIFY(screen.tap(QStringLiteral("btnBalances")));
    // The suggestions are read from the view itself, so the screen in front must be the balances;
    // the cast gives null for any other.
    auto *balances = qobject_cast<BalancesView *>(screen.screen());
    QVERIFY(balances);
    QStringList balanceLines;
    for (const QStringList &row : screen.rows(QStringLiteral("lstBalances")))
        balanceLines += row;
    const QString shown = balanceLines.join(QLatin1Char('\n'));
    // Looks for each line anywhere in the joined text, so row order does not matter. The CAD
    // figures are shown beside those per currency: for Me, 50.00 at 1.5 plus 37.00 at 1.25 is
    // 121.25.
    for (const char *line : {"Me is owed EUR 50.00", "Anna owes EUR 10.00", "Ben owes EUR 40.00", "Me is owed USD 37.00",
                             "Anna owes USD 28.00", "Ben owes USD 9.00", "Me is owed CAD 121.25", "Ben owes CAD 71.25"})
        QVERIFY2(shown.contains(QLatin1String(line)), qPrintable(shown));

    // The suggestions depend on this choice, so it comes before they are read.
    QVERIFY(pickIn(screen, QStringLiteral("cmbSettleIn"), inHome ? QStringLiteral("Settle all in CAD at booked rates")
                                                                 : QStringLiteral("Settle per currency paid")));
    QStringList suggested;
    for (const auto &s : balances->suggestions()) {
        // A transfer names its two sides by position in the member list, Me being 0, and holds its
        // amount in cents. From 2 to 0 with 4000 in EUR reads "Ben pays Me EUR 40.00".
        const auto &members = QStringList{QStringLiteral("Me"), QStringLiteral("Anna"), QStringLiteral("Ben")};
        suggested.append(QStringLiteral("%1 pays %2 %3").arg(members[s.transfer.from], members[s.transfer.to],
                                                            NumberFormat::money(s.transfer.amount / 100.0, s.currency)));
    }
    QCOMPARE(suggested, transfers);
    // One tap each records the transfer; the rest stay suggested.
    for (int left = int(transfers.size()); left > 0; --left) {
        // A recorded suggestion drops out of the list and the next one moves up, so row 0 is the
        // right one each time.
        QVERIFY(screen.tapRow(QStringLiteral("lstSuggestions"), 0, ExpensesScreenDriver::RowPart::TrailingIcon));
        QCOMPARE(balances->suggestions().size(), left - 1);
    }
    QCOMPARE(screen.text(QStringLiteral("lblSuggestions")), QStringLiteral("Everyone is even."));
    QVERIFY(screen.text(QStringLiteral("lblTransfers")).startsWith(QStringLiteral("Transfer: ")));
    VelmoraDAO dao;
    // Reads the balances again from the database, to show that the transfers were stored and not
    // just taken off the screen.
    const CompanionStore::Balances after = CompanionStore(dao.sqlConnection()).balances(m_tripId, QStringLiteral("Me"));
    // Only the side that was settled is checked: the CAD balances after settling in CAD, otherwise
    // those per currency paid.
    QVERIFY((inHome ? after.home : after.paid).allEven());
    // Transfers are not spending: the trip's expenses are the four.
    QCOMPARE(expenseCount(), 4);
}

// Saves a split by percent, opens the expense again and expects payer, mode and shares as they
// were entered.
void tst_Companions::anEditShowsTheStoredSplit()
{
    ExpensesScreenDriver screen;
    addCompanions(screen, {QStringLiteral("Anna")});
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("40.00"), QStringLiteral("Boat"));
    QVERIFY(pickIn(screen, QStringLiteral("cmbPayer"), QStringLiteral("Anna")));
    QVERIFY(pickIn(screen, QStringLiteral("cmbSplitMode"), QStringLiteral("By percent")));
    screen.type(QStringLiteral("txtSplit0"), QStringLiteral("25"));
    // One of the two shares is filled in, so 75 of the 100 percent are still open.
    QCOMPARE(screen.text(QStringLiteral("lblSplitLeft")), QStringLiteral("75.00 % left to assign"));
    screen.type(QStringLiteral("txtSplit1"), QStringLiteral("75"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QVERIFY(screen.tapRow(QStringLiteral("lstTripExpenses"), 0));
    QCOMPARE(screen.find<QComboBox>(QStringLiteral("cmbPayer"))->currentText(), QStringLiteral("Anna"));
    QCOMPARE(screen.find<QComboBox>(QStringLiteral("cmbSplitMode"))->currentText(), QStringLiteral("By percent"));
    // "75" was typed; the two decimals show that the field was filled again from the stored share.
    QCOMPARE(screen.text(QStringLiteral("txtSplit1")), QStringLiteral("75.00"));

    // A deleted expense takes its split along.
    VelmoraDAO dao;
    // The id is taken before the deletion, as the list has no row to read it from afterwards.
    const int id = dao.getTripExpenses(QString::number(m_tripId)).first().id;
    QVERIFY(screen.tap(QStringLiteral("btnBack1")));
    QVERIFY(screen.rowOption(QStringLiteral("lstTripExpenses"), 0, Options::OPT_DELETE));
    QVERIFY(screen.answer(true));
    QVERIFY(!CompanionStore(dao.sqlConnection()).split(id).stored);
}

// Compares the trip's total with the traveller's part of it, over one expense booked alone and one
// shared with Anna.
void tst_Companions::spendingShowsAllOrMyShare()
{
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("40.00"), QStringLiteral("Boat"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    // Alone, the charts are the traveller's: nothing to choose.
    QVERIFY(screen.tap(QStringLiteral("btnSpending")));
    QVERIFY(!screen.isShown(QStringLiteral("cmbSpendingFor")));
    QVERIFY(screen.tap(QStringLiteral("btnBackSpending")));
    // Two steps back to the trip list, where addCompanions() starts.
    QVERIFY(screen.tap(QStringLiteral("btnBack2")));

    addCompanions(screen, {QStringLiteral("Anna")});
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("20.00"), QStringLiteral("Museum"));
    QVERIFY(pickIn(screen, QStringLiteral("cmbSplitMode"), QStringLiteral("By percent")));
    screen.type(QStringLiteral("txtSplit0"), QStringLiteral("25"));
    screen.type(QStringLiteral("txtSplit1"), QStringLiteral("75"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QVERIFY(screen.tap(QStringLiteral("btnSpending")));
    // 40.00 and 20.00 at 1.5; of the second, a quarter is mine.
    QCOMPARE(screen.text(QStringLiteral("lblSpendingTotal")), QStringLiteral("Total: CAD 90.00"));
    QVERIFY(pickIn(screen, QStringLiteral("cmbSpendingFor"), QStringLiteral("My share")));
    // The first expense has no split, so it counts in full even though Anna has joined since:
    // 60.00 plus a quarter of 30.00 is 67.50.
    QCOMPARE(screen.text(QStringLiteral("lblSpendingTotal")), QStringLiteral("Total: CAD 67.50"));
    QVERIFY(pickIn(screen, QStringLiteral("cmbSpendingFor"), QStringLiteral("All of the trip")));
    QCOMPARE(screen.text(QStringLiteral("lblSpendingTotal")), QStringLiteral("Total: CAD 90.00"));
}

// The split is shown or hidden according to the trip chosen in the form, and follows when another
// trip is picked.
void tst_Companions::quickAddAsksForTheSplitOfTheTripPicked()
{
    VelmoraDAO dao;
    // Added before the screen is created, so that the trip list has both trips from the start.
    ExpensesData::addTrip(dao, QStringLiteral("Alone in Oslo"));
    ExpensesScreenDriver screen;
    const QStringList trips = screen.rowTitles(QStringLiteral("lstTrips"));
    // With two trips the row is looked up by title. addCompanions() works on row 0, so the steps
    // are spelled out here.
    const int lisbon = int(trips.indexOf(QStringLiteral("Lisbon")));
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), lisbon, Options::OPT_COMPANIONS));
    screen.type(QStringLiteral("txtMemberName"), QStringLiteral("Anna"));
    QVERIFY(screen.tap(QStringLiteral("btnAddMember")));
    QVERIFY(screen.tap(QStringLiteral("btnBackCompanions")));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), lisbon));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    // The form opened from within the trip knows its trip and offers the split at once.
    QVERIFY(screen.isShown(QStringLiteral("grpSplit")));
    QVERIFY(screen.tap(QStringLiteral("btnBack1")));
    QVERIFY(screen.tap(QStringLiteral("btnBack2")));

    // Quick add starts with no trip: nothing to split until one is picked.
    screen.menu(QStringLiteral("mnuAddExp"));
    QVERIFY(!screen.isShown(QStringLiteral("grpSplit")));
    QVERIFY(screen.choose(QStringLiteral("txtTrip"), QStringLiteral("Lisbon")));
    QVERIFY(screen.isShown(QStringLiteral("grpSplit")));
    QVERIFY(screen.choose(QStringLiteral("txtTrip"), QStringLiteral("Alone in Oslo")));
    QVERIFY(!screen.isShown(QStringLiteral("grpSplit")));
}

// A recorded transfer shows with the trip's expenses, marked as one; it is no expense row and
// leaves the trip's spending as it was.
void tst_Companions::transfersShowWithTheTripsExpenses()
{
    ExpensesScreenDriver screen;
    addCompanions(screen, {QStringLiteral("Anna")});
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("30.00"), QStringLiteral("Taxi"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QVERIFY(!screen.isShown(QStringLiteral("lblTripTransfers")));
    // Kept from before the transfer, to be compared with the total after it.
    const QString spent = screen.text(QStringLiteral("lblTripTotal"));
    QVERIFY(!spent.isEmpty());

    QVERIFY(screen.tap(QStringLiteral("btnBalances")));
    // The even split of 30.00 leaves Anna owing 15.00, so the one suggestion is her transfer to
    // Me.
    QVERIFY(screen.tapRow(QStringLiteral("lstSuggestions"), 0, ExpensesScreenDriver::RowPart::TrailingIcon));
    QVERIFY(screen.tap(QStringLiteral("btnBackBalances")));
    QTRY_VERIFY(screen.isShown(QStringLiteral("lblTripTransfers")));
    // The label shows the date in the short format of the default locale, so the expected text is
    // built the same way and not written out.
    const QString day = QLocale().toString(Clock::today(), QLocale::ShortFormat);
    QCOMPARE(screen.text(QStringLiteral("lblTripTransfers")), QStringLiteral("Transfer: Anna paid Me EUR 15.00 on ") + day);
    QCOMPARE(screen.find<QListView>(QStringLiteral("lstTripExpenses"))->model()->rowCount(), 1);
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), spent);
}

// The same deletion is tried twice: once it succeeds, once the database refuses it and nothing may
// be lost.
void tst_Companions::aDeletedTripTakesItsCompanionsAlong_data()
{
    QTest::addColumn<bool>("refused");
    QTest::newRow("deleted") << false;
    // The store refuses part of the deletion: the trip keeps its companions with its expenses.
    QTest::newRow("refused by the store") << true;
}

// Deletes a trip that has a companion, a split expense and a recorded transfer, then counts the
// rows left in the companion tables.
void tst_Companions::aDeletedTripTakesItsCompanionsAlong()
{
    QFETCH(bool, refused);
    VelmoraDAO dao;
    const int oslo = ExpensesData::addTrip(dao, QStringLiteral("Oslo"));
    CompanionStore store(dao.sqlConnection());
    // Oslo is the trip that must stay untouched: its companion shows whether the deletion reaches
    // beyond Lisbon.
    store.addMember(oslo, QStringLiteral("Ola"));
    ExpensesScreenDriver screen;
    // Goes to row 0 of the trip list, which has to be Lisbon: the member counts at the end expect
    // Anna there and only Ola in Oslo.
    addCompanions(screen, {QStringLiteral("Anna")});
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("30.00"), QStringLiteral("Taxi"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QVERIFY(screen.tap(QStringLiteral("btnBalances")));
    QVERIFY(screen.tapRow(QStringLiteral("lstSuggestions"), 0, ExpensesScreenDriver::RowPart::TrailingIcon));
    QVERIFY(screen.tap(QStringLiteral("btnBackBalances")));
    QVERIFY(screen.tap(QStringLiteral("btnBack2")));
    if (refused) {
        RawConnection raw(TestEnvironment::databasePath());
        // The trigger is stored in the database, so it also acts on the application's own
        // connection. It is created once the expense is saved and stops deletions from expenses
        // only, with "locked" as the error text to look for.
        QVERIFY(raw.exec(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON expenses BEGIN SELECT RAISE(ABORT, 'locked'); END")));
    }

    const int lisbon = int(screen.rowTitles(QStringLiteral("lstTrips")).indexOf(QStringLiteral("Lisbon")));
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), lisbon, Options::OPT_DELETE));
    QVERIFY(screen.answer(true));
    if (refused)
        QTRY_VERIFY(screen.message().contains(QStringLiteral("locked")));
    QSqlQuery rows(dao.sqlConnection());
    // Rows in each table before the deletion. The members are Anna and Ola, as the traveller has
    // no row; the even split of the taxi has an expense_split row but no expense_share rows.
    const QList<QPair<const char *, int>> kept{{"trip_member", 2}, {"expense_split", 1}, {"expense_share", 0}, {"settlement", 1}};
    for (const auto &[table, before] : kept) {
        // A table name cannot be bound as a query value, so it is put into the text. next() must
        // succeed before value(0) can be read.
        QVERIFY(rows.exec(QStringLiteral("SELECT count(*) FROM %1").arg(QLatin1String(table))) && rows.next());
        // After a refusal the counts are as before. After a deletion Ola's row is the one left,
        // and the other tables are empty.
        const int expected = refused ? before : QLatin1String(table) == QLatin1String("trip_member") ? 1 : 0;
        QVERIFY2(rows.value(0).toInt() == expected, table);
    }
    // Both counts include the traveller: Me and Ola here, Me and Anna in Lisbon if it was kept,
    // otherwise Me alone.
    QCOMPARE(store.members(oslo, QStringLiteral("Me")).size(), 2);
    QCOMPARE(store.members(m_tripId, QStringLiteral("Me")).size(), refused ? 2 : 1);
}

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
VELMORA_TEST_MAIN(tst_Companions)
#include "tst_Companions.moc"

/*
 * Checks how a trip's spending is set against its budget: in the trips list, in the header above
 * an open trip's expenses, and in the trip form. A test starts from a fresh database, a loopback
 * conversion server and the trip Paris with a budget of 400. It then stores expenses through the
 * DAO or types them through the screen driver, and compares the label texts with strings built by
 * NumberFormat. Data written through the DAO goes in before the screen driver is built, or is
 * followed by reactivate(), so the labels are read after it.
 */
#include "ExpensesScreenDriver.h"
#include "StoreFixture.h"
#include "TestFormServer.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "views/common/NumberFormat.h"
#include "trips/TypedAmount.h"
#include "views/helpers/ViewHelpers.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <cmath>
#include <memory>

// A trip's total and budget above its expense list, and the end date and budget of the trip
// form, driven through the Expenses screen with conversions answered by a loopback server.
class tst_ExpensesViewBudget : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before a test function and again for a further data row, so the rows of
    // budgetThatIsNoAmountIsRefused do not see what an earlier row left behind.
    void init();
    void cleanup();

    void headerFollowsAddEditDelete();
    void notConvertedExpensesAreCountedApart();
    void tripsListShowsSpentAgainstBudget();
    void dailyBudgetWithoutEndShowsTodayAgainstTheDay();
    void tripFormStoresEndDateAndBudget();
    void endDateBeforeStartIsRefused();
    void budgetThatIsNoAmountIsRefused_data();
    void budgetThatIsNoAmountIsRefused();
    void longFiguresAreNeverCut();

private:
    // Expects the expense form to be open and the server's answer to be set already, since typing
    // the amount sends the request. The converted amount passed in must match that answer.
    void saveExpense(const ExpensesScreenDriver &screen, const QString &amount, double converted) const;
    // The home currency of the trips made here without naming one is CAD. Only the number goes
    // through NumberFormat, so the expected texts do not depend on one fixed way of writing
    // figures.
    static QString cad(double amount) { return QStringLiteral("CAD ") + NumberFormat::amount(amount); }

    // Made anew in init() and held until cleanup(), so it outlives the screen driver, which is a
    // local of the test function.
    std::unique_ptr<TestFormServer> m_server;
    // The id of Paris, set in init(). Tests that need a second trip keep its id in a local.
    int m_tripId = 0;
};

void tst_ExpensesViewBudget::init()
{
    // The fresh database has to come before the setting and the trip below, so that both belong to
    // the test about to run.
    TestEnvironment::freshDatabase();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // The address is known once the server has started, so it is set after start() and before a
    // test builds its screen.
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
    VelmoraDAO dao;
    // Three days in 2001, long over: the average spreads over all three.
    m_tripId = ExpensesData::addTrip(dao, QStringLiteral("Paris"));
    // perDay is left at its default here, and the tests below read the 400 as the budget of the
    // whole trip, not of one day.
    TripBudget budget;
    budget.endDate = QStringLiteral("March 7, 2001");
    budget.amount = 400;
    dao.updateTripBudget(m_tripId, budget);
}

void tst_ExpensesViewBudget::cleanup()
{
    // The screen driver of the test is gone by now, so no form is still waiting on the server when
    // it is destroyed.
    m_server.reset();
}

// Type, currency and amount in the open expense form, converted by the server, then saved.
void tst_ExpensesViewBudget::saveExpense(const ExpensesScreenDriver &screen, const QString &amount,
                                         double converted) const
{
    // A new expense has no type yet, so type and currency are picked. An expense opened for
    // editing brings both along and keeps them.
    if (screen.text(QStringLiteral("txtExpType")).isEmpty()) {
        QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
        QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), QStringLiteral("EUR - Euro")));
    }
    // Counted right before typing, so the wait is for the request this amount causes and not for
    // one from an earlier call in the same test.
    const int before = m_server->requestCount();
    screen.typeAmount(amount);
    QVERIFY(m_server->waitForRequests(before + 1));
    // The request arriving does not mean the answer has been shown. Saving waits for the converted
    // amount, since an expense saved too early would go in without its rate.
    QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(converted));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
}

void tst_ExpensesViewBudget::headerFollowsAddEditDelete()
{
    // One expense is taken through its whole life on the same screen, to show that the header is
    // worked out again after an add, an edit and a delete, without reopening the trip.
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.isShown(QStringLiteral("lblTripTotal")));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Nothing spent yet"));
    QCOMPARE(screen.text(QStringLiteral("lblBudget")), cad(400) + QStringLiteral(" left of ")
                                                           + NumberFormat::amount(400) + QStringLiteral(" · trip ended"));
    // With nothing spent there is nothing to break down, so the button stays disabled until the
    // first expense is saved.
    QVERIFY(!screen.find<QPushButton>(QStringLiteral("btnSpending"))->isEnabled());

    // Added: 100 EUR answered as 150 CAD.
    m_server->answer(QByteArrayLiteral("150"));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    saveExpense(screen, QStringLiteral("100"), 150);
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(150));
    // The Trip Expenses report's total, word for word.
    VelmoraDAO dao;
    // Compares the label with the DAO's own totals as well as with a literal figure, so the header
    // and the report cannot drift apart unnoticed.
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")),
             QStringLiteral("Total: ") + NumberFormat::homeTotals(dao.getTripTotals(QString::number(m_tripId))));
    // The average divides by the trip's three days, March 5 to 7, and not by the days that have an
    // expense: 150 / 3 = 50.
    QCOMPARE(screen.text(QStringLiteral("lblTripDetails")), QStringLiteral("1 expense · ") + cad(50) + QStringLiteral(" a day"));
    // The bar counts in thousandths of the budget: 150 of 400 is 0.375, hence 375.
    QCOMPARE(screen.find<QProgressBar>(QStringLiteral("barBudget"))->value(), 375);
    QCOMPARE(screen.find(QStringLiteral("lblBudget"))->property("over").toBool(), false);
    QVERIFY(screen.find<QPushButton>(QStringLiteral("btnSpending"))->isEnabled());

    // Edited: 300 EUR answered as 450 CAD, 50 over the budget.
    m_server->answer(QByteArrayLiteral("450"));
    QVERIFY(screen.tapRow(QStringLiteral("lstTripExpenses"), 0));
    saveExpense(screen, QStringLiteral("300"), 450);
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(450));
    QCOMPARE(screen.text(QStringLiteral("lblBudget")), QStringLiteral("Over budget by ") + cad(50));
    QCOMPARE(screen.find(QStringLiteral("lblBudget"))->property("over").toBool(), true);
    QCOMPARE(screen.find(QStringLiteral("barBudget"))->property("over").toBool(), true);
    // 450 of 400 would be 1125 thousandths. The bar stops at 1000, and the "over" property is what
    // tells an overspent budget from one just used up.
    QCOMPARE(screen.find<QProgressBar>(QStringLiteral("barBudget"))->value(), 1000);

    // Deleting the last expense must also take back the "over" state. If it stuck, an empty trip
    // would still be shown as overspent.
    QVERIFY(screen.rowOption(QStringLiteral("lstTripExpenses"), 0, Options::OPT_DELETE));
    QVERIFY(screen.answer(true));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Nothing spent yet"));
    QCOMPARE(screen.find(QStringLiteral("lblBudget"))->property("over").toBool(), false);
    QCOMPARE(screen.find<QProgressBar>(QStringLiteral("barBudget"))->value(), 0);
}

void tst_ExpensesViewBudget::notConvertedExpensesAreCountedApart()
{
    VelmoraDAO dao;
    // An expense with no home currency and NaN as its rate: it has an amount paid, but no amount
    // that could be added to a total.
    StoreFixture::addExpense(dao, m_tripId, 3, QStringLiteral("March 5, 2001"), 20, QStringLiteral("EUR"), QString(),
                             velmora::NaN, QStringLiteral("Before any rate"));
    ExpensesScreenDriver screen;
    // The trips list says so too: the spent figure holds none of it.
    QCOMPARE(screen.rows(QStringLiteral("lstTrips")).first().value(2),
             cad(0) + QStringLiteral(" of ") + NumberFormat::amount(400) + QStringLiteral(" spent · 1 not converted"));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: 1 not converted"));
    // No average is shown here, as there is no converted amount to spread over the days.
    QCOMPARE(screen.text(QStringLiteral("lblTripDetails")), QStringLiteral("1 expense"));

    // This one is stored behind the open screen's back, so reactivate() is called before the
    // labels are read again. It adds 100 * 1.5 = 150 to the total.
    ExpensesData::addExpense(dao, m_tripId, 5, 100, 1.5);
    screen.reactivate();
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + cad(150) + QStringLiteral(" · 1 not converted"));
    QCOMPARE(screen.text(QStringLiteral("lblTripDetails")), QStringLiteral("2 expenses · ") + cad(50) + QStringLiteral(" a day"));
    // What is not converted counts against no budget.
    QCOMPARE(screen.text(QStringLiteral("lblBudget")),
             cad(250) + QStringLiteral(" left of ") + NumberFormat::amount(400) + QStringLiteral(" · trip ended"));
}

void tst_ExpensesViewBudget::tripsListShowsSpentAgainstBudget()
{
    // Four trips for four forms of the spent line: within a budget, nothing spent, over a budget,
    // and no budget with two home currencies.
    VelmoraDAO dao;
    ExpensesData::addExpense(dao, m_tripId, 5, 100, 1.5);
    ExpensesData::addTrip(dao, QStringLiteral("Rome"));
    const int tokyo = ExpensesData::addTrip(dao, QStringLiteral("Tokyo"));
    // No end date is set, so this budget is a plain 100 against the 150 spent in Tokyo.
    TripBudget small;
    small.amount = 100;
    dao.updateTripBudget(tokyo, small);
    ExpensesData::addExpense(dao, tokyo, 5, 100, 1.5);
    const int zurich = ExpensesData::addTrip(dao, QStringLiteral("Zurich"));
    ExpensesData::addExpense(dao, zurich, 5, 10, 1.5);
    // Its home currency is USD while the other Zurich expense has CAD. The two cannot be summed,
    // so 10 * 1.5 = 15 CAD and 10 * 0.9 = 9 USD stay apart.
    StoreFixture::addExpense(dao, zurich, 5, QStringLiteral(""), 10, QStringLiteral("CHF"), QStringLiteral("USD"), 0.9,
                             QStringLiteral("Paid at home"));
    ExpensesScreenDriver screen;
    const QList<QStringList> rows = screen.rows(QStringLiteral("lstTrips"));
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows.at(0).value(2), cad(150) + QStringLiteral(" of ") + NumberFormat::amount(400) + QStringLiteral(" spent"));
    QCOMPARE(rows.at(1).value(2), QStringLiteral("Nothing spent yet"));
    QCOMPARE(rows.at(2).value(2), cad(150) + QStringLiteral(" of ") + NumberFormat::amount(100) + QStringLiteral(" · over"));
    // Without a budget, each currency's total on its own.
    QCOMPARE(rows.at(3).value(2), cad(15) + QStringLiteral(" · USD ") + NumberFormat::amount(9));
}

// A daily budget with no end date grows each day; the day's own allowance is what a traveller
// keeps an eye on.
void tst_ExpensesViewBudget::dailyBudgetWithoutEndShowsTodayAgainstTheDay()
{
    VelmoraDAO dao;
    // Dates are taken relative to Clock::today() because the budget grows with the current day;
    // fixed dates would change the expected figures as time goes on.
    const QString yesterday = ViewHelpers::formatDateText(Clock::today().addDays(-1).startOfDay());
    const QString today = ViewHelpers::formatDateText(Clock::today().startOfDay());
    const int trip = ExpensesData::addTrip(dao, QStringLiteral("Alps"), QStringLiteral("CAD"), QStringLiteral("EUR"), yesterday);
    TripBudget daily;
    daily.amount = 100;
    daily.perDay = true;
    dao.updateTripBudget(trip, daily);
    StoreFixture::addExpense(dao, trip, 3, yesterday, 20, QStringLiteral("EUR"), QStringLiteral("CAD"), 1.5,
                             QStringLiteral("Bus"));
    StoreFixture::addExpense(dao, trip, 3, today, 10, QStringLiteral("EUR"), QStringLiteral("CAD"), 1.5,
                             QStringLiteral("Lift"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    // Yesterday and today make two days, so the budget so far is 2 * 100 = 200. Spent are 20 * 1.5
    // + 10 * 1.5 = 45, which leaves 155. Today's part counts the second expense alone: 15 of 100.
    QCOMPARE(screen.text(QStringLiteral("lblBudget")),
             cad(155) + QStringLiteral(" left of ") + NumberFormat::amount(200) + QStringLiteral(" · today ") + cad(15)
                 + QStringLiteral(" of ") + NumberFormat::amount(100) + QStringLiteral(" a day"));
}

void tst_ExpensesViewBudget::tripFormStoresEndDateAndBudget()
{
    ExpensesScreenDriver screen;
    screen.menu(QStringLiteral("mnuAdd"));
    screen.type(QStringLiteral("txtTitle"), QStringLiteral("Vienna"));
    QVERIFY(screen.tap(QStringLiteral("txtTripDate")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    // The start is read back from the field instead of being assumed, and the end date is then
    // checked relative to it.
    const QDate start = ViewHelpers::parseDateText(screen.text(QStringLiteral("txtTripDate")));
    QVERIFY(start.isValid());
    QVERIFY(screen.tap(QStringLiteral("txtTripEndDate")));
    // Two steps must give the start plus two days, which holds only if the end date picker opens
    // at the chosen start date.
    QVERIFY(screen.tapInPicker(QStringLiteral("btnIncDay")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnIncDay")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    QCOMPARE(screen.text(QStringLiteral("txtTripEndDate")), ViewHelpers::formatDateText(start.addDays(2)));
    QVERIFY(screen.choose(QStringLiteral("txtHomeCurr"), QStringLiteral("CAD - Canada Dollars")));
    QVERIFY(screen.choose(QStringLiteral("txtTripCurr"), QStringLiteral("EUR - Euro")));
    // The budget is counted in the home currency, named beside it; its hint is read whole.
    QCOMPARE(screen.text(QStringLiteral("lblBudgetCurrency")), QStringLiteral("CAD"));
    const auto *field = screen.find<QLineEdit>(QStringLiteral("txtBudget"));
    // The hint's width is measured in the field's own font and must leave 16 pixels of the field
    // free. On failure the hint is printed.
    QVERIFY2(field->fontMetrics().horizontalAdvance(field->placeholderText()) <= field->width() - 16,
             qPrintable(field->placeholderText()));
    screen.type(QStringLiteral("txtBudget"), QStringLiteral("75.50"));
    QVERIFY(screen.tap(QStringLiteral("rdoBudgetPerDay")));
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));

    VelmoraDAO dao;
    // The id was given out on saving, so the trip is looked up by its title.
    const int id = ViewHelpers::getTripID(dao.getTrips(), QStringLiteral("Vienna"));
    const TripBudget stored = dao.getTripBudget(QString::number(id));
    QCOMPARE(stored.endDate, ViewHelpers::formatDateText(start.addDays(2)));
    QCOMPARE(stored.amount, 75.5);
    QCOMPARE(stored.perDay, true);
    // Three days at 75.50: the list counts the whole trip's budget.
    QCOMPARE(screen.rows(QStringLiteral("lstTrips")).at(1).value(2),
             cad(0) + QStringLiteral(" of ") + NumberFormat::amount(226.5) + QStringLiteral(" spent"));

    // Editing shows them again; emptied, the trip has no budget.
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 1, Options::OPT_EDIT));
    QCOMPARE(screen.text(QStringLiteral("txtTripEndDate")), stored.endDate);
    QCOMPARE(screen.text(QStringLiteral("txtBudget")), QLocale().toString(75.5, 'f', 2));
    QCOMPARE(screen.text(QStringLiteral("lblBudgetCurrency")), QStringLiteral("CAD"));
    QVERIFY(screen.find<QRadioButton>(QStringLiteral("rdoBudgetPerDay"))->isChecked());
    // An emptied field means no budget, which is stored as NaN and not as 0. The end date is a
    // separate entry and must survive the change.
    screen.find<QLineEdit>(QStringLiteral("txtBudget"))->clear();
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QVERIFY(std::isnan(dao.getTripBudget(QString::number(id)).amount));
    QCOMPARE(dao.getTripBudget(QString::number(id)).endDate, stored.endDate);
}

void tst_ExpensesViewBudget::endDateBeforeStartIsRefused()
{
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_EDIT));
    QCOMPARE(screen.text(QStringLiteral("txtTripEndDate")), QStringLiteral("March 7, 2001"));
    // The picker opens at the end date; three days back is before the trip's start.
    QVERIFY(screen.tap(QStringLiteral("txtTripEndDate")));
    // From March 7 three steps lead to March 4, one day before the start on March 5. Two steps
    // would reach the start day itself and would not test the refusal.
    for (int i = 0; i < 3; ++i)
        QVERIFY(screen.tapInPicker(QStringLiteral("btnDecDay")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    QCOMPARE(screen.message(), QStringLiteral("The trip cannot end before it starts."));
    QVERIFY(screen.closeMessage());
    // The refusal puts the stored end date back, so the field does not keep showing March 4.
    QCOMPARE(screen.text(QStringLiteral("txtTripEndDate")), QStringLiteral("March 7, 2001"));

    // A start moved past the end is refused on saving, and nothing is stored.
    // The picker opens at the date the field shows.
    screen.find<QLineEdit>(QStringLiteral("txtTripDate"))->setText(QStringLiteral("March 9, 2001"));
    // Accepting the picker without a step hands March 9 to the form as a picked date. Unlike a
    // wrong end date, this one is reported on saving.
    QVERIFY(screen.tap(QStringLiteral("txtTripDate")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    QCOMPARE(screen.message(), QStringLiteral("The trip cannot end before it starts."));
    QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));
    VelmoraDAO dao;
    QCOMPARE(dao.getTrip(QString::number(m_tripId)).first().tripDate, QStringLiteral("March 5, 2001"));
}

void tst_ExpensesViewBudget::budgetThatIsNoAmountIsRefused_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("no number") << "abc" << TypedAmount::refusal(QStringLiteral("abc"));
    QTest::newRow("exponent") << "1e999" << TypedAmount::refusal(QStringLiteral("1e999"));
    // Unlike the other two rows this is a readable number, so it has a message of its own instead
    // of TypedAmount's refusal.
    QTest::newRow("below zero") << "-20" << "A budget cannot be below zero.";
}

void tst_ExpensesViewBudget::budgetThatIsNoAmountIsRefused()
{
    QFETCH(QString, typed);
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_EDIT));
    // The field opens with the stored 400 in it and is emptied first, so that the typed text
    // stands there alone.
    screen.find<QLineEdit>(QStringLiteral("txtBudget"))->clear();
    screen.type(QStringLiteral("txtBudget"), typed);
    QVERIFY(screen.tap(QStringLiteral("btnSave")));
    // Compares with the "message" column of the current data row. The checks after it make sure
    // that the form stays open, keeps the text as typed and leaves the stored 400 alone.
    QTEST(screen.message(), "message");
    QCOMPARE(screen.panel(), QStringLiteral("pnlAddTrip"));
    QCOMPARE(screen.text(QStringLiteral("txtBudget")), typed);
    VelmoraDAO dao;
    QCOMPARE(dao.getTripBudget(QString::number(m_tripId)).amount, 400.0);
}

// Rupiah run to eight digits: at phone width each figure goes whole onto a line of its own,
// in the trips list and in the trip's header alike.
void tst_ExpensesViewBudget::longFiguresAreNeverCut()
{
    VelmoraDAO dao;
    const int bali = ExpensesData::addTrip(dao, QStringLiteral("Bali"), QStringLiteral("IDR"), QStringLiteral("USD"));
    TripBudget budget;
    budget.endDate = QStringLiteral("March 9, 2001");
    budget.amount = 15000000;
    dao.updateTripBudget(bali, budget);
    // The converted expenses come to 2,100,000 * 1 + 635.5 * 15,800 = 12,140,900 rupiah. The third
    // has no rate and adds the "not converted" note, which makes the lines longer still.
    StoreFixture::addExpense(dao, bali, 5, QStringLiteral("March 5, 2001"), 2100000, QStringLiteral("IDR"),
                             QStringLiteral("IDR"), 1, QStringLiteral("Villa"));
    StoreFixture::addExpense(dao, bali, 1, QStringLiteral("March 6, 2001"), 635.5, QStringLiteral("USD"),
                             QStringLiteral("IDR"), 15800, QStringLiteral("Flight to Lombok"));
    StoreFixture::addExpense(dao, bali, 3, QStringLiteral("March 6, 2001"), 20, QStringLiteral("EUR"), QString(),
                             velmora::NaN, QStringLiteral("Before any rate"));
    ExpensesScreenDriver screen;
    // Found by title, so the test does not rely on where Bali is sorted. A missing title gives -1,
    // which is caught before it is used as a row.
    const int row = int(screen.rowTitles(QStringLiteral("lstTrips")).indexOf(QStringLiteral("Bali")));
    QVERIFY(row >= 0);
    QVERIFY(screen.rows(QStringLiteral("lstTrips")).at(row).value(2).contains(NumberFormat::amount(12140900)));
    QVERIFY(screen.showsWhole(QStringLiteral("lstTrips"), row, 1));
    QVERIFY(screen.showsWhole(QStringLiteral("lstTrips"), row, 2));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), row));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")),
             QStringLiteral("Total: IDR ") + NumberFormat::amount(12140900) + QStringLiteral(" · 1 not converted"));
    for (const QString &label : {QStringLiteral("lblTripTotal"), QStringLiteral("lblTripDetails"), QStringLiteral("lblBudget")})
        QVERIFY2(screen.showsWhole(label), qPrintable(label));

    // On a tablet the list narrows to a pane beside the trip: its rows take more lines at once.
    screen.window()->resize(1280, 800);
    // A window's resize may take effect with a delay, so the width is awaited before the new
    // layout is used.
    QTRY_COMPARE(screen.window()->width(), 1280);
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), row));
    QVERIFY(screen.isShown(QStringLiteral("pnlTrips")));
    QVERIFY(screen.showsWhole(QStringLiteral("lstTrips"), row, 2));
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
VELMORA_TEST_MAIN(tst_ExpensesViewBudget)
#include "tst_ExpensesViewBudget.moc"

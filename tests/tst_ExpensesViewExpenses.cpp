/*
 * Drives the expense form from typed amount to stored expense, and the list the expense then
 * appears in. An amount that leaves its field is sent to a conversion server; its answer gives the
 * converted amount and the rate, and a failure leads to a remembered rate or to an expense saved
 * as not converted. Tests set the server's behaviour first, then fill the form through the two
 * helpers, wait for the labels and save, and finally read the result back through the DAO. The
 * order matters, because saving before the answer is shown stores the expense without its rate.
 */
#include "platform/Clock.h"
#include "ExpensesScreenDriver.h"
#include "ServiceProcess.h"
#include "TestFormServer.h"

#include "views/expenses/SimpleCalculator.h"
#include "platform/Settings.h"
#include "views/common/NumberFormat.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/Confirm.h"
#include "views/components/Popup.h"
#include "views/components/Theme.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

// The expense form and a trip's expense list, with the conversion into the trip's home
// currency asked of a real HTTP server on 127.0.0.1.
class tst_ExpensesViewExpenses : public QObject {
    Q_OBJECT

private slots:
    // Runs ahead of a test function and of a further data row as well, so the rates remembered in
    // one row cannot help the next.
    void init();
    void cleanup();

    void saveRefusesMissingFields_data();
    void saveRefusesMissingFields();
    void answerGivesRateAndRemembersIt();
    void decimalCommaCountsAsPoint();
    void answerWithNoBreakSpaceIsOneNumber();
    void failureFallsBackToRememberedRate_data();
    void failureFallsBackToRememberedRate();
    void noRateForThePairSavesNotConverted();
    void quickAddBeforeTripConvertsNothing();
    void newestRequestWins_data();
    void newestRequestWins();
    void answerAfterSaveLeavesEmptyFormAlone();
    void quickAddSavesUnderPickedTripAndShowsTrips();
    void perTripSavesShowNewestFirst();
    void editKeepsStoredRateAndDate();
    void newExpenseStartsTodayInTripCurrency_data();
    void newExpenseStartsTodayInTripCurrency();
    void screenOpenAcrossMidnightTakesTheNewDay();
    void deleteAsksFirst_data();
    void deleteAsksFirst();
    void calculatorFeedsTheAmount();
    void realServiceConverts();

private:
    // Needs the trips list to be showing with Paris in its first row, so a test that adds trips
    // sorted before Paris cannot use it.
    void openPerTripForm(const ExpensesScreenDriver &screen) const;
    // Euro is the default because it is the foreign currency of the trip Paris. With a trip chosen
    // and an amount in the form, a change of currency converts again.
    void chooseTypeAndCurrency(const ExpensesScreenDriver &screen, const QString &currency = QStringLiteral("EUR - Euro")) const;

    // Replaced in init() and dropped in cleanup(), after the test's local screen driver has been
    // destroyed.
    std::unique_ptr<TestFormServer> m_server;
    int m_tripId = 0;
};

void tst_ExpensesViewExpenses::init()
{
    TestEnvironment::freshDatabase();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // The standard answer is a converted amount, not a rate. An amount of 200 thus gives 150 / 200
    // = 0.75, the rate seen in many tests below.
    m_server->answer(QByteArrayLiteral("150"));
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
    VelmoraDAO dao;
    m_tripId = ExpensesData::addTrip(dao, QStringLiteral("Paris"), QStringLiteral("CAD"), QStringLiteral("EUR"));
}

void tst_ExpensesViewExpenses::cleanup()
{
    m_server.reset();
}

void tst_ExpensesViewExpenses::openPerTripForm(const ExpensesScreenDriver &screen) const
{
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
    QCOMPARE(screen.text(QStringLiteral("lblPanelTitle")), QStringLiteral("Paris - Expenses: Add"));
    // The trip is settled by the row tapped, so the form does not ask for it. The quick add form
    // shows the same field.
    QVERIFY(!screen.isShown(QStringLiteral("txtTrip")));
}

void tst_ExpensesViewExpenses::chooseTypeAndCurrency(const ExpensesScreenDriver &screen, const QString &currency) const
{
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), currency));
}

void tst_ExpensesViewExpenses::saveRefusesMissingFields_data()
{
    const QString required = QStringLiteral("A Trip, Expense Type,\nCurrency Paid and Amount is required.");
    // Builds the expected message around the text as typed, since the refusal quotes it.
    const auto noAmount = [](const QString &typed) {
        return QLatin1Char('"') + typed + QStringLiteral("\" is not an amount.\nWrite it like 1250.00 or 1,250.00.");
    };
    QTest::addColumn<bool>("type");
    QTest::addColumn<bool>("currency");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("message");
    // A readable amount is shown as understood.
    QTest::newRow("no type") << false << true << "12" << "12.00" << required;
    QTest::newRow("no currency") << true << false << "12" << "12.00" << required;
    QTest::newRow("no amount") << true << true << "" << "" << required;
    // Text that is no amount is named, and kept as typed.
    QTest::newRow("amount without a number") << true << true << "abc" << "abc" << noAmount("abc");
    // Past what a number holds: no amount, and no rate of 0 worked out from it.
    QTest::newRow("amount too large") << true << true << "1e999" << "1e999" << noAmount("1e999");
    QTest::newRow("amount infinite") << true << true << "Infinity" << "Infinity" << noAmount("Infinity");
}

void tst_ExpensesViewExpenses::saveRefusesMissingFields()
{
    QFETCH(bool, type);
    QFETCH(bool, currency);
    QFETCH(QString, amount);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    // The currency has to be taken from the stored trip before the screen is built. Not choosing
    // one in the form would not be enough, as the form fills it in by itself.
    if (!currency) {
        // The form starts in the trip's foreign currency: a trip without one leaves it empty.
        VelmoraDAO dao;
        Trips trip = dao.getTrip(QString::number(m_tripId)).first();
        trip.tripCurrency = QString();
        dao.updateTrip(trip);
    }
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    if (type)
        QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    if (currency)
        QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), QStringLiteral("EUR - Euro")));
    screen.typeAmount(amount);
    // Typing an unreadable amount may already have raised a message. It is closed so that the one
    // read below comes from the save, and the result is not checked because other rows have
    // nothing to close.
    screen.closeMessage();
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.message(), message);
    QCOMPARE(screen.view()->alertPopup->startColor(), 0xFF0000u);
    QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
    // A readable "12" has become "12.00", while "abc" and "1e999" stand as they were typed, so the
    // user can correct them.
    QCOMPARE(screen.text(QStringLiteral("txtAmount")), shown);
    VelmoraDAO dao;
    // The message alone would not prove the refusal: nothing may have been stored either.
    QVERIFY(dao.getTripExpenses(QString::number(m_tripId)).isEmpty());
}

void tst_ExpensesViewExpenses::answerGivesRateAndRemembersIt()
{
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    chooseTypeAndCurrency(screen);
    screen.typeAmount(QStringLiteral("200"));
    QVERIFY(m_server->waitForRequests(1));
    // The request names the currency paid, the home currency and the amount. It is the first
    // request, so choosing type and currency on an empty amount has sent none.
    const QUrlQuery form = m_server->requests().first();
    QCOMPARE(form.queryItemValue(QStringLiteral("fr")), QStringLiteral("EUR"));
    QCOMPARE(form.queryItemValue(QStringLiteral("to")), QStringLiteral("CAD"));
    QCOMPARE(form.queryItemValue(QStringLiteral("amt")), QStringLiteral("200"));

    // The rate is not part of the answer. It is worked out as converted amount over amount paid,
    // 150 / 200 = 0.75, and its label is awaited because the answer arrives later.
    QTRY_COMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(0.75));
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(150));
    QCOMPARE(screen.text(QStringLiteral("lblBaseCurr")), QStringLiteral(" = CAD"));
    QVERIFY(!screen.isShown(QStringLiteral("lblInfo")));
    VelmoraDAO dao;
    // A good answer is remembered when it arrives, before the expense is saved, so a later failure
    // can fall back on it.
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")), QStringLiteral("0.75"));

    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    // Amount, both currencies and rate are stored, and the home amount follows from them: 200 *
    // 0.75 = 150.
    const AllTripDetails saved = dao.getTripExpenses(QString::number(m_tripId)).first();
    QCOMPARE(saved.amount, 200.0);
    QCOMPARE(saved.exchangeRate, 0.75);
    QCOMPARE(saved.homeCurrency, QStringLiteral("CAD"));
    QCOMPARE(saved.paidCurrency, QStringLiteral("EUR"));
    QCOMPARE(saved.homeAmount, 150.0);
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4),
             QStringLiteral("= CAD ") + NumberFormat::amount(150) + QStringLiteral("  @") + NumberFormat::rate(0.75));
}

void tst_ExpensesViewExpenses::decimalCommaCountsAsPoint()
{
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    chooseTypeAndCurrency(screen);
    screen.typeAmount(QStringLiteral("12,50"));
    QVERIFY(m_server->waitForRequests(1));
    // The comma is turned into a point before the request goes out. Dropping it instead would send
    // 1250, a hundred times too much.
    QCOMPARE(m_server->requests().first().queryItemValue(QStringLiteral("amt")), QStringLiteral("12.5"));
    // Waits for the conversion before saving, so the form is settled when the button is tapped.
    QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    VelmoraDAO dao;
    QCOMPARE(dao.getTripExpenses(QString::number(m_tripId)).first().amount, 12.5);
}

void tst_ExpensesViewExpenses::answerWithNoBreakSpaceIsOneNumber()
{
    // The grouping mark is a no-break space, as some locales write it. Reading up to the mark
    // would give 1, while the whole number is 1234.5 and over 1000 gives the rate 1.2345.
    m_server->answer(QStringLiteral("1\u00A0234.50").toUtf8());
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    chooseTypeAndCurrency(screen);
    screen.typeAmount(QStringLiteral("1000"));
    QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(1234.5));
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(1.2345));
}

void tst_ExpensesViewExpenses::failureFallsBackToRememberedRate_data()
{
    QTest::addColumn<QString>("failure");
    QTest::newRow("refused") << "refused";
    QTest::newRow("server error") << "500";
    QTest::newRow("answer not a number") << "garbage";
    // This page holds the digits 12.5, which must not be picked out of the markup and taken for a
    // converted amount.
    QTest::newRow("html page") << "html";
    QTest::newRow("no answer in time") << "held";
}

void tst_ExpensesViewExpenses::failureFallsBackToRememberedRate()
{
    QFETCH(QString, failure);
    if (failure == QLatin1String("refused")) {
        // Here no server takes the connection at all; in the other rows the test server does
        // receive the request.
        Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));
    } else if (failure == QLatin1String("500")) {
        m_server->answer(QByteArrayLiteral("rates unavailable"), 500);
    } else if (failure == QLatin1String("garbage")) {
        m_server->answer(QByteArrayLiteral("rates unavailable"));
    } else if (failure == QLatin1String("html")) {
        m_server->answer(QByteArrayLiteral("<html><body>12.5</body></html>"));
    } else {
        // The server takes the request but holds its answer back, so the form has to give up by
        // itself, and within the time QTRY_COMPARE below keeps trying.
        m_server->setHolding(true);
    }
    VelmoraDAO dao;
    // The remembered rate belongs to the pair EUR to CAD and carries the day it was taken, which
    // the form and the saved expense must both show.
    dao.updatePairRate({true, QStringLiteral("EUR"), QStringLiteral("CAD"), 0.75, QStringLiteral("2026-12-20")});

    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    chooseTypeAndCurrency(screen);
    screen.typeAmount(QStringLiteral("10"));
    // The asterisk marks a rate that is remembered and not fresh. The amount is worked out from it
    // in the form: 10 * 0.75 = 7.5.
    QTRY_COMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(0.75) + QStringLiteral("*"));
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(7.5, QStringLiteral("CAD")));
    QCOMPARE(screen.text(QStringLiteral("lblRateDate")), QStringLiteral("rate of Dec 20, 2026"));
    QVERIFY(screen.isShown(QStringLiteral("lblInfo")));
    QVERIFY(screen.text(QStringLiteral("lblInfo")).contains(QLatin1String("last one remembered")));

    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    const AllTripDetails saved = dao.getTripExpenses(QString::number(m_tripId)).first();
    QCOMPARE(saved.exchangeRate, 0.75);
    QCOMPARE(saved.homeAmount, 7.5);
    QCOMPARE(saved.homeCurrency, QStringLiteral("CAD"));
    // The expense carries the remembered rate's day.
    QCOMPARE(saved.rateDate, QStringLiteral("2026-12-20"));
    // The note explains the amount it came with: a new, empty form has none, nor does a
    // later good answer.
    m_server->setHolding(false);
    m_server->answer(QByteArrayLiteral("150"));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(!screen.isShown(QStringLiteral("lblInfo")));
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QString());
    // Undoes the refused address of the first data row; for the others it sets the same address
    // again.
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
    chooseTypeAndCurrency(screen);
    screen.typeAmount(QStringLiteral("200"));
    // The rate is 0.75 once more, now from 150 / 200, so the missing asterisk is what tells the
    // fresh rate from the remembered one.
    QTRY_COMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(0.75));
    QVERIFY(!screen.isShown(QStringLiteral("lblInfo")));
}

void tst_ExpensesViewExpenses::noRateForThePairSavesNotConverted()
{
    m_server->answer(QByteArrayLiteral("oops"), 503);
    VelmoraDAO dao;
    // Known against other home currencies only: neither serves a CAD trip.
    dao.updateCurrencyRate(QStringLiteral("USD"), 0.9);
    // A rate for USD to EUR must not be used for USD to CAD: 10 would become 9, a figure in the
    // wrong currency.
    dao.updatePairRate({true, QStringLiteral("USD"), QStringLiteral("EUR"), 0.9, QStringLiteral("2026-12-20")});
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    chooseTypeAndCurrency(screen, QStringLiteral("USD - United States Dollars"));
    screen.typeAmount(QStringLiteral("10"));
    // With no usable rate the label says so in words and the rate stays empty. A 0 here would look
    // like a real amount.
    QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), QStringLiteral("not converted"));
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QString());
    QVERIFY(screen.text(QStringLiteral("lblInfo")).contains(QLatin1String("saved not converted")));
    // No success: the words are grey, not in the colour of a converted amount.
    auto *converted = screen.find<QLabel>(QStringLiteral("lblConvAmt"));
    QCOMPARE(converted->palette().color(converted->foregroundRole()), Theme::color(Theme::Muted));
    QCOMPARE(screen.find<QLabel>(QStringLiteral("lblBaseCurr"))->palette().color(QPalette::WindowText),
             Theme::color(Theme::Muted));

    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    const AllTripDetails saved = dao.getTripExpenses(QString::number(m_tripId)).first();
    QCOMPARE(saved.amount, 10.0);
    // The expense is saved all the same with what was paid, counted as not converted, and its home
    // amount is NaN so that it cannot pass for zero.
    QCOMPARE(saved.notConverted, 1);
    QVERIFY(std::isnan(saved.homeAmount));
    // Both NaN and 0 are accepted as ways of storing that there is no rate.
    QVERIFY(std::isnan(dao.getTripExpense(QString::number(saved.id)).first().exchangeRate) ||
            dao.getTripExpense(QString::number(saved.id)).first().exchangeRate == 0);
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4), QStringLiteral("Not converted"));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: 1 not converted"));
}

void tst_ExpensesViewExpenses::quickAddBeforeTripConvertsNothing()
{
    ExpensesScreenDriver screen;
    screen.menu(QStringLiteral("mnuAddExp"));
    QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
    QVERIFY(screen.isShown(QStringLiteral("txtTrip")));
    // The amount goes in first, while there is no trip and so no home currency to convert into.
    // Picking the trip afterwards does not send a request by itself.
    screen.typeAmount(QStringLiteral("200"));
    chooseTypeAndCurrency(screen);
    QVERIFY(screen.choose(QStringLiteral("txtTrip"), QStringLiteral("Paris")));
    // Nothing can be awaited when nothing should happen, so a short pause gives an unwanted
    // request the time to arrive before the count is checked.
    QTest::qWait(100);
    QCOMPARE(m_server->requestCount(), 0);
    QCOMPARE(screen.text(QStringLiteral("lblBaseCurr")), QString());
    QCOMPARE(screen.text(QStringLiteral("lblTripID")), QString::number(m_tripId));

    // Leaving the amount field again is what starts the conversion, now that trip, currency and
    // amount are all there.
    screen.leave(QStringLiteral("txtAmount"));
    QVERIFY(m_server->waitForRequests(1));
    QTRY_COMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(0.75));
    QCOMPARE(screen.text(QStringLiteral("lblBaseCurr")), QStringLiteral(" = CAD"));
}

void tst_ExpensesViewExpenses::newestRequestWins_data()
{
    QTest::addColumn<bool>("newerFirst");
    // With true the answer for 300 is released first and the one for 100 comes late; with false
    // they come in the order they were asked for.
    QTest::newRow("late answer for the older amount") << true;
    QTest::newRow("older answer first") << false;
}

void tst_ExpensesViewExpenses::newestRequestWins()
{
    QFETCH(bool, newerFirst);
    m_server->setHolding(true);
    // Answers with half the amount asked about, so the converted amount reveals its request: 50
    // belongs to 100, and 150 to 300.
    m_server->setHandler([](const QUrlQuery &form) {
        const double amount = form.queryItemValue(QStringLiteral("amt")).toDouble();
        return TestFormServer::Answer{QByteArray::number(amount / 2)};
    });
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    chooseTypeAndCurrency(screen);
    // Two amounts typed in a row give two open requests, as the first has not been answered yet.
    // The second makes the first one out of date.
    screen.typeAmount(QStringLiteral("100"));
    screen.typeAmount(QStringLiteral("300"));
    QVERIFY(m_server->waitForRequests(2));
    // The form stays usable while both wait.
    screen.type(QStringLiteral("txtExpDesc"), QStringLiteral("Airport run"));

    // A request that has been received may not be held yet. Both have to be held before one of
    // them can be released by its amount.
    QTRY_COMPARE(m_server->heldCount(), 2);
    QVERIFY(m_server->releaseWhere(QStringLiteral("amt"), newerFirst ? QStringLiteral("300") : QStringLiteral("100")));
    // In this order the outdated answer arrives while the newer request is still open, and the
    // label must stay empty instead of showing 50 for a moment.
    if (!newerFirst) {
        // The answer for 100 is no answer for the 300 the form shows.
        QTest::qWait(200);
        QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), QString());
    }
    m_server->releaseAll();
    QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(150, QStringLiteral("CAD")));
    // The right amount is showing already. The pause lets a late answer for 100 arrive, which
    // would overwrite it with 50 if it were not ignored.
    QTest::qWait(200);
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(150, QStringLiteral("CAD")));
    // Both answers give the rate 0.5, so this line cannot tell them apart; the converted amount
    // checked above does.
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(0.5));
    VelmoraDAO dao;
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")), QStringLiteral("0.5"));
    QCOMPARE(dao.getPairRate(QStringLiteral("EUR"), QStringLiteral("CAD"))->rate, 0.5);
}

void tst_ExpensesViewExpenses::answerAfterSaveLeavesEmptyFormAlone()
{
    m_server->setHolding(true);
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    chooseTypeAndCurrency(screen);
    screen.typeAmount(QStringLiteral("200"));
    QVERIFY(m_server->waitForRequests(1));
    // Saved while the request is still open. The form neither waits for the answer nor refuses to
    // save.
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    // The answer now meets a form that has been emptied. Writing it in would put an amount of 150
    // into the next expense.
    m_server->releaseAll();
    QTest::qWait(200);
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), QString());
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QString());
    VelmoraDAO dao;
    // A currency without a remembered rate reads as "0", so the late answer was not remembered
    // either.
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")), QStringLiteral("0"));
    // Saved before the answer came: the home currency was known, the rate was not.
    const AllTripDetails saved = dao.getTripExpenses(QString::number(m_tripId)).first();
    QCOMPARE(saved.homeCurrency, QStringLiteral("CAD"));
    QCOMPARE(saved.amount, 200.0);
    QCOMPARE(dao.getTripExpense(QString::number(saved.id)).first().exchangeRate, 0.0);
}

void tst_ExpensesViewExpenses::quickAddSavesUnderPickedTripAndShowsTrips()
{
    VelmoraDAO dao;
    // A second trip makes the choice in the form a real one: the expense has to end up under Paris
    // and not merely under the sole trip there is.
    ExpensesData::addTrip(dao, QStringLiteral("Athens"));
    ExpensesScreenDriver screen;
    screen.menu(QStringLiteral("mnuAddExp"));
    QVERIFY(screen.choose(QStringLiteral("txtTrip"), QStringLiteral("Paris")));
    chooseTypeAndCurrency(screen);
    QVERIFY(screen.tap(QStringLiteral("txtExpDate")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    // date1 holds the date the picker returned, and the field shows the same date as text.
    QCOMPARE(screen.text(QStringLiteral("txtExpDate")), ViewHelpers::formatDateText(screen.view()->date1));
    screen.typeAmount(QStringLiteral("200"));
    QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    // A quick add starts from the menu and returns to the trips list, while an expense added
    // inside a trip returns to that trip's expenses.
    QCOMPARE(screen.panel(), QStringLiteral("pnlTrips"));
    const QList<AllTripDetails> saved = dao.getTripExpenses(QString::number(m_tripId));
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().expDate, ViewHelpers::formatDateText(screen.view()->date1));
    // No description was typed, so the name of the expense type is stored in its place.
    QCOMPARE(saved.first().expDesc, QStringLiteral("Taxi"));
}

void tst_ExpensesViewExpenses::perTripSavesShowNewestFirst()
{
    ExpensesScreenDriver screen;
    // The first round comes from the trips list; the second starts in the expense list, where the
    // first save has led.
    for (const QString &description : {QStringLiteral("first"), QStringLiteral("second")}) {
        if (screen.panel() == QLatin1String("pnlTrips"))
            openPerTripForm(screen);
        else
            QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
        chooseTypeAndCurrency(screen);
        screen.type(QStringLiteral("txtExpDesc"), description);
        screen.typeAmount(QStringLiteral("20"));
        QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
        QVERIFY(screen.tap(QStringLiteral("btnSave1")));
        QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    }
    const QList<QStringList> rows = screen.rows(QStringLiteral("lstTripExpenses"));
    QCOMPARE(rows.size(), 2);
    // Both expenses keep the date the form starts with, so the date does not separate them and the
    // one saved last comes first.
    QCOMPARE(rows.at(0).value(1), QStringLiteral("second"));
    QCOMPARE(rows.at(1).value(1), QStringLiteral("first"));
    QCOMPARE(rows.at(0).value(3), QStringLiteral("EUR ") + NumberFormat::amount(20));
}

void tst_ExpensesViewExpenses::editKeepsStoredRateAndDate()
{
    VelmoraDAO dao;
    // A rate with more digits than an amount shows: 10 * 1.23456 = 12.3456, displayed as 12.35.
    // Working the rate out again from that would give 1.235.
    ExpensesData::addExpense(dao, m_tripId, 3, 10, 1.23456, QStringLiteral("Ride"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tapRow(QStringLiteral("lstTripExpenses"), 0));
    QCOMPARE(screen.panel(), QStringLiteral("pnlQuickAdd"));
    QCOMPARE(screen.text(QStringLiteral("txtAmount")), NumberFormat::amount(10));
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(1.23456));
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(12.35, QStringLiteral("CAD")));
    QCOMPARE(screen.text(QStringLiteral("txtExpDate")), QStringLiteral("March 5, 2001"));
    QCOMPARE(screen.text(QStringLiteral("txtExpType")), QStringLiteral("Taxi"));
    QCOMPARE(screen.text(QStringLiteral("txtPaidCurr")), QStringLiteral("EUR - Euro"));
    QCOMPARE(screen.find<QPlainTextEdit>(QStringLiteral("txtExpDesc"))->toPlainText(), QStringLiteral("Ride"));
    // Opening an expense must not ask the server. A fresh answer would replace the rate the
    // expense was saved with.
    QCOMPARE(m_server->requestCount(), 0);
    // The picker opens at the expense's own date, so an OK without a step changes nothing.
    QVERIFY(screen.tap(QStringLiteral("txtExpDate")));
    QCOMPARE(screen.openPicker()->currentDate().date(), QDate(2001, 3, 5));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    QCOMPARE(screen.text(QStringLiteral("txtExpDate")), QStringLiteral("March 5, 2001"));

    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    const QList<AllTripDetails> saved = dao.getTripExpenses(QString::number(m_tripId));
    QCOMPARE(saved.size(), 1);
    // The rate at full precision, not as displayed.
    QCOMPARE(dao.getTripExpense(QString::number(saved.first().id)).first().exchangeRate, 1.23456);
    QCOMPARE(saved.first().expDate, QStringLiteral("March 5, 2001"));
    QCOMPARE(saved.first().homeAmount, 12.35);
}

void tst_ExpensesViewExpenses::newExpenseStartsTodayInTripCurrency_data()
{
    // A per-trip form knows its trip from the start. A quick add has no currency to offer until a
    // trip is picked, which is why that row checks for an empty field first.
    QTest::addColumn<bool>("quickAdd");
    QTest::newRow("per trip") << false;
    QTest::newRow("quick add, once the trip is picked") << true;
}

void tst_ExpensesViewExpenses::newExpenseStartsTodayInTripCurrency()
{
    QFETCH(bool, quickAdd);
    ExpensesScreenDriver screen;
    if (quickAdd) {
        screen.menu(QStringLiteral("mnuAddExp"));
        QCOMPARE(screen.text(QStringLiteral("txtPaidCurr")), QString());
        QVERIFY(screen.choose(QStringLiteral("txtTrip"), QStringLiteral("Paris")));
    } else {
        openPerTripForm(screen);
    }
    QCOMPARE(screen.text(QStringLiteral("txtExpDate")), ViewHelpers::formatDateText(Clock::today()));
    QCOMPARE(screen.text(QStringLiteral("txtPaidCurr")), QStringLiteral("EUR - Euro"));
    // The picker has to open at the same day as the field shows, or an OK without a step would
    // change the date.
    QVERIFY(screen.tap(QStringLiteral("txtExpDate")));
    QCOMPARE(screen.openPicker()->currentDate().date(), Clock::today());
}

void tst_ExpensesViewExpenses::screenOpenAcrossMidnightTakesTheNewDay()
{
    // The clock is set by hand to five minutes before midnight and later to five minutes after it,
    // so the change of day does not depend on when the test runs.
    const QDate evening = TestEnvironment::testNow().date();
    Clock::set(QDateTime(evening, QTime(23, 55)));
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    QCOMPARE(screen.text(QStringLiteral("txtExpDate")), ViewHelpers::formatDateText(evening));
    QVERIFY(screen.tap(QStringLiteral("btnBack1")));

    Clock::set(QDateTime(evening.addDays(1), QTime(0, 5)));
    // The screen is still the one built the evening before. The date must therefore be read when
    // the form opens and not kept from when the screen was made.
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QCOMPARE(screen.text(QStringLiteral("txtExpDate")), ViewHelpers::formatDateText(evening.addDays(1)));
    QVERIFY(screen.tap(QStringLiteral("txtExpDate")));
    QCOMPARE(screen.openPicker()->currentDate().date(), evening.addDays(1));
}

void tst_ExpensesViewExpenses::deleteAsksFirst_data()
{
    // Supplies the "accept" column fetched in the test, one way for confirming and one for
    // cancelling.
    ExpensesData::acceptOrCancel();
}

void tst_ExpensesViewExpenses::deleteAsksFirst()
{
    QFETCH(bool, accept);
    VelmoraDAO dao;
    ExpensesData::addExpense(dao, m_tripId, 3, 10, 1, QStringLiteral("older"));
    ExpensesData::addExpense(dao, m_tripId, 3, 20, 1, QStringLiteral("newer"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    // The newest expense is listed first, so row 0 is "newer", and "older" must be left after a
    // confirmed delete.
    QVERIFY(screen.rowOption(QStringLiteral("lstTripExpenses"), 0, Options::OPT_DELETE));
    QVERIFY(screen.openConfirm());
    QCOMPARE(screen.openConfirm()->title(), QStringLiteral("Delete Expense"));
    QCOMPARE(screen.openConfirm()->message(), QStringLiteral("Are you sure you want to\ndelete this trip expense?"));
    QVERIFY(screen.answer(accept));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    QStringList descriptions;
    for (const QStringList &row : screen.rows(QStringLiteral("lstTripExpenses")))
        descriptions << row.value(1);
    // The parentheses around the second list are needed: the preprocessor does not see braces as
    // grouping, so its comma would split the macro's arguments.
    QCOMPARE(descriptions, accept ? QStringList{QStringLiteral("older")}
                                  : (QStringList{QStringLiteral("newer"), QStringLiteral("older")}));
    QCOMPARE(dao.getTripExpenses(QString::number(m_tripId)).size(), accept ? 1 : 2);
}

void tst_ExpensesViewExpenses::calculatorFeedsTheAmount()
{
    ExpensesScreenDriver screen;
    openPerTripForm(screen);
    QWidget *overlay = screen.find(QStringLiteral("grpCalculator"));
    QVERIFY(overlay && !overlay->isVisible());
    chooseTypeAndCurrency(screen);

    QVERIFY(screen.tap(QStringLiteral("btnCalculator")));
    QVERIFY(overlay->isVisible());
    auto *calculator = overlay->findChild<SimpleCalculator *>();
    // The overlay is centred across the screen, its width being that of the calculator plus 30
    // pixels.
    const int expectedLeft = (screen.view()->getScreenWidth() - (calculator->width() + 30)) / 2;
    QCOMPARE(overlay->x(), expectedLeft);
    // 92 pixels above the amount row it feeds, unless that would leave the screen.
    const int amountTop = screen.find(QStringLiteral("grpAmount"))->mapTo(screen.view(), QPoint(0, 0)).y();
    // std::clamp needs its lower bound to be no greater than the upper one, so this holds as long
    // as the overlay is no taller than the view.
    QCOMPARE(overlay->y(), std::clamp(amountTop - 92, 0, screen.view()->height() - overlay->height()));
    QVERIFY(screen.tap(QStringLiteral("btnCloseCalc")));
    QVERIFY(!overlay->isVisible());

    QVERIFY(screen.tap(QStringLiteral("btnCalculator")));
    // 5 divided by 0 leaves no number on the display. Taking it over must be refused with a
    // message, and the amount stays empty.
    for (const char *key : {"btn5", "btnDiv", "btn0", "btnEq"})
        QVERIFY(screen.tap(QLatin1String(key)));
    QVERIFY(screen.tap(QStringLiteral("btnUseCalc")));
    QCOMPARE(screen.message(), QStringLiteral("The calculator shows no amount to use."));
    QVERIFY(screen.closeMessage());
    QCOMPARE(screen.text(QStringLiteral("txtAmount")), QString());

    // The calculator is still open after the refusal. C clears the failed division, then 12 * 3
    // gives 36.
    for (const char *key : {"btnC", "btn1", "btn2", "btnMulti", "btn3", "btnEq"})
        QVERIFY(screen.tap(QLatin1String(key)));
    QVERIFY(screen.tap(QStringLiteral("btnUseCalc")));
    QVERIFY(!overlay->isVisible());
    QCOMPARE(screen.text(QStringLiteral("txtAmount")), NumberFormat::amount(36));
    // Taking over a result counts as entering an amount, so it starts a conversion just as typing
    // does.
    QVERIFY(m_server->waitForRequests(1));
    QCOMPARE(m_server->requests().last().queryItemValue(QStringLiteral("amt")), QStringLiteral("36"));
}

void tst_ExpensesViewExpenses::realServiceConverts()
{
    // Declared before the screen, so it is destroyed after it and the service keeps running as
    // long as the screen may ask it something.
    ServiceProcess service;
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    Settings::setConversionServiceUrl(service.conversionUrl());
    VelmoraDAO dao;
    // Remembered in advance, for the second half of the test, where the service has no rate for
    // this currency.
    dao.updatePairRate({true, QStringLiteral("CYP"), QStringLiteral("USD"), 0.6, QStringLiteral("2007-12-31")});
    ExpensesData::addTrip(dao, QStringLiteral("Boston"), QStringLiteral("USD"), QStringLiteral("USD"));
    ExpensesScreenDriver screen;
    // Boston is in the first row although Paris was stored earlier, so the list is not in the
    // order of adding. The title check below confirms that the right trip is open.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.text(QStringLiteral("lblPanelTitle")), QStringLiteral("Boston - Expenses"));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    chooseTypeAndCurrency(screen);
    // The shipped snapshot values the euro at 1.1617 dollars.
    screen.typeAmount(QStringLiteral("200"));
    // 200 * 1.1617 = 232.34. The timeout is spelled out because a separate process has to answer.
    QTRY_COMPARE_WITH_TIMEOUT(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(232.34), 5000);
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(1.1617));
    QCOMPARE(dao.getLastCurrencyRate(QStringLiteral("EUR")), QStringLiteral("1.1617"));

    // A currency the service does not know falls back to its remembered rate.
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), QStringLiteral("CYP - Cyprus Pounds")));
    QTRY_COMPARE_WITH_TIMEOUT(screen.text(QStringLiteral("lblExcRate")),
                              QStringLiteral("@") + NumberFormat::rate(0.6) + QStringLiteral("*"), 5000);
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(120, QStringLiteral("USD")));
    QVERIFY(screen.isShown(QStringLiteral("lblInfo")));
}

// As the class with Q_OBJECT is declared in this source file, its moc output has to be included at
// the end.
VELMORA_TEST_MAIN(tst_ExpensesViewExpenses)
#include "tst_ExpensesViewExpenses.moc"

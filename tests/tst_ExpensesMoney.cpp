/*
 * Drives the Expenses and Reports screens through whole conversions and compares what they show
 * with what the store holds. Before every data row init() supplies an empty store and a local HTTP
 * server whose answers the test scripts; some tests point the service setting at a refused address
 * or at a real service process instead. A test usually adds a trip, scripts the server, builds the
 * screen driver, enters an expense, then reads labels and finally the saved row through its own
 * VelmoraDAO. Expenses awaiting conversion, and the answer to them, must be in place before the
 * driver is built, because the app starts asking at once.
 */
#include "platform/Clock.h"
#include "ExpensesScreenDriver.h"
#include "ReportsFixture.h"
#include "ServiceProcess.h"
#include "TestFormServer.h"

#include "platform/Settings.h"
#include "trips/MoneyRounding.h"
#include "views/common/ExchangeText.h"
#include "views/common/NumberFormat.h"
#include "views/expenses/PendingConversions.h"
#include "views/reports/ReportFigure.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QScopeGuard>
#include <QTest>

#include <cmath>
#include <memory>

// Money a traveller can trust, through the Expenses and Reports screens against a real
// store and real HTTP servers: exact rates, rates remembered per currency pair with their
// day, answers matched to their request, expenses without a rate kept and converted later,
// and totals that never add unlike money.
class tst_ExpensesMoney : public QObject {
    Q_OBJECT

private slots:
    // The expected texts, such as "1,500,000" and "84.03", are in the US English form, so the
    // machine's own locale must not decide how amounts are read and shown.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void init();
    void cleanup();

    void shownConversionIsWhatTheListShows_data();
    void shownConversionIsWhatTheListShows();
    void typedAmountIsReadAsWritten_data();
    void typedAmountIsReadAsWritten();
    void rateTheServiceUsedIsKept_data();
    void rateTheServiceUsedIsKept();
    void unconvertedTinyAmountIsConvertedAtTheRateUsed();
    void realServicesStateTheRateUsed();
    void rememberedRateKeepsItsFullPrecision();
    void reversePairServesAsItsInverse();
    void expenseDateIsAskedForAndTheRateDateShown_data();
    void expenseDateIsAskedForAndTheRateDateShown();
    void anotherDayAsksAgain();
    void unconvertedExpensesAreAskedOneAtATime();
    void unconvertedExpenseIsConvertedByTheRealServices();
    void failedLaterConversionLeavesTheExpenseAsItIs();
    void summaryRowGivesEachCurrencysSum();
    void summaryIsEmailedWithARecordPerCurrency();

private:
    int addTrip(const QString &home, const QString &foreign = QStringLiteral("EUR"));
    static QString currencyText(const QString &code);
    static void addUnconverted(int tripId, double amount, const QString &paid = QStringLiteral("EUR"));
    void enterExpense(const ExpensesScreenDriver &screen, const QString &paid, const QString &amount) const;

    // Lives for one data row: made in init(), released in cleanup().
    std::unique_ptr<TestFormServer> m_server;
};

// The service address is set anew here because several tests redirect it and do not put it back.
void tst_ExpensesMoney::init()
{
    TestEnvironment::freshDatabase();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
}

void tst_ExpensesMoney::cleanup()
{
    m_server.reset();
}

int tst_ExpensesMoney::addTrip(const QString &home, const QString &foreign)
{
    VelmoraDAO dao;
    return ExpensesData::addTrip(dao, QStringLiteral("Journey"), home, foreign);
}

// Turns a code into the full entry of the currency list, as in "EUR" to "EUR - Euro", which is the
// text the form's chooser needs. An unknown code gives an empty string.
QString tst_ExpensesMoney::currencyText(const QString &code)
{
    VelmoraDAO dao;
    for (const QString &text : dao.getCurrenciesArray()) {
        if (text.startsWith(code + QStringLiteral(" - ")))
            return text;
    }
    return QString();
}

// The null home currency and NaN rate are what make the expense unconverted. Tests rely on the
// fixed date: it is asked for as 2026-12-01.
void tst_ExpensesMoney::addUnconverted(int tripId, double amount, const QString &paid)
{
    VelmoraDAO dao;
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("December 1, 2026"), amount, paid, QString(),
                             std::nan(""), QStringLiteral("Before any rate"));
}

// On the trip's list: a new expense of type Taxi paid in `paid`, its amount typed and left.
void tst_ExpensesMoney::enterExpense(const ExpensesScreenDriver &screen, const QString &paid,
                                     const QString &amount) const
{
    // A failed step leaves only this helper, and the test goes on to its own checks. The amount
    // comes last because leaving its field, with the currency already chosen, is what brings on
    // the request the tests wait for.
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), currencyText(paid)));
    screen.typeAmount(amount);
}

void tst_ExpensesMoney::shownConversionIsWhatTheListShows_data()
{
    // The rate expected on the form is the answer divided by the amount. Rates from 1 up show four
    // decimals, while the small ones here show four significant digits: 69.10 / 12800 = 0.00539844
    // gives 0.005398.
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("home");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("converted");
    QTest::addColumn<QString>("rate");
    // 84.03 / 1,500,000 = 0.00005602; four plain decimals would show 0.0001, almost twice the
    // rate.
    QTest::newRow("rupiah into dollars") << "IDR" << "USD" << "1,500,000" << QByteArray("84.03") << "84.03" << "0.00005602";
    QTest::newRow("pounds into euros") << "GBP" << "EUR" << "412.50" << QByteArray("475.97") << "475.97" << "1.1539";
    QTest::newRow("yen into euros") << "JPY" << "EUR" << "12800" << QByteArray("69.10") << "69.10" << "0.005398";
    QTest::newRow("dinars into dollars") << "KWD" << "USD" << "1.250" << QByteArray("4.07") << "4.07" << "3.2560";
    // Yen are shown without decimals, so 14985.50 rounds up to 14,986, while the rate still comes
    // from the unrounded answer: 14985.50 / 99.99 = 149.86999, shown as 149.8700.
    QTest::newRow("dollars into yen") << "USD" << "JPY" << "99.99" << QByteArray("14985.50") << "14,986" << "149.8700";
    QTest::newRow("a cent") << "EUR" << "JPY" << "0.01" << QByteArray("1.85") << "2" << "185.0000";
    // The converted amount shows as 0.00, yet the rate must come through: 0.0037 / 100 = 0.000037.
    QTest::newRow("a tiny rate, under a cent") << "VND" << "EUR" << "100" << QByteArray("0.0037") << "0.00"
                                               << "0.00003700";
    QTest::newRow("a billion") << "IDR" << "USD" << "1000000000" << QByteArray("56020.00") << "56,020.00"
                               << "0.00005602";
}

void tst_ExpensesMoney::shownConversionIsWhatTheListShows()
{
    QFETCH(QString, paid);
    QFETCH(QString, home);
    QFETCH(QString, amount);
    QFETCH(QByteArray, answer);
    QFETCH(QString, converted);
    QFETCH(QString, rate);
    const int tripId = addTrip(home, paid);
    m_server->answer(answer);
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    enterExpense(screen, paid, amount);
    // The answer arrives through the event loop, so this line polls; the rate label can then be
    // read directly.
    QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), converted);
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + rate);
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));

    // The amount times the stored rate, rounded as the lists round it, is what the form showed.
    VelmoraDAO dao;
    const AllTripDetails saved = dao.getTripExpenses(QString::number(tripId)).first();
    QCOMPARE(NumberFormat::amount(saved.homeAmount, home), converted);
    // Value 4 of a list row is its conversion text, for the first case "= USD 84.03  @0.00005602".
    // List, total and form must all agree on the same rounded figure.
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4),
             QStringLiteral("= ") + home + QLatin1Char(' ') + converted + QStringLiteral("  @") + rate);
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: ") + home + QLatin1Char(' ') + converted);
}

void tst_ExpensesMoney::typedAmountIsReadAsWritten_data()
{
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    const QLocale german(QLocale::German, QLocale::Germany);
    // The text typed under a locale, the amount expected in the request, and the text the field
    // should then show in that locale.
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown");
    QTest::newRow("as the app shows it") << english << "1,250.00" << "1250" << "1,250.00";
    // With both separators present the last one marks the decimals, so this reads as 1250 even
    // under an English locale.
    QTest::newRow("German form") << english << "1.250,00" << "1250" << "1,250.00";
    // One separator followed by three digits is ambiguous, and the locale decides: 1250 here, 1.25
    // for the same text in the German case below.
    QTest::newRow("thousands by the English convention") << english << "1,250" << "1250" << "1,250.00";
    QTest::newRow("decimals by the German convention") << german << "1,250" << "1.25" << "1,25";
    QTest::newRow("German thousands") << german << "1.250" << "1250" << "1.250,00";
    // Two digits after the comma cannot be a thousands group, so it is a decimal comma even in
    // English.
    QTest::newRow("decimal comma") << english << "12,50" << "12.5" << "12.50";
    QTest::newRow("spaced groups") << german << "1 250 000" << "1250000" << "1.250.000,00";
}

void tst_ExpensesMoney::typedAmountIsReadAsWritten()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    QLocale::setDefault(locale);
    // The default locale belongs to the whole process and initTestCase() sets it only once. The
    // guard restores it even when a failing check returns early; otherwise later tests would read
    // and show amounts the German way.
    const auto english = qScopeGuard([] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
    const int tripId = addTrip(QStringLiteral("CAD"));
    m_server->answer(QByteArrayLiteral("100.00"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    enterExpense(screen, QStringLiteral("EUR"), typed);
    QVERIFY(m_server->waitForRequests(1));
    // The service always gets C format; the field shows the amount as understood.
    QCOMPARE(m_server->requests().last().queryItemValue(QStringLiteral("amt")), sent);
    QCOMPARE(screen.text(QStringLiteral("txtAmount")), shown);
    // Saving must wait for the rate. The request having reached the server does not mean that its
    // answer has reached the form.
    QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    VelmoraDAO dao;
    QCOMPARE(dao.getTripExpenses(QString::number(tripId)).first().amount, sent.toDouble());
}

// Rupiah into dollars at 0.0000560193, yen at 0.0054054: answers rounded to the cent no
// longer tell the rate, so the rate the service names beside them is kept and remembered.
void tst_ExpensesMoney::rateTheServiceUsedIsKept_data()
{
    // The answer is the amount times the rate, rounded to the cent, and the rate itself is given
    // beside it.
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("converted");
    // 50 * 0.0000560193 = 0.0028, which rounds to 0.00; dividing that back by 50 would give a rate
    // of zero.
    QTest::newRow("IDR 50, under a cent") << "IDR" << "50" << QByteArray("0.00") << 0.0000560193 << "0.00";
    // 0.0560193 rounds to 0.06, and 0.06 / 1000 = 0.00006 would be some 7 percent too high.
    QTest::newRow("IDR 1,000") << "IDR" << "1000" << QByteArray("0.06") << 0.0000560193 << "0.06";
    QTest::newRow("IDR 10,000,000") << "IDR" << "10000000" << QByteArray("560.19") << 0.0000560193 << "560.19";
    // 0.0054054 rounds up to 0.01, so dividing back would nearly double the rate.
    QTest::newRow("JPY 1") << "JPY" << "1" << QByteArray("0.01") << 0.0054054 << "0.01";
}

void tst_ExpensesMoney::rateTheServiceUsedIsKept()
{
    QFETCH(QString, paid);
    QFETCH(QString, amount);
    QFETCH(QByteArray, answer);
    QFETCH(double, rate);
    QFETCH(QString, converted);
    const int tripId = addTrip(QStringLiteral("USD"), paid);
    m_server->setHandler([answer, rate](const QUrlQuery &) {
        // Seventeen significant digits are enough for any double to survive the trip through text,
        // so the rate read back can be compared with the one sent.
        return TestFormServer::Answer{answer, 200, QByteArrayLiteral("2026-12-21"), QByteArray::number(rate, 'g', 17)};
    });
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    enterExpense(screen, paid, amount);
    QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), converted);
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    VelmoraDAO dao;
    const AllTripDetails saved = dao.getTripExpenses(QString::number(tripId)).first();
    // QCOMPARE allows doubles to differ by about one part in 10^12. Even the best rate derived
    // from a rounded answer, 560.19 / 10000000 = 0.000056019, is about five millionths off and
    // would fail.
    QCOMPARE(saved.exactRate, rate);
    QCOMPARE(NumberFormat::amount(saved.homeAmount, QStringLiteral("USD")), converted);
    // A zero home amount at a true rate is converted, not waiting to be asked again.
    QVERIFY(dao.getUnconvertedExpenses(QString()).isEmpty());
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: USD ") + converted);
    // Saving the expense also remembers the rate for the pair from paid to home currency; the
    // offline part below depends on it.
    QCOMPARE(dao.getPairRate(paid, QStringLiteral("USD"))->rate, rate);

    // Offline, ten million rupiah at the remembered rate is what the service would give.
    Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));
    // The same screen stays open while the address changes, so this second expense can no longer
    // reach the service.
    enterExpense(screen, paid, QStringLiteral("10000000"));
    // The trailing star marks a remembered rate, as opposed to one the service has just given.
    QTRY_VERIFY(screen.text(QStringLiteral("lblExcRate")).endsWith(QLatin1Char('*')));
    // For rupiah this is 560.193 rounded to 560.19, for yen 54,054.00. A rate taken from the
    // rounded answer to IDR 1,000 would have given 600.00.
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")),
             NumberFormat::amount(MoneyRounding::round(10000000 * rate, 2), QStringLiteral("USD")));
}

void tst_ExpensesMoney::unconvertedTinyAmountIsConvertedAtTheRateUsed()
{
    const int tripId = addTrip(QStringLiteral("USD"), QStringLiteral("IDR"));
    addUnconverted(tripId, 50, QStringLiteral("IDR"));
    // The handler has to be set before the driver is built, since the waiting expense is asked for
    // at the start without any trip being opened.
    m_server->setHandler([](const QUrlQuery &) {
        return TestFormServer::Answer{QByteArrayLiteral("0.00"), 200, QByteArrayLiteral("2026-12-01"),
                                      QByteArrayLiteral("0.0000560193")};
    });
    ExpensesScreenDriver screen;
    VelmoraDAO dao;
    QTRY_VERIFY(dao.getUnconvertedExpenses(QString()).isEmpty());
    const AllTripDetails saved = dao.getTripExpenses(QString::number(tripId)).first();
    QCOMPARE(saved.exactRate, 0.0000560193);
    // 50 * 0.0000560193 rounds to zero. Against 0.0 QCOMPARE has no tolerance, so this needs an
    // exact zero and not a NaN.
    QCOMPARE(saved.homeAmount, 0.0);
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    // A zero sum in USD, rather than the "not converted" text, shows that the expense counts as
    // converted.
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: USD 0.00"));
}

void tst_ExpensesMoney::realServicesStateTheRateUsed()
{
    ServiceProcess service;
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    Settings::setConversionServiceUrl(service.conversionUrl());
    // Asks the service directly first, to learn whether its answers carry a rate at all and which
    // one to expect.
    FormService probe(service.conversionUrl());
    std::optional<FormService::Answer> answer;
    // Connected before sending so that the answer cannot be missed; the lambda copies it into the
    // local variable that the wait below polls.
    connect(&probe, &FormService::answered, this, [&answer](const FormService::Answer &a) { answer = a; });
    probe.send({{QStringLiteral("fr"), QStringLiteral("IDR")}, {QStringLiteral("to"), QStringLiteral("USD")},
                {QStringLiteral("amt"), QStringLiteral("50")}});
    QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 5000);
    // Yields no value when the header is absent or cannot be read as a rate, and the test is then
    // skipped rather than failed.
    const std::optional<double> stated = ExchangeText::readRate(answer->header("X-Rate"));
    if (!stated)
        QSKIP("These services do not state the rate they used yet");

    // The expense is added only after the probe, with the same pair and amount, so the rate stored
    // for it can be held against the one just stated.
    const int tripId = addTrip(QStringLiteral("USD"), QStringLiteral("IDR"));
    addUnconverted(tripId, 50, QStringLiteral("IDR"));
    ExpensesScreenDriver screen;
    VelmoraDAO dao;
    QTRY_VERIFY_WITH_TIMEOUT(dao.getUnconvertedExpenses(QString()).isEmpty(), 5000);
    QCOMPARE(dao.getTripExpenses(QString::number(tripId)).first().exactRate, *stated);
}

void tst_ExpensesMoney::rememberedRateKeepsItsFullPrecision()
{
    const int tripId = addTrip(QStringLiteral("CAD"));
    VelmoraDAO dao;
    // A rate with more digits than the label shows, remembered as if from an earlier trip.
    dao.updatePairRate({true, QStringLiteral("EUR"), QStringLiteral("CAD"), 3.3333333333, QStringLiteral("2026-12-20")});
    Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("1000"));
    QTRY_COMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@3.3333*"));
    // 1000 * 3.3333333333 rounds to 3,333.33; working from the four decimals on the label would
    // give 3,333.30.
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), QStringLiteral("3,333.33"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    const AllTripDetails saved = dao.getTripExpenses(QString::number(tripId)).first();
    QCOMPARE(saved.homeAmount, 3333.33);
    QCOMPARE(saved.exactRate, 3.3333333333);
}

void tst_ExpensesMoney::reversePairServesAsItsInverse()
{
    addTrip(QStringLiteral("USD"), QStringLiteral("GBP"));
    VelmoraDAO dao;
    // Remembered from a trip whose home was the pound; and the pound against the euro, which
    // must not serve a dollar trip.
    dao.updatePairRate({true, QStringLiteral("USD"), QStringLiteral("GBP"), 0.8, QStringLiteral("2026-12-20")});
    // This pair has a later date than the usable one, so picking the newest pound rate would
    // wrongly give 115.39.
    dao.updatePairRate({true, QStringLiteral("GBP"), QStringLiteral("EUR"), 1.1539, QStringLiteral("2026-12-21")});
    // The rate kept for the pound alone names no home currency, so it must not be used here
    // either.
    dao.updateCurrencyRate(QStringLiteral("GBP"), 1.1539);
    // An error status must lead to the remembered rate just as an unreachable service does.
    m_server->answer(QByteArrayLiteral("rates unavailable"), 503);
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    enterExpense(screen, QStringLiteral("GBP"), QStringLiteral("100"));
    QTRY_COMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@1.2500*"));
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), QStringLiteral("125.00"));
    // The date tells which remembered pair was used: December 20 belongs to dollars and pounds,
    // December 21 to pounds and euros.
    QCOMPARE(screen.text(QStringLiteral("lblRateDate")), QStringLiteral("rate of Dec 20, 2026"));
}

void tst_ExpensesMoney::expenseDateIsAskedForAndTheRateDateShown_data()
{
    // Age is counted back from the expense date, December 1, 2026: November 30 is 1 day before,
    // November 24 is 7 and still fresh, November 20 is 11 and stale.
    QTest::addColumn<QByteArray>("rateDate");
    QTest::addColumn<bool>("stale");
    QTest::newRow("the day before") << QByteArray("2026-11-30") << false;
    QTest::newRow("a week before") << QByteArray("2026-11-24") << false;
    QTest::newRow("more than a week before") << QByteArray("2026-11-20") << true;
}

void tst_ExpensesMoney::expenseDateIsAskedForAndTheRateDateShown()
{
    QFETCH(QByteArray, rateDate);
    QFETCH(bool, stale);
    const int tripId = addTrip(QStringLiteral("CAD"));
    m_server->setHandler([rateDate](const QUrlQuery &) {
        return TestFormServer::Answer{QByteArrayLiteral("150.00"), 200, rateDate};
    });
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    // The picker opens at the date the field shows.
    screen.find<QLineEdit>(QStringLiteral("txtExpDate"))->setText(QStringLiteral("December 1, 2026"));
    // Accepting the picker unchanged makes the form take over the date that was put into the field
    // as text.
    QVERIFY(screen.tap(QStringLiteral("txtExpDate")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    QCOMPARE(screen.text(QStringLiteral("txtExpDate")), QStringLiteral("December 1, 2026"));
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), QStringLiteral("EUR - Euro")));
    screen.typeAmount(QStringLiteral("200"));
    QVERIFY(m_server->waitForRequests(1));
    QCOMPARE(m_server->requests().last().queryItemValue(QStringLiteral("dt")), QStringLiteral("2026-12-01"));
    QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), QStringLiteral("150.00"));
    // For 2026-11-30 this gives "rate of Nov 30, 2026". Only the beginning is compared, because a
    // stale rate has a mark in the same label.
    const QString caption = QStringLiteral("rate of ") + QLocale().toString(QDate::fromString(QString::fromLatin1(rateDate), Qt::ISODate), QStringLiteral("MMM d, yyyy"));
    QVERIFY2(screen.text(QStringLiteral("lblRateDate")).startsWith(caption), qPrintable(screen.text(QStringLiteral("lblRateDate"))));
    QCOMPARE(screen.text(QStringLiteral("lblRateDate")).contains(QLatin1String("stale")), stale);
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));

    VelmoraDAO dao;
    const AllTripDetails saved = dao.getTripExpenses(QString::number(tripId)).first();
    QCOMPARE(saved.rateDate, QString::fromLatin1(rateDate));
    // The list must mark a saved expense as stale by the same rule as the form did.
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4).contains(QLatin1String("stale")), stale);
}

void tst_ExpensesMoney::anotherDayAsksAgain()
{
    addTrip(QStringLiteral("CAD"));
    m_server->answer(QByteArrayLiteral("150.00"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    enterExpense(screen, QStringLiteral("EUR"), QStringLiteral("200"));
    QVERIFY(m_server->waitForRequests(1));
    // A new expense is of today.
    QCOMPARE(m_server->requests().first().queryItemValue(QStringLiteral("dt")),
             Clock::today().toString(Qt::ISODate));
    // Only the date changes from here on; the second request must follow from accepting it,
    // without the amount being typed again.
    screen.find<QLineEdit>(QStringLiteral("txtExpDate"))->setText(QStringLiteral("March 5, 2026"));
    QVERIFY(screen.tap(QStringLiteral("txtExpDate")));
    QVERIFY(screen.tapInPicker(QStringLiteral("btnAccept")));
    QVERIFY(m_server->waitForRequests(2));
    QCOMPARE(m_server->requests().last().queryItemValue(QStringLiteral("dt")), QStringLiteral("2026-03-05"));
}

void tst_ExpensesMoney::unconvertedExpensesAreAskedOneAtATime()
{
    const int tripId = addTrip(QStringLiteral("CAD"));
    addUnconverted(tripId, 100);
    addUnconverted(tripId, 40);
    // While holding, the server receives requests but keeps its answers back until releaseAll(),
    // so the first conversion stays unfinished for as long as the test needs.
    m_server->setHolding(true);
    // Answers at 1.5, so the expenses of 100 and 40 become 150.00 and 60.00.
    m_server->setHandler([](const QUrlQuery &form) {
        const double amount = form.queryItemValue(QStringLiteral("amt")).toDouble();
        return TestFormServer::Answer{QByteArray::number(amount * 1.5, 'f', 2), 200, QByteArrayLiteral("2026-11-30")};
    });
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4), QStringLiteral("Not converted"));
    // With nothing converted there is no sum to show, only the count.
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: 2 not converted"));
    QVERIFY(m_server->waitForRequests(1));
    // Gives a second request time to turn up. Both the start of the app and the opening of the
    // trip ask for conversions, yet only one request may be under way.
    QTest::qWait(200);
    QCOMPARE(m_server->requestCount(), 1);
    const QUrlQuery first = m_server->requests().first();
    // The expense itself has no home currency, so the one asked for has to come from its trip.
    QCOMPARE(first.queryItemValue(QStringLiteral("to")), QStringLiteral("CAD"));
    QCOMPARE(first.queryItemValue(QStringLiteral("dt")), QStringLiteral("2026-12-01"));
    m_server->releaseAll();
    QVERIFY(m_server->waitForRequests(2));
    // Holding is still on, so the second answer needs a release of its own.
    m_server->releaseAll();
    // 150.00 + 60.00, reached only when both answers have been stored.
    QTRY_COMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: CAD 210.00"));
    // The list follows without being left: the newest expense first.
    QCOMPARE(screen.rows(QStringLiteral("lstTripExpenses")).first().value(4), QStringLiteral("= CAD 60.00  @1.5000"));
    VelmoraDAO dao;
    QVERIFY(dao.getUnconvertedExpenses(QString()).isEmpty());
    QCOMPARE(dao.getTripExpenses(QString::number(tripId)).first().rateDate, QStringLiteral("2026-11-30"));
}

void tst_ExpensesMoney::unconvertedExpenseIsConvertedByTheRealServices()
{
    ServiceProcess service;
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    Settings::setConversionServiceUrl(service.conversionUrl());
    const int tripId = addTrip(QStringLiteral("USD"));
    addUnconverted(tripId, 200);
    // Converted at the start of the app, before the trip is opened.
    ExpensesScreenDriver screen;
    VelmoraDAO dao;
    // Conversion runs through a separate process, hence a longer limit written out instead of a
    // plain QTRY_VERIFY.
    QTRY_VERIFY_WITH_TIMEOUT(dao.getUnconvertedExpenses(QString()).isEmpty(), 5000);
    const AllTripDetails saved = dao.getTripExpenses(QString::number(tripId)).first();
    // The shipped snapshot values the euro at 1.1617 dollars.
    QCOMPARE(saved.homeAmount, 232.34);
    // The home currency was null when the expense was added, so the conversion must fill it in
    // along with the amount and the rate.
    QCOMPARE(saved.homeCurrency, QStringLiteral("USD"));
    // The day depends on the data the service ships with, so only its being a valid ISO date is
    // checked.
    QVERIFY(QDate::fromString(saved.rateDate, Qt::ISODate).isValid());
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: USD 232.34"));
}

void tst_ExpensesMoney::failedLaterConversionLeavesTheExpenseAsItIs()
{
    const int tripId = addTrip(QStringLiteral("CAD"));
    addUnconverted(tripId, 100);
    m_server->answer(QByteArrayLiteral("rates unavailable"), 503);
    ExpensesScreenDriver screen;
    QVERIFY(m_server->waitForRequests(1));
    // The server having seen the request does not mean that the app has dealt with the failure.
    // Reading the store before the queue is idle would prove nothing.
    QTRY_VERIFY(screen.pendingConversions()->isIdle());
    VelmoraDAO dao;
    const QList<Expense> pending = dao.getUnconvertedExpenses(QString());
    QCOMPARE(pending.size(), 1);
    QCOMPARE(pending.first().amount, 100.0);
    // Opening the trip asks again.
    m_server->answer(QByteArrayLiteral("150.00"));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    // The count includes the failed attempt, so 2 means that exactly one more request was needed.
    QVERIFY(m_server->waitForRequests(2));
    QTRY_VERIFY(dao.getUnconvertedExpenses(QString()).isEmpty());
    QTRY_COMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: CAD 150.00"));
}

void tst_ExpensesMoney::summaryRowGivesEachCurrencysSum()
{
    const int tripId = addTrip(QStringLiteral("CAD"));
    VelmoraDAO dao;
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("May 1, 2026"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Airport"));
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("May 2, 2026"), 100, QStringLiteral("SEK"),
                             QStringLiteral("CAD"), 0.13, QStringLiteral("Station"));
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("May 3, 2026"), 5, QStringLiteral("EUR"), QString(),
                             std::nan(""), QStringLiteral("Night bus"));
    // The service stays silent: the report shows the expense not converted yet.
    Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));
    ReportsDriver reports;
    QVERIFY(reports.generate(QStringLiteral("rdoTripExpSumm"), {{QStringLiteral("btnTrip"), QStringLiteral("Journey")}}));
    // All three expenses have type 3, so the summary has one row that carries several figures.
    const QAbstractItemModel *model = reports.shownList()->model();
    QCOMPARE(model->rowCount(), 1);
    QStringList figures;
    // A figure without a unit would end in a space, which trimmed() takes off before the texts are
    // compared.
    for (const ReportFigure &f : model->index(0, 0).data(ReportRole::Figures).value<QList<ReportFigure>>())
        figures << (f.value + QLatin1Char(' ') + f.unit).trimmed();
    // CAD is 10 * 1.5 + 100 * 0.13 = 28.00. The euros are 10 + 5 = 15.00, since the unconverted
    // night bus still counts in the currency it was paid in. The extra parentheses keep QCOMPARE
    // from splitting the list at its commas.
    QCOMPARE(figures, (QStringList{QStringLiteral("28.00 CAD"), QStringLiteral("1 not converted"),
                                   QStringLiteral("15.00 EUR"), QStringLiteral("100.00 SEK")}));

    QVERIFY(reports.generate(QStringLiteral("rdoTripExp"), {{QStringLiteral("btnTrip"), QStringLiteral("Journey")}}));
    // The detailed report must reach the same sums as the summary, here joined into one label for
    // home money and one for money paid.
    QCOMPARE(reports.text(QStringLiteral("lblHomeTotal")), QStringLiteral("CAD 28.00 · 1 not converted"));
    QCOMPARE(reports.text(QStringLiteral("lblExcTotal")), QStringLiteral("EUR 15.00 · SEK 100.00"));
}

void tst_ExpensesMoney::summaryIsEmailedWithARecordPerCurrency()
{
    ServiceProcess service;
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    Settings::setEmailServiceUrl(service.emailUrl());
    // With conversion refused, the SEK expense stays unconverted for the whole test.
    Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));
    const int tripId = addTrip(QStringLiteral("CAD"));
    VelmoraDAO dao;
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("May 1, 2026"), 10, QStringLiteral("EUR"),
                             QStringLiteral("CAD"), 1.5, QStringLiteral("Airport"));
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("May 2, 2026"), 100, QStringLiteral("SEK"), QString(),
                             std::nan(""), QStringLiteral("Station"));
    ReportsDriver reports;
    QVERIFY(reports.generate(QStringLiteral("rdoTripExpSumm"), {{QStringLiteral("btnTrip"), QStringLiteral("Journey")}}));
    QVERIFY(reports.email(QStringLiteral("traveller@example.org")));
    // The message appears only once sending has ended, so the outbox is not read before that.
    QTRY_VERIFY_WITH_TIMEOUT(!reports.message().isNull(), 10000);
    QVERIFY2(reports.message().contains(QStringLiteral("traveller@example.org")), qPrintable(reports.message()));
    const QDir outbox(service.outboxDir());
    const QStringList mails = outbox.entryList({QStringLiteral("*.eml")}, QDir::Files);
    // One report must make one mail, even though it holds several records.
    QCOMPARE(mails.size(), 1);
    QFile mail(outbox.filePath(mails.first()));
    QVERIFY(mail.open(QIODevice::ReadOnly));
    // The raw mail is searched without decoding, headers included, so the figures have to stand in
    // it as plain text.
    const QString text = QString::fromUtf8(mail.readAll());
    // The SEK taxi is its own record, not converted; nothing adds it to the euros.
    QVERIFY2(text.contains(QLatin1String("not converted")), qPrintable(text.left(3000)));
    QVERIFY2(text.contains(QLatin1String("100.00 SEK")), qPrintable(text.left(3000)));
    QVERIFY2(text.contains(QLatin1String("10.00 EUR")), qPrintable(text.left(3000)));
    // 110.00 would be 10 euros and 100 kronor added together as though they were the same money.
    QVERIFY2(!text.contains(QLatin1String("110.00")), qPrintable(text.left(3000)));
}

VELMORA_TEST_MAIN(tst_ExpensesMoney)
#include "tst_ExpensesMoney.moc"

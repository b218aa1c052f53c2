/*
 * Drives the currency converter of the Utilities screen through its widgets and checks what it
 * shows, what it sends and which answers it drops. A local form server is started afresh before a
 * test runs; the test sets its answer or handler, builds the screen with converterFor and goes
 * through convert to fill in the form and tap the button. Answers arrive asynchronously, so
 * results are awaited with the QTRY_ macros, while a check that something stays away first waits a
 * fixed time. The last test talks to a real service process instead and is skipped if that does
 * not start.
 */
#include "ScreenDriver.h"
#include "ServiceProcess.h"
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "platform/FormService.h"
#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "views/utilities/CurrencyConverter.h"
#include "views/utilities/UtilitiesView.h"
#include "views/components/Popup.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <QTest>

#include <memory>

namespace {

// Full selector rows, compared as text. The first three letters are the code that goes to the
// service and stands before the amounts on the screen.
const QString EUR = QStringLiteral("EUR - Euro");
const QString USD = QStringLiteral("USD - United States Dollars");
const QString JPY = QStringLiteral("JPY - Japan Yen");
const QString MISSING = QStringLiteral("An Amount, From/To Currency\nis required.");
const QString FAILED = QStringLiteral("The conversion could not be done.\nPlease try again later.");

} // namespace

// The server is the state the tests share. A test's driver is a local variable, so the screen is
// gone before cleanup takes the server away.
class tst_UtilitiesViewConverter : public QObject {
    Q_OBJECT

    std::unique_ptr<TestFormServer> m_server;

    // The Utilities screen on its converter, talking to url.
    static std::unique_ptr<ScreenDriver> converterFor(const QUrl &url)
    {
        // The address goes into the settings before the view is built, so it is there whenever the
        // converter reads it. Once the screen exists, a test changes the endpoint on the service
        // itself.
        Settings::setConversionServiceUrl(url);
        auto driver = std::make_unique<ScreenDriver>(new UtilitiesView);
        static_cast<UtilitiesView *>(driver->screen())->showCurrencyConv();
        return driver;
    }

    // Reaches the converter's own FormService, so that a test can count pending requests, shorten
    // the timeout or redirect the endpoint of a screen that is already built.
    static FormService *service(const ScreenDriver &driver)
    {
        return driver.find<CurrencyConverter>(QStringLiteral("pnlCurrExc"))->currsrv;
    }

    // Picks both currencies, types the amount and taps convert.
    static void convert(const ScreenDriver &driver, const QString &from, const QString &to,
                        const QString &amount)
    {
        // An empty currency leaves the button as it is, so a second call can change the amount
        // alone. A QVERIFY that fails here records the failure but returns from this helper only;
        // the calling test goes on.
        if (!from.isEmpty())
            QVERIFY(driver.choose("btnFromCurr", from));
        if (!to.isEmpty())
            QVERIFY(driver.choose("btnToCurr", to));
        // Makes the field hold just the new amount on a repeated call too, as in
        // theNewestRequestWins, where 2 follows 1.
        driver.find<QLineEdit>(QStringLiteral("txtAmount"))->clear();
        driver.type("txtAmount", amount);
        QVERIFY(driver.tap("btnConvert"));
    }

private slots:
    // The expected texts use US English forms, such as 1,361.00 with a grouping comma and the
    // month name in the rate date. Without a fixed default locale they would depend on the
    // machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void init()
    {
        TestEnvironment::freshDatabase();
        // A new server per test, and per data row, starts with no recorded requests. That is why
        // tests can compare requestCount with 0 and take the first request as their own.
        m_server = std::make_unique<TestFormServer>();
        QVERIFY(m_server->start());
    }

    void cleanup() { m_server.reset(); }

    void startsWithNothingChosen()
    {
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        QCOMPARE(driver->text("btnFromCurr"), QStringLiteral("Choose"));
        QCOMPARE(driver->text("btnToCurr"), QStringLiteral("Choose"));
        QVERIFY(driver->tap("btnFromCurr"));
        QCOMPARE(driver->openSelector()->listTitle(), QStringLiteral("Select a Currency"));
        // The two buttons open the same kind of selector; its list type, fcurr or tcurr, tells
        // which side is being chosen.
        QCOMPARE(driver->openSelector()->listType(), QStringLiteral("fcurr"));
        // Tied to the currency table: adding or removing a currency changes this count.
        QCOMPARE(driver->selectorRows().size(), 181);
        QCOMPARE(driver->selectorRows().first(), QStringLiteral("AED - United Arab Emirates Dirhams"));
        // Cancelling must leave the button on its starting text, not take over the first row.
        QVERIFY(driver->cancelSelector());
        QCOMPARE(driver->text("btnFromCurr"), QStringLiteral("Choose"));
        QVERIFY(driver->tap("btnToCurr"));
        QCOMPARE(driver->openSelector()->listType(), QStringLiteral("tcurr"));
    }

    // In each row one of the three inputs is missing. An empty currency makes convert skip that
    // selector; an empty amount leaves the field blank.
    void incompleteInput_sendsNothing_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("amount");
        QTest::newRow("only the from-currency") << EUR << "" << "10";
        QTest::newRow("only the to-currency") << "" << USD << "10";
        QTest::newRow("no amount") << EUR << USD << "";
    }

    void incompleteInput_sendsNothing()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, amount);
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, from, to, amount);
        QCOMPARE(driver->message(), MISSING);
        QCOMPARE(driver->screen()->selectedMenu, QStringLiteral("alertPopup"));
        // No request is pending right after the tap, so the server's count below can be checked
        // without waiting.
        QCOMPARE(service(*driver)->pendingCount(), 0);
        QCOMPARE(driver->text("lblConv"), QString());
        QCOMPARE(driver->text("lblConvAmt"), QString());
        QCOMPARE(m_server->requestCount(), 0);
    }

    // The answer is the raw body from the server, firstLine the label set at the tap, secondLine
    // the label set by the answer, and sent the amount field of the request. For example, 1,250.00
    // goes out as 1250, and the body 1361.00 shows as USD 1,361.00.
    void convertsThroughTheService_data()
    {
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("firstLine");
        QTest::addColumn<QString>("secondLine");
        QTest::addColumn<QString>("sent");
        QTest::newRow("plain") << USD << "12.50" << QByteArray("13.61") << "EUR 12.50 = " << "USD 13.61" << "12.5";
        // The yen has no minor unit.
        QTest::newRow("no-break space between thousands and hundreds")
            << JPY << "8" << QByteArray("1\u00a0296.00") << "EUR 8.00 = " << "JPY 1,296" << "8";
        QTest::newRow("line break after the number") << USD << "1" << QByteArray("1.09\n") << "EUR 1.00 = "
                                                     << "USD 1.09" << "1";
        // Equal currencies get no shortcut: the test reads the first recorded request, so one must
        // have been sent.
        QTest::newRow("same currency") << EUR << "5" << QByteArray("5.00") << "EUR 5.00 = " << "EUR 5.00" << "5";
        // Here the comma stands before two final digits and counts as the decimal point, so 12,50
        // shows as 12.50. In the next row it groups thousands, since a decimal point follows.
        QTest::newRow("decimal comma") << USD << "12,50" << QByteArray("13.61") << "EUR 12.50 = " << "USD 13.61"
                                       << "12.5";
        // Written as the app writes amounts: the comma groups thousands.
        QTest::newRow("thousands grouped") << USD << "1,250.00" << QByteArray("1361.00") << "EUR 1,250.00 = "
                                           << "USD 1,361.00" << "1250";
    }

    void convertsThroughTheService()
    {
        QFETCH(QString, to);
        QFETCH(QString, amount);
        QFETCH(QByteArray, answer);
        QFETCH(QString, firstLine);
        QFETCH(QString, secondLine);
        QFETCH(QString, sent);
        m_server->answer(answer);
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, EUR, to, amount);
        // Compared without waiting: the first line appears at the tap, before the service has
        // answered. The second line needs the answer and is awaited.
        QCOMPARE(driver->text("lblConv"), firstLine);
        QTRY_COMPARE(driver->text("lblConvAmt"), secondLine);
        QVERIFY(driver->message().isNull());
        const QUrlQuery form = m_server->requests().first();
        QCOMPARE(form.queryItemValue(QStringLiteral("fr")), QStringLiteral("EUR"));
        QCOMPARE(form.queryItemValue(QStringLiteral("to")), to.left(3));
        // The service always gets a plain C-locale number, and no date: the converter has none.
        QCOMPARE(form.queryItemValue(QStringLiteral("amt"), QUrl::FullyDecoded), sent);
        QVERIFY(!form.hasQueryItem(QStringLiteral("dt")));
    }

    void theRateDateShowsBesideTheResult()
    {
        // The rate date is the third field of the answer, beside the body and the status.
        m_server->setHandler([](const QUrlQuery &) {
            return TestFormServer::Answer{QByteArrayLiteral("10.90"), 200, QByteArrayLiteral("2026-12-23")};
        });
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, EUR, USD, QStringLiteral("10"));
        QTRY_COMPARE(driver->text("lblConvAmt"), QStringLiteral("USD 10.90"));
        // Not awaited, so the date label has to be filled in by the time the amount shows.
        QCOMPARE(driver->text("lblConvRateDate"), QStringLiteral("rate of Dec 23, 2026"));
    }

    void anAmountThatIsNoNumber_isRefused_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::newRow("word") << "ten";
        QTest::newRow("two decimal points") << "1,250.00.5";
        QTest::newRow("currency in the text") << "12.50 EUR";
        QTest::newRow("exponent") << "1e5";
    }

    void anAmountThatIsNoNumber_isRefused()
    {
        QFETCH(QString, amount);
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, EUR, USD, amount);
        QVERIFY(driver->message().contains(QLatin1Char('"') + amount + QLatin1Char('"')));
        QCOMPARE(driver->screen()->alertPopup->startColor(), 0xFF0000u);
        QCOMPARE(driver->text("lblConv"), QString());
        // Gives a request sent by mistake time to reach the server; without the pause the count
        // could be 0 merely because it was read too early.
        QTest::qWait(100);
        QCOMPARE(m_server->requestCount(), 0);
    }

    void aFailedConversion_keepsTheLastResult_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::newRow("error status") << "500";
        QTest::newRow("not a number") << "garbage";
        QTest::newRow("a second no-break space") << "two spaces";
        QTest::newRow("no answer in time") << "timeout";
        QTest::newRow("service down") << "refused";
    }

    void aFailedConversion_keepsTheLastResult()
    {
        QFETCH(QString, failure);
        // Counts requests across copies of the handler. It is shared because the lambda captures
        // by value and is not mutable, so a plain int could not be raised inside it.
        auto answered = std::make_shared<int>(0);
        m_server->setHandler([failure, answered](const QUrlQuery &) -> TestFormServer::Answer {
            // The first request succeeds whatever the row, which puts a result on the screen for
            // the failure to leave alone.
            if ((*answered)++ == 0)
                return {QByteArrayLiteral("10.90")};
            if (failure == QLatin1String("500"))
                return {QByteArrayLiteral("rates unavailable"), 500};
            // One no-break space is accepted as a thousands separator in
            // convertsThroughTheService; a second makes the body no valid number.
            if (failure == QLatin1String("two spaces"))
                return {QByteArray("1\u00a0234\u00a0567.00")};
            return {QByteArrayLiteral("<html>Service Unavailable</html>")};
        });
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, EUR, USD, QStringLiteral("10"));
        // The first result must be in before the service is disturbed below, or the timeout or
        // refusal could hit the first request instead.
        QTRY_COMPARE(driver->text("lblConvAmt"), QStringLiteral("USD 10.90"));

        if (failure == QLatin1String("timeout")) {
            // The server holds its answer back, so the shortened timeout of 200 ms runs out well
            // within the time QTRY_COMPARE waits.
            m_server->setHolding(true);
            service(*driver)->setTimeoutMs(200);
        } else if (failure == QLatin1String("refused")) {
            service(*driver)->setEndpoint(TestFormServer::refusedUrl(QStringLiteral("/convert")));
        }
        // Asked again for the same amount: the failure shows nothing new.
        QVERIFY(driver->tap("btnConvert"));
        QCOMPARE(driver->text("lblConv"), QStringLiteral("EUR 10.00 = "));
        QTRY_COMPARE(driver->message(), FAILED);
        QCOMPARE(driver->text("lblConvAmt"), QStringLiteral("USD 10.90"));
    }

    void changingTheToCurrencyInFlight_dropsTheEarlierAnswer()
    {
        m_server->answer(QByteArrayLiteral("10.90"));
        m_server->setHolding(true);
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, EUR, USD, QStringLiteral("10"));
        QVERIFY(m_server->waitForRequests(1));
        // The request must be held at the server before the currency changes; otherwise the test
        // would not cover an answer in flight.
        QTRY_COMPARE(m_server->heldCount(), 1);
        QVERIFY(driver->choose("btnToCurr", JPY));
        m_server->releaseAll();
        // An amount in dollars is no amount in yen.
        QTest::qWait(300);
        QCOMPARE(driver->text("lblConvAmt"), QString());
        QVERIFY(driver->message().isNull());
    }

    void theNewestRequestWins_data()
    {
        QTest::addColumn<bool>("newerFirst");
        QTest::newRow("newer answer first") << true;
        QTest::newRow("older answer first") << false;
    }

    void theNewestRequestWins()
    {
        QFETCH(bool, newerFirst);
        // The body is the amount with 0.00 appended, so 1 is answered with 10.00 and 2 with 20.00.
        // The text on the screen then shows which request it came from.
        m_server->setHandler([](const QUrlQuery &form) {
            return TestFormServer::Answer{form.queryItemValue(QStringLiteral("amt")).toUtf8() + "0.00"};
        });
        m_server->setHolding(true);
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, EUR, USD, QStringLiteral("1"));
        // Both currencies stay as chosen, so the two requests differ in their amount alone.
        convert(*driver, QString(), QString(), QStringLiteral("2"));
        QVERIFY(m_server->waitForRequests(2));
        QTRY_COMPARE(m_server->heldCount(), 2);
        QCOMPARE(driver->text("lblConv"), QStringLiteral("EUR 2.00 = "));
        QVERIFY(m_server->releaseWhere(QStringLiteral("amt"), newerFirst ? QStringLiteral("2") : QStringLiteral("1")));
        // With the newer answer out first, its result has to show while the older one is still
        // held.
        if (newerFirst)
            QTRY_COMPARE(driver->text("lblConvAmt"), QStringLiteral("USD 20.00"));
        m_server->releaseAll();
        QTRY_COMPARE(driver->text("lblConvAmt"), QStringLiteral("USD 20.00"));
        // Leaves time for a late older answer to overwrite the result, then looks again.
        QTest::qWait(200);
        QCOMPARE(driver->text("lblConvAmt"), QStringLiteral("USD 20.00"));
    }

    // An unchosen side is swapped like a chosen one: euro and nothing become nothing and euro.
    // Choosing yen and swapping again gives euro and yen.
    void swappingTheCurrencies()
    {
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        QVERIFY(driver->choose("btnFromCurr", EUR));
        QVERIFY(driver->tap("btnSwapCurr"));
        QCOMPARE(driver->text("btnFromCurr"), QStringLiteral("Choose"));
        QCOMPARE(driver->text("btnToCurr"), EUR);
        QVERIFY(driver->choose("btnFromCurr", JPY));
        QVERIFY(driver->tap("btnSwapCurr"));
        QCOMPARE(driver->text("btnFromCurr"), EUR);
        QCOMPARE(driver->text("btnToCurr"), JPY);
    }

    void aResultClearsWhenWhatItAnsweredChanges_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("swap") << "swap";
        QTest::newRow("new from-currency") << "from";
        QTest::newRow("new to-currency") << "to";
        QTest::newRow("amount edited") << "amount";
        QTest::newRow("amount emptied") << "emptied";
    }

    void aResultClearsWhenWhatItAnsweredChanges()
    {
        QFETCH(QString, change);
        m_server->answer(QByteArrayLiteral("10.90"));
        auto driver = converterFor(m_server->url(QStringLiteral("/convert")));
        convert(*driver, EUR, USD, QStringLiteral("10"));
        QTRY_COMPARE(driver->text("lblConvAmt"), QStringLiteral("USD 10.90"));
        if (change == QLatin1String("swap"))
            QVERIFY(driver->tap("btnSwapCurr"));
        else if (change == QLatin1String("amount"))
            driver->type("txtAmount", QStringLiteral("0"));
        else if (change == QLatin1String("emptied"))
            QTest::keyClick(driver->find<QLineEdit>(QStringLiteral("txtAmount")), Qt::Key_Backspace);
        else
            QVERIFY(driver->choose(change == QLatin1String("from") ? "btnFromCurr" : "btnToCurr", JPY));
        // Compared at once, since clearing must follow from the change itself and not wait for a
        // new conversion.
        QCOMPARE(driver->text("lblConv"), QString());
        QCOMPARE(driver->text("lblConvAmt"), QString());
    }

    void convertsWithTheRealService()
    {
        ServiceProcess services;
        if (!services.start())
            QSKIP(qPrintable(services.errorString()));
        auto driver = converterFor(services.conversionUrl());
        // Read before the conversion, to be compared with the stored value afterwards.
        const auto rememberedRate = VelmoraDAO().getLastCurrencyRate(QStringLiteral("EUR"));
        convert(*driver, EUR, USD, QStringLiteral("100"));
        QTRY_VERIFY(!driver->text("lblConvAmt").isEmpty());
        QVERIFY2(driver->message().isNull(), qPrintable(driver->message()));
        // The real rate is unknown, so only the form is checked: two or three digits without a
        // leading zero, and two decimals. For 100 euros that allows 10.00 to 999.99, a rate from
        // 0.10 to about 10.
        static const QRegularExpression result(QStringLiteral("^USD [1-9][0-9]{1,2}\\.[0-9]{2}$"));
        QVERIFY2(result.match(driver->text("lblConvAmt")).hasMatch(), qPrintable(driver->text("lblConvAmt")));
        // Nothing is stored: the expense form's remembered rates stay as they were.
        QCOMPARE(VelmoraDAO().getLastCurrencyRate(QStringLiteral("EUR")), rememberedRate);
    }
};

// The moc file is included below because a class with Q_OBJECT is defined in this source file and
// not in a header.
VELMORA_TEST_MAIN(tst_UtilitiesViewConverter)
#include "tst_UtilitiesViewConverter.moc"

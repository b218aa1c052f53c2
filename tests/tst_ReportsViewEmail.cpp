/*
 * Drives the reports screen through a ReportsDriver and checks what leaves it by e-mail and what
 * the traveller is told afterwards. For every test row, init() builds a new database, a local form
 * server and a driver, and points the settings at that server. A typical test generates a report,
 * answers the address prompt, then compares the form the server received and the message on
 * screen. Failure tests change the server's answer or the service address before sending. The last
 * test sends to a ServiceProcess instead and looks for the report in the mail file it writes.
 */
#include "ReportsFixture.h"
#include "ServiceProcess.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "platform/FormService.h"
#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "views/reports/ReportsView.h"
#include "views/components/Confirm.h"
#include "views/components/Popup.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <memory>

using Choices = QList<QPair<QString, QString>>;
// addColumn and QFETCH store test data by metatype, so this list type has to be known to Qt's type
// system. Each pair holds a button's object name and the entry to pick there, such as btnTrip and
// Paris.
Q_DECLARE_METATYPE(Choices)

namespace {

// A plus sign stands for a space in form encoding, so this address matches on arrival if the plus
// sign was encoded on its way out.
const QString ADDRESS = QStringLiteral("traveller+reports@example.org");
const QString SENDER = QStringLiteral("no-reply@reports.example");
// The Paris taxi as one record's fields, shared by three expected bodies. Amounts and rate agree:
// 10 at 1.2346 gives 12.346, sent as 12.35. The date carries no comma, because commas separate the
// fields.
const QString TAXI_PARIS = QStringLiteral(
    "expDate:March 5 2012,expDesc:Taxi,description:Airport,homeCurrency:CAD,homeAmount:12.35,"
    "paidCurrency:EUR,amount:10,exchangeRate:1.2346");

QSet<QString> names(const QUrlQuery &form)
{
    // A set drops duplicates and order, so comparing it shows missing or additional field names
    // but not a name sent twice.
    QSet<QString> result;
    for (const auto &[name, value] : form.queryItems())
        result.insert(name);
    return result;
}

QString value(const QUrlQuery &form, const QString &name)
{
    // FullyDecoded resolves percent escapes, so tests compare plain text. A name that is absent
    // gives an empty string, just as an empty value does; comparing names() is what tells the two
    // apart.
    return form.queryItemValue(name, QUrl::FullyDecoded);
}

} // namespace

class tst_ReportsViewEmail : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each data row, not once per function, so no row
    // sees another's database, server or screen.
    void init();
    void cleanup();

    // Qt Test pairs a function with its table by the _data suffix; renaming one without the other
    // would leave the test without its rows.
    void sendsTheGeneratedReport_data();
    void sendsTheGeneratedReport();
    void sendsTinyRatesWithFourSignificantDigits_data();
    void sendsTinyRatesWithFourSignificantDigits();
    void promptAsksForTheAddress();
    void cancelOrEmptyAddressSendsNothing_data();
    void cancelOrEmptyAddressSendsNothing();
    void failedSendSaysSo_data();
    void failedSendSaysSo();
    void eachAnswerIsShown();
    void sendsThroughTheRealService_data();
    void sendsThroughTheRealService();

private:
    // Rebuilt in init(), so the request count starts at zero for each row.
    std::unique_ptr<TestFormServer> m_server;
    // Held by value and left alone by init() and cleanup(), so a service once started goes on
    // serving later rows.
    ServiceProcess m_service;
    std::unique_ptr<ReportsDriver> m_driver;
};

void tst_ReportsViewEmail::init()
{
    // The order matters: the database must exist before it is seeded, and the seeding must be done
    // before the driver's screen reads it.
    TestEnvironment::freshDatabase();
    ReportsFixture::seed();
    // Companions on one trip leave every expense report's body as it was.
    ReportsFixture::shareParis();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // Echoing the recipient makes each answer distinguishable, which eachAnswerIsShown() needs to
    // tell two pending sends apart.
    m_server->setHandler([](const QUrlQuery &form) {
        return TestFormServer::Answer{("Report sent to " + value(form, QStringLiteral("to"))).toUtf8()};
    });
    Settings::setEmailServiceUrl(m_server->url(QStringLiteral("/email")));
    Settings::setReportSender(SENDER);
    m_driver = std::make_unique<ReportsDriver>();
}

void tst_ReportsViewEmail::cleanup()
{
    // The screen goes before the server, so no view is left waiting on a server that has already
    // been destroyed.
    m_driver.reset();
    m_server.reset();
}

void tst_ReportsViewEmail::sendsTheGeneratedReport_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("rep");
    QTest::addColumn<QString>("subject");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("filterValue");
    QTest::addColumn<QString>("body");

    // No filter applies here, so the form must carry just the five common fields. Commas inside a
    // value travel as &#044; to keep them apart from the commas between fields.
    QTest::newRow("trip report")
        << "rdoTrip" << Choices{} << "Trip" << "Trip Report" << "" << ""
        << "data[title:Alps,tripDate:July 1 2014,description:Hiking]"
           "[title:Oslo,tripDate:June 1 2013,description:Fjords]"
           "[title:Paris,tripDate:March 5 2012,description:Spring break]"
           "[title:Rome,tripDate:March 14 2012,description:Food&#044; art&#044; ruins]";
    QTest::newRow("trip expense summary")
        << "rdoTripExpSumm" << Choices{{"btnTrip", "Paris"}} << "TripExpenseSummary"
        << "Trip Expense Summary Report" << "trip" << "Paris"
        << "data[expDesc:Taxi,homeCurrency:CAD,homeAmount:12.35,paidCurrency:EUR,amount:10]";
    QTest::newRow("trip expenses")
        << "rdoTripExp" << Choices{{"btnTrip", "Paris"}} << "TripExpense" << "Trip Expense Report"
        << "trip" << "Paris" << "data[" + TAXI_PARIS + "]";
    // Plan records put a tilde between name and value where the other reports use a colon, as
    // times such as 09:00 contain a colon themselves. An empty info is still sent, as a name with
    // nothing after it.
    QTest::newRow("trip plans")
        << "rdoTripPlan" << Choices{{"btnTrip", "Paris"}} << "TripPlan" << "Trip Plan Report"
        << "trip" << "Paris"
        << "data[when~March 6 2012 09:00,what~Dinner,where~Le Marais,info~Booked&#044; 8 pm]"
           "[when~March 5 2012 14:30,what~Museum,where~Louvre&#044; Paris,info~]";
    // This report spans trips, so each record starts with its trip. The Rome taxi has no date, and
    // its expDate is sent empty rather than left out.
    QTest::newRow("by expense type")
        << "rdoExpType" << Choices{{"btnExpType", "Taxi"}} << "ExpType"
        << "Trip Expense by Expense Type Report" << "typ" << "Taxi"
        << "data[trip:Paris," + TAXI_PARIS + "]"
           "[trip:Rome,expDate:,expDesc:Taxi,description:Station,homeCurrency:EUR,homeAmount:30,"
           "paidCurrency:EUR,amount:30,exchangeRate:1]";
    // A month and a year: every day of that month, and the date part as composed.
    QTest::newRow("by date")
        << "rdoExpDate" << Choices{{"btnMonth", "March"}, {"btnYear", "2012"}} << "ExpDate"
        << "Trip Expenses by Date Report" << "dt" << "March 2012"
        << "data[trip:Paris," + TAXI_PARIS + "]"
           "[trip:Rome,expDate:March 15 2012,expDesc:Hotel,description:Two nights,homeCurrency:EUR,"
           "homeAmount:100,paidCurrency:EUR,amount:100,exchangeRate:1]";
    // Each group of balances adds up to zero. In EUR, Ana's 6.67 offsets 3.34 and 3.33, the odd
    // cent of 10 split three ways falling to Me; in CAD, 8.24 offsets 4.13 and 4.11. The two
    // suggested transfers, 3.34 and 3.33, then bring Ana's 6.67 back to zero.
    QTest::newRow("trip balances")
        << "rdoTripBalances" << Choices{{"btnTrip", "Paris"}} << "TripBalances" << "Trip Balances Report"
        << "trip" << "Paris"
        << "data[section:Balance as paid,member:Me,to:,amount:-3.34,currency:EUR]"
           "[section:Balance as paid,member:Ana,to:,amount:6.67,currency:EUR]"
           "[section:Balance as paid,member:Bo,to:,amount:-3.33,currency:EUR]"
           "[section:Balance at booked rates,member:Me,to:,amount:-4.13,currency:CAD]"
           "[section:Balance at booked rates,member:Ana,to:,amount:8.24,currency:CAD]"
           "[section:Balance at booked rates,member:Bo,to:,amount:-4.11,currency:CAD]"
           "[section:Suggested transfer,member:Me,to:Ana,amount:3.34,currency:EUR]"
           "[section:Suggested transfer,member:Bo,to:Ana,amount:3.33,currency:EUR]";
    // With a day but no month or year, the filter text keeps the blank and the comma that would
    // separate them, so " 15, " is compared with its spaces intact.
    QTest::newRow("by day")
        << "rdoExpDate" << Choices{{"btnDay", "15"}} << "ExpDate"
        << "Trip Expenses by Date Report" << "dt" << " 15, "
        << "data[trip:Rome,expDate:March 15 2012,expDesc:Hotel,description:Two nights,homeCurrency:EUR,"
           "homeAmount:100,paidCurrency:EUR,amount:100,exchangeRate:1]";
}

void tst_ReportsViewEmail::sendsTheGeneratedReport()
{
    QFETCH(QString, radio);
    QFETCH(Choices, choices);
    QFETCH(QString, rep);
    QFETCH(QString, subject);
    QFETCH(QString, filter);
    QFETCH(QString, filterValue);
    QFETCH(QString, body);
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate(radio, choices));
    QVERIFY(d.emailEnabled());
    QVERIFY(d.email(ADDRESS));
    QVERIFY(m_server->waitForRequests(1));
    // The answer comes back through the event loop after the server has seen the request, so the
    // message has to be waited for.
    QTRY_COMPARE(d.message(), "Report sent to " + ADDRESS);

    // Counted after the answer has been shown, so a report sent twice by then would be noticed.
    QCOMPARE(m_server->requestCount(), 1);
    const QUrlQuery form = m_server->requests().first();
    // The filter's field name differs by report (trip, typ or dt) and is expected just when the
    // row names one.
    QSet<QString> expected{"to", "fr", "rep", "subject", "body"};
    if (!filter.isEmpty())
        expected.insert(filter);
    QCOMPARE(names(form), expected);
    QCOMPARE(value(form, "to"), ADDRESS);
    QCOMPARE(value(form, "fr"), SENDER);
    QCOMPARE(value(form, "rep"), rep);
    QCOMPARE(value(form, "subject"), subject);
    if (!filter.isEmpty())
        QCOMPARE(value(form, filter), filterValue);
    QCOMPARE(value(form, "body"), body);

    // A success shows in the neutral colours (red is for failures), centred once and not
    // kept for re-centring.
    QCOMPARE(d.view()->popup->startColor(), Popup::ADVICE_START_COLOR);
    QCOMPARE(d.view()->popup->endColor(), Popup::ADVICE_END_COLOR);
    // The same value promptAsksForTheAddress() sees while the prompt is open: the success message
    // has not put a name of its own there.
    QCOMPARE(d.view()->selectedMenu, QStringLiteral("sendReport"));
}

// Four decimals would send VND's rate as 0 and IDR's as 0.0001; the screens show four
// significant digits, and so does the e-mail.
void tst_ReportsViewEmail::sendsTinyRatesWithFourSignificantDigits_data()
{
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("sent");
    QTest::newRow("VND") << "VND" << 0.0000416 << "exchangeRate:0.0000416";
    QTest::newRow("IDR") << "IDR" << 0.0000703 << "exchangeRate:0.0000703";
    // The rate is cut to four significant digits, 7031, so 0.000070312345 goes out as 0.00007031.
    // The two rows above have three digits and must not be padded with zeros.
    QTest::newRow("IDR unrounded") << "IDR" << 0.000070312345 << "exchangeRate:0.00007031";
    // Larger rates keep four decimals instead: 1.23456 becomes 1.2346, which is five significant
    // digits.
    QTest::newRow("above a tenth, as before") << "EUR" << 1.23456 << "exchangeRate:1.2346";
}

void tst_ReportsViewEmail::sendsTinyRatesWithFourSignificantDigits()
{
    QFETCH(QString, currency);
    QFETCH(double, rate);
    QFETCH(QString, sent);
    {
        // The inner block ends this DAO's life before the new screen is built.
        VelmoraDAO dao;
        Trips trip;
        trip.title = QStringLiteral("Hanoi");
        trip.tripDate = QStringLiteral("May 1, 2026");
        trip.homeCurrency = QStringLiteral("USD");
        trip.tripCurrency = currency;
        const int tripId = StoreFixture::addTrip(dao, trip);
        StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("May 2, 2026"), 1000000, currency,
                                 QStringLiteral("USD"), rate, QStringLiteral("Street food"));
    }
    // A screen that reads the trip just stored.
    m_driver = std::make_unique<ReportsDriver>();
    // Taken after the assignment, since replacing m_driver destroys the driver that init() made
    // and a reference to it would dangle.
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate(QStringLiteral("rdoTripExp"), {{QStringLiteral("btnTrip"), QStringLiteral("Hanoi")}}));
    QVERIFY(d.email(ADDRESS));
    QVERIFY(m_server->waitForRequests(1));
    const QString body = value(m_server->requests().first(), QStringLiteral("body"));
    // The rate is the last field of the trip's one record. Matching from the comma to the closing
    // bracket pins the whole value, so surplus digits or trailing zeros fail.
    QVERIFY2(body.endsWith(QLatin1Char(',') + sent + QLatin1Char(']')), qPrintable(body));
}

void tst_ReportsViewEmail::promptAsksForTheAddress()
{
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTrip"));
    QVERIFY(d.tap("btnEmail"));
    Confirm *prompt = d.view()->confirmPopup;
    QVERIFY(prompt && prompt->isOpen());
    QCOMPARE(prompt->title(), QStringLiteral("Email this Report"));
    QCOMPARE(prompt->message(), QStringLiteral("Please enter an email\naddress to send to:"));
    QVERIFY(prompt->prompt());
    QCOMPARE(d.view()->selectedMenu, QStringLiteral("sendReport"));
    // The prompt is re-centred when the screen turns.
    d.window()->resize(720, 400);
    // The resize reaches the screen through events, so the new position is polled for. Both
    // centres are in the parent's coordinates.
    QTRY_COMPARE(prompt->geometry().center(), prompt->parentWidget()->rect().center());
    prompt->cancelResponse();
}

void tst_ReportsViewEmail::cancelOrEmptyAddressSendsNothing_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accept");
    // The fourth combination, accepting with an address, is the one that sends and is covered by
    // the other tests.
    QTest::newRow("cancel with an address") << ADDRESS << false;
    QTest::newRow("cancel empty") << "" << false;
    QTest::newRow("accept empty") << "" << true;
}

void tst_ReportsViewEmail::cancelOrEmptyAddressSendsNothing()
{
    QFETCH(QString, typed);
    QFETCH(bool, accept);
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    QVERIFY(d.email(typed, accept));
    // Either state counts as closed: a prompt pointer that is null, or a prompt that still exists
    // but is not open.
    QVERIFY(!d.view()->confirmPopup || !d.view()->confirmPopup->isOpen());
    // A request would be pending from the moment it was sent.
    QCOMPARE(d.view()->emailsrv->pendingCount(), 0);
    QCOMPARE(m_server->requestCount(), 0);
    // A null message means none was put up, which is different from an empty one.
    QVERIFY(d.message().isNull());
    QVERIFY(d.emailEnabled());
}

void tst_ReportsViewEmail::failedSendSaysSo_data()
{
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");
    // With a reason given, the failure column is the HTTP status to answer with. Without one, it
    // is a keyword that failedSendSaysSo() turns into a held or a refused request.
    QTest::newRow("service error") << "500" << "mail relay unreachable";
    // The service's word on the address reaches the traveller.
    QTest::newRow("refused address") << "400" << "The address to send to is not a valid e-mail address";
    QTest::newRow("no answer") << "held" << "";
    QTest::newRow("no service") << "refused" << "";
}

void tst_ReportsViewEmail::failedSendSaysSo()
{
    QFETCH(QString, failure);
    QFETCH(QString, reason);
    ReportsDriver &d = *m_driver;
    if (!reason.isEmpty()) {
        m_server->answer(reason.toUtf8(), failure.toInt());
    } else if (failure == QLatin1String("held")) {
        m_server->setHolding(true);
        // The short timeout makes the held request fail after 300 ms, well inside the 10 seconds
        // allowed below.
        d.view()->emailsrv->setTimeoutMs(300);
    } else {
        // The driver already exists at this point, so the test relies on the screen reading the
        // address later than its construction.
        Settings::setEmailServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/email")));
    }
    QVERIFY(d.generate("rdoTripExp", {{"btnTrip", "Paris"}}));
    QVERIFY(d.email(ADDRESS));
    QTRY_VERIFY_WITH_TIMEOUT(!d.message().isNull(), 10000);
    const QStringList lines = d.message().split(QLatin1Char('\n'));
    QCOMPARE(lines.first(), QStringLiteral("The report could not be sent."));
    // The reason is expected on the second line. value(1) gives an empty string when there is no
    // such line, so a missing reason fails the comparison instead of reading past the list.
    if (!reason.isEmpty())
        QCOMPARE(lines.value(1), reason);
    QCOMPARE(d.view()->popup->startColor(), Popup::DEFAULT_START_COLOR);
    // The report can be sent again after a failure.
    QVERIFY(d.emailEnabled());
}

void tst_ReportsViewEmail::eachAnswerIsShown()
{
    ReportsDriver &d = *m_driver;
    // Holding keeps both requests unanswered, so the second is sent while the first is still
    // pending.
    m_server->setHolding(true);
    QVERIFY(d.generate("rdoTrip"));
    QVERIFY(d.email(QStringLiteral("first@example.org")));
    QVERIFY(d.email(QStringLiteral("second@example.org")));
    QVERIFY(m_server->waitForRequests(2));
    // The screen stays usable while the answers are on their way.
    QVERIFY(d.tap("btnFilter"));
    QVERIFY(d.find<QWidget>("pnlFilter")->isVisible());
    QTRY_COMPARE(m_server->heldCount(), 2);
    m_server->releaseOne(0);
    QTRY_COMPARE(d.message(), QStringLiteral("Report sent to first@example.org"));
    QVERIFY(d.closeMessage());
    // Index 0 again: releasing the first request moved the second to the front.
    m_server->releaseOne(0);
    QTRY_COMPARE(d.message(), QStringLiteral("Report sent to second@example.org"));
}

void tst_ReportsViewEmail::sendsThroughTheRealService_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<Choices>("choices");
    QTest::addColumn<QString>("inMail");
    // Expected as a reader sees it, with plain commas, although the form carries them as &#044;.
    QTest::newRow("trip report") << "rdoTrip" << Choices{} << "Food, art, ruins";
    QTest::newRow("trip expenses") << "rdoTripExp" << Choices{{"btnTrip", "Paris"}} << "Airport";
    QTest::newRow("trip plans") << "rdoTripPlan" << Choices{{"btnTrip", "Paris"}} << "Louvre, Paris";
    QTest::newRow("by expense type") << "rdoExpType" << Choices{{"btnExpType", "Hotel"}} << "Two nights";
    QTest::newRow("by date") << "rdoExpDate" << Choices{{"btnMonth", "March"}, {"btnYear", "2012"}} << "Two nights";
    // These words are not in the body the screen sends for this report, so finding them shows that
    // the service laid the report out.
    QTest::newRow("trip expense summary") << "rdoTripExpSumm" << Choices{{"btnTrip", "Paris"}} << "Total at home";
    QTest::newRow("trip balances") << "rdoTripBalances" << Choices{{"btnTrip", "Paris"}} << "Suggested transfer";
}

void tst_ReportsViewEmail::sendsThroughTheRealService()
{
    QFETCH(QString, radio);
    QFETCH(Choices, choices);
    // A port of 0 means not yet started. If the service cannot start, the row is skipped rather
    // than failed.
    QFETCH(QString, inMail);
    // One server for every row: starting it is what takes time.
    if (m_service.port() == 0 && !m_service.start())
        QSKIP(qPrintable(m_service.errorString()));
    const QDir outbox(m_service.outboxDir());
    // The outbox is shared by all rows, so the mails already there are noted and later subtracted
    // to find the new one.
    const QStringList before = outbox.entryList({QStringLiteral("*.eml")}, QDir::Files);
    Settings::setEmailServiceUrl(m_service.emailUrl());
    ReportsDriver &d = *m_driver;
    QVERIFY(d.generate(radio, choices));
    QVERIFY(d.email(QStringLiteral("traveller@example.org")));
    QTRY_VERIFY_WITH_TIMEOUT(!d.message().isNull(), 10000);
    QVERIFY2(d.message().contains(QStringLiteral("traveller@example.org")), qPrintable(d.message()));
    // Listed as soon as the message shows, so the mail must have been written before the service
    // answered.
    QStringList mails = outbox.entryList({QStringLiteral("*.eml")}, QDir::Files);
    for (const QString &old : before)
        mails.removeOne(old);
    QCOMPARE(mails.size(), 1);
    QFile mail(outbox.filePath(mails.first()));
    QVERIFY(mail.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(mail.readAll());
    // The file is searched as raw text, headers included, so the phrase must stand in it unencoded
    // and unbroken. On failure the first 2000 characters are printed.
    QVERIFY2(text.contains(inMail), qPrintable(text.left(2000)));
    QVERIFY(text.contains(QStringLiteral("traveller@example.org")));
}

// The moc output is included after the class because a Q_OBJECT class declared in a .cpp file
// needs its generated code in the same file.
VELMORA_TEST_MAIN(tst_ReportsViewEmail)
#include "tst_ReportsViewEmail.moc"

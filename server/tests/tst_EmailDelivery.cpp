/*
 * Posts reports to a running server and reads back the resulting message. Without a relay
 * configured the message is picked up from the outbox folder; with one, SmtpSink receives it and
 * hands over envelope and text. MailReader then splits the message into headers, text, HTML and
 * attachments for checking. A sink has to exist before the configuration that takes its address,
 * and is declared before the server so that it outlives it.
 */
#include "MailReader.h"
#include "ServerFixture.h"
#include "SmtpSink.h"

#include <QTest>

#include <sys/stat.h>

// The e-mail endpoint end to end: what the app sends in, what lands in the outbox or at the
// SMTP relay.
class tst_EmailDelivery : public QObject {
    Q_OBJECT
private slots:
    void composesEachKind_data();
    void composesEachKind();
    void outboxFileIsPrivateAndComplete();
    void mailsAReportOf50000Rows();
    void deliversOverSmtp();
    void usesTheConfiguredEnvelopeSender();
    void reportsARelayThatRefuses();
    void refusesARelayWithoutTlsWhenRequired();
};

namespace {
// Fields common to all reports. The filter that some kinds need is added by the test, as its
// parameter name differs by kind.
httplib::Params request(const std::string &rep, const std::string &subject, const std::string &body)
{
    return {{"to", "traveller@example.com"}, {"fr", "reports@velmora.local"}, {"rep", rep},
            {"subject", subject}, {"body", body}};
}

// One record in brackets, with commas between fields, which is why a comma inside a value is
// written &#044;. The leading "data" is left off so that tests can put it, or further fields, in
// front.
const std::string kExpense = "[expDate:March 5 2012,expDesc:Taxi,description:Airport&#044; late,homeCurrency:CAD,"
                             "homeAmount:12.35,paidCurrency:EUR,amount:10,exchangeRate:1.2346]";

ServerConfig relayConfig(const QTemporaryDir &folder, const SmtpSink &sink)
{
    ServerConfig config = ServerFixture::defaultConfig(folder);
    // Having a relay address is what sends reports there instead of to the outbox; the address
    // holds the port the sink was given.
    config.smtpUrl = sink.url();
    return config;
}

// The one message in the outbox, read back and checked for form.
std::optional<MailReader> onlyOutboxMail(const ServerFixture &server, std::string &error)
{
    const auto files = server.outboxFiles();
    // front() is evaluated only when there is exactly one file, so an empty outbox ends in the
    // error text.
    if (files.size() != 1 || !files.front().ends_with(".eml")) {
        error = std::to_string(files.size()) + " files in the outbox";
        return std::nullopt;
    }
    return MailReader::read(fileContent(files.front()), error);
}
} // namespace

void tst_EmailDelivery::composesEachKind_data()
{
    QTest::addColumn<QString>("rep");
    QTest::addColumn<QString>("filterParam");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("filterLine");
    QTest::addColumn<QString>("row");
    // Trips take no filter parameter, and the message says "All trips" in its place.
    QTest::newRow("trips") << "Trip" << "" << ""
        << "data[title:Paris&#044; Nice,tripDate:March 5 2012,description:Spring break]"
        << "All trips" << "Paris, Nice March 5 2012 Spring break";
    // Amounts are brought to two decimals, 10 to 10.00, while the rate 1.2346 is shown as sent.
    QTest::newRow("trip expenses") << "TripExpense" << "trip" << "Paris" << QString::fromStdString("data" + kExpense)
        << "Trip: Paris" << "March 5 2012 Taxi Airport, late 10.00 EUR 1.2346 12.35 CAD";
    // Plans put ~ between name and value, so the colon in 14:30 stays part of the value. The empty
    // info adds nothing to the row.
    QTest::newRow("trip plans") << "TripPlan" << "trip" << "Paris"
        << "data[when~March 5 2012 14:30,what~Museum,where~Louvre&#044; Paris,info~]"
        << "Trip: Paris" << "March 5 2012 14:30 Museum Louvre, Paris";
    // substr(1) drops the opening bracket of kExpense, so that the trip becomes the first field of
    // the same record.
    QTest::newRow("by expense type") << "ExpType" << "typ" << "Taxi"
        << QString::fromStdString("data[trip:Paris," + kExpense.substr(1))
        << "Expense type: Taxi" << "Paris March 5 2012 Taxi Airport, late 10.00 EUR 1.2346 12.35 CAD";
    QTest::newRow("by date") << "ExpDate" << "dt" << "March 2012"
        << QString::fromStdString("data[trip:Paris," + kExpense.substr(1))
        << "Date: March 2012" << "Paris March 5 2012 Taxi Airport, late 10.00 EUR 1.2346 12.35 CAD";
    // A summary record has neither date nor rate, only the type and its two totals, and the row
    // must not show gaps for them.
    QTest::newRow("trip expense summary") << "TripExpenseSummary" << "trip" << "Paris"
        << "data[expDesc:Food and Drink,homeCurrency:CAD,homeAmount:22.5,paidCurrency:EUR,amount:15]"
        << "Trip: Paris" << "Food and Drink 15.00 EUR 22.50 CAD";
}

void tst_EmailDelivery::composesEachKind()
{
    QFETCH(QString, rep);
    QFETCH(QString, filterParam);
    QFETCH(QString, filter);
    QFETCH(QString, body);
    QFETCH(QString, filterLine);
    QFETCH(QString, row);
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    auto params = request(rep.toStdString(), "A Report", body.toStdString());
    if (!filterParam.isEmpty())
        params.emplace(filterParam.toStdString(), filter.toStdString());
    const auto reply = server.post("/email", params);
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    QCOMPARE(reply->body, "Report for traveller@example.com saved in the outbox");
    std::string error;
    const auto mail = onlyOutboxMail(server, error);
    QVERIFY2(mail, error.c_str());
    QCOMPARE(mail->headers.at("Subject"), "A Report");
    const QStringList lines = QString::fromStdString(mail->plainText).split(QStringLiteral("\r\n"));
    QCOMPARE(lines.value(0), "A Report");
    QCOMPARE(lines.value(1), filterLine);
    // simplified() turns runs of spaces into one, so the check does not depend on column widths.
    QCOMPARE(lines.value(5).simplified(), row);
    QVERIFY(QString::fromStdString(mail->html).contains("<p>" + filterLine + "</p>"));
    QVERIFY(!QString::fromStdString(mail->plainText + mail->html).contains("&#044;"));
}

void tst_EmailDelivery::outboxFileIsPrivateAndComplete()
{
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    // The same report is posted three times in quick succession and must leave three files, so
    // their names may not collide. The body "data" without records is a valid report of 0 rows.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(server.post("/email", request("Trip", "Trip Report", "data"))->status, 200);
    const auto files = server.outboxFiles();
    QCOMPARE(files.size(), 3u);
    for (const auto &file : files) {
        QVERIFY(file.ends_with(".eml"));
        struct stat info {};
        QCOMPARE(::stat(file.c_str(), &info), 0);
        // Reports hold personal expenses, so only the owner may read or write the file.
        QCOMPARE(info.st_mode & 0777, 0600u);
    }
    QVERIFY(server.logged("email: Trip report of 0 rows through the outbox"));
}

void tst_EmailDelivery::mailsAReportOf50000Rows()
{
    // Every row carries 12.35 CAD and 10 EUR, so the totals must be 617500.00 and 500000.00.
    constexpr int kRows = 50000;
    std::string body = "data";
    for (int i = 0; i < kRows; ++i) {
        // The first row has a comma and quotes to exercise CSV quoting; the others carry a
        // two-byte UTF-8 letter and their own number.
        const std::string description = i == 0 ? "Dinner&#044; \"Chez Marcel\"" : "Caf\xC3\xA9 " + std::to_string(i);
        // The remainder keeps the day between 1 and 28. The last row has i = 49999, and 49999 % 28
        // = 19, which gives May 20.
        body += "[trip:Lisbon 2024,expDate:May " + std::to_string(1 + i % 28) + " 2024,expDesc:Food and Drink,description:"
            + description + ",homeCurrency:CAD,homeAmount:12.35,paidCurrency:EUR,amount:10,exchangeRate:1.235]";
    }
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    auto params = request("ExpType", "Expenses by Type", body);
    params.emplace("typ", "Food and Drink");
    const auto reply = server.post("/email", params);
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    std::string error;
    const auto mail = onlyOutboxMail(server, error);
    QVERIFY2(mail, error.c_str());
    const QString text = QString::fromStdString(mail->plainText);
    QVERIFY2(text.contains("The report's 50000 rows are too many to show here: they are in the attached file report.csv."),
             qPrintable(text.left(500)));
    // Totals still close the e-mail, over every row.
    QVERIFY(text.contains("Total at home: 617500.00 CAD\r\nTotal paid: 500000.00 EUR"));
    // The apostrophe is escaped in the HTML part but stands as it is in the plain text.
    QVERIFY(QString::fromStdString(mail->html).contains("<p>The report&#39;s 50000 rows are too many to show here"));
    QCOMPARE(mail->attachments.size(), 1u);
    const auto &csv = mail->attachments.front();
    QCOMPARE(csv.fileName, "report.csv");
    QCOMPARE(csv.contentType, "text/csv");
    const QStringList lines = QString::fromStdString(csv.content).split("\r\n");
    // A header, 50000 rows and the empty string after the last line end make 50002 pieces, so row
    // i stands at index i + 1.
    QCOMPARE(lines.size(), kRows + 2);
    // The file opens with the UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding.
    QCOMPARE(lines.first(), QString::fromUtf8("\xEF\xBB\xBFTrip,Date,Type,Description,Paid,Paid currency,Rate,"
                                               "Home amount,Home currency"));
    // The description holds a comma and quotes, so the field is quoted and its inner quotes are
    // doubled.
    QCOMPARE(lines.at(1), "Lisbon 2024,May 1 2024,Food and Drink,\"Dinner, \"\"Chez Marcel\"\"\",10.00,EUR,1.235,12.35,CAD");
    QCOMPARE(lines.at(kRows), QString::fromUtf8("Lisbon 2024,May 20 2024,Food and Drink,Caf\xC3\xA9 49999,10.00,EUR,1.235,12.35,CAD"));
    QCOMPARE(lines.last(), "");
    QVERIFY(server.logged("email: ExpType report of 50000 rows (attached as CSV) through the outbox"));
}

void tst_EmailDelivery::deliversOverSmtp()
{
    const SmtpSink sink;
    QTemporaryDir folder;
    const ServerFixture server(relayConfig(folder, sink));
    auto params = request("TripExpense", "Trip Expense Report", "data" + kExpense);
    params.emplace("trip", "Paris");
    const auto reply = server.post("/email", params);
    QVERIFY(reply);
    QCOMPARE(reply->body, "Report sent to traveller@example.com");
    QCOMPARE(reply->status, 200);
    // No wait is needed: the sink stores a message before it confirms it, and the services report
    // success after that.
    const auto mails = sink.mails();
    QCOMPARE(mails.size(), 1u);
    QCOMPARE(mails.front().sender, "reports@velmora.local");
    QCOMPARE(mails.front().recipients, std::vector<std::string>{"traveller@example.com"});
    std::string error;
    // The text passed through SMTP's dot-stuffing and back, and must still parse as a complete
    // message.
    const auto mail = MailReader::read(mails.front().data, error);
    QVERIFY2(mail, error.c_str());
    QCOMPARE(mail->headers.at("To"), "traveller@example.com");
    QVERIFY(mail->plainText.find("Airport, late") != std::string::npos);
    QVERIFY(server.outboxFiles().empty());
}

void tst_EmailDelivery::usesTheConfiguredEnvelopeSender()
{
    const SmtpSink sink;
    QTemporaryDir folder;
    ServerConfig config = relayConfig(folder, sink);
    // The envelope sender, where bounces go, is set apart from the From header, which must keep
    // the address the app sent.
    config.smtpFrom = "bounces@home.example.net";
    const ServerFixture server(config);
    QCOMPARE(server.post("/email", request("Trip", "Trip Report", "data"))->status, 200);
    QCOMPARE(sink.mails().at(0).sender, "bounces@home.example.net");
    std::string error;
    QCOMPARE(MailReader::read(sink.mails().at(0).data, error)->headers.at("From"), "reports@velmora.local");
}

void tst_EmailDelivery::reportsARelayThatRefuses()
{
    // This sink answers RCPT with 550, so the delivery ends before any message text and nothing is
    // stored.
    const SmtpSink sink(false);
    QTemporaryDir folder;
    const ServerFixture server(relayConfig(folder, sink));
    const auto reply = server.post("/email", request("Trip", "Trip Report", "data"));
    QVERIFY(reply);
    QCOMPARE(reply->status, 502);
    QCOMPARE(reply->body, "The report could not be sent: the mail relay did not take it");
    QVERIFY(sink.mails().empty());
    QVERIFY(server.logged("smtp: relay refused or unreachable"));
}

void tst_EmailDelivery::refusesARelayWithoutTlsWhenRequired()
{
    const SmtpSink sink;
    QTemporaryDir folder;
    ServerConfig config = relayConfig(folder, sink);
    // The sink's EHLO reply lists no extensions, so TLS cannot be started. The delivery must fail
    // rather than go on in plain text.
    config.smtpTlsRequired = true;
    const ServerFixture server(config);
    QCOMPARE(server.post("/email", request("Trip", "Trip Report", "data"))->status, 502);
    QVERIFY(sink.mails().empty());
}

QTEST_GUILESS_MAIN(tst_EmailDelivery)
#include "tst_EmailDelivery.moc"

#include "MailAddress.h"
#include "MailReader.h"
#include "MimeMessage.h"
#include "ReportBody.h"
#include "ReportKind.h"
#include "ReportMail.h"

#include <QStringList>
#include <QTest>

// Reading the app's report bodies and turning them into a readable e-mail.
class tst_ReportMail : public QObject {
    Q_OBJECT
private slots:
    void readsEachKindsBody_data();
    void readsEachKindsBody();
    void refusesWhatIsNoBody_data();
    void refusesWhatIsNoBody();
    void showsExpensesAsATableWithTotals();
    void showsBalancesAsATable();
    void escapesMarkupInTheHtmlPart();
    void saysSoWhenNothingMatched();
    void attachesRowsBeyondAReadableSize_data();
    void attachesRowsBeyondAReadableSize();
    void attachedFileKeepsFormulasAsText_data();
    void attachedFileKeepsFormulasAsText();
    void writesAWellFormedMessage();
    void datesTheMessageInEnglish_data();
    void datesTheMessageInEnglish();
    void checksAddresses_data();
    void checksAddresses();
};

namespace {
QStringList joined(const std::vector<ReportBody::Record> &records)
{
    QStringList rows;
    for (const auto &record : records) {
        QStringList fields;
        for (const auto &value : record)
            fields << QString::fromStdString(value);
        rows << fields.join(QLatin1Char('|'));
    }
    return rows;
}

std::vector<ReportBody::Record> parsed(const std::string &rep, const std::string &body)
{
    std::string error;
    auto records = ReportBody::parse(body, *ReportKind::find(rep), error);
    return records ? *records : std::vector<ReportBody::Record>{};
}

const std::string kTwoExpenses =
    "data[trip:Paris,expDate:March 5 2012,expDesc:Taxi,description:Airport,homeCurrency:CAD,homeAmount:12.35,"
    "paidCurrency:EUR,amount:10,exchangeRate:1.2346]"
    "[trip:Paris,expDate:March 6 2012,expDesc:Food,description:Cr\xC3\xAApes,homeCurrency:CAD,homeAmount:5.5,"
    "paidCurrency:USD,amount:4,exchangeRate:1.375]";
} // namespace

void tst_ReportMail::readsEachKindsBody_data()
{
    QTest::addColumn<QString>("rep");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QStringList>("records");
    QTest::newRow("trips, commas decoded") << "Trip"
        << "data[title:Paris&#044; Nice,tripDate:March 5 2012,description:Spring break]"
        << QStringList{"Paris, Nice|March 5 2012|Spring break"};
    QTest::newRow("three trips") << "Trip"
        << "data[title:A,tripDate:,description:][title:B,tripDate:May 1 2013,description:x][title:C,tripDate:,description:y]"
        << QStringList{"A||", "B|May 1 2013|x", "C||y"};
    QTest::newRow("expense with raw comma and brackets") << "TripExpense"
        << "data[expDate:March 5 2012,expDesc:Food, drinks,description:[late]: 2&#044;3&#044;4,homeCurrency:CAD,"
           "homeAmount:12.35,paidCurrency:EUR,amount:10,exchangeRate:1.2346]"
        << QStringList{"March 5 2012|Food, drinks|[late]: 2,3,4|CAD|12.35|EUR|10|1.2346"};
    QTest::newRow("plan, colon in the time, empty info") << "TripPlan"
        << "data[when~March 5 2012 14:30,what~Museum,where~Louvre&#044; Paris,info~]"
        << QStringList{"March 5 2012 14:30|Museum|Louvre, Paris|"};
    QTest::newRow("by type, empty rows left out") << "ExpType"
        << "data[][trip:Paris,expDate:March 5 2012,expDesc:Taxi,description:Airport,homeCurrency:CAD,"
           "homeAmount:12.35,paidCurrency:EUR,amount:10,exchangeRate:1.2346][]"
        << QStringList{"Paris|March 5 2012|Taxi|Airport|CAD|12.35|EUR|10|1.2346"};
    QTest::newRow("by date, line break in a description") << "ExpDate"
        << "data[trip:Rome,expDate:June 1 2014,expDesc:Bus,description:two\nlines,homeCurrency:,homeAmount:,"
           "paidCurrency:EUR,amount:2,exchangeRate:]"
        << QStringList{"Rome|June 1 2014|Bus|two\nlines|||EUR|2|"};
    QTest::newRow("trip expense summary") << "TripExpenseSummary"
        << "data[expDesc:Food and Drink,homeCurrency:CAD,homeAmount:22.5,paidCurrency:EUR,amount:15]"
           "[expDesc:Taxi,homeCurrency:CAD,homeAmount:20,paidCurrency:USD,amount:20]"
        << QStringList{"Food and Drink|CAD|22.5|EUR|15", "Taxi|CAD|20|USD|20"};
    QTest::newRow("trip balances, a name with a comma, yen without decimals") << "TripBalances"
        << "data[section:Balance as paid,member:Ann&#044; Lee,to:,amount:-334,currency:JPY]"
           "[section:Suggested transfer,member:Ann&#044; Lee,to:Bo,amount:334,currency:JPY]"
        << QStringList{"Balance as paid|Ann, Lee||-334|JPY", "Suggested transfer|Ann, Lee|Bo|334|JPY"};
    QTest::newRow("no rows") << "Trip" << "data" << QStringList{};
}

void tst_ReportMail::readsEachKindsBody()
{
    QFETCH(QString, rep);
    QFETCH(QString, body);
    QFETCH(QStringList, records);
    std::string error;
    const auto read = ReportBody::parse(body.toStdString(), *ReportKind::find(rep.toStdString()), error);
    QVERIFY2(read, error.c_str());
    QCOMPARE(joined(*read), records);
}

void tst_ReportMail::refusesWhatIsNoBody_data()
{
    QTest::addColumn<QString>("rep");
    QTest::addColumn<QString>("body");
    QTest::newRow("no data prefix") << "Trip" << "[title:a,tripDate:,description:]";
    QTest::newRow("unclosed") << "Trip" << "data[title:a,tripDate:,description:b";
    QTest::newRow("field missing") << "Trip" << "data[title:a,description:b]";
    QTest::newRow("another kind's record") << "TripPlan" << "data[title:a,tripDate:,description:b]";
    QTest::newRow("text after the records") << "Trip" << "data[title:a,tripDate:,description:b]junk";
    QTest::newRow("plan with colons") << "TripPlan" << "data[when:x,what:y,where:z,info:w]";
    QTest::newRow("balance without its currency") << "TripBalances" << "data[section:x,member:y,to:,amount:1]";
}

void tst_ReportMail::refusesWhatIsNoBody()
{
    QFETCH(QString, rep);
    QFETCH(QString, body);
    std::string error;
    QVERIFY(!ReportBody::parse(body.toStdString(), *ReportKind::find(rep.toStdString()), error));
    QVERIFY(!error.empty());
}

void tst_ReportMail::showsExpensesAsATableWithTotals()
{
    const ReportMail mail(*ReportKind::find("ExpType"), "Trip Expense by Expense Type Report", "Taxi",
                          parsed("ExpType", kTwoExpenses));
    const QStringList lines = QString::fromStdString(mail.plainText()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), "Trip Expense by Expense Type Report");
    QCOMPARE(lines.value(1), "Expense type: Taxi");
    QCOMPARE(lines.value(3).simplified(), "Trip Date Type Description Paid Rate Home amount");
    QCOMPARE(lines.value(5).simplified(), "Paris March 5 2012 Taxi Airport 10.00 EUR 1.2346 12.35 CAD");
    // Columns line up: each heading starts where its cells start, accented text included.
    QCOMPARE(lines.value(5).indexOf("10.00 EUR"), lines.value(3).indexOf("Paid"));
    QCOMPARE(lines.value(6).indexOf("4.00 USD"), lines.value(3).indexOf("Paid"));
    QVERIFY(lines.contains("Total at home: 17.85 CAD"));
    QVERIFY(lines.contains("Total paid: 10.00 EUR, 4.00 USD"));
    const QString html = QString::fromStdString(mail.html());
    QVERIFY(html.contains("<th align=\"left\">Home amount</th>"));
    QVERIFY(html.contains("<td>Paris</td><td>March 5 2012</td><td>Taxi</td><td>Airport</td><td>10.00 EUR</td>"
                          "<td>1.2346</td><td>12.35 CAD</td>"));
}

// Balances keep their currency's own decimals: a balance is no sum to round to cents.
void tst_ReportMail::showsBalancesAsATable()
{
    const ReportMail mail(*ReportKind::find("TripBalances"), "Trip Balances Report", "Lisbon",
                          parsed("TripBalances", "data[section:Balance as paid,member:Me,to:,amount:-1.250,currency:KWD]"
                                                 "[section:Suggested transfer,member:Me,to:Ana,amount:1000,currency:JPY]"));
    const QStringList lines = QString::fromStdString(mail.plainText()).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), "Trip Balances Report");
    QCOMPARE(lines.value(1), "Trip: Lisbon");
    QCOMPARE(lines.value(3).simplified(), "Section Member Pays to Amount");
    QCOMPARE(lines.value(5).simplified(), "Balance as paid Me -1.250 KWD");
    QCOMPARE(lines.value(6).simplified(), "Suggested transfer Me Ana 1000 JPY");
}

void tst_ReportMail::escapesMarkupInTheHtmlPart()
{
    const ReportMail mail(*ReportKind::find("TripPlan"), "Trip <Plan> Report", "Tom & \"Jo\"",
                          parsed("TripPlan", "data[when~May 1 2013 09:00,what~<script>x</script>,where~a\nb,info~']"));
    const QString html = QString::fromStdString(mail.html());
    QVERIFY(!html.contains("<script>"));
    QVERIFY(html.contains("<td>&lt;script&gt;x&lt;/script&gt;</td><td>a<br>b</td><td>&#39;</td>"));
    QVERIFY(html.contains("<h2>Trip &lt;Plan&gt; Report</h2>"));
    QVERIFY(html.contains("<p>Trip: Tom &amp; &quot;Jo&quot;</p>"));
}

void tst_ReportMail::saysSoWhenNothingMatched()
{
    const ReportMail mail(*ReportKind::find("Trip"), "Trip Report", "", {});
    QCOMPARE(QString::fromStdString(mail.plainText()), "Trip Report\nAll trips\n\nNo records.\n");
    QVERIFY(QString::fromStdString(mail.html()).contains("<p>No records.</p>"));
}

void tst_ReportMail::attachesRowsBeyondAReadableSize_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("attached");
    QTest::newRow("one") << 1 << false;
    QTest::newRow("as many as read well") << int(ReportMail::maxInlineRows) << false;
    QTest::newRow("one more") << int(ReportMail::maxInlineRows) + 1 << true;
}

void tst_ReportMail::attachesRowsBeyondAReadableSize()
{
    QFETCH(int, rows);
    QFETCH(bool, attached);
    std::vector<ReportBody::Record> records(std::size_t(rows), {"Paris", "March 5 2012", "Taxi", "Airport", "CAD",
                                                                "12.35", "EUR", "10", "1.2346"});
    const ReportMail mail(*ReportKind::find("ExpType"), "Expenses by Type", "Taxi", records);
    QCOMPARE(mail.attachesRecords(), attached);
    const QString text = QString::fromStdString(mail.plainText());
    const QString html = QString::fromStdString(mail.html());
    const QString line = QString("The report's %1 rows are too many to show here: they are in the attached file report.csv.").arg(rows);
    QCOMPARE(text.contains(line), attached);
    QCOMPARE(text.count("Airport"), attached ? 0 : rows);
    QCOMPARE(html.contains("<table"), !attached);
    QCOMPARE(text.contains(QString("Total at home: %1 CAD").arg(12.35 * rows, 0, 'f', 2)), true);
    const QStringList csv = QString::fromStdString(mail.csv()).split("\r\n");
    QCOMPARE(csv.size(), rows + 2);
    QCOMPARE(csv.at(1), "Paris,March 5 2012,Taxi,Airport,10.00,EUR,1.2346,12.35,CAD");
}

// A spreadsheet opening report.csv runs no cell as a formula; numbers stay numbers.
void tst_ReportMail::attachedFileKeepsFormulasAsText_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("line");
    QTest::newRow("plain") << "Airport" << "10" << "Paris,March 5 2012,Taxi,Airport,10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("equals") << "=1+1" << "10" << "Paris,March 5 2012,Taxi,'=1+1,10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("link") << "=HYPERLINK(\"http://x\",\"y\")" << "10"
                          << "Paris,March 5 2012,Taxi,\"'=HYPERLINK(\"\"http://x\"\",\"\"y\"\")\",10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("plus") << "+47 123" << "10" << "Paris,March 5 2012,Taxi,'+47 123,10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("minus") << "-1+2" << "10" << "Paris,March 5 2012,Taxi,'-1+2,10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("at") << "@SUM(A1)" << "10" << "Paris,March 5 2012,Taxi,'@SUM(A1),10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("tab") << "\t=1" << "10" << "Paris,March 5 2012,Taxi,'\t=1,10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("carriage return") << "\r=1" << "10" << "Paris,March 5 2012,Taxi,\"'\r=1\",10.00,EUR,1.2346,12.35,CAD";
    QTest::newRow("negative amount") << "Refund" << "-10" << "Paris,March 5 2012,Taxi,Refund,-10.00,EUR,1.2346,12.35,CAD";
}

void tst_ReportMail::attachedFileKeepsFormulasAsText()
{
    QFETCH(QString, description);
    QFETCH(QString, amount);
    QFETCH(QString, line);
    const ReportBody::Record record{"Paris", "March 5 2012", "Taxi", description.toStdString(), "CAD",
                                    "12.35", "EUR", amount.toStdString(), "1.2346"};
    const ReportMail mail(*ReportKind::find("ExpType"), "Expenses by Type", "Taxi", {record});
    QCOMPARE(QString::fromStdString(mail.csv()).split("\r\n").value(1), line);
}

void tst_ReportMail::writesAWellFormedMessage()
{
    const std::string longLine(300, 'x');
    std::string subject;
    for (int i = 0; i < 5; ++i)
        subject += "Rapport d'\xC3\xA9t\xC3\xA9 \xE2\x82\xAC ";
    const MimeMessage message{"reports@velmora.local", "traveller@example.com", subject,
                              "Caf\xC3\xA9 = 3 \n" + longLine + "\n.dot\n", "<p>" + longLine + "</p>"};
    std::string error;
    const auto read = MailReader::read(message.toRfc5322(0), error);
    QVERIFY2(read, error.c_str());
    QCOMPARE(read->headers.at("Date"), "Thu, 01 Jan 1970 00:00:00 +0000");
    QCOMPARE(read->headers.at("From"), "reports@velmora.local");
    QCOMPARE(read->headers.at("To"), "traveller@example.com");
    QCOMPARE(read->headers.at("MIME-Version"), "1.0");
    QVERIFY(read->headers.at("Message-ID").ends_with("@velmora-services>"));
    // Encoded-words of at most 75 characters, each whole UTF-8 on its own.
    QByteArray decoded;
    const QStringList words = QString::fromStdString(read->headers.at("Subject")).split(QLatin1Char(' '));
    QVERIFY(words.size() > 1);
    for (const QString &word : words) {
        QVERIFY(word.startsWith("=?UTF-8?B?") && word.endsWith("?=") && word.size() <= 75);
        const QByteArray piece = QByteArray::fromBase64(word.mid(10, word.size() - 12).toLatin1());
        QCOMPARE(QString::fromUtf8(piece).toUtf8(), piece);
        decoded += piece;
    }
    QCOMPARE(decoded.toStdString(), subject);
    QCOMPARE(read->plainText, "Caf\xC3\xA9 = 3 \r\n" + longLine + "\r\n.dot\r\n");
    QCOMPARE(read->html, "<p>" + longLine + "</p>\r\n");
}

void tst_ReportMail::checksAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "traveller@example.com" << true;
    QTest::newRow("tags and dots") << "first.last+trips@mail.example.org" << true;
    QTest::newRow("no domain dot") << "someone@localhost" << false;
    QTest::newRow("two at signs") << "a@b@example.com" << false;
    QTest::newRow("list") << "a@example.com,b@example.com" << false;
    QTest::newRow("display name") << "Jo <jo@example.com>" << false;
    QTest::newRow("space") << "jo smith@example.com" << false;
    QTest::newRow("double dot") << "jo..smith@example.com" << false;
    QTest::newRow("hyphen edge") << "jo@-example.com" << false;
    QTest::newRow("empty local part") << "@example.com" << false;
    QTest::newRow("too long") << QString(250, 'a') + "@example.com" << false;
}

void tst_ReportMail::checksAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    QCOMPARE(isMailAddress(address.toStdString()), valid);
}

void tst_ReportMail::datesTheMessageInEnglish_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qlonglong>("sentAt");
    QTest::addColumn<QString>("date");
    QTest::newRow("epoch") << "en_US" << 0LL << "Thu, 01 Jan 1970 00:00:00 +0000";
    QTest::newRow("German") << "de_DE" << 1709600000LL << "Tue, 05 Mar 2024 00:53:20 +0000";
    QTest::newRow("French") << "fr_FR" << 1765432100LL << "Thu, 11 Dec 2025 05:48:20 +0000";
    QTest::newRow("Japanese") << "ja_JP" << 1751328000LL << "Tue, 01 Jul 2025 00:00:00 +0000";
}

void tst_ReportMail::datesTheMessageInEnglish()
{
    QFETCH(QString, locale);
    QFETCH(qlonglong, sentAt);
    QFETCH(QString, date);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const MimeMessage message{"reports@velmora.local", "traveller@example.com", "Trip Report", "x\n", "<p>x</p>"};
    const std::string text = message.toRfc5322(std::time_t(sentAt));
    QLocale::setDefault(before);
    std::string error;
    const auto read = MailReader::read(text, error);
    QVERIFY2(read, error.c_str());
    QCOMPARE(QString::fromStdString(read->headers.at("Date")), date);
}

QTEST_GUILESS_MAIN(tst_ReportMail)
#include "tst_ReportMail.moc"

/*
 * Checks currency conversion from the reading of an amount to the HTTP answer. The two amount
 * tests call the parsing and formatting functions directly; the others start a server in a
 * temporary folder of their own, so files changed by one case cannot reach another. Several
 * replace or remove rates files while the server runs, then look at its next answer and its log.
 * The clock stands still from initTestCase() to cleanupTestCase(), because the server judges the
 * day of a rates file against it.
 */
#include "ConversionService.h"
#include "RateStore.h"
#include "ServiceClock.h"
#include "ServerFixture.h"

#include <QRegularExpression>
#include <QTest>

#include <fstream>
#include <limits>

// The conversion endpoint over HTTP, its amount reading and writing, rates reloading, and
// conversion by date. Figures per euro of the shipped snapshot: USD 1.1617, GBP 0.86665, IDR
// 20737.51 (bank's file of 2026-05-28), XOF 652.654213 (per-euro file of 2021-11-17); of the
// 90-day sample: USD 1.0565 and GBP 0.86355 on Friday 2017-03-03, USD 1.0609 on 2017-02-24,
// 1.0446 on 2016-12-23, 1.0541 on 2016-12-30, 1.0702 on its first day, 2016-12-05.
class tst_Conversion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    // Qt Test calls a slot ending in _data first, then the slot of the same name without the
    // ending once for each row. The names and types in QFETCH must match the columns added there.
    void readsAmounts_data();
    void readsAmounts();
    void writesAmounts_data();
    void writesAmounts();
    void converts_data();
    void converts();
    void refuses_data();
    void refuses();
    void reportsTheDateOfTheRates();
    void reloadsReplacedRatesFiles();
    void keepsLastGoodRatesWhenAFileBreaks();
    void answersUnavailableWithoutRates();
    void convertsAtTheDayAsked_data();
    void convertsAtTheDayAsked();
    void refusesABadDay_data();
    void refusesABadDay();
    void keepsEveryDayReadAcrossRestarts();
    void answersTheRateUsed_data();
    void answersTheRateUsed();
    void refusesImplausibleRatesFiles_data();
    void refusesImplausibleRatesFiles();
    void aHeldFutureDayNeverBlocksARealOne();
    void aBankDayKeepsTheBanksFigure();
};

namespace {
void writeFile(const std::string &path, const std::string &content)
{
    // Written beside and renamed, as an operator's copy would land.
    std::ofstream(path + ".new", std::ios::binary) << content;
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the rename. The rename replaces the old file in one step, so a server reading at
    // that moment finds the old content or the new, never half of it.
    std::rename((path + ".new").c_str(), path.c_str());
}

std::string ecbFile(const std::string &date, const std::string &usd)
{
    // GBP is fixed at 0.5 to keep cross rates easy to follow: with USD at 2.0, one pound is 1 /
    // 0.5 * 2.0 = 4.00 dollars.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\" "
           "xmlns=\"http://www.ecb.int/vocabulary/2002-08-01/eurofxref\">\n"
           "<Cube><Cube time='" + date + "'><Cube currency='USD' rate='" + usd + "'/>"
           "<Cube currency='GBP' rate='0.5'/></Cube></Cube></gesmes:Envelope>\n";
}

// A per-euro figure of n digits: far beyond any currency, yet a plain finite number.
std::string digits(std::size_t n)
{
    // The length counts the leading 1, so digits(301) is 1e300, still below the largest double of
    // about 1.8e308, and digits(40) is 1e39.
    return std::string(1, '1') + std::string(n - 1, '0') + ".0";
}

// "status body", or "no answer".
QString convert(const ServerFixture &server, const std::string &from, const std::string &to, const std::string &amount)
{
    // No day is sent, so the newest rates apply. Status and body come back as one text, which lets
    // a single comparison check both.
    const auto reply = server.post("/convert", {{"fr", from}, {"to", to}, {"amt", amount}});
    return QString::fromStdString(reply ? std::to_string(reply->status) + ' ' + reply->body : "no answer");
}
} // namespace

void tst_Conversion::initTestCase()
{
    // 2026-12-21 10:00 UTC: "tomorrow" for the rates files is 2026-12-22 on any day the tests run.
    ServiceClock::set(ServiceClock::TimePoint(std::chrono::seconds(1797847200)));
}

void tst_Conversion::cleanupTestCase()
{
    ServiceClock::reset();
}

// For rows marked invalid the value column is only a filler that readsAmounts() does not compare.
void tst_Conversion::readsAmounts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("value");
    QTest::newRow("point") << "12.5" << true << 12.5;
    QTest::newRow("decimal comma") << "12,50" << true << 12.5;
    QTest::newRow("spaces around") << " 7 " << true << 7.0;
    QTest::newRow("negative") << "-3.25" << true << -3.25;
    QTest::newRow("leading point") << ".5" << true << 0.5;
    QTest::newRow("words") << "abc" << false << 0.0;
    // A comma is read as the decimal sign, so a figure with both signs is refused rather than
    // taken for 1234.5 or 1.234.
    QTest::newRow("grouped") << "1,234.5" << false << 0.0;
    QTest::newRow("space grouped") << "12 500" << false << 0.0;
    // The C library's number functions would accept this row and the next two, as 1000, 16 and
    // not-a-number. An amount must be plain decimal digits.
    QTest::newRow("exponent") << "1e3" << false << 0.0;
    QTest::newRow("hex") << "0x10" << false << 0.0;
    QTest::newRow("not a number") << "nan" << false << 0.0;
    QTest::newRow("sign only") << "-" << false << 0.0;
    QTest::newRow("trailing text") << "12abc" << false << 0.0;
    // Fourteen nines are refused, while the thirteen nines sent in refusesImplausibleRatesFiles()
    // must still convert.
    QTest::newRow("beyond cents") << "99999999999999" << false << 0.0;
}

void tst_Conversion::readsAmounts()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(double, value);
    const auto amount = parseAmount(text.toStdString());
    QCOMPARE(amount.has_value(), valid);
    // An empty optional holds no value to compare, and reading it would be undefined.
    if (valid)
        QCOMPARE(*amount, value);
}

void tst_Conversion::writesAmounts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("two decimals") << 2.5 << "2.50";
    QTest::newRow("rounded") << 0.746 << "0.75";
    QTest::newRow("no grouping") << 1234567.891 << "1234567.89";
    // Rounding -0.001 to two decimals with printf gives "-0.00"; the sign must go when nothing is
    // left of the amount.
    QTest::newRow("no negative zero") << -0.001 << "0.00";
    QTest::newRow("negative") << -12.345678 << "-12.35";
    // No figure rather than a cut-off or unfinished text.
    QTest::newRow("beyond any amount") << 1e300 << "(none)";
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << "(none)";
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << "(none)";
}

void tst_Conversion::writesAmounts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The text "(none)" stands for an empty optional, so refused values fit the same text column
    // as written ones.
    QCOMPARE(QString::fromStdString(formatAmount(value).value_or("(none)")), text);
}

// Figures are units per euro, so an amount is divided by the source's figure and multiplied by the
// target's.
void tst_Conversion::converts_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("answer");
    QTest::newRow("same currency") << "EUR" << "EUR" << "10" << "200 10.00";
    QTest::newRow("same non-euro currency") << "XOF" << "XOF" << "1500" << "200 1500.00";
    QTest::newRow("from euro") << "EUR" << "USD" << "200" << "200 232.34";
    QTest::newRow("into euro") << "USD" << "EUR" << "232.34" << "200 200.00";
    // 1000 / 1.1617 * 0.86665 = 746.0187, rounded to cents only at the end.
    QTest::newRow("cross rate") << "USD" << "GBP" << "1000" << "200 746.02";
    // 1000 / 652.654213 * 1.1617 = 1.78, with one figure from each file although their days are
    // years apart.
    QTest::newRow("across both files") << "XOF" << "USD" << "1000" << "200 1.78";
    QTest::newRow("decimal comma") << "EUR" << "USD" << "12,5" << "200 14.52";
    QTest::newRow("no grouping, no no-break space") << "EUR" << "IDR" << "1000000" << "200 20737510000.00";
}

void tst_Conversion::converts()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, amount);
    QFETCH(QString, answer);
    // Declared before the server, so that it outlives it: locals are destroyed in reverse order.
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    QCOMPARE(convert(server, from.toStdString(), to.toStdString(), amount.toStdString()), answer);
    // The same request as GET must give the same answer as the POST above. The amount is
    // percent-encoded, so "12,5" travels as "12%2C5".
    const auto viaGet = server.get("/convert?fr=" + from.toStdString() + "&to=" + to.toStdString() + "&amt="
                                   + QUrl::toPercentEncoding(amount).toStdString());
    QVERIFY(viaGet);
    QCOMPARE(QString::fromStdString(std::to_string(viaGet->status) + ' ' + viaGet->body), answer);
    QCOMPARE(QString::fromStdString(viaGet->get_header_value("Content-Type")), "text/plain; charset=utf-8");
}

void tst_Conversion::refuses_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("answer");
    QTest::newRow("unknown code") << "fr=XYZ&to=EUR&amt=1" << "400 Unknown currency: XYZ";
    QTest::newRow("unknown target") << "fr=EUR&to=ABC&amt=1" << "400 Unknown currency: ABC";
    QTest::newRow("lower case") << "fr=usd&to=EUR&amt=1" << "400 Unknown currency: usd";
    // The value decodes to a tag and a line break. Text that does not look like a code is not
    // repeated, which keeps markup out of the answer and line breaks out of the log; a plain wrong
    // code such as XYZ is named.
    QTest::newRow("markup as code") << "fr=%3Cb%3E%0A&to=EUR&amt=1" << "400 Unknown currency: (not a code)";
    QTest::newRow("bad amount") << "fr=EUR&to=USD&amt=ten" << "400 Amount is not a number";
    // An empty value counts as missing, so it gets this message and not the one for a bad number.
    QTest::newRow("empty amount") << "fr=EUR&to=USD&amt=" << "400 Missing parameter: amt";
    QTest::newRow("no amount") << "fr=EUR&to=USD" << "400 Missing parameter: amt";
    QTest::newRow("no source") << "to=USD&amt=1" << "400 Missing parameter: fr";
    // A repeated parameter is refused, since picking either value could convert into a currency
    // the client did not mean.
    QTest::newRow("twice") << "fr=EUR&to=USD&to=GBP&amt=1" << "400 Parameter given more than once: to";
}

void tst_Conversion::refuses()
{
    QFETCH(QString, query);
    QFETCH(QString, answer);
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    const auto reply = server.get("/convert?" + query.toStdString());
    QVERIFY(reply);
    QCOMPARE(QString::fromStdString(std::to_string(reply->status) + ' ' + reply->body), answer);
    // The log must give the same reason as the answer. The wait is needed because the request line
    // may be written after the client already has its reply.
    QVERIFY(server.waitForLog("GET /convert 400: " + reply->body));
}

void tst_Conversion::reportsTheDateOfTheRates()
{
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    // The older of the two rates used is the one that counts.
    const auto date = server.get("/date?fr=USD&to=XOF");
    QVERIFY(date);
    QCOMPARE(date->body, "2021-11-17");
    const auto converted = server.post("/convert", {{"fr", "EUR"}, {"to", "GBP"}, {"amt", "1"}});
    QVERIFY(converted);
    // The pound comes from the bank's file, and the euro on the other side does not make the date
    // any older.
    QCOMPARE(converted->get_header_value("X-Rate-Date"), "2026-05-28");
    // Looked up without waiting: unlike the request line, this one has to be in the log by the
    // time the answer arrives.
    QVERIFY(server.logged("convert EUR to GBP with rates of 2026-05-28 ("));
    QVERIFY(server.logged("rates-per-eur.csv read, 163 currencies of 2021-11-17 ("));
}

void tst_Conversion::reloadsReplacedRatesFiles()
{
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    const std::string rates = server.config().ratesDir + '/';
    QCOMPARE(convert(server, "EUR", "USD", "10"), "200 11.62");
    writeFile(rates + RateFiles::ecbFileName, ecbFile("2026-12-01", "2.0"));
    // The server was not restarted: this very request has to notice the replaced file.
    QCOMPARE(convert(server, "EUR", "USD", "10"), "200 20.00");
    QCOMPARE(convert(server, "GBP", "USD", "1"), "200 4.00");
    // A newer figure in the other file wins over the bank's older one.
    writeFile(rates + RateFiles::perEuroFileName, "date,2026-12-22\nUSD,3\nXOF,600\n");
    // USD now has 2.0 for 2026-12-01 and 3 for 2026-12-22, and the later day gives 30.00. That day
    // is tomorrow by the fixed clock, the latest one accepted.
    QCOMPARE(convert(server, "EUR", "USD", "10"), "200 30.00");
    QCOMPARE(convert(server, "EUR", "XOF", "1"), "200 600.00");
    // A day of figures once read stays held when its file is replaced.
    QCOMPARE(convert(server, "EUR", "AED", "1"), "200 4.16");
}

void tst_Conversion::keepsLastGoodRatesWhenAFileBreaks()
{
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    const std::string rates = server.config().ratesDir + '/';
    // The XML breaks off with its elements still open, as a half-copied file would.
    writeFile(rates + RateFiles::ecbFileName, "<gesmes:Envelope><Cube><Cube time='2026-12-01'>");
    // The first line is good and only the second is wrong, yet the file is refused as a whole.
    writeFile(rates + RateFiles::perEuroFileName, "date,2026-12-22\nUSD,-1\n");
    QCOMPARE(convert(server, "EUR", "USD", "10"), "200 11.62");
    QCOMPARE(convert(server, "EUR", "XOF", "1"), "200 652.65");
    QVERIFY(server.logged("eurofxref-daily.xml not used: not well-formed XML"));
    QVERIFY(server.logged("rates-per-eur.csv not used: line 2 is not a dated CODE,rate line; keeping its previous figures"));
    // Removing a file is treated like breaking it: the figures read from it stay in use, and the
    // log says so.
    std::remove((rates + RateFiles::ecbFileName).c_str());
    QCOMPARE(convert(server, "EUR", "USD", "10"), "200 11.62");
    QVERIFY(server.logged("eurofxref-daily.xml is missing; keeping its previous figures"));
}

void tst_Conversion::answersUnavailableWithoutRates()
{
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    // The folder does not exist. The server must still start, and answers 503 because the fault
    // lies with it and not with the request.
    config.ratesDir = folder.path().toStdString() + "/none";
    const ServerFixture server(config);
    QCOMPARE(convert(server, "EUR", "USD", "1"), "503 No exchange rates are loaded");
}

void tst_Conversion::convertsAtTheDayAsked_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rateDate");
    // With an amount of 100 the answer shows the figure directly: 100 * 1.0565 = 105.65. The day
    // used is the last one held at or before the day asked.
    QTest::newRow("a business day") << "EUR" << "USD" << "2017-03-03" << "105.65" << "2017-03-03";
    QTest::newRow("Saturday takes Friday") << "EUR" << "USD" << "2017-03-04" << "105.65" << "2017-03-03";
    QTest::newRow("Sunday takes Friday") << "EUR" << "USD" << "2017-02-26" << "106.09" << "2017-02-24";
    QTest::newRow("a holiday takes the day before") << "EUR" << "USD" << "2016-12-26" << "104.46" << "2016-12-23";
    QTest::newRow("New Year takes the year's last") << "EUR" << "USD" << "2017-01-01" << "105.41" << "2016-12-30";
    // Nothing is held on or before this day, so the first day held is taken instead, a later one.
    QTest::newRow("before the first day held") << "EUR" << "USD" << "2016-11-30" << "107.02" << "2016-12-05";
    // The gap runs from 2017-03-03 to 2026-05-28. The earlier end is used however long the gap is,
    // with no figure worked out between the two.
    QTest::newRow("between files") << "EUR" << "USD" << "2020-02-29" << "105.65" << "2017-03-03";
    QTest::newRow("after the last day held") << "EUR" << "USD" << "2030-01-01" << "116.17" << "2026-05-28";
    QTest::newRow("no day: the newest") << "EUR" << "USD" << "" << "116.17" << "2026-05-28";
    // 100 / 1.0565 * 0.86355 = 81.74, both figures taken from Friday.
    QTest::newRow("cross rate on a Saturday") << "USD" << "GBP" << "2017-03-04" << "81.74" << "2017-03-03";
    // The amount does not depend on a rate here, but a date is still reported, and it follows the
    // same rule.
    QTest::newRow("euro on a Saturday") << "EUR" << "EUR" << "2017-03-04" << "100.00" << "2017-03-03";
    // The per-euro file has one day only: the day further from the one asked is the one shown.
    QTest::newRow("a currency of one day") << "USD" << "XOF" << "2017-03-04" << "61775.13" << "2021-11-17";
}

void tst_Conversion::convertsAtTheDayAsked()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, day);
    QFETCH(QString, answer);
    QFETCH(QString, rateDate);
    QTemporaryDir folder;
    const ServerConfig config = ServerFixture::defaultConfig(folder);
    ServerFixture::addHistorySample(config);
    const ServerFixture server(config);
    httplib::Params params = {{"fr", from.toStdString()}, {"to", to.toStdString()}, {"amt", "100"}};
    // For the row without a day the POST leaves dt out, while the GET further down sends it empty.
    // Both must mean the newest day.
    if (!day.isEmpty())
        params.emplace("dt", day.toStdString());
    const auto reply = server.post("/convert", params);
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    QCOMPARE(QString::fromStdString(reply->body), answer);
    QCOMPARE(QString::fromStdString(reply->get_header_value("X-Rate-Date")), rateDate);
    const auto date = server.get("/date?fr=" + from.toStdString() + "&to=" + to.toStdString() + "&dt=" + day.toStdString());
    QVERIFY(date);
    QCOMPARE(QString::fromStdString(date->body), rateDate);
}

void tst_Conversion::refusesABadDay_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("answer");
    // Having the right shape is not enough: February 30 is no calendar day, and it is refused
    // rather than carried over to March 2.
    QTest::newRow("no such day") << "dt=2017-02-30" << "400 Date is not a day written YYYY-MM-DD";
    QTest::newRow("written another way") << "dt=04.03.2017" << "400 Date is not a day written YYYY-MM-DD";
    QTest::newRow("as the app shows it") << "dt=March%204%2C%202017" << "400 Date is not a day written YYYY-MM-DD";
    QTest::newRow("twice") << "dt=2017-03-03&dt=2017-03-02" << "400 Parameter given more than once: dt";
}

void tst_Conversion::refusesABadDay()
{
    QFETCH(QString, query);
    QFETCH(QString, answer);
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    const auto reply = server.get("/convert?fr=EUR&to=USD&amt=1&" + query.toStdString());
    QVERIFY(reply);
    QCOMPARE(QString::fromStdString(std::to_string(reply->status) + ' ' + reply->body), answer);
}

void tst_Conversion::keepsEveryDayReadAcrossRestarts()
{
    QTemporaryDir folder;
    const ServerConfig config = ServerFixture::defaultConfig(folder);
    ServerFixture::addHistorySample(config);
    const httplib::Params saturday = {{"fr", "EUR"}, {"to", "USD"}, {"amt", "100"}, {"dt", "2017-03-04"}};
    {
        // The inner scope ends this server before the history file is removed, so the next one has
        // just the days kept on disk to go by.
        const ServerFixture server(config);
        QCOMPARE(server.post("/convert", saturday)->body, "105.65");
    }
    // The bank's newer 90-day file no longer holds 2017: the days read before still convert.
    std::remove((config.ratesDir + '/' + RateFiles::historyFileName).c_str());
    const ServerFixture restarted(config);
    const auto reply = restarted.post("/convert", saturday);
    QCOMPARE(reply->body, "105.65");
    QCOMPARE(reply->get_header_value("X-Rate-Date"), "2017-03-03");
    QVERIFY(restarted.logged("days of rates held from earlier runs"));
    // The history file may be absent without a complaint, unlike the daily file, whose loss is
    // logged.
    QVERIFY(!restarted.logged("eurofxref-hist-90d.xml is missing"));
}

void tst_Conversion::answersTheRateUsed_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("rate");
    // The rate in full where the amount is rounded to cents: 50 rupiah is 0.00 dollars.
    QTest::newRow("a tiny amount") << "IDR" << "USD" << "50" << "0.00" << "0.00005601926171464173";
    // The same rate as for 50 rupiah, because it comes from the two figures, 1.1617 / 20737.51,
    // and not from the rounded amounts: 0.06 / 1000 would give 0.00006. It is written out in plain
    // decimals, without an exponent.
    QTest::newRow("rupiah to dollars") << "IDR" << "USD" << "1000" << "0.06" << "0.00005601926171464173";
    QTest::newRow("one yen") << "JPY" << "USD" << "1" << "0.01" << "0.006271323688188296";
    QTest::newRow("from euro") << "EUR" << "USD" << "200" << "232.34" << "1.1617";
    QTest::newRow("into euro") << "USD" << "EUR" << "1" << "0.86" << "0.860807437376259";
    // 20737.51 / 1.1617 is 17851.0028..., so the amount loses digits to rounding that the header
    // keeps.
    QTest::newRow("a large rate") << "USD" << "IDR" << "1" << "17851.00" << "17851.002840664543";
    // One currency against itself gives exactly 1, written without decimals.
    QTest::newRow("same currency") << "XOF" << "XOF" << "1500" << "1500.00" << "1";
}

void tst_Conversion::answersTheRateUsed()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, amount);
    QFETCH(QString, answer);
    QFETCH(QString, rate);
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    const auto reply = server.post("/convert", {{"fr", from.toStdString()}, {"to", to.toStdString()}, {"amt", amount.toStdString()}});
    QVERIFY(reply);
    QCOMPARE(reply->status, 200);
    QCOMPARE(QString::fromStdString(reply->body), answer);
    QCOMPARE(QString::fromStdString(reply->get_header_value("X-Rate")), rate);
}

void tst_Conversion::refusesImplausibleRatesFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");
    const QString daily = RateFiles::ecbFileName;
    const QString perEuro = RateFiles::perEuroFileName;
    const auto ecb = [](const std::string &date, const std::string &usd) { return QString::fromStdString(ecbFile(date, usd)); };
    // 10 * 1.1617 = 11.617: the answer from the shipped bank's file, which shows that the new file
    // was refused and the held figures stayed.
    const QString kept = "200 11.62";
    QTest::newRow("a huge figure") << daily << ecb("2026-12-01", digits(301)) << kept
                                   << "not used: the rate of USD on 2026-12-01 is outside 0.0001 to 100000000 units per euro";
    // 299 zeros and a 1 after the point make 1e-300, a positive number that a check for greater
    // than zero alone would let through.
    QTest::newRow("a tiny figure") << daily << ecb("2026-12-01", "0." + std::string(299, '0') + "1") << kept
                                   << "not used: the rate of USD on 2026-12-01 is outside";
    // This is 5e-321, below the smallest normal double of about 2.2e-308, so it is held with
    // reduced precision. It has to be refused as out of range like the row before.
    QTest::newRow("a subnormal figure") << daily << ecb("2026-12-01", "0." + std::string(320, '0') + "5") << kept
                                        << "not used: the rate of USD on 2026-12-01 is outside";
    QTest::newRow("a huge per-euro figure") << perEuro << QString::fromStdString("date,2026-12-01\nUSD," + digits(40) + "\n")
                                            << kept << "not used: line 2: the rate of USD on 2026-12-01 is outside";
    // Taken in, such a day would stay the newest for good, and no later daily file could replace
    // its figure.
    QTest::newRow("the last day there is") << daily << ecb("9999-12-31", "5.0") << kept
                                           << "not used: its day 9999-12-31 is later than tomorrow";
    // The clock stands at 2026-12-21, so 2026-12-22 is the last day allowed and this is the first
    // one past it.
    QTest::newRow("the day after tomorrow") << daily << ecb("2026-12-23", "5.0") << kept
                                            << "not used: its day 2026-12-23 is later than tomorrow";
    QTest::newRow("a per-euro file of 2100") << perEuro << "date,2100-01-01\nUSD,5\n" << kept
                                             << "not used: its day 2100-01-01 is later than tomorrow";
    // Two different figures for one day leave no way to tell which is right, so neither is used,
    // and the whole file is dropped.
    QTest::newRow("a currency twice in a day") << perEuro << "date,2026-12-01\nUSD,1.0\nUSD,99.0\n" << kept
                                               << "not used: line 3: USD is given twice for 2026-12-01, with different figures";
    QTest::newRow("two blocks for one day")
        << daily
        << "<gesmes:Envelope xmlns:gesmes=\"http://www.gesmes.org/xml/2002-08-01\"><Cube>"
           "<Cube time='2026-12-01'><Cube currency='USD' rate='1.0'/></Cube>"
           "<Cube time='2026-12-01'><Cube currency='USD' rate='99.0'/></Cube></Cube></gesmes:Envelope>"
        << kept << "not used: USD is given twice for 2026-12-01, with different figures";
    // Files published east of Greenwich can carry tomorrow's day; the same figure twice is no conflict.
    QTest::newRow("tomorrow is taken") << daily << ecb("2026-12-22", "5.0") << "200 50.00" << "eurofxref-daily.xml read";
    // "5" and "5.0" are the same number, so the repetition is judged by value and not by its text.
    QTest::newRow("a figure repeated") << perEuro << "date,2026-12-22\nUSD,5\nUSD,5.0\n" << "200 50.00"
                                       << "rates-per-eur.csv read";
}

void tst_Conversion::refusesImplausibleRatesFiles()
{
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    const ServerFixture server(ServerFixture::defaultConfig(folder));
    // The server is already running on the shipped files, so there are good figures to fall back
    // on when this one is refused.
    writeFile(server.config().ratesDir + '/' + file.toStdString(), content.toStdString());
    QCOMPARE(convert(server, "EUR", "USD", "10"), answer);
    QVERIFY2(server.logged(file.toStdString() + ' ' + reason.toStdString())
                 || server.logged(reason.toStdString()), qPrintable(reason));
    // Never a figure that is not a plain finite number, whatever was asked.
    for (const char *code : {"USD", "XOF", "GBP"}) {
        // A large amount makes a bad figure show: multiplied by 1e300 it would pass the largest
        // double or fill the answer with hundreds of digits. The pattern admits digits, a point
        // and two decimals, so "inf" and "nan" fail it.
        const auto reply = server.post("/convert", {{"fr", "EUR"}, {"to", code}, {"amt", "9999999999999"}});
        QVERIFY(reply);
        QVERIFY2(QRegularExpression("^-?[0-9]+\\.[0-9]{2}$").match(QString::fromStdString(reply->body)).hasMatch(),
                 reply->body.c_str());
    }
}

void tst_Conversion::aHeldFutureDayNeverBlocksARealOne()
{
    QTemporaryDir folder;
    const ServerConfig config = ServerFixture::defaultConfig(folder);
    {
        // A day kept by an earlier run with its clock far ahead, and an implausible figure.
        RateTable kept;
        // Saving through RateStore goes around the checks made on rates files, so the server has
        // to apply the limits again to what it loads.
        kept.add("USD", 5.0, "9999-12-31");
        // The day is a plausible one here and the figure is not, the reverse of the USD entry.
        kept.add("GBP", 1e300, "2026-12-01");
        RateStore(config.ratesDir + '/' + RateStore::fileName).save(kept);
    }
    const ServerFixture server(config);
    const auto reply = server.post("/convert", {{"fr", "EUR"}, {"to", "USD"}, {"amt", "10"}});
    QVERIFY(reply);
    // With the year 9999 set aside, the newest USD figure is the bank's: 10 * 1.1617 = 11.62, not
    // the 50.00 of the kept entry.
    QCOMPARE(reply->body, "11.62");
    QCOMPARE(reply->get_header_value("X-Rate-Date"), "2026-05-28");
    // 10 * 0.86665 = 8.67, so the kept 1e300 is ignored although its day is later than the bank's.
    QCOMPARE(convert(server, "EUR", "GBP", "10"), "200 8.67");
    // A later real day is taken as ever.
    writeFile(config.ratesDir + '/' + RateFiles::ecbFileName, ecbFile("2026-12-21", "2.0"));
    QCOMPARE(convert(server, "EUR", "USD", "10"), "200 20.00");
}

void tst_Conversion::aBankDayKeepsTheBanksFigure()
{
    QTemporaryDir folder;
    const ServerConfig config = ServerFixture::defaultConfig(folder);
    // The per-euro file also gives the bank's day, with other figures for USD and XOF.
    writeFile(config.ratesDir + '/' + RateFiles::perEuroFileName, "date,2026-05-28\nUSD,9\nXOF,600\n");
    // The first start has the rates files alone; the second also finds what the first one kept.
    // The bank's figure has to win in both cases.
    for (int start = 0; start < 2; ++start) {
        const ServerFixture server(config);
        // For the same day the bank's 1.1617 beats the other file's 9, which would give 90.00.
        // This is a rule for equal days: a later day in the per-euro file still wins, as
        // reloadsReplacedRatesFiles() shows.
        QCOMPARE(convert(server, "EUR", "USD", "10"), "200 11.62");
        // What the bank does not give, the per-euro file still does.
        QCOMPARE(convert(server, "EUR", "XOF", "1"), "200 600.00");
        // The count is 1 because only USD is in both files for that day. The XOF figure is used,
        // so it is not counted.
        QVERIFY(server.logged("rates-per-eur.csv: 1 figure for a currency and day the bank's files give not used"));
        // The bank's file read again after the per-euro one changes nothing.
        writeFile(config.ratesDir + '/' + RateFiles::ecbFileName, fileContent(QStringLiteral(VELMORA_SERVICES_DATA "/eurofxref-daily.xml").toStdString()));
        QCOMPARE(convert(server, "EUR", "USD", "10"), "200 11.62");
    }
}

// Supplies a main() with a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(tst_Conversion)
#include "tst_Conversion.moc"

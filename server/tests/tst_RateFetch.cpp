#include "Log.h"
#include "RateFetcher.h"
#include "RatesMirror.h"
#include "ServerFixture.h"
#include "ServiceClock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

// Fetching the bank's files: good ones replace the held files and their days convert; a
// truncated, foreign, stale, slow or failing one changes nothing and the log says why; the
// schedule never holds up answers or a stop; --update-rates says how it went.
class tst_RateFetch : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void takesGoodFiles();
    void keepsThePreviousFigures_data();
    void keepsThePreviousFigures();
    void fetchesAtStartWithoutHoldingUpAnswers();
    void updatesOnceFromTheCommandLine_data();
    void updatesOnceFromTheCommandLine();
    void clearsWhatABrokenOffFetchLeft();
    void aFutureDayNeverBlocksARealOne();
};

namespace {
using namespace std::chrono_literals;

// A rates folder as the services start with it, the fetcher pointed at the mirror, and every
// log line kept.
struct FetchSetup {
    QTemporaryDir folder;
    // Must stay below folder: members are initialised in the order they are declared, and this one
    // uses the folder.
    ServerConfig config = ServerFixture::defaultConfig(folder);
    std::vector<std::string> log;
    std::mutex logMutex;

    FetchSetup(const std::string &dailyUrl, const std::string &historyUrl)
    {
        config.dailyRatesUrl = dailyUrl;
        config.historyRatesUrl = historyUrl;
        config.fetchTimeoutSeconds = 3; // time enough on a busy machine; the stalled fetch waits it out
        Log::setSink([this](const std::string &line) {
            const std::lock_guard lock(logMutex);
            log.push_back(line);
        });
    }
    ~FetchSetup() { Log::setSink({}); }

    bool logged(const std::string &text)
    {
        const std::lock_guard lock(logMutex);
        return std::any_of(log.begin(), log.end(), [&](const std::string &line) { return line.find(text) != std::string::npos; });
    }
    std::string joinedLog()
    {
        const std::lock_guard lock(logMutex);
        std::string all;
        for (const auto &line : log)
            all += line + '\n';
        return all;
    }
    std::string path(const char *name) const { return config.ratesDir + '/' + name; }
    QStringList leftovers() const
    {
        // Downloads are looked for under their temporary names. Files starting with a dot are
        // listed only with QDir::Hidden.
        return QDir(QString::fromStdString(config.ratesDir)).entryList({"*.part-*"}, QDir::Files | QDir::Hidden);
    }
};

// Gives the newest rate when no day is named, else the rate for that day. An unknown currency
// gives 0, which matches no expected rate and so fails the comparison.
double perEuro(RateFiles &rates, const std::string &code, const std::string &day = {})
{
    const auto table = rates.current();
    const auto rate = day.empty() ? table->find(code) : table->find(code, day);
    return rate ? rate->perEuro : 0;
}
} // namespace

void tst_RateFetch::initTestCase()
{
    // 2026-12-21 10:00 UTC, whatever day the tests run.
    ServiceClock::set(ServiceClock::TimePoint(std::chrono::seconds(1797847200)));
}

void tst_RateFetch::cleanupTestCase()
{
    ServiceClock::reset();
}

void tst_RateFetch::takesGoodFiles()
{
    RatesMirror mirror;
    mirror.serve("/daily.xml", dailyFile("2026-06-01", "1.5"));
    mirror.serve("/hist.xml", historySample());
    FetchSetup setup(mirror.url("/daily.xml"), mirror.url("/hist.xml"));
    RateFiles rates(setup.config.ratesDir);
    RateFetcher fetcher(rates, setup.config);
    // True means that both files were taken; one failure is enough for false, as
    // keepsThePreviousFigures() shows.
    QVERIFY(fetcher.fetchAll());
    // No reload is asked for between the fetch and this lookup, so the new figures must be in use
    // as soon as fetchAll() returns.
    QCOMPARE(perEuro(rates, "USD"), 1.5);
    QCOMPARE(rates.current()->find("USD")->date, "2026-06-01");
    // 2017-03-04 is a Saturday, so the rate is that of Friday the 3rd, from the history file.
    QCOMPARE(perEuro(rates, "USD", "2017-03-04"), 1.0565);
    // The file on disk must equal the download byte for byte.
    QCOMPARE(fileContent(setup.path(RateFiles::ecbFileName)), dailyFile("2026-06-01", "1.5"));
    QCOMPARE(fileContent(setup.path(RateFiles::historyFileName)), historySample());
    QVERIFY(setup.leftovers().isEmpty());
    QVERIFY(setup.logged("rates: fetching eurofxref-daily.xml from " + mirror.url("/daily.xml") + ": taken"));
    QVERIFY(setup.logged("rates: eurofxref-hist-90d.xml read, 31 currencies of 64 days up to 2017-03-03"));
}

void tst_RateFetch::keepsThePreviousFigures_data()
{
    // The kind is also the path on the mirror, except for "unreachable", which has an address of
    // its own.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    // Expected texts stop where the wording starts to vary, such as parser details, elapsed time
    // or a port number.
    QTest::newRow("truncated") << "truncated" << "failed: not well-formed XML (";
    QTest::newRow("empty") << "empty" << "failed: not well-formed XML (";
    QTest::newRow("a web page") << "page" << "failed: not the bank's reference rates format (its root is html)";
    QTest::newRow("another XML format") << "rss" << "failed: not the bank's reference rates format (its root is rss)";
    // Well-formed and in the right format, so only the count of currencies can give it away.
    QTest::newRow("too few currencies") << "few" << "failed: only 2 currencies on 2026-06-01";
    QTest::newRow("older than held") << "stale" << "failed: its day 2026-05-01 is older than the 2026-05-28 held";
    QTest::newRow("server error") << "500" << "failed: the server answered HTTP 500";
    QTest::newRow("not found") << "404" << "failed: the server answered HTTP 404";
    QTest::newRow("too slow") << "slow" << "failed: Operation timed out after ";
    QTest::newRow("nobody there") << "unreachable" << "failed: Failed to connect to 127.0.0.1 port ";
}

void tst_RateFetch::keepsThePreviousFigures()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    RatesMirror mirror;
    const std::string good = dailyFile("2026-06-01", "1.5");
    mirror.serve("/truncated", good.substr(0, good.size() * 3 / 5));
    mirror.serve("/empty", "");
    mirror.serve("/page", "<!DOCTYPE html>\n<html><body><p>Down for maintenance</p></body></html>\n");
    mirror.serve("/rss", "<?xml version='1.0'?><rss version='2.0'><channel><title>Rates</title></channel></rss>");
    mirror.serve("/few", "<gesmes:Envelope xmlns:gesmes='http://www.gesmes.org/xml/2002-08-01'><Cube>"
                         "<Cube time='2026-06-01'><Cube currency='USD' rate='1.5'/><Cube currency='GBP' rate='0.9'/>"
                         "</Cube></Cube></gesmes:Envelope>");
    mirror.serve("/stale", dailyFile("2026-05-01", "1.5"));
    mirror.fail("/500", 500);
    mirror.fail("/404", 404);
    mirror.stall("/slow", good);
    const std::string url = kind == "unreachable" ? RatesMirror::unreachableUrl() : mirror.url('/' + kind.toStdString());
    mirror.serve("/hist.xml", historySample());
    FetchSetup setup(url, mirror.url("/hist.xml"));
    // Only the stalled fetch needs the short wait; the others get time enough on any machine.
    if (kind != "slow")
        setup.config.fetchTimeoutSeconds = 30;
    const std::string before = fileContent(setup.path(RateFiles::ecbFileName));
    RateFiles rates(setup.config.ratesDir);
    RateFetcher fetcher(rates, setup.config);
    QVERIFY(!fetcher.fetchAll());
    QCOMPARE(perEuro(rates, "USD"), 1.1617);
    QCOMPARE(rates.current()->find("USD")->date, "2026-05-28");
    QVERIFY(fileContent(setup.path(RateFiles::ecbFileName)) == before);
    // The other file is fetched all the same.
    QCOMPARE(perEuro(rates, "USD", "2017-03-04"), 1.0565);
    QVERIFY(setup.leftovers().isEmpty());
    const std::string line = "rates: fetching eurofxref-daily.xml from " + url + ' ' + reason.toStdString();
    QVERIFY2(setup.logged(line), (line + " not in\n" + setup.joinedLog()).c_str());
    QVERIFY(setup.logged("; keeping the previous figures"));
}

void tst_RateFetch::fetchesAtStartWithoutHoldingUpAnswers()
{
    RatesMirror mirror;
    mirror.stall("/daily.xml", dailyFile("2026-06-01", "1.5"));
    mirror.serve("/hist.xml", historySample());
    QTemporaryDir folder;
    ServerConfig config = ServerFixture::defaultConfig(folder);
    config.fetchRates = true;
    // A long limit makes sure that the hanging fetch cannot end by itself within the times
    // measured below.
    config.fetchTimeoutSeconds = 60;
    config.dailyRatesUrl = mirror.url("/daily.xml");
    config.historyRatesUrl = mirror.url("/hist.xml");
    QElapsedTimer timer;
    timer.start();
    {
        const ServerFixture server(config);
        // The daily file hangs; conversions are answered meanwhile with the figures held.
        QCOMPARE(server.get("/convert?fr=EUR&to=USD&amt=200")->body, "232.34");
        // The time includes starting the server, so neither the start nor the answer may wait for
        // the fetch.
        QVERIFY(timer.elapsed() < 1000);
        QVERIFY(server.waitForLog("rates: fetching the bank's files now and every 6 hours"));
        // Restarted as the last step in the scope, so that what is measured next is the
        // destruction of the server.
        timer.restart();
    }
    // Stopping breaks off the hanging fetch instead of waiting out its minute.
    QVERIFY(timer.elapsed() < 1500);
}

void tst_RateFetch::updatesOnceFromTheCommandLine_data()
{
    QTest::addColumn<QString>("dailyPath");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("says");
    QTest::newRow("both taken") << "/daily.xml" << 0 << "velmora-services: rates updated";
    // One file failing is enough for exit status 1, although the history file is still taken.
    QTest::newRow("one failing") << "/500" << 1 << "the server answered HTTP 500; keeping the previous figures";
}

void tst_RateFetch::updatesOnceFromTheCommandLine()
{
    QFETCH(QString, dailyPath);
    QFETCH(int, status);
    QFETCH(QString, says);
    RatesMirror mirror;
    mirror.serve("/daily.xml", dailyFile("2026-06-01", "1.5"));
    mirror.serve("/hist.xml", historySample());
    mirror.fail("/500", 500);
    QTemporaryDir folder;
    const ServerConfig config = ServerFixture::defaultConfig(folder);
    QProcess process;
    process.start(VELMORA_SERVICES_BIN, {"--update-rates", "--rates", QString::fromStdString(config.ratesDir),
                                         "--daily-rates-url", QString::fromStdString(mirror.url(dailyPath.toStdString())),
                                         "--history-rates-url", QString::fromStdString(mirror.url("/hist.xml"))});
    // The program must end by itself after one round; staying on to serve would run into the ten
    // seconds.
    QVERIFY(process.waitForFinished(10000));
    // Both streams are joined, so the check does not depend on which of them a message was written
    // to.
    const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
    QCOMPARE(process.exitCode(), status);
    QVERIFY2(output.contains(says), qPrintable(output));
    // What was taken is kept by day for the services.
    RateFiles rates(config.ratesDir);
    // Holds in both rows, because the history file is fetched well even when the daily one fails.
    QCOMPARE(perEuro(rates, "USD", "2017-03-04"), 1.0565);
    QVERIFY(QFile::exists(QString::fromStdString(config.ratesDir + '/' + RateStore::fileName)));
}

void tst_RateFetch::clearsWhatABrokenOffFetchLeft()
{
    FetchSetup setup(RatesMirror::unreachableUrl(), RatesMirror::unreachableUrl());
    const QDir rates(QString::fromStdString(setup.config.ratesDir));
    // What a kill between writing and renaming leaves, beside an operator's own file.
    for (const char *name : {"eurofxref-daily.xml.part-0A1B2C3D4E5F", "eurofxref-hist-90d.xml.part-FFFFFFFFFFFF", "notes.part-1"}) {
        QFile file(rates.filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<gesmes:Envelope");
    }
    RateFiles files(setup.config.ratesDir);
    QCOMPARE(rates.entryList({"eurofxref-*"}, QDir::Files), QStringList{"eurofxref-daily.xml"});
    QVERIFY(rates.exists("notes.part-1"));
    QVERIFY(setup.logged("rates: removed eurofxref-daily.xml.part-0A1B2C3D4E5F, left by a fetch that was broken off"));
}

void tst_RateFetch::aFutureDayNeverBlocksARealOne()
{
    RatesMirror mirror;
    mirror.serve("/daily.xml", dailyFile("2026-12-21", "1.5"));
    mirror.serve("/hist.xml", historySample());
    FetchSetup setup(mirror.url("/daily.xml"), mirror.url("/hist.xml"));
    // An operator's (or a broken mirror's) file of the calendar's last day.
    QFile future(QString::fromStdString(setup.path(RateFiles::ecbFileName)));
    QVERIFY(future.open(QIODevice::WriteOnly | QIODevice::Truncate));
    future.write(QByteArray::fromStdString(dailyFile("9999-12-31", "5.0")));
    future.close();
    RateFiles rates(setup.config.ratesDir);
    RateFetcher fetcher(rates, setup.config);
    QVERIFY2(fetcher.fetchAll(), setup.joinedLog().c_str());
    QCOMPARE(perEuro(rates, "USD"), 1.5);
    QCOMPARE(rates.current()->find("USD")->date, "2026-12-21");
    QVERIFY(setup.logged("eurofxref-daily.xml not used: its day 9999-12-31 is later than tomorrow"));
}

QTEST_GUILESS_MAIN(tst_RateFetch)
#include "tst_RateFetch.moc"

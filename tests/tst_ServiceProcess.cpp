/*
 * Sends real requests from FormService to a running services process and checks what comes back.
 * One server, started in initTestCase, is shared by the tests; the token test starts a second one
 * that demands a token. A request is answered through the event loop, by either the result or the
 * fault signal, so a test attaches its spies, sends, and then waits. The token reader in Settings
 * is global to the program, and cleanup resets it.
 */
#include "ServiceProcess.h"
#include "TestEnvironment.h"

#include "platform/FormService.h"
#include "platform/Settings.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryFile>
#include <QTest>

// The real services process, driven through the app's own form client.
class tst_ServiceProcess : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void convertsThroughTheServer_data();
    void convertsThroughTheServer();
    void refusalArrivesAsFault();
    void startsWithAnEmptyOutbox();
    void sendsTheKeychainToken_data();
    void sendsTheKeychainToken();
    void convertsWithTheRealKeychain();
    void cleanup();

private:
    ServiceProcess m_server;
};

namespace {
// 200 EUR, 232.34 USD at the shipped rates.
FormService::Params euroToDollar()
{
    return {{QStringLiteral("fr"), QStringLiteral("EUR")}, {QStringLiteral("to"), QStringLiteral("USD")},
            {QStringLiteral("amt"), QStringLiteral("200")}};
}
} // namespace

void tst_ServiceProcess::initTestCase()
{
    // If this fails, Qt Test skips the test functions, which could not reach a server anyway.
    QVERIFY2(m_server.start(), qPrintable(m_server.errorString()));
    QVERIFY(m_server.port() > 0);
    QCOMPARE(m_server.conversionUrl().path(), QStringLiteral("/convert"));
    QCOMPARE(m_server.emailUrl().path(), QStringLiteral("/email"));
}

void tst_ServiceProcess::convertsThroughTheServer_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("answer");
    // Figures of the shipped snapshot: USD 1.1617, JPY 185.24, GBP 0.86665 per euro.
    QTest::newRow("euro to dollar") << "EUR" << "USD" << "200" << "232.34";
    // Goes through the euro: 1000 / 1.1617 × 0.86665 = 746.02.
    QTest::newRow("cross rate") << "USD" << "GBP" << "1000" << "746.02";
    // The comma is read as a decimal point: 12.5 × 185.24 = 2315.50.
    QTest::newRow("decimal comma") << "EUR" << "JPY" << "12,5" << "2315.50";
    QTest::newRow("same currency") << "CAD" << "CAD" << "12.5" << "12.50";
}

void tst_ServiceProcess::convertsThroughTheServer()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, amount);
    QFETCH(QString, answer);
    FormService service(m_server.conversionUrl());
    QSignalSpy results(&service, &FormService::result);
    service.send({{QStringLiteral("fr"), from}, {QStringLiteral("to"), to}, {QStringLiteral("amt"), amount}});
    // Runs the event loop until the signal arrives, and returns false if it times out.
    QVERIFY(results.wait());
    QCOMPARE(results.first().first().toString(), answer);
}

void tst_ServiceProcess::refusalArrivesAsFault()
{
    FormService service(m_server.conversionUrl());
    QSignalSpy faults(&service, &FormService::fault);
    service.send({{QStringLiteral("fr"), QStringLiteral("XYZ")}, {QStringLiteral("to"), QStringLiteral("EUR")},
                  {QStringLiteral("amt"), QStringLiteral("1")}});
    QVERIFY(faults.wait());
    QCOMPARE(faults.first().first().toString(), QStringLiteral("Unknown currency: XYZ"));
}

void tst_ServiceProcess::startsWithAnEmptyOutbox()
{
    const QDir outbox(m_server.outboxDir());
    // Checked first, because a missing folder would also list no files.
    QVERIFY(outbox.exists());
    QVERIFY(outbox.entryList(QDir::Files).isEmpty());
}

void tst_ServiceProcess::sendsTheKeychainToken_data()
{
    QTest::addColumn<QString>("keychainToken");
    QTest::addColumn<QString>("answer");
    QTest::newRow("right token") << "family-server-token" << "232.34";
    QTest::newRow("wrong token") << "guessed" << "fault: Access token missing or wrong";
    QTest::newRow("no token, no header") << "" << "fault: Access token missing or wrong";
}

void tst_ServiceProcess::sendsTheKeychainToken()
{
    QFETCH(QString, keychainToken);
    QFETCH(QString, answer);
    QTemporaryFile tokenFile;
    QVERIFY(tokenFile.open());
    // The file ends in a newline and the keychain's token does not, so the server has to ignore it
    // for the right token to match.
    tokenFile.write("family-server-token\n");
    // Closing flushes the token to disk before the server starts. The file itself stays until
    // tokenFile is destroyed, which happens after guarded is gone.
    tokenFile.close();
    ServiceProcess guarded;
    QVERIFY2(guarded.start({QStringLiteral("--token-file"), tokenFile.fileName()}), qPrintable(guarded.errorString()));
    // Captures the token by value, as Settings keeps this function beyond the current scope. It
    // answers at once, without touching a real keychain.
    Settings::setServiceTokenReader([keychainToken](QObject *, const std::function<void(const QString &)> &done) {
        done(keychainToken);
    });
    FormService service(guarded.conversionUrl());
    QSignalSpy results(&service, &FormService::result);
    QSignalSpy faults(&service, &FormService::fault);
    service.send(euroToDollar());
    // Waits for either outcome, so an unexpected one fails in the comparison below with its text
    // instead of as a timeout.
    QTRY_VERIFY(results.size() + faults.size() == 1);
    QCOMPARE(results.isEmpty() ? "fault: " + faults.first().first().toString() : results.first().first().toString(),
             answer);
    QVERIFY(!guarded.log().contains(QStringLiteral("family-server-token")));
}

// On a machine without a keychain service the read fails quietly: requests go out without
// a token, and a server that needs none answers them.
void tst_ServiceProcess::convertsWithTheRealKeychain()
{
    // An empty function removes any reader set by a test.
    Settings::setServiceTokenReader({});
    FormService service(m_server.conversionUrl());
    QSignalSpy results(&service, &FormService::result);
    service.send(euroToDollar());
    // The reverse of the first request: 232.34 / 1.1617 = 200.00, so the two answers can be told
    // apart.
    service.send({{QStringLiteral("fr"), QStringLiteral("USD")}, {QStringLiteral("to"), QStringLiteral("EUR")},
                  {QStringLiteral("amt"), QStringLiteral("232.34")}});
    // No event loop has run since the sends, so neither answer can have been handled yet.
    QCOMPARE(service.pendingCount(), 2);
    QTRY_COMPARE(results.size(), 2);
    // Answers come in the order they arrive, not the order sent.
    QStringList answers = {results.at(0).first().toString(), results.at(1).first().toString()};
    answers.sort();
    QCOMPARE(answers, QStringList({QStringLiteral("200.00"), QStringLiteral("232.34")}));
}

// Qt Test runs this after each test function and data row, even when a check failed and returned
// early, so a test's reader never reaches the next one.
void tst_ServiceProcess::cleanup()
{
    Settings::setServiceTokenReader({});
}

VELMORA_TEST_MAIN(tst_ServiceProcess)
#include "tst_ServiceProcess.moc"

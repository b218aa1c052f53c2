#include "ServiceProcess.h"
#include "TestEnvironment.h"

#include "platform/FormService.h"

#include <QApplication>
#include <QDir>
#include <QSignalSpy>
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

private:
    ServiceProcess m_server;
};

void tst_ServiceProcess::initTestCase()
{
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
    QTest::newRow("cross rate") << "USD" << "GBP" << "1000" << "746.02";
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
    QVERIFY(outbox.exists());
    QVERIFY(outbox.entryList(QDir::Files).isEmpty());
}

VELMORA_TEST_MAIN(tst_ServiceProcess)
#include "tst_ServiceProcess.moc"

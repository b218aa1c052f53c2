/*
 * Runs FormService against a small local server and checks what it signals. Each test starts the
 * server, tells it how to answer or to hold its answers, points a service at it, connects to the
 * signals and only then sends. Replies come through the event loop, so the checks wait for a
 * signal or poll with QTRY_COMPARE. A good reply is seen as result and answered, a bad one as
 * fault and failed.
 */
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "platform/FormService.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

class tst_FormService : public QObject {
    Q_OBJECT

private slots:
    void sendsFormParametersAndDeliversAnswer();
    void failuresArriveAsFault_data();
    void failuresArriveAsFault();
    void answersArriveInArrivalOrder();
    void answersNameTheirRequestAndCarryTheRateDate();
};

void tst_FormService::sendsFormParametersAndDeliversAnswer()
{
    TestFormServer server;
    QVERIFY(server.start());
    server.answer(QByteArrayLiteral("150.00"));
    FormService service(server.url(QStringLiteral("/convert")));
    QSignalSpy results(&service, &FormService::result);
    // The note holds characters that have a meaning in a form body. Sent unencoded, it would be
    // cut at the ampersand and the server would read the note as just "a".
    service.send({{QStringLiteral("fr"), QStringLiteral("EUR")},
                  {QStringLiteral("amt"), QStringLiteral("12.5")},
                  {QStringLiteral("note"), QStringLiteral("a&b=c+d é")}});
    // The reply can only be handled once the event loop runs, so right after send the request
    // still counts as pending.
    QCOMPARE(service.pendingCount(), 1);
    QVERIFY(results.wait(5000));
    QCOMPARE(results.first().first().toString(), QStringLiteral("150.00"));
    const QUrlQuery form = server.requests().first();
    QCOMPARE(form.queryItemValue(QStringLiteral("fr")), QStringLiteral("EUR"));
    QCOMPARE(form.queryItemValue(QStringLiteral("amt")), QStringLiteral("12.5"));
    QCOMPARE(form.queryItemValue(QStringLiteral("note"), QUrl::FullyDecoded), QStringLiteral("a&b=c+d é"));
    QCOMPARE(service.pendingCount(), 0);
}

void tst_FormService::failuresArriveAsFault_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("server error") << QStringLiteral("500");
    QTest::newRow("refused") << QStringLiteral("refused");
    QTest::newRow("timeout") << QStringLiteral("timeout");
}

void tst_FormService::failuresArriveAsFault()
{
    QFETCH(QString, kind);
    TestFormServer server;
    QVERIFY(server.start());
    QUrl url = server.url(QStringLiteral("/convert"));
    if (kind == QLatin1String("500"))
        server.answer(QByteArrayLiteral("rates unavailable"), 500);
    else if (kind == QLatin1String("timeout"))
        server.setHolding(true);
    if (kind == QLatin1String("refused"))
        url = TestFormServer::refusedUrl(QStringLiteral("/convert"));
    FormService service(url);
    // Far shorter than the 5000 ms the spy waits, so the held request runs into the service's own
    // limit and not the test's.
    service.setTimeoutMs(300);
    QSignalSpy results(&service, &FormService::result);
    QSignalSpy faults(&service, &FormService::fault);
    service.send({{QStringLiteral("amt"), QStringLiteral("1")}});
    QVERIFY(faults.wait(5000));
    QCOMPARE(results.size(), 0);
    const QString reason = faults.first().first().toString();
    // For a refused connection the wording is left open; the other two kinds have a fixed text,
    // and the one for a server error is the reply's body.
    QVERIFY(!reason.isEmpty());
    if (kind == QLatin1String("timeout"))
        QCOMPARE(reason, QStringLiteral("The service did not answer in time."));
    if (kind == QLatin1String("500"))
        QCOMPARE(reason, QStringLiteral("rates unavailable"));
}

void tst_FormService::answersArriveInArrivalOrder()
{
    TestFormServer server;
    QVERIFY(server.start());
    server.setHandler([](const QUrlQuery &form) {
        return TestFormServer::Answer{form.queryItemValue(QStringLiteral("n")).toUtf8()};
    });
    server.setHolding(true);
    FormService service(server.url());
    QSignalSpy results(&service, &FormService::result);
    service.send({{QStringLiteral("n"), QStringLiteral("first")}});
    service.send({{QStringLiteral("n"), QStringLiteral("second")}});
    QVERIFY(server.waitForRequests(2));
    // releaseOne picks by position among the held answers, so both must be held before the first
    // release.
    QTRY_COMPARE(server.heldCount(), 2);
    // Lets the second request's answer go first. Waiting for its result before releasing the other
    // fixes the order; the one left is then at position 0.
    server.releaseOne(1);
    QVERIFY(results.wait(5000));
    server.releaseOne(0);
    QTRY_COMPARE(results.size(), 2);
    QCOMPARE(results.at(0).first().toString(), QStringLiteral("second"));
    QCOMPARE(results.at(1).first().toString(), QStringLiteral("first"));
}

void tst_FormService::answersNameTheirRequestAndCarryTheRateDate()
{
    TestFormServer server;
    QVERIFY(server.start());
    // Echoes the amount as the answer, so that each text can be traced to its request; amount 3
    // fails.
    server.setHandler([](const QUrlQuery &form) {
        if (form.queryItemValue(QStringLiteral("amt")) == QLatin1String("3"))
            return TestFormServer::Answer{QByteArrayLiteral("no"), 500};
        return TestFormServer::Answer{form.queryItemValue(QStringLiteral("amt")).toUtf8(), 200,
                                      QByteArrayLiteral("2026-12-23")};
    });
    server.setHolding(true);
    FormService service(server.url(QStringLiteral("/convert")));
    QList<FormService::Answer> answers;
    QList<quint64> failures;
    connect(&service, &FormService::answered, this, [&](const FormService::Answer &a) { answers.append(a); });
    connect(&service, &FormService::failed, this, [&](quint64 request, const QString &) { failures.append(request); });
    const quint64 first = service.send({{QStringLiteral("amt"), QStringLiteral("1")}});
    const quint64 second = service.send({{QStringLiteral("amt"), QStringLiteral("2")}});
    const quint64 third = service.send({{QStringLiteral("amt"), QStringLiteral("3")}});
    QVERIFY(first < second && second < third);
    QVERIFY(server.waitForRequests(3));
    QTRY_COMPARE(server.heldCount(), 3);
    server.releaseAll();
    QTRY_COMPARE(answers.size(), 2);
    QTRY_COMPARE(failures.size(), 1);
    QCOMPARE(failures.first(), third);
    // Whatever order they come in, each answer names the request it answers.
    for (const FormService::Answer &a : answers) {
        QVERIFY(a.request == first || a.request == second);
        // Amount 1 went with the first id and 2 with the second, so a mix-up of ids and answers
        // shows here in either order of arrival.
        QCOMPARE(a.text, QString::number(a.request == first ? 1 : 2));
        QCOMPARE(a.header("x-rate-date"), QStringLiteral("2026-12-23"));
    }
}

VELMORA_TEST_MAIN(tst_FormService)
#include "tst_FormService.moc"

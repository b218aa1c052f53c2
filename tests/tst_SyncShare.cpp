// Sharing one trip with a companion, against the real relay: the Share page makes a code, the
// companion's device joins with it in Utilities → Sync and then holds and edits that trip only;
// the owner removes the companion's device, whose token then stops working while it keeps the
// trip; another trip's token is refused and changes nothing at the relay.
#include "ExpensesScreenDriver.h"
#include "ServiceProcess.h"
#include "SyncPanelDevice.h"
#include "TestEnvironment.h"

#include "platform/Clock.h"
#include "platform/SyncKeychain.h"
#include "sync/TripLogs.h"
#include "views/sync/ShareView.h"
#include "views/utilities/UtilitiesView.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QListWidget>
#include <QMap>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// init() builds a relay, an owner and a companion for each test, with the relay's address already
// typed on both. shareLisbon() then brings the two to a shared trip; most tests start from there,
// while the tests of the unknown code and of the trip options do without it.
class tst_SyncShare : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void companionHoldsAndEditsTheSharedTripOnly();
    void removedCompanionIsRefusedAndKeepsTheTrip();
    void anotherTripsTokenIsRefusedAndChangesNothing_data();
    void anotherTripsTokenIsRefusedAndChangesNothing();
    void tripOptionsOpenTheSharePage();
    void bothSyncTheTripAfterARestart();
    void unknownTripCodeIsSaidAndJoinsNothing();

private:
    // The traveller's device with the trips "Lisbon" (shared) and "Mallorca", and the
    // companion's, joined to Lisbon with the code the Share page showed; both synced once.
    void shareLisbon();
    // Returns the id of the first trip with that title, or 0 when the device has none.
    int tripNamed(SyncPanelDevice &device, const QString &title);
    // Empty when the device holds no token for that log.
    QString tokenOf(SyncPanelDevice &device, const QString &log) const;
    // status and body of a call on the relay with a token
    QPair<int, QByteArray> call(const QByteArray &verb, const QString &path, const QString &token, const QByteArray &body = {});

    QTemporaryDir m_store;
    // Stands in for the system keychain for both devices. The key is made from the log and the
    // device id, so one map can hold the tokens of both, even for the same log.
    QMap<QString, QString> m_keychain;
    std::unique_ptr<UtilitiesView> m_host;
    std::unique_ptr<ServiceProcess> m_relay;
    std::unique_ptr<SyncPanelDevice> m_owner;
    std::unique_ptr<SyncPanelDevice> m_companion;
    // Set by shareLisbon() only. It holds a pointer to the owner's service, so it must go before
    // m_owner.
    std::unique_ptr<ShareView> m_share;
};

void tst_SyncShare::initTestCase()
{
    // Set before the first relay process starts, so that the relay's clock agrees with the one
    // init() sets in the app.
    qputenv("VELMORA_CLOCK", TestEnvironment::testNow().toUTC().toString(Qt::ISODate).toLatin1());
}

void tst_SyncShare::init()
{
    TestEnvironment::freshDatabase();
    Clock::set(TestEnvironment::testNow());
    m_keychain.clear();
    // Answers inside the call, with an empty string for an unknown key, so reading a token never
    // adds a wait of its own.
    SyncKeychain::setStore({[this](QObject *, const QString &key, SyncKeychain::ReadDone done) { done(m_keychain.value(key)); },
                            [this](QObject *, const QString &key, const QString &token, SyncKeychain::WriteDone done) {
                                m_keychain.insert(key, token);
                                done(true);
                            }});
    QFile::remove(m_store.filePath(QStringLiteral("sync.sqlite")));
    m_relay = std::make_unique<ServiceProcess>();
    // A relay that does not start ends init() here, before any device is built, and Qt Test then
    // skips the test function.
    QVERIFY2(m_relay->start({QStringLiteral("--sync-store"), m_store.filePath(QStringLiteral("sync.sqlite"))}),
             qPrintable(m_relay->errorString()));
    m_host = std::make_unique<UtilitiesView>();
    m_owner = std::make_unique<SyncPanelDevice>(m_host.get());
    m_companion = std::make_unique<SyncPanelDevice>(m_host.get());
    // The address is asked for only now because the relay has to be running before its base URL
    // can be used.
    m_owner->typeRelay(m_relay->baseUrl());
    m_companion->typeRelay(m_relay->baseUrl());
}

void tst_SyncShare::cleanup()
{
    // Taken down in the reverse order of building: the page uses the owner's service, the devices
    // were given the host, and the relay stays up until both devices are gone. The keychain
    // callbacks go last, as a device may use them until its end.
    m_share.reset();
    m_companion.reset();
    m_owner.reset();
    m_host.reset();
    m_relay.reset();
    SyncKeychain::setStore({});
}

int tst_SyncShare::tripNamed(SyncPanelDevice &device, const QString &title)
{
    for (const AllTripDetails &trip : device.data.dao().getTrips()) {
        if (trip.title == title)
            return trip.id;
    }
    return 0;
}

QString tst_SyncShare::tokenOf(SyncPanelDevice &device, const QString &log) const
{
    return m_keychain.value(SyncKeychain::keyOf(log, device.service.deviceId()));
}

// Leaves m_share open on the owner's side, so that a test can go on using the page, for example to
// remove the companion.
void tst_SyncShare::shareLisbon()
{
    for (const QString &title : {QStringLiteral("Lisbon"), QStringLiteral("Mallorca")}) {
        Trips trip;
        trip.title = title;
        trip.homeCurrency = QStringLiteral("EUR");
        m_owner->data.dao().createTrip(trip);
    }
    // The later tests count on this expense being in Lisbon: it is what the companion must receive
    // with the trip.
    m_owner->addExpense(QStringLiteral("Tram 28"));
    // getTrip() takes the id as text and returns a list; value(0) gives an empty trip instead of
    // failing when the list is empty.
    Trips lisbon = m_owner->data.dao().getTrip(QString::number(tripNamed(*m_owner, QStringLiteral("Lisbon")))).value(0);
    m_share = std::make_unique<ShareView>(lisbon, &m_owner->service);
    m_share->show();
    QTest::mouseClick(m_share->findChild<QPushButton *>(QStringLiteral("btnShareInvite")), Qt::LeftButton);
    auto *code = m_share->findChild<QLabel *>(QStringLiteral("lblShareCode"));
    // The label is filled when the relay has answered; the companion can only type the code after
    // that.
    QTRY_VERIFY_WITH_TIMEOUT(!code->text().isEmpty(), 10000);
    QVERIFY(code->isVisible());
    QCOMPARE(m_share->findChild<QLabel *>(QStringLiteral("lblShareMessage"))->text(),
             QStringLiteral("Give this code to one companion. It works once, within 24 hours, and is not shown again."));
    QTest::keyClicks(m_companion->find<QLineEdit>("txtJoinTripCode"), code->text());
    QTest::mouseClick(m_companion->find<QPushButton>("btnJoinTrip"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_companion->text("lblSyncMessage"),
                              QStringLiteral("You joined the trip. It appears here once it has arrived."), 10000);
    // The owner goes first, because joining brings no rows by itself: the trip must be at the
    // relay before the companion's sync can fetch it.
    QCOMPARE(m_owner->sync(), QString());
    QCOMPARE(m_companion->sync(), QString());
}

void tst_SyncShare::companionHoldsAndEditsTheSharedTripOnly()
{
    shareLisbon();
    const QList<AllTripDetails> theirs = m_companion->data.dao().getTrips();
    // The owner has two trips by now, so a count of 1 shows that Mallorca stayed behind.
    QCOMPARE(theirs.size(), 1);
    QCOMPARE(theirs.first().title, QStringLiteral("Lisbon"));
    QCOMPARE(m_companion->expenses(), QStringList{QStringLiteral("Tram 28")});

    m_companion->addExpense(QStringLiteral("Pasteis"));
    m_owner->addExpense(QStringLiteral("Ferry"));
    // Mallorca is changed after the sharing, so the rounds below would carry it over if changes
    // were not kept apart by trip.
    Trips mallorca = m_owner->data.dao().getTrip(QString::number(tripNamed(*m_owner, QStringLiteral("Mallorca")))).value(0);
    mallorca.description = QStringLiteral("not theirs");
    m_owner->data.dao().updateTrip(mallorca);
    // The companion sends "Pasteis", the owner sends "Ferry" and receives "Pasteis", and the
    // companion's second sync brings it "Ferry". With one round less the companion would lack
    // "Ferry".
    QCOMPARE(m_companion->sync(), QString());
    QCOMPARE(m_owner->sync(), QString());
    QCOMPARE(m_companion->sync(), QString());
    const QStringList all = {QStringLiteral("Ferry"), QStringLiteral("Pasteis"), QStringLiteral("Tram 28")};
    QCOMPARE(m_owner->expenses(), all);
    QCOMPARE(m_companion->expenses(), all);
    // Still one trip, so the owner's edit of Mallorca did not reach the companion either.
    QCOMPARE(m_companion->data.dao().getTrips().size(), 1);

    // On the companion's device the trip's Share page invites nobody: the log is the traveller's.
    ShareView theirPage(m_companion->data.dao().getTrip(QString::number(theirs.first().id)).value(0), &m_companion->service);
    theirPage.show();
    QVERIFY(!theirPage.btnShareInvite->isEnabled());
    QCOMPARE(theirPage.lblShareMessage->text(),
             QStringLiteral("This trip was shared with this device. Only the traveller who shared it can invite others."));
    // The list of devices serves the owner's removals, so it is hidden here along with the
    // disabled invitation.
    QVERIFY(theirPage.lstShareDevices->isHidden());
}

// The owner removes the companion on the Share page; then both sides are checked, as the companion
// must keep its rows and the owner must get nothing more from it.
void tst_SyncShare::removedCompanionIsRefusedAndKeepsTheTrip()
{
    shareLisbon();
    auto *devices = m_share->findChild<QListWidget *>(QStringLiteral("lstShareDevices"));
    // The list fills after an answer from the relay and names only the companion, not the owner's
    // own device.
    QTRY_COMPARE_WITH_TIMEOUT(devices->count(), 1, 10000);
    QCOMPARE(devices->item(0)->text(), m_companion->service.deviceId());
    devices->setCurrentRow(0);
    QTest::mouseClick(m_share->findChild<QPushButton *>(QStringLiteral("btnRemoveShareDevice")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(devices->count(), 0, 10000);
    QCOMPARE(m_share->findChild<QLabel *>(QStringLiteral("lblShareMessage"))->text(),
             QStringLiteral("The device %1 no longer syncs this trip. What it already has stays on it.")
                 .arg(m_companion->service.deviceId()));

    // Added after the removal on purpose: it has to stay on the companion's device, and the
    // owner's sync below must not bring it.
    m_companion->addExpense(QStringLiteral("After removal"));
    QCOMPARE(m_companion->sync(), QStringLiteral("The relay no longer accepts this device for this trip"));
    QCOMPARE(m_companion->data.dao().getTrips().value(0).title, QStringLiteral("Lisbon"));
    QCOMPARE(m_companion->expenses(), (QStringList{QStringLiteral("After removal"), QStringLiteral("Tram 28")}));
    QCOMPARE(m_owner->sync(), QString());
    QCOMPARE(m_owner->expenses(), QStringList{QStringLiteral("Tram 28")});
    // The tokens are in the keychain only.
    QVERIFY(m_keychain.size() >= 2);
    // Searches the raw bytes of both databases, their write-ahead logs and the settings for each
    // token. Files that do not exist fail to open and are skipped.
    for (const QString &token : std::as_const(m_keychain)) {
        for (const QString &file : {m_owner->data.file(), m_companion->data.file(), QSettings().fileName()}) {
            for (const QString &part : {file, file + QStringLiteral("-wal")}) {
                QFile bytes(part);
                if (bytes.open(QIODevice::ReadOnly))
                    QVERIFY2(!bytes.readAll().contains(token.toUtf8()), qPrintable(part));
            }
        }
    }
}

// Makes one request outside the sync service, so that a test can pair any token with any log. It
// blocks until the answer is there and returns the HTTP status with the body.
QPair<int, QByteArray> tst_SyncShare::call(const QByteArray &verb, const QString &path, const QString &token,
                                           const QByteArray &body)
{
    QNetworkAccessManager network;
    QUrl url = m_relay->baseUrl();
    // The path is split at the question mark, as setPath() would take the mark as part of the
    // path. "pull?after=0" gives the path "pull" and the query "after=0"; without a mark the query
    // is empty.
    url.setPath(path.section(QLatin1Char('?'), 0, 0));
    url.setQuery(path.section(QLatin1Char('?'), 1));
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer " + token.toUtf8());
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply *reply = network.sendCustomRequest(request, verb, body);
    QSignalSpy done(reply, &QNetworkReply::finished);
    // Runs the event loop until the reply has finished, for at most 10 seconds. With no answer the
    // status attribute is missing, and the result carries 0 as its status.
    done.wait(10000);
    // Only schedules the deletion for a later turn of the event loop, so the reply can still be
    // read in the next line.
    reply->deleteLater();
    return {reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), reply->readAll()};
}

// The three rows cover writing to a log, reading from it and inviting to it; the companion's token
// has to fail at each of them.
void tst_SyncShare::anotherTripsTokenIsRefusedAndChangesNothing_data()
{
    QTest::addColumn<QByteArray>("verb");
    QTest::addColumn<QString>("call");
    QTest::addColumn<QByteArray>("body");
    const QByteArray push = R"({"changesets":[{"seq":1,"hlc":"0000000000010000","data":"AAAA"}]})";
    QTest::newRow("push") << QByteArray("POST") << QStringLiteral("push") << push;
    QTest::newRow("pull") << QByteArray("GET") << QStringLiteral("pull?after=0") << QByteArray();
    QTest::newRow("invite") << QByteArray("POST") << QStringLiteral("invites") << QByteArray("{}");
}

void tst_SyncShare::anotherTripsTokenIsRefusedAndChangesNothing()
{
    QFETCH(QByteArray, verb);
    // This local variable hides the method of the same name, which is why the calls below are
    // written with this->.
    QFETCH(QString, call);
    QFETCH(QByteArray, body);
    shareLisbon();
    // Mallorca gets a log of its own, which the companion never joined.
    Trips mallorca = m_owner->data.dao().getTrip(QString::number(tripNamed(*m_owner, QStringLiteral("Mallorca")))).value(0);
    // The spy must exist before the invitation is asked for, or the signal could pass unseen.
    QSignalSpy coded(&m_owner->service, &SyncService::tripCode);
    m_owner->service.inviteToTrip(mallorca.id);
    QVERIFY(coded.wait(10000));
    // Sends Mallorca to the relay, so that the log has content when its state is taken below.
    QCOMPARE(m_owner->sync(), QString());
    // The result is used without a check, which holds because both trips have been invited to and
    // so have a log.
    const QString mallorcaLog = TripLogs::ofTrip(m_owner->data.db(), mallorca.id)->id;
    const QString lisbonLog = TripLogs::ofTrip(m_owner->data.db(), tripNamed(*m_owner, QStringLiteral("Lisbon")))->id;
    const QString companionsToken = tokenOf(*m_companion, lisbonLog);
    QVERIFY(!companionsToken.isEmpty());
    const QString path = QStringLiteral("/sync/logs/%1/").arg(mallorcaLog);
    // Everything in the log as its owner reads it, taken before the attempt for comparison
    // afterwards.
    const QPair<int, QByteArray> before = this->call("GET", path + QStringLiteral("pull?after=0"), tokenOf(*m_owner, mallorcaLog));
    QCOMPARE(before.first, 200);

    const QPair<int, QByteArray> refused = this->call(verb, path + call, companionsToken, body);
    QCOMPARE(refused.first, 403);
    QCOMPARE(refused.second.trimmed(), QByteArray("Token missing or not valid for this log"));
    // The same request as before must give the same bytes. A push that was stored in spite of the
    // 403 would show up here.
    QCOMPARE(this->call("GET", path + QStringLiteral("pull?after=0"), tokenOf(*m_owner, mallorcaLog)).second, before.second);
    // The refusal concerns Mallorca's log only: the companion's token still works for Lisbon.
    QCOMPARE(m_companion->sync(), QString());
    QCOMPARE(m_companion->data.dao().getTrips().size(), 1);
}

// The app starting again reads the trips' tokens from the keychain and syncs them, on a device
// that is paired with no other of its own.
void tst_SyncShare::bothSyncTheTripAfterARestart()
{
    shareLisbon();
    // Only written to the file here; the new service started below is what has to send it.
    m_owner->addExpense(QStringLiteral("Ferry"));
    // The owner comes first so that "Ferry" is at the relay when the companion's turn comes.
    for (SyncPanelDevice *device : {m_owner.get(), m_companion.get()}) {
        // A second service on the same data file knows only what the file and the keychain hold,
        // just as the app does after a restart.
        SyncService again(device->data.file());
        again.setRelay(m_relay->baseUrl());
        // Connected before start(), so that the signal of the first sync cannot be missed.
        QSignalSpy synced(&again, &SyncService::synced);
        again.start();
        QVERIFY(synced.wait(10000));
        // The signal's first argument is the error text, empty on success.
        QCOMPARE(synced.last().first().toString(), QString());
        QCOMPARE(again.status().sharedTrips, 1);
    }
    QCOMPARE(m_companion->expenses(), (QStringList{QStringLiteral("Ferry"), QStringLiteral("Tram 28")}));
}

void tst_SyncShare::unknownTripCodeIsSaidAndJoinsNothing()
{
    // The relay began this test with an empty store and no code was made, so whatever is typed
    // here must be unknown to it.
    QTest::keyClicks(m_companion->find<QLineEdit>("txtJoinTripCode"), QStringLiteral("K7M2Q-9XR4T"));
    QTest::mouseClick(m_companion->find<QPushButton>("btnJoinTrip"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(m_companion->text("lblSyncMessage"), QStringLiteral("This code is unknown, already used or expired"),
                              10000);
    // A refused code must leave no trace: no log in the database, no token in the keychain and no
    // shared trip in the status.
    QVERIFY(TripLogs::all(m_companion->data.db()).isEmpty());
    QVERIFY(m_keychain.isEmpty());
    QCOMPARE(m_companion->service.status().sharedTrips, 0);
}

// Works on the app's own database instead of the two devices, and follows the way through the
// screens: trip row, its options, the Share page and back.
void tst_SyncShare::tripOptionsOpenTheSharePage()
{
    VelmoraDAO dao;
    ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, QStringLiteral("optShare")));
    // The cast gives null unless the screen on top really is the Share page.
    QVERIFY(qobject_cast<ShareView *>(screen.screen()));
    QCOMPARE(screen.text(QStringLiteral("lblShareTitle")), QStringLiteral("Lisbon - Share"));
    QVERIFY(screen.isShown(QStringLiteral("btnShareInvite")));
    QVERIFY(screen.tap(QStringLiteral("btnBackShare")));
    QVERIFY(qobject_cast<ExpensesView *>(screen.screen()));
}

VELMORA_TEST_MAIN(tst_SyncShare)
#include "tst_SyncShare.moc"

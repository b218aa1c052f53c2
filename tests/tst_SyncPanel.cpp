// The Sync panel against the real relay (the services with a sync store in a temporary folder):
// two data folders paired by a code both hold what each added offline; a wrong device clock is
// said plainly while sync goes on; a device the owner removed is refused and keeps its rows.
#include "ServiceProcess.h"
#include "SyncDevice.h"
#include "SyncPanelDevice.h"
#include "TestEnvironment.h"

#include "model/Records.h"
#include "platform/Clock.h"
#include "platform/SyncKeychain.h"
#include "sync/ChangeApplier.h"
#include "sync/SyncService.h"
#include "views/utilities/SyncPanel.h"
#include "views/utilities/UtilitiesView.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Device = SyncPanelDevice;

} // namespace

// Each test makes its own devices; the fixture holds only what lies outside them: the folder with
// the relay's store, a map that stands in for the system keychain, and the widget given to the
// devices. init() empties or rebuilds these, so no test sees another's pairing.
class tst_SyncPanel : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // The installed callbacks capture this, so they are taken out after each test and do not stay
    // behind with a pointer to the fixture.
    void cleanup() { SyncKeychain::setStore({}); }
    void pairedDevicesHoldWhatEachAddedOffline();
    void wrongClockIsSaidWhileSyncWorks_data();
    void wrongClockIsSaidWhileSyncWorks();
    void removedDeviceIsRefusedAndKeepsItsRows();
    void changesKeptForANewerBuildAreSaid();
    void utilitiesMenuOpensSyncPanel();

private:
    // Each call names the same store file, so a second relay started within one test goes on with
    // the logs and devices the first one wrote.
    bool startRelay(ServiceProcess &relay) { return relay.start({QStringLiteral("--sync-store"), m_store.filePath(QStringLiteral("sync.sqlite"))}); }
    // A code made on owner, typed on member.
    static void pair(Device &owner, Device &member);

    QTemporaryDir m_store;
    // Both devices write into this one map; their tokens stay apart through their keys.
    QMap<QString, QString> m_keychain;
    // init() deletes and rebuilds it. The devices are locals of the tests, so they are gone before
    // that happens.
    UtilitiesView *m_host = nullptr;
};

// Runs once before any test, so the variable is in the environment by the time the first relay
// process is started.
void tst_SyncPanel::initTestCase()
{
    // The relay's clock stands where the app's does, so an offset is only what a test sets.
    qputenv("VELMORA_CLOCK", TestEnvironment::testNow().toUTC().toString(Qt::ISODate).toLatin1());
}

void tst_SyncPanel::init()
{
    TestEnvironment::freshDatabase();
    Clock::set(TestEnvironment::testNow());
    m_keychain.clear();
    // Both callbacks answer at once, inside the call, so no test has to wait for the keychain. An
    // unknown key reads as an empty string.
    SyncKeychain::setStore({[this](QObject *, const QString &key, SyncKeychain::ReadDone done) { done(m_keychain.value(key)); },
                            [this](QObject *, const QString &key, const QString &token, SyncKeychain::WriteDone done) {
                                m_keychain.insert(key, token);
                                done(true);
                            }});
    // Without this the relay would start with the logs of the test before. For the first test
    // there is no file yet, and the false that remove() then returns does not matter.
    QFile::remove(m_store.filePath(QStringLiteral("sync.sqlite")));
    delete m_host;
    m_host = new UtilitiesView;
    m_host->show();
}

void tst_SyncPanel::pair(Device &owner, Device &member)
{
    QTest::mouseClick(owner.find<QPushButton>("btnPairDevice"), Qt::LeftButton);
    // The code comes from the relay and so arrives later than the click. Typing before the label
    // is filled would enter nothing on the member's side.
    QTRY_VERIFY_WITH_TIMEOUT(!owner.text("lblPairCode").isEmpty(), 10000);
    QTest::keyClicks(member.find<QLineEdit>("txtPairCode"), owner.text("lblPairCode"));
    QTest::mouseClick(member.find<QPushButton>("btnJoin"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(member.text("lblSyncMessage"), QStringLiteral("This device is paired."), 10000);
}

// Goes through three stages: paired and synced once, cut off from the relay, then back on a second
// relay process over the same store. The trip exists on the phone before pairing, so the tablet
// can only have it through the relay.
void tst_SyncPanel::pairedDevicesHoldWhatEachAddedOffline()
{
    ServiceProcess relay;
    QVERIFY2(startRelay(relay), qPrintable(relay.errorString()));
    Device phone(m_host);
    Device tablet(m_host);
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    trip.homeCurrency = QStringLiteral("EUR");
    phone.data.dao().createTrip(trip);
    phone.typeRelay(relay.baseUrl());
    tablet.typeRelay(relay.baseUrl());
    pair(phone, tablet);
    // The order matters: the phone must send the trip before the tablet asks for it. sync()
    // returns the error text, so an empty string means success.
    QCOMPARE(phone.sync(), QString());
    QCOMPARE(tablet.sync(), QString());
    QCOMPARE(tablet.data.dao().getTrips().value(0).title, QStringLiteral("Lisbon"));

    // Offline: the relay is gone; each adds an expense, which waits.
    relay.stop();
    phone.addExpense(QStringLiteral("Tram 28"));
    tablet.addExpense(QStringLiteral("Pasteis"));
    // The same failure must show twice: as the result of sync() and as text in the panel's error
    // label.
    QVERIFY(phone.sync().startsWith(QStringLiteral("The relay could not be reached")));
    QVERIFY(phone.text("lblSyncError").startsWith(QStringLiteral("The relay could not be reached")));
    // Only "Tram 28" is counted. The trip was sent by the earlier sync, and the failed one must
    // leave the expense in the queue.
    QCOMPARE(phone.text("lblChangesWaiting"), QStringLiteral("Changes waiting to be sent: 1"));

    // Online again, at another address of the same relay.
    ServiceProcess again;
    QVERIFY2(startRelay(again), qPrintable(again.errorString()));
    phone.typeRelay(again.baseUrl());
    tablet.typeRelay(again.baseUrl());
    // Three rounds are needed: the phone sends "Tram 28", the tablet sends "Pasteis" and receives
    // "Tram 28", and only the phone's second sync can bring it "Pasteis".
    QCOMPARE(phone.sync(), QString());
    QCOMPARE(tablet.sync(), QString());
    QCOMPARE(phone.sync(), QString());
    // The expected order is by name, not by time of adding: the phone added "Tram 28" first, yet
    // "Pasteis" leads on both.
    const QStringList both = {QStringLiteral("Pasteis"), QStringLiteral("Tram 28")};
    QCOMPARE(phone.expenses(), both);
    QCOMPARE(tablet.expenses(), both);
    QCOMPARE(phone.data.dump(), tablet.data.dump());
    QCOMPARE(phone.text("lblChangesWaiting"), QStringLiteral("Changes waiting to be sent: 0"));
    // The error from the offline attempt must be gone once a sync succeeds, not just be followed
    // by a newer status.
    QVERIFY(phone.find<QLabel>("lblSyncError")->isHidden());
    QVERIFY(phone.text("lblLastSynced").startsWith(QStringLiteral("Last synced: ")));
}

void tst_SyncPanel::wrongClockIsSaidWhileSyncWorks_data()
{
    QTest::addColumn<qint64>("deviceAheadSecs");
    QTest::addColumn<QString>("said");
    // The text uses the largest fitting unit: 7200 seconds become 2 hours and 600 become 10
    // minutes. The sign chooses "ahead" or "behind". At 120 seconds nothing is said, so the limit
    // lies between 2 and 10 minutes.
    QTest::newRow("two hours ahead") << qint64(2 * 3600) << QStringLiteral("This device's clock is 2 hours ahead. Sync still works.");
    QTest::newRow("three hours behind") << qint64(-3 * 3600) << QStringLiteral("This device's clock is 3 hours behind. Sync still works.");
    QTest::newRow("ten minutes ahead") << qint64(600) << QStringLiteral("This device's clock is 10 minutes ahead. Sync still works.");
    QTest::newRow("two minutes: nothing said") << qint64(120) << QString();
}

void tst_SyncPanel::wrongClockIsSaidWhileSyncWorks()
{
    QFETCH(qint64, deviceAheadSecs);
    QFETCH(QString, said);
    ServiceProcess relay;
    QVERIFY2(startRelay(relay), qPrintable(relay.errorString()));
    Device phone(m_host);
    Device tablet(m_host);
    phone.typeRelay(relay.baseUrl());
    tablet.typeRelay(relay.baseUrl());
    pair(phone, tablet);
    // Moved only after pairing, and before the trip is created, so the trip is written under the
    // wrong clock. The relay keeps the time from its environment, which makes the difference
    // exactly deviceAheadSecs. Both devices live in this process and share the moved clock.
    Clock::set(TestEnvironment::testNow().addSecs(deviceAheadSecs));
    Trips trip;
    trip.title = QStringLiteral("Porto");
    phone.data.dao().createTrip(trip);
    QCOMPARE(phone.sync(), QString());
    QCOMPARE(phone.text("lblClockOffset"), said);
    QCOMPARE(phone.find<QLabel>("lblClockOffset")->isHidden(), said.isEmpty());
    // The trip must still reach the other device, which proves the second half of the message.
    QCOMPARE(tablet.sync(), QString());
    QCOMPARE(tablet.data.dao().getTrips().value(0).title, QStringLiteral("Porto"));
}

void tst_SyncPanel::removedDeviceIsRefusedAndKeepsItsRows()
{
    ServiceProcess relay;
    QVERIFY2(startRelay(relay), qPrintable(relay.errorString()));
    Device phone(m_host);
    Device tablet(m_host);
    Trips trip;
    trip.title = QStringLiteral("Madeira");
    phone.data.dao().createTrip(trip);
    phone.typeRelay(relay.baseUrl());
    tablet.typeRelay(relay.baseUrl());
    pair(phone, tablet);
    QCOMPARE(phone.sync(), QString());
    QCOMPARE(tablet.sync(), QString());
    auto *devices = phone.find<QListWidget>("lstSyncDevices");
    // The count is 1 although two devices are paired: the list leaves out the device it is shown
    // on.
    QTRY_COMPARE_WITH_TIMEOUT(devices->count(), 1, 10000);
    QCOMPARE(devices->item(0)->text(), tablet.service.deviceId());
    devices->setCurrentRow(0);
    QTest::mouseClick(phone.find<QPushButton>("btnRemoveDevice"), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(phone.text("lblSyncMessage").startsWith(QStringLiteral("The device ")), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(devices->count(), 0, 10000);

    // Nothing tells the tablet of its removal beforehand; it learns of it from the relay's answer
    // to its next sync.
    QCOMPARE(tablet.sync(), QStringLiteral("The relay no longer accepts this device for this trip"));
    QCOMPARE(tablet.text("lblSyncError"), QStringLiteral("The relay no longer accepts this device for this trip"));
    QCOMPARE(tablet.data.dao().getTrips().value(0).title, QStringLiteral("Madeira"));
    // The tokens are in the keychain only: neither store file nor the settings hold them.
    QVERIFY(!m_keychain.isEmpty());
    for (const QString &token : std::as_const(m_keychain)) {
        for (const QString &file : {phone.data.file(), tablet.data.file(), QSettings().fileName()}) {
            // SQLite may hold recent writes in the write-ahead log and not yet in the main file,
            // so both are searched.
            for (const QString &part : {file, file + QStringLiteral("-wal")}) {
                QFile bytes(part);
                // A file that is not there, such as a "-wal" beside the settings, fails to open
                // and is passed over.
                if (bytes.open(QIODevice::ReadOnly))
                    QVERIFY2(!bytes.readAll().contains(token.toUtf8()), qPrintable(part));
            }
        }
    }
}

// Needs no relay: the phone's last outbox entry is altered by hand and applied straight to the
// tablet's database.
void tst_SyncPanel::changesKeptForANewerBuildAreSaid()
{
    Device phone(m_host);
    Device tablet(m_host);
    QVERIFY(tablet.find<QLabel>("lblKeptChanges")->isHidden());
    Trips trip;
    trip.title = QStringLiteral("Lisbon");
    phone.data.dao().createTrip(trip);
    // A newer build's trips carry one more column.
    Outbox::Entry entry = phone.data.outbox().constLast();
    QList<Changeset::Change> changes = Changeset::read(entry.data);
    // The key flag and the value are added together, because a changeset needs one flag for each
    // column. False marks the extra column as no part of the primary key.
    for (Changeset::Change &change : changes) {
        change.primaryKey.append(false);
        Changeset::Value rating;
        rating.type = Changeset::Value::Type::Integer;
        rating.integer = 5;
        change.newValues.append(rating);
    }
    // Kept means the changeset is put aside for later, neither applied nor dropped.
    QCOMPARE(ChangeApplier(tablet.data.db()).apply(entry.device, entry.hlc, Changeset::write(changes)),
             ChangeApplier::Result::Kept);
    // No sync ran that could refresh the panel, so it is told to read its state again.
    tablet.panel.showStatus();
    QCOMPARE(tablet.text("lblKeptChanges"), QStringLiteral("Some changes wait for an update of the app."));
    QVERIFY(!tablet.find<QLabel>("lblKeptChanges")->isHidden());
}

void tst_SyncPanel::utilitiesMenuOpensSyncPanel()
{
    // Declared before the view, so it is destroyed after it and outlives the panel opened below.
    SyncService app(TestEnvironment::databasePath());
    UtilitiesView view;
    view.show();
    QAction *entry = view.menu()->findChild<QAction *>(QStringLiteral("mnuSync"));
    QVERIFY(entry);
    entry->trigger();
    auto *panel = view.findChild<SyncPanel *>(QStringLiteral("pnlSync"));
    QVERIFY(panel && panel->isVisible());
    // Nothing was typed here, so this is the address the panel offers by default.
    QCOMPARE(panel->findChild<QLineEdit *>(QStringLiteral("txtSyncRelay"))->text(), QStringLiteral("http://127.0.0.1:8787"));
    QVERIFY(panel->findChild<QLabel *>(QStringLiteral("lblLastSynced"))->text().startsWith(QStringLiteral("Not paired yet")));
}

VELMORA_TEST_MAIN(tst_SyncPanel)
#include "tst_SyncPanel.moc"

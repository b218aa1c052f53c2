// The sync engine's rules one at a time, on real store files: clocks that are wrong, a delete
// that a late edit must not undo, a changeset from a newer build, and what the screens hear.
#include "SyncDevice.h"
#include "TestEnvironment.h"

#include "model/DataEvents.h"
#include "platform/Clock.h"
#include "sync/ChangeApplier.h"
#include "sync/Hlc.h"
#include "sync/Outbox.h"
#include "sync/TripLogs.h"

#include "model/CompanionStore.h"

#include <QApplication>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QtTest>

namespace {

// In milliseconds, the unit addMSecs() takes: 2 * 3600 * 1000 = 7,200,000. The clock tests negate
// it to set the clock back.
constexpr qint64 TWO_HOURS = 2 * 3600 * 1000;

// Reads the id back from the last trip of getTrips(), so the new trip has to be one that is listed
// last. A title that lists earlier would return the id of some other trip.
int addTrip(SyncDevice &device, const QString &title)
{
    Trips trip;
    trip.title = title;
    device.dao().createTrip(trip);
    return device.dao().getTrips().last().id;
}

// Reads the whole row and writes it back with only the title changed. An id that is not there
// gives a default-made Trips through value(0), so pass an id the device holds.
void rename(SyncDevice &device, int tripId, const QString &title)
{
    Trips trip = device.dao().getTrip(QString::number(tripId)).value(0);
    trip.title = title;
    device.dao().updateTrip(trip);
}

QString titleOf(SyncDevice &device, int tripId)
{
    return device.dao().getTrip(QString::number(tripId)).value(0).title;
}

// Needs at least one entry in the outbox, since last() on an empty list is invalid. Call it right
// after the change under test: the next local write puts another entry behind it.
Outbox::Entry newest(SyncDevice &device)
{
    return device.outbox().last();
}

} // namespace

// Each test makes a change through one device's dao(), takes the entry this leaves in the outbox
// and hands it to another device with receive(). No relay is involved, so a test decides itself
// what arrives, in which order and how often. Row ids are local to a device; sharedId() on one and
// localId() on the other lead from a row to its counterpart. The clock is shared by all devices,
// so a test that wants one device behind moves it just before that device writes.
class tst_SyncEngine : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row, so the seven rows of the
    // log test each start afresh.
    void init()
    {
        TestEnvironment::freshDatabase();
        Clock::set(TestEnvironment::testNow());
    }
    // Runs after a failed check too, which leaves the test function early, so a clock moved by one
    // test does not stay moved.
    void cleanup() { Clock::set(TestEnvironment::testNow()); }

    void clockSetBackStillOrdersChanges();
    void editAfterSeeingANewerChangeWinsOnAClockBehind();
    void lateEditDoesNotBringBackADeletedRow();
    void changesetOfANewerBuildIsKeptAndAppliedAfterTheUpdate();
    void arrivalsReachTheStoreChangeSignal();
    void firstTripOfAFreshFileIsStillOne();
    void changeOfASharedTripGoesToItsLog_data();
    void changeOfASharedTripGoesToItsLog();
    void tripLogBringsNoRowOfAnotherTrip();
    void longTripStartsItsLogInEntriesTheRelayTakes();
};

// The rename is written when the clock shows two hours before the trip was made. Its stamp must
// still be the greater one, so it cannot come from the clock alone: it has to go on from the last
// stamp the device gave.
void tst_SyncEngine::clockSetBackStillOrdersChanges()
{
    SyncDevice phone;
    const int trip = addTrip(phone, QStringLiteral("Lisbon"));
    const Hlc before = Hlc::fromText(newest(phone).hlc);
    Clock::set(TestEnvironment::testNow().addMSecs(-TWO_HOURS));
    rename(phone, trip, QStringLiteral("Porto"));
    QVERIFY(Hlc::fromText(newest(phone).hlc) > before);
}

void tst_SyncEngine::editAfterSeeingANewerChangeWinsOnAClockBehind()
{
    SyncDevice phone;
    SyncDevice tablet;
    const int trip = addTrip(phone, QStringLiteral("Lisbon"));
    rename(phone, trip, QStringLiteral("Lisbon and Sintra"));
    // In outbox order, so the tablet has the trip before the rename of it arrives.
    for (const Outbox::Entry &entry : phone.outbox())
        tablet.receive(entry);
    // The tablet may number the trip differently, so the id goes by way of the shared one. The
    // dereference needs the trip to have arrived already.
    const int theirs = int(*tablet.localId(QStringLiteral("trips"), phone.sharedId(QStringLiteral("trips"), trip)));
    // The tablet's clock is two hours behind, yet its edit came after what it saw.
    Clock::set(TestEnvironment::testNow().addMSecs(-TWO_HOURS));
    rename(tablet, theirs, QStringLiteral("Porto"));
    // Stamped by the tablet's clock alone, this edit would be two hours older than the phone's
    // rename, and "Lisbon and Sintra" would stay.
    phone.receive(newest(tablet));
    QCOMPARE(titleOf(phone, trip), QStringLiteral("Porto"));
    QCOMPARE(phone.dump(), tablet.dump());
}

void tst_SyncEngine::lateEditDoesNotBringBackADeletedRow()
{
    SyncDevice phone;
    SyncDevice tablet;
    SyncDevice laptop;
    const int trip = addTrip(phone, QStringLiteral("Lisbon"));
    const Outbox::Entry made = newest(phone);
    tablet.receive(made);
    const int theirs = int(*tablet.localId(QStringLiteral("trips"), phone.sharedId(QStringLiteral("trips"), trip)));
    rename(tablet, theirs, QStringLiteral("Porto")); // offline, before it hears of the delete
    const Outbox::Entry edited = newest(tablet);
    // The phone has not heard of the tablet's edit, so only the clock can put the delete after it:
    // 60 seconds later.
    Clock::set(TestEnvironment::testNow().addSecs(60));
    phone.dao().deleteTrip(trip);
    const Outbox::Entry deleted = newest(phone);

    // Two ways to meet the late edit: the phone gets its own entries back and deleted the row
    // itself, while the laptop starts empty and learns of the trip only from these entries.
    for (SyncDevice *device : {&phone, &laptop}) {
        device->receive(made);
        device->receive(deleted);
        device->receive(edited);
        QVERIFY(device->dao().getTrips().isEmpty());
    }
    // The opposite order: the tablet made its edit first and hears of the delete last, yet must
    // end with the same dump.
    tablet.receive(deleted);
    QVERIFY(tablet.dao().getTrips().isEmpty());
    QCOMPARE(laptop.dump(), phone.dump());
    QCOMPARE(tablet.dump(), phone.dump());
}

void tst_SyncEngine::changesetOfANewerBuildIsKeptAndAppliedAfterTheUpdate()
{
    SyncDevice phone;
    SyncDevice tablet;
    addTrip(phone, QStringLiteral("Lisbon"));
    // A newer build's trips carry one more column.
    Outbox::Entry entry = newest(phone);
    QList<Changeset::Change> changes = Changeset::read(entry.data);
    for (Changeset::Change &change : changes) {
        // The flag list and the values run column by column, so both grow by one; false says the
        // added column is not part of the key.
        change.primaryKey.append(false);
        Changeset::Value rating;
        rating.type = Changeset::Value::Type::Integer;
        rating.integer = 5;
        change.newValues.append(rating);
    }
    entry.data = Changeset::write(changes);

    ChangeApplier applier(tablet.db());
    QCOMPARE(applier.apply(entry.device, entry.hlc, entry.data), ChangeApplier::Result::Kept);
    // The same changeset a second time is kept again but not twice: keptCount() stays 1.
    QCOMPARE(applier.apply(entry.device, entry.hlc, entry.data), ChangeApplier::Result::Kept);
    QCOMPARE(applier.keptCount(), 1);
    // The table still lacks the column, so a retry applies nothing and drops nothing.
    QCOMPARE(applier.retryKept(), 0);
    QVERIFY(tablet.dao().getTrips().isEmpty());

    // The update brings the column (as its migration would); the kept changeset then applies.
    QSqlQuery(tablet.db()).exec(QStringLiteral("ALTER TABLE trips ADD COLUMN rating INTEGER"));
    // A new applier on the same database finds the kept changeset, so it must not live only in the
    // first applier object.
    ChangeApplier updated(tablet.db());
    QCOMPARE(updated.retryKept(), 1);
    QCOMPARE(updated.keptCount(), 0);
    QCOMPARE(titleOf(tablet, tablet.dao().getTrips().value(0).id), QStringLiteral("Lisbon"));
}

void tst_SyncEngine::arrivalsReachTheStoreChangeSignal()
{
    SyncDevice phone;
    SyncDevice tablet;
    addTrip(phone, QStringLiteral("Lisbon"));
    // Made after addTrip(), because the signal comes from one instance for the whole process and
    // the phone's own write could be counted as well.
    QSignalSpy changed(DataEvents::instance(), &DataEvents::rowsChanged);
    tablet.receive(newest(phone));
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.first().first().toStringList(), QStringList{QStringLiteral("trips")});
    tablet.receive(newest(phone)); // again: nothing new
    QCOMPARE(changed.size(), 1);
}

void tst_SyncEngine::firstTripOfAFreshFileIsStillOne()
{
    SyncDevice phone;
    SyncDevice tablet;
    QCOMPARE(addTrip(tablet, QStringLiteral("Lisbon")), 1);
    // A trip from elsewhere arrives first: the phone's own first trip still numbers after it
    // only locally, and the tablet's trip keeps its id on the tablet.
    phone.receive(newest(tablet));
    const int mine = addTrip(phone, QStringLiteral("Porto"));
    // The arrived trip already has a local id on the phone, and the phone's own trip must not
    // share it.
    QVERIFY(mine != *phone.localId(QStringLiteral("trips"), tablet.sharedId(QStringLiteral("trips"), 1)));
    tablet.receive(newest(phone));
    QCOMPARE(titleOf(tablet, 1), QStringLiteral("Lisbon"));
    QCOMPARE(tablet.dao().getTrips().size(), 2);
}

void tst_SyncEngine::changeOfASharedTripGoesToItsLog_data()
{
    // The number picks the case in the test's switch, with 4 falling to default. Rows with false
    // expect an entry without a log.
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("ofTheSharedTrip");
    QTest::addColumn<QString>("table");
    QTest::newRow("the trip renamed") << 0 << true << "trips";
    QTest::newRow("an expense added") << 1 << true << "expenses";
    QTest::newRow("a split of its expense") << 2 << true << "expense_split";
    QTest::newRow("a packing item") << 3 << true << "packlist";
    QTest::newRow("a member") << 4 << true << "trip_member";
    QTest::newRow("another trip renamed") << 0 << false << "trips";
    QTest::newRow("an expense of another trip") << 1 << false << "expenses";
}

void tst_SyncEngine::changeOfASharedTripGoesToItsLog()
{
    QFETCH(int, change);
    QFETCH(bool, ofTheSharedTrip);
    QFETCH(QString, table);
    SyncDevice phone;
    const int shared = addTrip(phone, QStringLiteral("Lisbon"));
    const int other = addTrip(phone, QStringLiteral("Mallorca")); // listed after Lisbon
    Expense expense;
    // Made before sharing starts, so that the split case has an expense to work on and its entry
    // holds only the split's changes.
    expense.trip_id = ofTheSharedTrip ? shared : other;
    expense.amount = 12.5;
    phone.dao().createExpense(expense);
    QSqlQuery newestExpense(phone.db());
    QVERIFY(newestExpense.exec(QStringLiteral("SELECT MAX(id) FROM expenses")) && newestExpense.next());
    const int expenseId = newestExpense.value(0).toInt();
    TripLogs::startSharing(phone.db(), QStringLiteral("lisbon-log"), shared);
    QCOMPARE(newest(phone).log, QStringLiteral("lisbon-log")); // the whole trip, to start with
    const int trip = ofTheSharedTrip ? shared : other;
    CompanionStore companions(phone.db());
    switch (change) {
    case 0:
        rename(phone, trip, QStringLiteral("Porto"));
        break;
    case 1:
        phone.dao().createExpense(expense);
        break;
    case 2: {
        CompanionStore::Split split;
        split.values = {{CompanionStore::ME, 1}};
        companions.saveSplit(expenseId, split);
        break;
    }
    case 3: {
        Packlist item;
        item.trip_id = trip;
        item.item = QStringLiteral("towel");
        phone.dao().createPacklistItem(item);
        break;
    }
    default:
        companions.addMember(trip, QStringLiteral("Ana"));
        break;
    }
    const Outbox::Entry entry = newest(phone);
    QCOMPARE(entry.log, ofTheSharedTrip ? QStringLiteral("lisbon-log") : QString());
    // An entry can carry changes of several tables; one of the expected table is enough.
    bool hasTable = false;
    for (const Changeset::Change &made : Changeset::read(entry.data))
        hasTable = hasTable || made.table == table;
    QVERIFY(hasTable);
}

// A member of a trip's log could send rows of another trip there: a companion's device keeps
// only the trip it joined.
void tst_SyncEngine::tripLogBringsNoRowOfAnotherTrip()
{
    SyncDevice phone;
    SyncDevice companion;
    const int shared = addTrip(phone, QStringLiteral("Lisbon"));
    const int other = addTrip(phone, QStringLiteral("Mallorca")); // listed after Lisbon
    TripLogs::startSharing(phone.db(), QStringLiteral("lisbon-log"), shared);
    TripLogs::join(companion.db(), QStringLiteral("lisbon-log"));
    companion.receive(newest(phone));
    QCOMPARE(companion.dao().getTrips().size(), 1);
    rename(phone, other, QStringLiteral("Not yours"));
    // A genuine changeset of Mallorca, relabelled below as if it came through Lisbon's log. The
    // check in between makes sure it had no log of its own.
    Outbox::Entry smuggled = newest(phone);
    QCOMPARE(smuggled.log, QString());
    smuggled.log = QStringLiteral("lisbon-log");
    const QByteArray before = companion.dump();
    companion.receive(smuggled);
    QCOMPARE(companion.dump(), before);
    // A change of the joined trip must still get through after the refused one.
    rename(phone, shared, QStringLiteral("Lisboa"));
    companion.receive(newest(phone));
    QCOMPARE(companion.dao().getTrips().value(0).title, QStringLiteral("Lisboa"));
    QCOMPARE(companion.dao().getTrips().size(), 1);
}

// The relay takes up to 4 MiB a changeset: a trip of many rows is shared in several entries,
// and a companion's device that gets them all holds the whole trip.
void tst_SyncEngine::longTripStartsItsLogInEntriesTheRelayTakes()
{
    SyncDevice phone;
    SyncDevice companion;
    const int trip = addTrip(phone, QStringLiteral("Lisbon"));
    QSqlQuery items(phone.db());
    items.prepare(QStringLiteral("INSERT INTO packlist (trip_id, item, done) VALUES (?, ?, 0)"));
    // 1200 items of just over 4000 characters come to more than 4.8 million bytes, above the
    // 4,194,304 of 4 MiB, so a single entry could not hold the trip.
    for (int i = 0; i < 1200; ++i) {
        items.addBindValue(trip);
        items.addBindValue(QStringLiteral("item %1 ").arg(i) + QString(4000, QLatin1Char('x')));
        QVERIFY(items.exec());
    }
    // Marks where the outbox ends now, so that mid() below returns just the entries startSharing()
    // adds.
    const qsizetype before = phone.outbox().size();
    TripLogs::startSharing(phone.db(), QStringLiteral("lisbon-log"), trip);
    const QList<Outbox::Entry> entries = phone.outbox().mid(before);
    // Two entries of about 2.4 million bytes would also stay under 4 MiB, so the split happens
    // well before that limit. The count depends on the number and length of the items above.
    QCOMPARE(entries.size(), 3);
    TripLogs::join(companion.db(), QStringLiteral("lisbon-log"));
    for (const Outbox::Entry &entry : entries) {
        QCOMPARE(entry.log, QStringLiteral("lisbon-log"));
        QVERIFY(entry.data.size() < 4 * 1024 * 1024);
        companion.receive(entry);
    }
    QCOMPARE(companion.dump(), phone.dump());
}

VELMORA_TEST_MAIN(tst_SyncEngine)
#include "tst_SyncEngine.moc"

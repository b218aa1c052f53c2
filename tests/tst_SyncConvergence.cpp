// Three devices edit the same trips offline and exchange their changesets in random orders,
// with duplicates: afterwards all three hold the same rows, and those rows are exactly the
// newest change each row was given anywhere. The third is a companion's: it joined two of the
// three shared trips, and holds those trips' rows as the traveller's two devices do, and no row
// of any other trip.
#include "SyncDevice.h"
#include "TestEnvironment.h"

#include "model/CompanionStore.h"
#include "platform/Clock.h"
#include "sync/Changeset.h"
#include "sync/Hlc.h"
#include "sync/RowImage.h"
#include "sync/RowKeys.h"
#include "sync/SyncedTables.h"
#include "sync/TripLogs.h"
#include "sync/TripRoute.h"

#include <QApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Devices 0 and 1 are the traveller's, device 2 the companion's.
constexpr int DEVICES = 3;
constexpr int COMPANION = 2;
// Rounds, not single operations: every device does one in each, 1500 in all.
constexpr int OPERATIONS = 500;
// Both the names of the logs and the first titles of their trips. Positions matter: the first trip
// is never deleted, the second is deleted before the random work starts, and the companion never
// joins the third.
const QStringList SHARED = {QStringLiteral("trip-one"), QStringLiteral("trip-two"), QStringLiteral("trip-three")};

// The first column of each row as a number; a query that fails or finds nothing gives an empty
// list.
QList<qint64> ids(QSqlDatabase db, const QString &sql)
{
    QList<qint64> out;
    QSqlQuery query(db);
    query.exec(sql);
    while (query.next())
        out.append(query.value(0).toLongLong());
    return out;
}

// The rows the newest change of each row anywhere leaves, as dump lines.
QByteArray expectedRows(const QList<Outbox::Entry> &everything)
{
    // The newest change met so far for one row. The whole change is kept, as its table and values
    // make the dump line.
    struct Winner {
        Hlc hlc;
        QString device;
        Changeset::Change change;
    };
    QHash<QString, Winner> winners;
    for (const Outbox::Entry &entry : everything) {
        const Hlc hlc = Hlc::fromText(entry.hlc);
        for (const Changeset::Change &change : Changeset::read(entry.data)) {
            // The table belongs to the key, so equal row keys in two tables stay two rows.
            const QString row = change.table + QLatin1Char(':') + RowKeys::rowKey(change);
            auto found = winners.find(row);
            // The later stamp wins, and between equal stamps the greater device id, so the result
            // doesn't depend on the order of the entries. With one stamp from devices "a" and "b",
            // the change from "b" stays, whichever is met first.
            if (found == winners.end() || std::pair(hlc, entry.device) > std::pair(found->hlc, found->device))
                winners.insert(row, {hlc, entry.device, change});
        }
    }
    QList<QByteArray> lines;
    for (const Winner &winner : std::as_const(winners)) {
        // A row whose winner is a delete leaves no line. An Insert carries the row's full values,
        // so the line needs nothing from older changes.
        if (winner.change.op == Changeset::Change::Op::Insert)
            lines.append(SyncDevice::line(winner.change.table, winner.change.newValues));
    }
    // A hash gives its entries in no fixed order; sorted lines can be compared byte by byte with a
    // device's dump.
    std::sort(lines.begin(), lines.end());
    return lines.join('\n');
}

} // namespace

// The helpers share the devices, the step counter and one random generator. One more draw anywhere
// shifts all later ones, so the same seed then gives a different run.
class tst_SyncConvergence : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshDatabase(); }
    // The clock is the whole process's and operate() moves it, so it is put back.
    void cleanup() { Clock::set(TestEnvironment::testNow()); }
    void threeDevicesConvergeWithoutLosingAChange();

private:
    void shareTrips();
    // The traveller deletes a shared trip while the companion, who has it, adds to it.
    void deleteWhileCompanionAdds();
    // The log an entry of the device went to; each device's own log is its traveller's.
    static QString logOf(int device, const Outbox::Entry &entry);
    bool reaches(int device, const QString &log) const { return m_logs[device].contains(log); }
    bool lasting(int device, qint64 trip)
    {
        // Trip ids differ from device to device, so the first shared trip is found through its
        // log. A device without that log has no lasting trip.
        const std::optional<TripLogs::Log> first = TripLogs::find(m_devices[device]->db(), SHARED.at(0));
        return first && trip == first->trip;
    }
    QList<Outbox::Entry> reaching(int device, const QList<QPair<int, Outbox::Entry>> &entries) const;
    // The device's rows whose trip passes, as dump lines.
    QByteArray dumpOf(int device, const std::function<bool(qint64 trip)> &passes);
    QList<qint64> sharedTrips(int device, const QStringList &logs);
    void operate(int device);
    void deliverSome(int from, int to);
    // 0 stands for "nothing to pick", as row ids start at 1; callers test for it where the list
    // may be empty.
    int pick(const QList<qint64> &from) { return from.isEmpty() ? 0 : int(from.at(m_random.bounded(from.size()))); }
    void addExpense(int device, int tripId);
    // The same row, edited or deleted on two devices before they meet.
    void sameRowOnTwoDevices(int device);

    std::vector<std::unique_ptr<SyncDevice>> m_devices;
    QList<QStringList> m_logs; // each device's
    // VELMORA_SYNC_SEED runs other orders of the same kinds of work, to look further.
    QRandomGenerator m_random{quint32(qEnvironmentVariableIntValue("VELMORA_SYNC_SEED") ? qEnvironmentVariableIntValue("VELMORA_SYNC_SEED") : 29)};
    // Goes up with each operation. It moves the clock on and makes titles and descriptions differ,
    // so a dump shows which change won.
    qint64 m_step = 0;
};

void tst_SyncConvergence::addExpense(int device, int tripId)
{
    Expense expense;
    expense.trip_id = tripId;
    // bounded(n) gives 0 to n - 1: types 1 to 5 here, days 1 to 28, and amounts from 0.00 to
    // 99.99.
    expense.expType_id = 1 + m_random.bounded(5);
    expense.expDate = QStringLiteral("2026-12-%1").arg(1 + m_random.bounded(28));
    expense.amount = m_random.bounded(10000) / 100.0;
    expense.paidCurrency = QStringLiteral("EUR");
    expense.homeCurrency = QStringLiteral("USD");
    expense.exchangeRate = 1.1;
    expense.description = QStringLiteral("spent %1").arg(m_step);
    m_devices[device]->dao().createExpense(expense);
}

void tst_SyncConvergence::sameRowOnTwoDevices(int device)
{
    SyncDevice &here = *m_devices[device];
    // The next device round: 0 meets 1, 1 meets 2, and 2 meets 0.
    SyncDevice &there = *m_devices[(device + 1) % DEVICES];
    const int trip = pick(ids(here.db(), QStringLiteral("SELECT id FROM trips")));
    if (trip == 0)
        return;
    // The same trip has another local id over there, so the way leads through the shared id. With
    // no local id the trip isn't on that device, and there is nothing to do twice.
    const std::optional<qint64> theirs = there.localId(QStringLiteral("trips"), here.sharedId(QStringLiteral("trips"), trip));
    if (!theirs)
        return;
    // The first shared trip lasts, so the companion has a trip to work on to the end.
    switch (lasting(device, trip) ? 0 : m_random.bounded(3)) {
    case 0: { // both rename it
        // Both renames happen under the clock operate() set for the calling device, so their
        // stamps can lie close together. The titles differ because m_step goes up between them.
        for (auto [dev, id] : {std::pair{&here, qint64(trip)}, std::pair{&there, *theirs}}) {
            Trips t = dev->dao().getTrip(QString::number(id)).value(0);
            t.title = QStringLiteral("renamed %1").arg(m_step++);
            dev->dao().updateTrip(t);
        }
        break;
    }
    case 1: // one deletes it while the other adds to it
        // Neither device has seen the other's work: the delete can't know of the new expense and
        // member, which have to outlast it on every device they reach.
        here.dao().deleteTrip(trip);
        addExpense((device + 1) % DEVICES, int(*theirs));
        CompanionStore(there.db()).addMember(int(*theirs), QStringLiteral("late %1").arg(m_step));
        break;
    default: { // one edits it, the other deletes it
        // Here the two changes are to the trip's own row, so the newer one decides whether it
        // exists in the end.
        Trips t = here.dao().getTrip(QString::number(trip)).value(0);
        t.description = QStringLiteral("edited %1").arg(m_step);
        here.dao().updateTrip(t);
        there.dao().deleteTrip(int(*theirs));
        break;
    }
    }
}

void tst_SyncConvergence::operate(int device)
{
    // Seven milliseconds a step: at step 10 device 2 reads testNow() plus 70 + 2000 ms, device 1
    // plus 70 - 7,200,000 ms. The steps of a whole run add up to less than a minute, so the second
    // clock never catches up.
    ++m_step;
    // Each device's clock is off by its own amount: the second two hours behind.
    Clock::set(TestEnvironment::testNow().addMSecs(m_step * 7 + (device == 1 ? -7'200'000 : device * 1'000)));
    SyncDevice &dev = *m_devices[device];
    VelmoraDAO &dao = dev.dao();
    CompanionStore companions(dev.db());
    const QList<qint64> trips = ids(dev.db(), QStringLiteral("SELECT id FROM trips"));
    const QList<qint64> expenses = ids(dev.db(), QStringLiteral("SELECT id FROM expenses"));
    const int trip = pick(trips);
    // A device without trips can only create one, so in the other cases trip is never 0. Otherwise
    // the draw is 0 to 10, and 10 falls to the default case.
    switch (m_random.bounded(trips.isEmpty() ? 1 : 11)) {
    case 0: {
        Trips t;
        t.title = QStringLiteral("trip %1").arg(m_step);
        t.homeCurrency = QStringLiteral("USD");
        t.tripCurrency = QStringLiteral("EUR");
        dao.createTrip(t);
        break;
    }
    case 1: {
        Trips t = dao.getTrip(QString::number(trip)).value(0);
        t.title = QStringLiteral("title %1").arg(m_step);
        dao.updateTrip(t);
        break;
    }
    case 2:
        // One draw in three deletes, about one operation in 33, so that trips pile up faster than
        // they go and the final checks have enough rows to compare.
        if (m_random.bounded(3) == 0 && !lasting(device, trip))
            dao.deleteTrip(trip);
        break;
    case 3:
    case 4:
        addExpense(device, trip);
        break;
    case 5:
        // An id of 0 skips the edit when there is no expense yet.
        if (const int id = pick(expenses)) {
            Expense e = dao.getTripExpense(QString::number(id)).value(0);
            e.amount = m_random.bounded(10000) / 100.0;
            e.description = QStringLiteral("edited %1").arg(m_step);
            dao.updateExpense(e);
        }
        break;
    case 6:
        if (const int id = pick(expenses))
            dao.deleteTripExpense(id);
        break;
    case 7:
        if (const int id = pick(expenses)) { // split with a new member
            const int member = companions.addMember(trip, QStringLiteral("member %1").arg(m_step));
            CompanionStore::Split split;
            // Either of the two may be the payer: bounded(2) gives 0 or 1.
            split.payer = m_random.bounded(2) ? member : CompanionStore::ME;
            split.values = {{CompanionStore::ME, 1}, {member, 1}};
            companions.saveSplit(id, split);
        }
        break;
    case 8: { // settle between members
        const QList<qint64> members = ids(dev.db(), QStringLiteral("SELECT id FROM trip_member WHERE trip_id = %1").arg(trip));
        CompanionStore::Settlement settlement;
        settlement.tripId = trip;
        settlement.from = CompanionStore::ME;
        settlement.to = pick(members);
        settlement.currency = QStringLiteral("EUR");
        // From 100 to 5099, so never zero.
        settlement.amount = 100 + m_random.bounded(5000);
        settlement.settleDate = QStringLiteral("2026-12-21");
        companions.addSettlement(settlement);
        break;
    }
    case 9: {
        Packlist item;
        item.trip_id = trip;
        item.item = QStringLiteral("item %1").arg(m_step);
        dao.createPacklistItem(item);
        // Drawn from the items of all trips, so older rows are changed again too, and a done mark
        // may be set or taken back.
        if (const int id = pick(ids(dev.db(), QStringLiteral("SELECT id FROM packlist"))))
            dao.markPacklistItemDone(id, m_random.bounded(2));
        break;
    }
    default:
        sameRowOnTwoDevices(device);
        break;
    }
}

QString tst_SyncConvergence::logOf(int device, const Outbox::Entry &entry)
{
    // An entry that names no log belongs to its maker's private one. Devices 0 and 1 share theirs,
    // so the traveller's unshared trips pass between these two and never to the companion.
    if (!entry.log.isEmpty())
        return entry.log;
    return device == COMPANION ? QStringLiteral("companion's own") : QStringLiteral("traveller's own");
}

// What a device would get from the relay: the entries in logs it takes part in, its own included.
// One from device 0 in "trip-three" reaches 0 and 1 but not 2.
QList<Outbox::Entry> tst_SyncConvergence::reaching(int device, const QList<QPair<int, Outbox::Entry>> &entries) const
{
    QList<Outbox::Entry> out;
    for (const auto &[from, entry] : entries) {
        if (reaches(device, logOf(from, entry)))
            out.append(entry);
    }
    return out;
}

// The traveller's first device shares three trips; the second holds them and joins all three,
// the companion's device joins two and learns them from what arrives.
void tst_SyncConvergence::shareTrips()
{
    m_logs = {QStringList{QStringLiteral("traveller's own")} + SHARED, QStringList{QStringLiteral("traveller's own")} + SHARED,
              QStringList{QStringLiteral("companion's own"), SHARED.at(0), SHARED.at(1)}};
    for (const QString &log : SHARED) {
        Trips t;
        t.title = log;
        t.homeCurrency = QStringLiteral("USD");
        m_devices[0]->dao().createTrip(t);
        const qint64 trip = ids(m_devices[0]->db(), QStringLiteral("SELECT MAX(id) FROM trips")).value(0);
        // Added before the sharing starts, so the log has to bring along what the trip already
        // held.
        addExpense(0, int(trip));
        TripLogs::startSharing(m_devices[0]->db(), log, trip);
    }
    // The second device must hold the trips before the loop below, which looks up their local ids
    // there and takes for granted that they are found.
    for (const Outbox::Entry &entry : m_devices[0]->outbox()) {
        if (entry.log.isEmpty())
            m_devices[1]->receive(entry);
    }
    for (const QString &log : SHARED) {
        const qint64 owners = TripLogs::find(m_devices[0]->db(), log)->trip;
        const qint64 here = *m_devices[1]->localId(QStringLiteral("trips"), m_devices[0]->sharedId(QStringLiteral("trips"), owners));
        TripLogs::add(m_devices[1]->db(), {log, here, false, 0});
    }
    // No trip is named, as the companion has none yet: its log entry gets one when the trip's rows
    // arrive.
    TripLogs::join(m_devices[COMPANION]->db(), SHARED.at(0));
    TripLogs::join(m_devices[COMPANION]->db(), SHARED.at(1));
}

void tst_SyncConvergence::deleteWhileCompanionAdds()
{
    // The companion must have the trip before it can add to it; until this delivery its log points
    // to no trip, which the check for an id above 0 covers.
    for (const Outbox::Entry &entry : m_devices[0]->outbox()) {
        if (entry.log == SHARED.at(1))
            m_devices[COMPANION]->receive(entry);
    }
    const qint64 theirs = TripLogs::find(m_devices[COMPANION]->db(), SHARED.at(1))->trip;
    QVERIFY(theirs > 0);
    // The delete stays on the traveller's device for now, so the expense and the member below are
    // made without knowledge of it.
    m_devices[0]->dao().deleteTrip(int(TripLogs::find(m_devices[0]->db(), SHARED.at(1))->trip));
    Expense expense;
    expense.trip_id = int(theirs);
    expense.amount = 9.5;
    expense.description = QStringLiteral("added while deleted");
    m_devices[COMPANION]->dao().createExpense(expense);
    CompanionStore(m_devices[COMPANION]->db()).addMember(int(theirs), QStringLiteral("joined while deleted"));
    // They meet: the trip is gone on both, and what the companion added stays on both (the
    // delete took only what it saw).
    for (auto [from, to] : {std::pair{0, COMPANION}, std::pair{COMPANION, 0}}) {
        // The whole outbox goes over, so the companion is handed some entries a second time; that
        // must change nothing.
        for (const Outbox::Entry &entry : m_devices[from]->outbox()) {
            if (entry.log == SHARED.at(1))
                m_devices[to]->receive(entry);
        }
    }
    for (int device : {0, COMPANION}) {
        const QByteArray rows = m_devices[device]->dump();
        // The dump writes a space as %20.
        QVERIFY(rows.contains(QByteArray("added%20while%20deleted")));
        QVERIFY(rows.contains(QByteArray("joined%20while%20deleted")));
        QVERIFY(!rows.contains(QByteArray("t") + SHARED.at(1).toUtf8()));
    }
}

// The trips of these logs in the device's own ids, in the order of the logs. The device must take
// part in each log; a trip that hasn't arrived shows as 0.
QList<qint64> tst_SyncConvergence::sharedTrips(int device, const QStringList &logs)
{
    QList<qint64> out;
    for (const QString &log : logs)
        out.append(TripLogs::find(m_devices[device]->db(), log)->trip);
    return out;
}

// Like a device's full dump but limited to certain trips, so that two devices can be compared on
// what they share.
QByteArray tst_SyncConvergence::dumpOf(int device, const std::function<bool(qint64)> &passes)
{
    QSqlDatabase db = m_devices[device]->db();
    RowKeys keys(db, m_devices[device]->deviceId());
    TripRoute route(db, keys);
    QList<QByteArray> lines;
    for (const SyncedTables::Table &table : SyncedTables::all()) {
        for (const QList<Changeset::Value> &row : RowImage::all(db, table.name)) {
            Changeset::Change change;
            change.table = table.name;
            change.newValues = row;
            // Asked while the change still has local ids: passes() compares local trip ids, and
            // toShared() below rewrites the change in place. Swapping the two would select the
            // wrong rows.
            if (!passes(route.tripOf(change)))
                continue;
            keys.toShared(change);
            lines.append(SyncDevice::line(table.name, change.newValues));
        }
    }
    // Local order differs between devices, so the lines are sorted before they are compared.
    std::sort(lines.begin(), lines.end());
    return lines.join('\n');
}

void tst_SyncConvergence::deliverSome(int from, int to)
{
    QList<Outbox::Entry> entries;
    for (const Outbox::Entry &entry : m_devices[from]->outbox()) {
        if (reaches(to, logOf(from, entry)))
            entries.append(entry);
    }
    // In any order, so a row can arrive before the one it belongs to, or an edit before the row
    // was made.
    std::shuffle(entries.begin(), entries.end(), m_random);
    // From none to all of them: the upper bound is left out of the draw, hence the + 1, which also
    // keeps an empty list valid.
    const int count = m_random.bounded(entries.size() + 1);
    for (int i = 0; i < count; ++i) {
        m_devices[to]->receive(entries.at(i));
        // After one delivery in four, an entry from 0 to i, thus one already delivered, is given
        // again.
        if (m_random.bounded(4) == 0) // the relay hands it over again
            m_devices[to]->receive(entries.at(m_random.bounded(i + 1)));
    }
}

void tst_SyncConvergence::threeDevicesConvergeWithoutLosingAChange()
{
    for (int i = 0; i < DEVICES; ++i)
        m_devices.push_back(std::make_unique<SyncDevice>());
    // Sharing comes first, as the delete needs the logs and trips it sets up, and both come before
    // the random work, which may change any trip but the first.
    shareTrips();
    deleteWhileCompanionAdds();
    for (int round = 0; round < OPERATIONS; ++round) {
        for (int device = 0; device < DEVICES; ++device)
            operate(device);
        // About 20 partial deliveries in 500 rounds, so devices work mostly offline but sometimes
        // on top of each other's changes.
        if (m_random.bounded(25) == 0) {
            const int from = m_random.bounded(DEVICES);
            // Adds 1 or 2 and wraps round, so a device never delivers to itself: from 2, the
            // target is 0 or 1.
            deliverSome(from, (from + 1 + m_random.bounded(DEVICES - 1)) % DEVICES);
        }
    }
    // Collected before the last deliveries, so all devices and the expected rows are worked out
    // from one list. The device goes with each entry because logOf() needs it for entries without
    // a log.
    QList<QPair<int, Outbox::Entry>> everything;
    for (int device = 0; device < DEVICES; ++device) {
        for (const Outbox::Entry &entry : m_devices[device]->outbox())
            everything.append({device, entry});
    }
    for (int device = 0; device < DEVICES; ++device) {
        QList<Outbox::Entry> mine = reaching(device, everything);
        // The first third is in the list twice: 300 entries make 400 deliveries. The device's own
        // entries are among them and must have no effect on their return.
        QList<Outbox::Entry> shuffled = mine + mine.mid(0, mine.size() / 3);
        std::shuffle(shuffled.begin(), shuffled.end(), m_random);
        for (const Outbox::Entry &entry : shuffled)
            m_devices[device]->receive(entry);
    }
    const QByteArray first = m_devices[0]->dump();
    // Keeps the comparisons below from passing on stores that are nearly empty.
    QVERIFY(first.count('\n') > 300);

    QCOMPARE(m_devices[1]->dump(), first);
    // Two devices could agree on a wrong result, so the rows are also compared with those worked
    // out from the changes alone, without any store.
    QCOMPARE(first, expectedRows(reaching(0, everything)));

    // The companion holds the two trips it joined as the traveller does, and nothing of the
    // third shared trip or of any other.
    const QList<qint64> joinedThere = sharedTrips(0, SHARED.mid(0, 2));
    // The same two trips as the companion numbers them; each dump filters by its own device's ids.
    // A 0 would mean that a trip never arrived, and would also let rows of no trip into the
    // comparison.
    const QList<qint64> joinedHere = sharedTrips(COMPANION, SHARED.mid(0, 2));
    QVERIFY(!joinedHere.contains(0));
    const QByteArray companions = dumpOf(COMPANION, [&](qint64 trip) { return joinedHere.contains(trip); });
    QVERIFY2(companions.count('\n') > 20, QByteArray::number(companions.count('\n')).constData());
    QCOMPARE(companions, dumpOf(0, [&](qint64 trip) { return joinedThere.contains(trip); }));
    // All the companion holds, its own trips included, so that a row of another trip is found
    // wherever it ended up.
    const QList<QByteArray> companionsLines = m_devices[COMPANION]->dump().split('\n');
    const QSet<QByteArray> companionsAll(companionsLines.begin(), companionsLines.end());
    // Every trip of the traveller's but the two joined ones, the third shared trip included. Rows
    // that route to trip 0 belong to none and are left out.
    const QByteArray others = dumpOf(0, [&](qint64 trip) { return trip != 0 && !joinedThere.contains(trip); });
    // With few lines to look for, the loop below would prove little.
    QVERIFY(others.count('\n') > 100);
    for (const QByteArray &line : others.split('\n'))
        QVERIFY2(!companionsAll.contains(line), line.constData());
}

VELMORA_TEST_MAIN(tst_SyncConvergence)
#include "tst_SyncConvergence.moc"

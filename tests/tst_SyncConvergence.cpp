// Three devices edit the same trips offline and exchange their changesets in random orders,
// with duplicates: afterwards all three hold the same rows, and those rows are exactly the
// newest change each row was given anywhere.
#include "SyncDevice.h"
#include "TestEnvironment.h"

#include "model/CompanionStore.h"
#include "platform/Clock.h"
#include "sync/Changeset.h"
#include "sync/Hlc.h"
#include "sync/RowKeys.h"

#include <QApplication>
#include <QHash>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

constexpr int DEVICES = 3;
constexpr int OPERATIONS = 500;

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
    struct Winner {
        Hlc hlc;
        QString device;
        Changeset::Change change;
    };
    QHash<QString, Winner> winners;
    for (const Outbox::Entry &entry : everything) {
        const Hlc hlc = Hlc::fromText(entry.hlc);
        for (const Changeset::Change &change : Changeset::read(entry.data)) {
            const QString row = change.table + QLatin1Char(':') + RowKeys::rowKey(change);
            auto found = winners.find(row);
            if (found == winners.end() || std::pair(hlc, entry.device) > std::pair(found->hlc, found->device))
                winners.insert(row, {hlc, entry.device, change});
        }
    }
    QList<QByteArray> lines;
    for (const Winner &winner : std::as_const(winners)) {
        if (winner.change.op == Changeset::Change::Op::Insert)
            lines.append(SyncDevice::line(winner.change.table, winner.change.newValues));
    }
    std::sort(lines.begin(), lines.end());
    return lines.join('\n');
}

} // namespace

class tst_SyncConvergence : public QObject {
    Q_OBJECT

private slots:
    void init() { TestEnvironment::freshDatabase(); }
    void cleanup() { Clock::set(TestEnvironment::testNow()); }
    void threeDevicesConvergeWithoutLosingAChange();

private:
    void operate(int device);
    void deliverSome(int from, int to);
    int pick(const QList<qint64> &from) { return from.isEmpty() ? 0 : int(from.at(m_random.bounded(from.size()))); }
    void addExpense(int device, int tripId);
    // The same row, edited or deleted on two devices before they meet.
    void sameRowOnTwoDevices(int device);

    std::vector<std::unique_ptr<SyncDevice>> m_devices;
    // VELMORA_SYNC_SEED runs other orders of the same kinds of work, to look further.
    QRandomGenerator m_random{quint32(qEnvironmentVariableIntValue("VELMORA_SYNC_SEED") ? qEnvironmentVariableIntValue("VELMORA_SYNC_SEED") : 29)};
    qint64 m_step = 0;
};

void tst_SyncConvergence::addExpense(int device, int tripId)
{
    Expense expense;
    expense.trip_id = tripId;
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
    SyncDevice &there = *m_devices[(device + 1) % DEVICES];
    const int trip = pick(ids(here.db(), QStringLiteral("SELECT id FROM trips")));
    if (trip == 0)
        return;
    const std::optional<qint64> theirs = there.localId(QStringLiteral("trips"), here.sharedId(QStringLiteral("trips"), trip));
    if (!theirs)
        return;
    switch (m_random.bounded(3)) {
    case 0: { // both rename it
        for (auto [dev, id] : {std::pair{&here, qint64(trip)}, std::pair{&there, *theirs}}) {
            Trips t = dev->dao().getTrip(QString::number(id)).value(0);
            t.title = QStringLiteral("renamed %1").arg(m_step++);
            dev->dao().updateTrip(t);
        }
        break;
    }
    case 1: // one deletes it while the other adds to it
        here.dao().deleteTrip(trip);
        addExpense((device + 1) % DEVICES, int(*theirs));
        CompanionStore(there.db()).addMember(int(*theirs), QStringLiteral("late %1").arg(m_step));
        break;
    default: { // one edits it, the other deletes it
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
    ++m_step;
    // Each device's clock is off by its own amount: the second two hours behind.
    Clock::set(TestEnvironment::testNow().addMSecs(m_step * 7 + (device == 1 ? -7'200'000 : device * 1'000)));
    SyncDevice &dev = *m_devices[device];
    VelmoraDAO &dao = dev.dao();
    CompanionStore companions(dev.db());
    const QList<qint64> trips = ids(dev.db(), QStringLiteral("SELECT id FROM trips"));
    const QList<qint64> expenses = ids(dev.db(), QStringLiteral("SELECT id FROM expenses"));
    const int trip = pick(trips);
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
        if (m_random.bounded(3) == 0)
            dao.deleteTrip(trip);
        break;
    case 3:
    case 4:
        addExpense(device, trip);
        break;
    case 5:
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
        if (const int id = pick(ids(dev.db(), QStringLiteral("SELECT id FROM packlist"))))
            dao.markPacklistItemDone(id, m_random.bounded(2));
        break;
    }
    default:
        sameRowOnTwoDevices(device);
        break;
    }
}

void tst_SyncConvergence::deliverSome(int from, int to)
{
    QList<Outbox::Entry> entries = m_devices[from]->outbox();
    std::shuffle(entries.begin(), entries.end(), m_random);
    const int count = m_random.bounded(entries.size() + 1);
    for (int i = 0; i < count; ++i) {
        m_devices[to]->receive(entries.at(i));
        if (m_random.bounded(4) == 0) // the relay hands it over again
            m_devices[to]->receive(entries.at(m_random.bounded(i + 1)));
    }
}

void tst_SyncConvergence::threeDevicesConvergeWithoutLosingAChange()
{
    for (int i = 0; i < DEVICES; ++i)
        m_devices.push_back(std::make_unique<SyncDevice>());
    for (int round = 0; round < OPERATIONS; ++round) {
        for (int device = 0; device < DEVICES; ++device)
            operate(device);
        if (m_random.bounded(25) == 0) {
            const int from = m_random.bounded(DEVICES);
            deliverSome(from, (from + 1 + m_random.bounded(DEVICES - 1)) % DEVICES);
        }
    }
    QList<Outbox::Entry> everything;
    for (auto &device : m_devices)
        everything += device->outbox();
    for (auto &device : m_devices) {
        QList<Outbox::Entry> shuffled = everything + everything.mid(0, everything.size() / 3);
        std::shuffle(shuffled.begin(), shuffled.end(), m_random);
        for (const Outbox::Entry &entry : shuffled)
            device->receive(entry);
    }
    const QByteArray first = m_devices[0]->dump();
    QVERIFY(first.count('\n') > 300);
    QCOMPARE(m_devices[1]->dump(), first);
    QCOMPARE(m_devices[2]->dump(), first);
    QCOMPARE(first, expectedRows(everything));
}

VELMORA_TEST_MAIN(tst_SyncConvergence)
#include "tst_SyncConvergence.moc"

// What another device syncs appears on the open screens without a tap: two stores (the app's own
// file and another device's) synced through the real relay; the open trip list, the open trip's
// header and expenses, its balances and an open report follow what arrived.
#include "ExpensesScreenDriver.h"
#include "ReportsFixture.h"
#include "ServiceProcess.h"
#include "SyncDevice.h"
#include "TestEnvironment.h"

#include "model/CompanionStore.h"
#include "platform/Clock.h"
#include "platform/SyncKeychain.h"
#include "sync/SyncService.h"
#include "views/common/NumberFormat.h"
#include "views/companions/BalancesView.h"

#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString sync(SyncService &service)
{
    // The spy is in place before the sync starts. wait() ends on an emission that comes while it
    // waits, so this relies on the round finishing from the event loop and not inside syncNow().
    QSignalSpy synced(&service, &SyncService::synced);
    service.syncNow();
    if (!synced.wait(10000))
        return QStringLiteral("no answer");
    // Empty when the round went well, otherwise the reason. "no answer" above makes a silent
    // service fail the caller's comparison with a readable text.
    return synced.last().first().toString();
}

// An expense paid by the traveller and shared equally with the trip's companion.
void addSharedExpense(QSqlDatabase db, VelmoraDAO &dao, int trip, int companion, double amount, const QString &description)
{
    ExpensesData::addExpense(dao, trip, 3, amount, 1.0, description);
    // The split needs the id of the expense just stored. The highest id is that one, as nothing
    // else inserts in between.
    QSqlQuery newest(db);
    newest.exec(QStringLiteral("SELECT MAX(id) FROM expenses"));
    newest.next();
    CompanionStore::Split split;
    // Equal weights: of 30 paid, 15 falls to the companion, which is what the balances show as
    // owed.
    split.values = {{CompanionStore::ME, 1}, {companion, 1}};
    CompanionStore(db).saveSplit(newest.value(0).toInt(), split);
}

} // namespace

class tst_SyncArrivals : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    // The handlers set in init() hold this object's address, so they are taken out again after the
    // test.
    void cleanup() { SyncKeychain::setStore({}); }
    void arrivalsReachTheOpenScreens();

private:
    QTemporaryDir m_store;
    QMap<QString, QString> m_keychain;
};

void tst_SyncArrivals::initTestCase()
{
    // A process gets its environment when it starts, so this is set before a test launches the
    // relay; Clock::set() in init() reaches this process only. In UTC the text ends in Z and needs
    // no zone to be read.
    qputenv("VELMORA_CLOCK", TestEnvironment::testNow().toUTC().toString(Qt::ISODate).toLatin1());
}

void tst_SyncArrivals::init()
{
    TestEnvironment::freshDatabase();
    Clock::set(TestEnvironment::testNow());
    // A map stands in for the system's keychain. Both handlers call done before they return, and a
    // key never written reads as an empty string.
    SyncKeychain::setStore({[this](QObject *, const QString &key, SyncKeychain::ReadDone done) { done(m_keychain.value(key)); },
                            [this](QObject *, const QString &key, const QString &token, SyncKeychain::WriteDone done) {
                                m_keychain.insert(key, token);
                                done(true);
                            }});
}

void tst_SyncArrivals::arrivalsReachTheOpenScreens()
{
    // Declared first so that it is destroyed last: the services and screens below go while the
    // relay still runs.
    ServiceProcess relay;
    QVERIFY2(relay.start({QStringLiteral("--sync-store"), m_store.filePath(QStringLiteral("sync.sqlite"))}),
             qPrintable(relay.errorString()));
    VelmoraDAO dao;
    const int trip = ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    const int ana = CompanionStore(dao.sqlConnection()).addMember(trip, QStringLiteral("Ana"));
    addSharedExpense(dao.sqlConnection(), dao, trip, ana, 30, QStringLiteral("Tram"));

    SyncService phone(TestEnvironment::databasePath());
    SyncDevice tabletData;
    SyncService tablet(tabletData.file());
    phone.setRelay(relay.baseUrl());
    tablet.setRelay(relay.baseUrl());
    QSignalSpy code(&phone, &SyncService::pairingCode);
    phone.makePairingCode();
    // The tablet can join only with the code the phone was given, so that answer is awaited before
    // joinWith().
    QVERIFY(code.wait(10000));
    QSignalSpy joined(&tablet, &SyncService::joined);
    tablet.joinWith(code.first().first().toString());
    QVERIFY(joined.wait(10000));
    // The phone goes first to put the trip in the log; the tablet's round then finds it there.
    QCOMPARE(sync(phone), QString());
    QCOMPARE(sync(tablet), QString());

    // The screens open before anything further arrives, and are never opened again below, so later
    // changes on them come from the sync alone.
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QCOMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: CAD ") + NumberFormat::amount(30));
    BalancesView balances(dao.getTrip(QString::number(trip)).value(0));
    balances.show();
    // Every line the page's balances show.
    const auto shown = [&balances] {
        QStringList lines;
        // Read from the model at each call, so a QTRY check that calls this again sees new rows.
        const QAbstractItemModel *rows = balances.lstBalances->model();
        for (int row = 0; row < rows->rowCount(); ++row)
            lines += rows->index(row, 0).data(RowRole::Lines).toStringList();
        return lines.join(QLatin1Char('\n'));
    };
    QVERIFY2(shown().contains(QStringLiteral("Ana owes EUR 15.00")), qPrintable(shown()));
    ReportsDriver report;
    QVERIFY(report.generate("rdoTripExp", {{"btnTrip", "Lisbon"}}));
    QCOMPARE(ReportsFixture::descriptions(report.shownList()), QStringList{QStringLiteral("Tram")});

    // The tablet adds to the trip and makes another; the phone syncs, nobody taps.
    const int tabletsTrip = tabletData.dao().getTrips().value(0).id;
    // The tablet's ids are its own, so trip and member are looked up in its store. The traveller,
    // passed as "Me", comes first in the list and Ana second.
    const int tabletsAna = CompanionStore(tabletData.db()).members(tabletsTrip, QStringLiteral("Me")).value(1).id;
    addSharedExpense(tabletData.db(), tabletData.dao(), tabletsTrip, tabletsAna, 20, QStringLiteral("Pasteis"));
    ExpensesData::addTrip(tabletData.dao(), QStringLiteral("Porto"), QStringLiteral("EUR"), QStringLiteral("EUR"));
    // Tablet before phone: the other way round the phone would pull before the new trip and
    // expense were in the log.
    QCOMPARE(sync(tablet), QString());
    QCOMPARE(sync(phone), QString());

    // The screens follow from the event loop, hence the retrying checks. The total goes from 30 to
    // 30 + 20 = 50, and Ana's half from 15 to 25.
    QTRY_COMPARE(screen.rows(QStringLiteral("lstTripExpenses")).size(), 2);
    QTRY_COMPARE(screen.text(QStringLiteral("lblTripTotal")), QStringLiteral("Total: CAD ") + NumberFormat::amount(50));
    QTRY_COMPARE(screen.rows(QStringLiteral("lstTrips")).size(), 2);
    QTRY_VERIFY2(shown().contains(QStringLiteral("Ana owes EUR 25.00")), qPrintable(shown()));
    QTRY_COMPARE(ReportsFixture::descriptions(report.shownList()), (QStringList{QStringLiteral("Pasteis"), QStringLiteral("Tram")}));
}

VELMORA_TEST_MAIN(tst_SyncArrivals)
#include "tst_SyncArrivals.moc"

// Who is who in a shared trip, through the real relay: the owner's device (a store of its own)
// shares a trip with Anna among its members; the companion's device is the app's own file and
// its screens. On the companion's device member 0 is the owner by the owner's name, the
// companion says which member they are (one of the list, or a name of their own added), and
// the payer, "My share" and the balances are that member's.
#include "ExpensesScreenDriver.h"
#include "ServiceProcess.h"
#include "SyncDevice.h"
#include "TestEnvironment.h"

#include "model/CompanionStore.h"
#include "model/TravellerIdentity.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "platform/SyncKeychain.h"
#include "sync/SyncService.h"
#include "views/companions/BalancesView.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QMap>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class tst_SharedTripIdentity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void theCompanionIsTheMemberTheyChose_data();
    void theCompanionIsTheMemberTheyChose();
    void theOwnersNewNameReachesTheCompanion();

private:
    static QString sync(SyncService &service);
    // The owner "Olga" shares Lisbon (members Olga and Anna, a tram of EUR 30.00 Olga paid,
    // split equally); the companion's device, whose own traveller's name is "Me", joins it.
    void shareLisbon();
    int companionsTrip();
    static bool pickIn(ExpensesScreenDriver &screen, const QString &combo, const QString &text);

    QTemporaryDir m_store;
    QMap<QString, QString> m_keychain;
    std::unique_ptr<ServiceProcess> m_relay;
    std::unique_ptr<SyncDevice> m_ownerData;
    std::unique_ptr<SyncService> m_owner;
    std::unique_ptr<SyncService> m_companion;
    int m_ownersTrip = 0;
};

void tst_SharedTripIdentity::initTestCase()
{
    qputenv("VELMORA_CLOCK", TestEnvironment::testNow().toUTC().toString(Qt::ISODate).toLatin1());
}

void tst_SharedTripIdentity::init()
{
    TestEnvironment::freshDatabase();
    Clock::set(TestEnvironment::testNow());
    m_keychain.clear();
    SyncKeychain::setStore({[this](QObject *, const QString &key, SyncKeychain::ReadDone done) { done(m_keychain.value(key)); },
                            [this](QObject *, const QString &key, const QString &token, SyncKeychain::WriteDone done) {
                                m_keychain.insert(key, token);
                                done(true);
                            }});
    QFile::remove(m_store.filePath(QStringLiteral("sync.sqlite")));
    m_relay = std::make_unique<ServiceProcess>();
    QVERIFY2(m_relay->start({QStringLiteral("--sync-store"), m_store.filePath(QStringLiteral("sync.sqlite"))}),
             qPrintable(m_relay->errorString()));
}

void tst_SharedTripIdentity::cleanup()
{
    m_companion.reset();
    m_owner.reset();
    m_ownerData.reset();
    m_relay.reset();
    SyncKeychain::setStore({});
    Settings::setMyName(QString());
}

QString tst_SharedTripIdentity::sync(SyncService &service)
{
    QSignalSpy synced(&service, &SyncService::synced);
    service.syncNow();
    if (!synced.wait(10000))
        return QStringLiteral("no answer");
    return synced.last().first().toString();
}

bool tst_SharedTripIdentity::pickIn(ExpensesScreenDriver &screen, const QString &combo, const QString &text)
{
    auto *box = screen.find<QComboBox>(combo);
    const int index = box ? box->findText(text) : -1;
    if (index < 0 || !box->isVisible())
        return false;
    box->setCurrentIndex(index);
    return true;
}

void tst_SharedTripIdentity::shareLisbon()
{
    Settings::setMyName(QStringLiteral("Olga"));
    m_ownerData = std::make_unique<SyncDevice>();
    VelmoraDAO &dao = m_ownerData->dao();
    m_ownersTrip = ExpensesData::addTrip(dao, QStringLiteral("Lisbon"));
    CompanionStore owners(m_ownerData->db());
    const int anna = owners.addMember(m_ownersTrip, QStringLiteral("Anna"));
    ExpensesData::addExpense(dao, m_ownersTrip, 3, 30, 1.0, QStringLiteral("Tram"));
    QSqlQuery newest(m_ownerData->db());
    QVERIFY(newest.exec(QStringLiteral("SELECT MAX(id) FROM expenses")) && newest.next());
    CompanionStore::Split split;
    split.values = {{CompanionStore::ME, 1}, {anna, 1}};
    owners.saveSplit(newest.value(0).toInt(), split);
    // Olga's alone: no split, so no part of anyone else's share.
    ExpensesData::addExpense(dao, m_ownersTrip, 3, 20, 1.0, QStringLiteral("Olga's own souvenir"));

    m_owner = std::make_unique<SyncService>(m_ownerData->file());
    m_owner->setRelay(m_relay->baseUrl());
    QSignalSpy code(m_owner.get(), &SyncService::tripCode);
    m_owner->inviteToTrip(m_ownersTrip);
    QVERIFY(code.wait(10000));
    QCOMPARE(sync(*m_owner), QString());

    // From here on the setting is the companion's device's own.
    Settings::setMyName(QString());
    m_companion = std::make_unique<SyncService>(TestEnvironment::databasePath());
    m_companion->setRelay(m_relay->baseUrl());
    QSignalSpy joined(m_companion.get(), &SyncService::tripJoined);
    m_companion->joinTrip(code.first().at(1).toString());
    QVERIFY(joined.wait(10000));
    QCOMPARE(sync(*m_companion), QString());
    QVERIFY(companionsTrip() > 0);
}

int tst_SharedTripIdentity::companionsTrip()
{
    VelmoraDAO dao;
    return dao.getTrips().value(0).id;
}

void tst_SharedTripIdentity::theCompanionIsTheMemberTheyChose_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("members");
    QTest::addColumn<QStringList>("balances");
    QTest::addColumn<QString>("myShare");

    QTest::newRow("an existing member") << QString() << QStringList{"Olga", "Anna"}
                                        << QStringList{"Olga is owed EUR 15.00", "Anna owes EUR 15.00"}
                                        << QStringLiteral("Total: CAD 15.00");
    // Ben joined the group after the tram: none of it is his.
    QTest::newRow("a name of their own") << QStringLiteral("Ben") << QStringList{"Olga", "Anna", "Ben"}
                                         << QStringList{"Olga is owed EUR 15.00", "Anna owes EUR 15.00", "Ben is even"}
                                         << QStringLiteral("Total: CAD 0.00");
}

void tst_SharedTripIdentity::theCompanionIsTheMemberTheyChose()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, members);
    QFETCH(QStringList, balances);
    QFETCH(QString, myShare);
    shareLisbon();
    const QString me = typed.isEmpty() ? QStringLiteral("Anna") : typed;

    ExpensesScreenDriver screen;
    QVERIFY(screen.rowOption(QStringLiteral("lstTrips"), 0, Options::OPT_COMPANIONS));
    QCOMPARE(screen.text(QStringLiteral("lblWhoAmI")),
             QStringLiteral("Who are you in this trip? Choose your name and tap \"This is me\", or type it and tap \"Add me\"."));
    auto *list = screen.find<QListWidget>(QStringLiteral("lstMembers"));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Olga"));
    // Nobody is taken for the companion before they tap their own name.
    QVERIFY(!screen.find<QPushButton>(QStringLiteral("btnThisIsMe"))->isEnabled());
    // The owner's name is the owner's: renaming them here would change nothing anyone sees.
    QVERIFY(screen.tapRow(QStringLiteral("lstMembers"), 0));
    screen.type(QStringLiteral("txtMemberName"), QStringLiteral("Oleg"));
    QVERIFY(screen.tap(QStringLiteral("btnRenameMember")));
    QCOMPARE(screen.message(), QStringLiteral("Only Olga can change their own name in this trip."));
    QCOMPARE(list->item(0)->text(), QStringLiteral("Olga"));
    QCOMPARE(Settings::myName(), QStringLiteral("Me"));
    QVERIFY(screen.closeMessage());
    screen.find<QLineEdit>(QStringLiteral("txtMemberName"))->clear();
    if (typed.isEmpty()) {
        QVERIFY(screen.tapRow(QStringLiteral("lstMembers"), 1));
        QVERIFY(screen.tap(QStringLiteral("btnThisIsMe")));
    } else {
        screen.type(QStringLiteral("txtMemberName"), typed);
        QVERIFY(screen.tap(QStringLiteral("btnAddMe")));
    }
    QCOMPARE(screen.text(QStringLiteral("lblWhoAmI")), QStringLiteral("You are %1 on this device.").arg(me));
    QStringList listed;
    for (int i = 0; i < list->count(); ++i)
        listed.append(list->item(i)->text());
    QCOMPARE(listed, members);
    QVERIFY(screen.tap(QStringLiteral("btnBackCompanions")));

    // The tram reads as Olga's, split with Anna, on the companion's device too.
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnBalances")));
    QStringList balanceLines;
    for (const QStringList &row : screen.rows(QStringLiteral("lstBalances")))
        balanceLines += row;
    const QString shown = balanceLines.join(QLatin1Char('\n'));
    for (const QString &line : balances)
        QVERIFY2(shown.contains(line), qPrintable(shown));
    QVERIFY(screen.tap(QStringLiteral("btnBackBalances")));
    QVERIFY(screen.tap(QStringLiteral("btnSpending")));
    QVERIFY(pickIn(screen, QStringLiteral("cmbSpendingFor"), QStringLiteral("My share")));
    QCOMPARE(screen.text(QStringLiteral("lblSpendingTotal")), myShare);
    QVERIFY(screen.tap(QStringLiteral("btnBackSpending")));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QCOMPARE(screen.find<QComboBox>(QStringLiteral("cmbPayer"))->currentText(), me);

    // Both devices hold the same balances, and the owner's lists the companion by name.
    QCOMPARE(sync(*m_companion), QString());
    QCOMPARE(sync(*m_owner), QString());
    VelmoraDAO dao;
    const CompanionStore::Balances theirs = CompanionStore(dao.sqlConnection()).balances(companionsTrip(), QString());
    Settings::setMyName(QStringLiteral("Olga"));
    const CompanionStore::Balances owners = CompanionStore(m_ownerData->db()).balances(m_ownersTrip, Settings::myName());
    QCOMPARE(theirs.paid.of(QStringLiteral("EUR")), owners.paid.of(QStringLiteral("EUR")));
    QStringList ownersNames;
    for (const CompanionStore::Member &member : owners.members)
        ownersNames.append(member.name);
    QCOMPARE(ownersNames, members);
    QVERIFY(owners.members.first().mine);
}

// The owner renames themselves on their device: the companion's device names member 0 anew.
void tst_SharedTripIdentity::theOwnersNewNameReachesTheCompanion()
{
    shareLisbon();
    Settings::setMyName(QStringLiteral("Olga"));
    TravellerIdentity(m_ownerData->db()).publishOwnerOfSharedTrips(QStringLiteral("Olga M."));
    Settings::setMyName(QString());
    QCOMPARE(sync(*m_owner), QString());
    QCOMPARE(sync(*m_companion), QString());
    VelmoraDAO dao;
    QCOMPARE(CompanionStore(dao.sqlConnection()).members(companionsTrip(), Settings::myName()).first().name,
             QStringLiteral("Olga M."));
}

VELMORA_TEST_MAIN(tst_SharedTripIdentity)
#include "tst_SharedTripIdentity.moc"

/*
 * Checks what a bank's charge does to an expense at three levels: the arithmetic of ChargedRate,
 * the expense form worked through ExpensesScreenDriver, and the rows kept by BankChargeStore and
 * CompanionStore. Before a test runs, init makes a fresh database, a local conversion server and
 * one trip, whose id the tests share in m_tripId. The form tests start with enterEuros, which
 * returns once a rate is on the screen, so that the charge is typed over a known reference of 1.5.
 * They then read the result back both from the labels and from the stores.
 */
#include "ExpensesScreenDriver.h"
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "model/BankChargeStore.h"
#include "model/CompanionStore.h"
#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "trips/ChargedRate.h"
#include "trips/TypedAmount.h"
#include "views/common/NumberFormat.h"
#include "views/companions/BankCharge.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include <cmath>
#include <memory>

// What the bank charged for an expense: the rate it gives, the difference to the day's rate,
// as the expense form shows and saves it, and how the store keeps it beside a split.
class tst_BankCharge : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void theChargeGivesTheRate_data();
    void theChargeGivesTheRate();
    void theFormSavesWhatTheBankCharged_data();
    void theFormSavesWhatTheBankCharged();
    void anUnreadableChargeIsRefused();
    void aChargeLivesBesideTheSplit();

private:
    void enterEuros(ExpensesScreenDriver &screen, const QString &amount);
    int onlyExpenseId() const;

    // Lives from init to cleanup, so each test and each data row talks to a server of its own.
    std::unique_ptr<TestFormServer> m_server;
    int m_tripId = 0;
};

// Qt Test runs this before every test function and again for every data row, so no row sees an
// expense saved by another.
void tst_BankCharge::init()
{
    TestEnvironment::freshDatabase();
    m_server = std::make_unique<TestFormServer>();
    QVERIFY(m_server->start());
    // The day's reference: a euro is 1.5 Canadian dollars.
    m_server->setHandler([](const QUrlQuery &form) {
        // The amount comes from the form parameter "amt", and the answer is the converted amount
        // as text: 100 gives "150.00". The answer's rate is left empty, so no X-Rate header is
        // sent.
        const double amount = form.queryItemValue(QStringLiteral("amt")).toDouble();
        return TestFormServer::Answer{QByteArray::number(amount * 1.5, 'f', 2), 200, QByteArrayLiteral("2026-12-20")};
    });
    // This has to follow start(), as the port is chosen only when the server begins to listen.
    Settings::setConversionServiceUrl(m_server->url(QStringLiteral("/convert")));
    VelmoraDAO dao;
    m_tripId = ExpensesData::addTrip(dao, QStringLiteral("Lisbon"), QStringLiteral("CAD"), QStringLiteral("EUR"));
}

void tst_BankCharge::cleanup()
{
    m_server.reset();
}

void tst_BankCharge::theChargeGivesTheRate_data()
{
    QTest::addColumn<double>("charged");
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("reference");
    QTest::addColumn<double>("rate");
    QTest::addColumn<double>("percentOver");
    // 153.60 / 100 is a rate of 1.536, and 1.536 / 1.5 = 1.024, which is 2.4 % over.
    QTest::newRow("2.4 % over") << 153.60 << 100.0 << 1.5 << 1.536 << 2.4;
    QTest::newRow("under") << 147.0 << 100.0 << 1.5 << 1.47 << -2.0;
    // 9.17 / 1000 = 0.00917, and against 0.0089 that is 3.0337 % over. Cut to four decimals the
    // rate would be 0.0092 and the difference 3.37 %, so rounding the rate early fails this row.
    QTest::newRow("yen, a rate kept whole") << 9.17 << 1000.0 << 0.0089 << 0.00917 << 3.0337;
    // The charge alone is enough for a rate, 10 / 8 = 1.25; only the difference needs a reference.
    QTest::newRow("no reference") << 10.0 << 8.0 << qQNaN() << 1.25 << qQNaN();
    // With nothing to divide by there is no rate, and so no difference either, even though a
    // reference is known.
    QTest::newRow("no amount") << 10.0 << 0.0 << 1.5 << qQNaN() << qQNaN();
}

void tst_BankCharge::theChargeGivesTheRate()
{
    QFETCH(double, charged);
    QFETCH(double, amount);
    QFETCH(double, reference);
    QFETCH(double, rate);
    QFETCH(double, percentOver);
    const double given = ChargedRate::of(charged, amount);
    QCOMPARE(std::isnan(given), std::isnan(rate));
    // The rate column only says whether a rate is expected; its value is checked against the
    // division itself.
    if (!std::isnan(rate))
        QCOMPARE(given, charged / amount);
    const double over = ChargedRate::percentOver(given, reference);
    QCOMPARE(std::isnan(over), std::isnan(percentOver));
    // The tolerance is there because the column holds rounded percentages: the yen row is really
    // 3.03370..., written as 3.0337.
    if (!std::isnan(percentOver))
        QVERIFY2(std::abs(over - percentOver) < 0.0001, qPrintable(QString::number(over)));
}

// Opens the first trip, begins a Taxi expense paid in euros and types the amount. It leaves the
// form open and unsaved, so the caller can add a charge before saving.
void tst_BankCharge::enterEuros(ExpensesScreenDriver &screen, const QString &amount)
{
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    VelmoraDAO dao;
    for (const QString &text : dao.getCurrenciesArray())
        if (text.startsWith(QStringLiteral("EUR - ")))
            QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), text));
    screen.typeAmount(amount);
    // The conversion answer arrives through the event loop, so this waits for the rate label to
    // fill. Going on at once would leave the charge without a reference to be compared with.
    QTRY_VERIFY(!screen.text(QStringLiteral("lblExcRate")).isEmpty());
}

// The trip must already have an expense, since first() needs a list that is not empty.
int tst_BankCharge::onlyExpenseId() const
{
    VelmoraDAO dao;
    return dao.getTripExpenses(QString::number(m_tripId)).first().id;
}

// Ticked and typed, the charge gives the expense its rate and the note its difference; left
// unticked, the expense is saved at the day's rate with nothing beside it.
void tst_BankCharge::theFormSavesWhatTheBankCharged_data()
{
    QTest::addColumn<QString>("charged");
    QTest::addColumn<QString>("note");
    QTest::addColumn<double>("rate");
    QTest::newRow("over") << "153.60" << "bank charged 2.4 % over the reference rate" << 1.536;
    QTest::newRow("under") << "147.00" << "bank charged 2.0 % under the reference rate" << 1.47;
    QTest::newRow("the same") << "150.00" << "bank charged the reference rate" << 1.5;
    QTest::newRow("not given") << "" << "" << 1.5;
}

void tst_BankCharge::theFormSavesWhatTheBankCharged()
{
    QFETCH(QString, charged);
    QFETCH(QString, note);
    QFETCH(double, rate);
    ExpensesScreenDriver screen;
    enterEuros(screen, QStringLiteral("100.00"));
    QVERIFY(screen.isShown(QStringLiteral("chkBankCharged")));
    // The field for the charge stays hidden until the box is ticked.
    QVERIFY(!screen.isShown(QStringLiteral("txtBankCharged")));
    // The "not given" row leaves the box unticked and so follows the plain path at the day's rate.
    if (!charged.isEmpty()) {
        QVERIFY(screen.tap(QStringLiteral("chkBankCharged")));
        screen.type(QStringLiteral("txtBankCharged"), charged);
    }
    QCOMPARE(screen.text(QStringLiteral("lblBankCharge")), note);
    // An empty note hides its label instead of showing a blank one.
    QCOMPARE(screen.isShown(QStringLiteral("lblBankCharge")), !note.isEmpty());
    // The amount at home and the rate beside it are the charged ones.
    QCOMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(rate));
    // For the first row 100 * 1.536 shows 153.60 CAD, the very sum the bank took.
    QCOMPARE(screen.text(QStringLiteral("lblConvAmt")), NumberFormat::amount(100 * rate, QStringLiteral("CAD")));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));

    VelmoraDAO dao;
    const QList<AllTripDetails> saved = dao.getTripExpenses(QString::number(m_tripId));
    QCOMPARE(saved.size(), 1);
    const int id = saved.first().id;
    // The expense itself carries the charged rate, so whatever reads its exchange rate needs no
    // knowledge of the charge.
    QCOMPARE(dao.getTripExpense(QString::number(id)).first().exchangeRate, rate);
    const std::optional<BankChargeStore::Charge> stored = BankChargeStore(dao.sqlConnection()).charge(id);
    QCOMPARE(stored.has_value(), !charged.isEmpty());
    if (stored) {
        QCOMPARE(stored->chargedHome, charged.toDouble());
        // The day's rate is kept beside the charge, because the expense's own rate has been
        // replaced by the charged one.
        QCOMPARE(stored->referenceRate, 1.5);
    }
    // Still the traveller's own expense, whatever was charged.
    QVERIFY(!CompanionStore(dao.sqlConnection()).split(id).stored);
    QVERIFY(CompanionStore(dao.sqlConnection()).balances(m_tripId, QStringLiteral("Me")).paid.currencies().isEmpty());

    // Opened again it shows what was saved; unticked, it goes back to the day's rate.
    QVERIFY(screen.tapRow(QStringLiteral("lstTripExpenses"), 0));
    QCOMPARE(screen.find<QCheckBox>(QStringLiteral("chkBankCharged"))->isChecked(), !charged.isEmpty());
    QCOMPARE(screen.text(QStringLiteral("lblBankCharge")), note);
    if (!charged.isEmpty()) {
        QVERIFY(screen.tap(QStringLiteral("chkBankCharged")));
        QVERIFY(screen.tap(QStringLiteral("btnSave1")));
        // Unticking and saving undoes both halves: the expense returns to 1.5 and the stored
        // charge is gone.
        QCOMPARE(dao.getTripExpense(QString::number(id)).first().exchangeRate, 1.5);
        QVERIFY(!BankChargeStore(dao.sqlConnection()).charge(id).has_value());
    }
}

// Text that is not a number stops the whole save: the message names what was typed, and no expense
// is stored, not even at the day's rate.
void tst_BankCharge::anUnreadableChargeIsRefused()
{
    ExpensesScreenDriver screen;
    enterEuros(screen, QStringLiteral("100.00"));
    QVERIFY(screen.tap(QStringLiteral("chkBankCharged")));
    screen.type(QStringLiteral("txtBankCharged"), QStringLiteral("15x"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.message(), TypedAmount::refusal(QStringLiteral("15x")));
    VelmoraDAO dao;
    QVERIFY(dao.getTripExpenses(QString::number(m_tripId)).isEmpty());
}

// Sharing the expense, or no longer, keeps what the bank charged; forgetting the charge keeps
// the split; deleting the expense takes both.
void tst_BankCharge::aChargeLivesBesideTheSplit()
{
    VelmoraDAO dao;
    ExpensesData::addExpense(dao, m_tripId, 3, 100, 1.536, QStringLiteral("Taxi"));
    const int id = onlyExpenseId();
    CompanionStore companions(dao.sqlConnection());
    BankChargeStore charges(dao.sqlConnection());
    const int ana = companions.addMember(m_tripId, QStringLiteral("Ana"));
    charges.setCharge(id, BankChargeStore::Charge{153.6, 1.5});
    // Ana paid, and the expense is parted in four shares: one for the traveller, three for her.
    companions.saveSplit(id, {ana, ExpenseSplit::Mode::Shares, {{CompanionStore::ME, 1}, {ana, 3}}});
    QCOMPARE(charges.charge(id)->chargedHome, 153.6);
    QCOMPARE(companions.split(id).payer, ana);
    // Of 10000 cents the traveller bears 2500 and Ana 7500. She paid all of it, so she is owed
    // 2500 and he owes 2500. The charge changes the rate only and does not enter the euro balance.
    QCOMPARE(companions.balances(m_tripId, QStringLiteral("Me")).paid.of(QStringLiteral("EUR")), (QList<qint64>{-2500, 2500}));
    // An empty optional removes the charge.
    charges.setCharge(id, std::nullopt);
    QVERIFY(companions.split(id).stored);
    // A charge may be kept without a known reference; NaN has to come back as NaN and not as 0.
    charges.setCharge(id, BankChargeStore::Charge{153.6, qQNaN()});
    QVERIFY(std::isnan(charges.charge(id)->referenceRate));
    dao.deleteTripExpense(id);
    QVERIFY(!charges.charge(id).has_value());
    QVERIFY(!companions.split(id).stored);
}

VELMORA_TEST_MAIN(tst_BankCharge)
#include "tst_BankCharge.moc"

/*
 * Checks that a money amount is rounded alike by MoneyRounding, Cents, the form's exchange text
 * and the statements the store runs. Data tables feed the tests row by row, and two of the tables
 * serve two tests, so both callers are held to the same numbers. The store test saves an expense
 * and reads its home amount back through several queries; the form test drives the expenses screen
 * to the same result. The rest covers adding in cents and what SQL ROUND answers for unusual
 * input.
 */
#include "ExpensesScreenDriver.h"
#include "StoreFixture.h"
#include "TestEnvironment.h"
#include "TestFormServer.h"

#include "model/VelmoraDAO.h"
#include "platform/Settings.h"
#include "trips/Cents.h"
#include "trips/MoneyRounding.h"
#include "views/common/ExchangeText.h"
#include "views/common/NumberFormat.h"

#include <QSqlQuery>
#include <QTest>

#include <cmath>
#include <limits>

// One rounding rule for money, half away from zero on the decimal value, wherever a home
// amount is worked out: in the app and in the store's own statements.
class tst_MoneyRounding : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row too, so a lookup such as getTripExpenses(trip).first() can meet
    // just the expense that row saved.
    void init() { TestEnvironment::freshDatabase(); }
    void decimalTiesRoundAwayFromZero_data();
    void decimalTiesRoundAwayFromZero();
    void storeRoundsAsTheFormDoes_data();
    void storeRoundsAsTheFormDoes();
    void sqlRoundKeepsItsOtherAnswers();
    void formShowsWhatTheListShows_data() { storeRoundsAsTheFormDoes_data(); }
    void formShowsWhatTheListShows();
    void centsOfAnAmount_data() { decimalTiesRoundAwayFromZero_data(); }
    void centsOfAnAmount();
    void centsAddUpExactly();
};

void tst_MoneyRounding::decimalTiesRoundAwayFromZero_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("rounded");
    QTest::addColumn<qint64>("minor");
    // 120.83 × 0.5 and × 1.5 are exact ties; the doubles nearest them lie below and above.
    QTest::newRow("0.5 at 120.83") << 0.5 * 120.83 << 2 << 60.42 << qint64(6042);
    QTest::newRow("1.5 at 120.83") << 1.5 * 120.83 << 2 << 181.25 << qint64(18125);
    // Away from zero means -60.415 goes to -60.42; rounding half up would give -60.41.
    QTest::newRow("negative tie") << -0.5 * 120.83 << 2 << -60.42 << qint64(-6042);
    // The double nearest 1.005 lies slightly below it, as does the one nearest 2.675, so rounding
    // the binary value would give 1.00 and 2.67.
    QTest::newRow("1.005") << 1.005 << 2 << 1.01 << qint64(101);
    QTest::newRow("2.675") << 2.675 << 2 << 2.68 << qint64(268);
    QTest::newRow("no tie") << 60.4149 << 2 << 60.41 << qint64(6041);
    QTest::newRow("whole, half") << 2.5 << 0 << 3.0 << qint64(3);
    // In units of the fourth place this is 0.5625, past the half, so one unit results.
    QTest::newRow("four places") << 0.00005625 << 4 << 0.0001 << qint64(1);
    QTest::newRow("zero") << 0.0 << 2 << 0.0 << qint64(0);
    // Near a tie, but not one as written: each rounds to its side.
    QTest::newRow("just above a tie") << 60.4150000001 << 2 << 60.42 << qint64(6042);
    QTest::newRow("just below a tie") << 60.4149999999 << 2 << 60.41 << qint64(6041);
    // The fraction .125 is exact in binary, so this is a true tie. Its 123456789013 minor units do
    // not fit in 32 bits, hence the qint64 column.
    QTest::newRow("large tie") << 1234567890.125 << 2 << 1234567890.13 << qint64(123456789013);
    QTest::newRow("large, no tie") << -98765432.1049 << 2 << -98765432.10 << qint64(-9876543210);
}

void tst_MoneyRounding::decimalTiesRoundAwayFromZero()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    QFETCH(qint64, minor);
    QCOMPARE(MoneyRounding::round(value, decimals), rounded);
    // QCOMPARE lets doubles differ by about one part in 10^12; the integer count of minor units
    // has to match exactly.
    QCOMPARE(MoneyRounding::minorUnits(value, decimals), minor);
}

void tst_MoneyRounding::centsOfAnAmount()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(double, rounded);
    QFETCH(qint64, minor);
    const Cents cents = Cents::of(value, decimals);
    QCOMPARE(cents.minorUnits(), minor);
    // The way back from minor units must give the rounded amount, not the value put in: 1.005
    // becomes 101 and then 1.01.
    QCOMPARE(cents.amount(decimals), rounded);
}

// Added as doubles, 0.1 + 0.2 is not 0.3; in cents it is. Nothing that is not a number
// counts.
void tst_MoneyRounding::centsAddUpExactly()
{
    Cents sum = Cents::of(0.1) + Cents::of(0.2);
    QCOMPARE(sum, Cents(30));
    QCOMPARE(sum.amount(), 0.3);
    // NaN and infinity each count as zero, so one unusable amount leaves the sum at 30 instead of
    // spoiling it.
    sum += Cents::of(std::nan(""));
    sum += Cents::of(std::numeric_limits<double>::infinity());
    QCOMPARE(sum, Cents(30));
    // 30 - 45 leaves -15: a sum may go below zero and still compares and negates as a signed
    // number.
    sum -= Cents(45);
    QCOMPARE(sum.minorUnits(), -15);
    QVERIFY(sum < Cents());
    QVERIFY(Cents(7) - Cents(2) > Cents(4));
    QCOMPARE(-sum, Cents(15));
}

void tst_MoneyRounding::storeRoundsAsTheFormDoes_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<double>("home");
    // At 120.83 the products are 60.415, 181.245 and 1208.3: two ties and one amount that needs no
    // rounding.
    QTest::newRow("0.5 EUR") << 0.5 << 60.42;
    QTest::newRow("1.5 EUR") << 1.5 << 181.25;
    QTest::newRow("10 EUR") << 10.0 << 1208.3;
}

void tst_MoneyRounding::storeRoundsAsTheFormDoes()
{
    QFETCH(double, amount);
    QFETCH(double, home);
    VelmoraDAO dao;
    const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Osaka"), QStringLiteral("JPY"), QStringLiteral("EUR"));
    StoreFixture::addExpense(dao, tripId, 3, QStringLiteral("May 1, 2026"), amount, QStringLiteral("EUR"),
                             QStringLiteral("JPY"), 120.83, QStringLiteral("Tram"));
    const QString trip = QString::number(tripId);
    // The form's conversion comes first; the store's list, summary, total, trip totals and
    // spending must then all agree with the same home value.
    QCOMPARE(ExchangeText::conversionOf(0, amount, 120.83).converted, home);
    QCOMPARE(dao.getTripExpenses(trip).first().homeAmount, home);
    QCOMPARE(dao.getTripExpenseSummary(trip).first().homeAmount, home);
    // The total is a text with the home sum before the bars and the paid sum after them, for 1.5
    // EUR "JPY 181.25||EUR 1.50".
    QCOMPARE(dao.getTripExpensesTotal(trip), QStringLiteral("JPY %1||EUR %2").arg(home, 0, 'f', 2).arg(amount, 0, 'f', 2));
    QCOMPARE(dao.getTripTotals(trip).home.first().amount, home);
    QCOMPARE(dao.getTripSpending(trip).first().cents, MoneyRounding::minorUnits(home));
}

void tst_MoneyRounding::sqlRoundKeepsItsOtherAnswers()
{
    VelmoraDAO dao;
    dao.getTrips();
    // SQLite keeps functions per connection, so the query has to run on the DAO's own one to meet
    // the ROUND its statements use.
    QSqlQuery query(dao.sqlConnection());
    QVERIFY(query.exec(QStringLiteral("SELECT ROUND(NULL, 2), ROUND(2.5), ROUND(-2.5), ROUND(7, 2), "
                                      "typeof(ROUND(7, 2)), ROUND(1e300 * 1e300, 2), ROUND(1.23456, -1)")));
    QVERIFY(query.next());
    // NULL stays NULL, a missing digit count means whole numbers, and an integer comes back as a
    // real. The product 1e600 overflows to infinity and passes through; a negative digit count
    // acts as zero, so 1.23456 gives 1.
    QVERIFY(query.value(0).isNull());
    QCOMPARE(query.value(1).toDouble(), 3.0);
    QCOMPARE(query.value(2).toDouble(), -3.0);
    QCOMPARE(query.value(3).toDouble(), 7.0);
    QCOMPARE(query.value(4).toString(), QStringLiteral("real"));
    QCOMPARE(query.value(5).toDouble(), std::numeric_limits<double>::infinity());
    QCOMPARE(query.value(6).toDouble(), 1.0);
}

// Offline, at a remembered rate, the form works the home amount out itself.
void tst_MoneyRounding::formShowsWhatTheListShows()
{
    QFETCH(double, amount);
    QFETCH(double, home);
    VelmoraDAO dao;
    // Home is USD here, not JPY: yen are shown without decimals, which would hide whether 60.415
    // became 60.42.
    const int tripId = ExpensesData::addTrip(dao, QStringLiteral("Osaka"), QStringLiteral("USD"), QStringLiteral("EUR"));
    dao.updatePairRate({true, QStringLiteral("EUR"), QStringLiteral("USD"), 120.83, QStringLiteral("2026-12-20")});
    // The address refuses connections, so no rate can come from the service and the one stored
    // above has to be used.
    Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));
    ExpensesScreenDriver screen;
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), 0));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), QStringLiteral("EUR - Euro")));
    screen.typeAmount(QString::number(amount));
    const QString shown = NumberFormat::amount(home, QStringLiteral("USD"));
    // Polls while events are handled, because the converted amount need not be there as soon as
    // the typing ends.
    QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), shown);
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    // The saved amount goes through the same formatter as the label, so the two texts can differ
    // only if the amounts do.
    QCOMPARE(NumberFormat::amount(dao.getTripExpenses(QString::number(tripId)).first().homeAmount, QStringLiteral("USD")),
             shown);
}

VELMORA_TEST_MAIN(tst_MoneyRounding)
#include "tst_MoneyRounding.moc"

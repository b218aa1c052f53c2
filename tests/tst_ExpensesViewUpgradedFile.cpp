/*
 * Writes a store file as the last release left it, opens the expenses screen with the conversion
 * service out of reach, and checks which rate a new expense of 10 gets. init() runs before each
 * data row and writes the file again, so no row sees the expense an earlier one saved. A data row
 * names a trip, whose home currency makes up the pair with the paid currency, and the rate
 * expected. That rate is checked first on the labels while the expense is being entered, then on
 * the record read back through a separate VelmoraDAO.
 */
#include "ExpensesScreenDriver.h"
#include "LastReleaseFile.h"
#include "TestFormServer.h"

#include "platform/Settings.h"
#include "views/common/NumberFormat.h"

#include <QApplication>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// A file as the last release wrote it, with expenses converted in three (paid, home) pairs
// and one currency never converted. Later expenses of a pair without a rate give none.
const QStringList kUpgradedRows = {
    "INSERT INTO expensetype VALUES (1, 'Taxi', '/assets/icons/taxi.png'), (2, 'Hotel', '/assets/icons/hotel.png')",
    "INSERT INTO currency VALUES (1, 'EUR', 'Euro', 1.4712), (2, 'CAD', 'Canada Dollars', 0),"
    " (3, 'JPY', 'Japan Yen', 0.0093), (4, 'USD', 'United States Dollars', 0.918273), (5, 'CHF', 'Switzerland Francs', 0)",
    "INSERT INTO language VALUES (1, 'en', 'English')",
    "INSERT INTO trips VALUES (1, 'Lisbon', '', 'July 4, 2025', 'CAD', 'EUR', ''),"
    " (2, 'Kyoto', '', 'October 12, 2025', 'CAD', 'JPY', ''), (3, 'Boston', '', 'May 2, 2025', 'EUR', 'USD', '')",
    "INSERT INTO expenses VALUES (1, 1, 1, 'EUR', 'CAD', 'July 4, 2025', 18.5, 'Airport', 1.465),"
    " (2, 1, 2, 'EUR', 'CAD', 'July 6, 2025', 230, 'Two nights', 1.4712),"
    " (3, 1, 1, 'EUR', '', 'July 7, 2025', 12, 'Tram', 0),"
    " (4, 2, 1, 'JPY', 'CAD', 'October 12, 2025', 12800, 'Station', 0.0093),"
    " (5, 3, 2, 'USD', 'EUR', 'May 2, 2025', 300, 'Harbour inn', 0.918273),"
    " (6, 1, 1, 'CHF', '', 'July 8, 2025', 20, 'Border', 0),"
    " (7, 1, 1, 'EUR', 'CAD', 'July 9, 2025', 8, 'Bus', NULL)",
};

} // namespace

// A file of the last release opened offline: expenses are converted at the rate each pair
// was last converted at, as they were before the upgrade.
class tst_ExpensesViewUpgradedFile : public QObject {
    Q_OBJECT

private slots:
    void init();
    void offlineExpenseTakesItsPairsLastRate_data();
    void offlineExpenseTakesItsPairsLastRate();
};

void tst_ExpensesViewUpgradedFile::init()
{
    TestEnvironment::freshDatabase();
    // The address refuses connections, so no live rate can arrive and the rates in the file are
    // all the screen has to go by.
    Settings::setConversionServiceUrl(TestFormServer::refusedUrl(QStringLiteral("/convert")));
    // The schema comes first because the rows need its tables. A failed QVERIFY in init() keeps Qt
    // Test from running the test on a half-made file.
    QVERIFY(LastReleaseFile::write(TestEnvironment::databasePath(), LastReleaseFile::schema() + kUpgradedRows));
}

void tst_ExpensesViewUpgradedFile::offlineExpenseTakesItsPairsLastRate_data()
{
    QTest::addColumn<QString>("trip");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<double>("rate"); // not a number: no rate to fall back on
    // Lisbon has two EUR to CAD rates, 1.465 of July 4 and 1.4712 of July 6. The later one counts,
    // and the July 9 expense with a NULL rate must not hide it.
    QTest::newRow("latest of the pair's rates") << "Lisbon" << "EUR - Euro" << 1.4712;
    QTest::newRow("a pair of one expense") << "Kyoto" << "JPY - Japan Yen" << 0.0093;
    QTest::newRow("another home currency") << "Boston" << "USD - United States Dollars" << 0.918273;
    // The one CHF expense and the currency itself both have rate 0, which must not be taken for a
    // rate.
    QTest::newRow("never converted") << "Lisbon" << "CHF - Switzerland Francs" << std::nan("");
}

void tst_ExpensesViewUpgradedFile::offlineExpenseTakesItsPairsLastRate()
{
    QFETCH(QString, trip);
    QFETCH(QString, currency);
    QFETCH(double, rate);
    ExpensesScreenDriver screen;
    // Found by title, so the test does not depend on the order of the trips on screen.
    const int row = int(screen.rowTitles(QStringLiteral("lstTrips")).indexOf(trip));
    QVERIFY(screen.tapRow(QStringLiteral("lstTrips"), row));
    QVERIFY(screen.tap(QStringLiteral("btnAddTripExp")));
    QVERIFY(screen.choose(QStringLiteral("txtExpType"), QStringLiteral("Taxi")));
    QVERIFY(screen.choose(QStringLiteral("txtPaidCurr"), currency));
    screen.typeAmount(QStringLiteral("10"));
    if (std::isnan(rate)) {
        QTRY_COMPARE(screen.text(QStringLiteral("lblConvAmt")), QStringLiteral("not converted"));
        QVERIFY(!screen.isShown(QStringLiteral("lblRateDate")));
    } else {
        QTRY_COMPARE(screen.text(QStringLiteral("lblExcRate")), QStringLiteral("@") + NumberFormat::rate(rate) + QStringLiteral("*"));
        QCOMPARE(screen.text(QStringLiteral("lblRateDate")), QStringLiteral("rate remembered from an earlier expense"));
        QVERIFY(screen.isShown(QStringLiteral("lblRateDate")));
    }

    // Read before the save, which leaves this form for the list of expenses.
    const QString tripId = screen.text(QStringLiteral("lblTripID"));
    QVERIFY(screen.tap(QStringLiteral("btnSave1")));
    QCOMPARE(screen.panel(), QStringLiteral("pnlTripExpenses"));
    VelmoraDAO dao;
    QList<AllTripDetails> expenses = dao.getTripExpenses(tripId);
    // The rows of the file have ids up to 7 and a new row gets a higher one, so after sorting by
    // id the last is the one just saved.
    std::sort(expenses.begin(), expenses.end(), [](const AllTripDetails &a, const AllTripDetails &b) { return a.id < b.id; });
    QVERIFY(!expenses.isEmpty());
    const AllTripDetails saved = expenses.last();
    QCOMPARE(saved.amount, 10.0);
    QCOMPARE(saved.paidCurrency, currency.left(3));
    QCOMPARE(saved.notConverted, std::isnan(rate) ? 1 : 0);
    if (!std::isnan(rate)) {
        // The label shows a formatted rate; the record must hold the full one, such as 0.918273.
        QCOMPARE(saved.exactRate, rate);
        QVERIFY(saved.rateDate.isEmpty());
    }
}

VELMORA_TEST_MAIN(tst_ExpensesViewUpgradedFile)
#include "tst_ExpensesViewUpgradedFile.moc"

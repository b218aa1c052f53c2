/*
 * Checks the sums behind the budget and spending figures without opening a screen or a database.
 * Budget rows go through BudgetCalculator::compute, while expense rows made by hand go into a
 * SpendingSummary, which is then asked for totals, shares and days. Money is compared in whole
 * hundredths, so a result is either exact or wrong. The _data functions hold the cases with their
 * expected values, and the functions of the same name without the suffix run once for each row.
 */
#include "TestEnvironment.h"
#include "trips/BudgetCalculator.h"
#include "trips/SpendingSummary.h"
#include "views/common/SpendingText.h"
#include "views/helpers/ViewHelpers.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <optional>

using Stage = BudgetCalculator::Stage;
using OptCents = std::optional<qint64>;
using OptDays = std::optional<int>;
// Declared so that the stage and the two optionals can serve as column types in the test tables.
Q_DECLARE_METATYPE(Stage)
Q_DECLARE_METATYPE(OptCents)
Q_DECLARE_METATYPE(OptDays)

namespace {

// The cases stay within one month, so a row names just the day and spans are easy to count by
// hand.
QDate june(int day)
{
    return QDate(2026, 6, day);
}

// Makes an expense as a list would hold it. A rate of NaN or 0 marks it as not converted and
// replaces the given home amount with NaN, so the amount passed for such a row does not matter.
AllTripDetails expense(int typeId, const QString &type, const QString &date, double home, const QString &homeCode,
                       double rate)
{
    AllTripDetails e;
    e.expType_id = typeId;
    e.expDesc = type;
    e.expDate = date;
    e.homeAmount = home;
    e.homeCurrency = homeCode;
    e.exchangeRate = rate;
    // As the store reads it: without a rate, no home amount.
    if (std::isnan(rate) || rate == 0) {
        e.notConverted = 1;
        e.homeAmount = velmora::NaN;
    }
    return e;
}

} // namespace

class tst_BudgetCalculator : public QObject {
    Q_OBJECT
private slots:
    void budget_data();
    void budget();
    void dateTextReadsBack_data();
    void dateTextReadsBack();
    void sumsArePerCurrencyAndExact();
    void daysWithoutSpendingAreGaps();
    void sharesAddUpToAHundred_data();
    void sharesAddUpToAHundred();
};

// Trip of June 1 to 10 unless a row says otherwise; amounts in hundredths.
void tst_BudgetCalculator::budget_data()
{
    // The columns from start to spent are the input; those from hasBudget on are the expected
    // status.
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QDate>("end");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<OptCents>("budget");
    QTest::addColumn<bool>("perDay");
    QTest::addColumn<qint64>("spent");
    QTest::addColumn<bool>("hasBudget");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<bool>("over");
    QTest::addColumn<OptDays>("remaining");
    QTest::addColumn<OptCents>("leftPerDay");
    QTest::addColumn<Stage>("stage");

    // An empty optional says that there is no such figure, which is different from 0.
    const OptCents none;
    const OptDays unknown;
    // Total budget of 1000.00 on day 5 of 10: six days remain, today included.
    QTest::newRow("under") << june(1) << june(10) << june(5) << OptCents(100000) << false << qint64(40000)
                           << true << qint64(100000) << qint64(60000) << false << OptDays(6) << OptCents(10000)
                           << Stage::InProgress;
    // Spending the budget to the cent is not yet over it. The amount left per day is then 0 and
    // not absent, since days remain.
    QTest::newRow("exactly at") << june(1) << june(10) << june(5) << OptCents(100000) << false << qint64(100000)
                                << true << qint64(100000) << qint64(0) << false << OptDays(6) << OptCents(0)
                                << Stage::InProgress;
    // 100000 - 112550 = -12550: what is left goes negative, and an overspent budget gives no
    // amount per day.
    QTest::newRow("over") << june(1) << june(10) << june(5) << OptCents(100000) << false << qint64(112550) << true
                          << qint64(100000) << qint64(-12550) << true << OptDays(6) << none << Stage::InProgress;
    // 80.00 a day over ten days.
    QTest::newRow("per day, not started") << june(1) << june(10) << QDate(2026, 5, 20) << OptCents(8000) << true
                                          << qint64(20000) << true << qint64(80000) << qint64(60000) << false
                                          << OptDays(10) << OptCents(6000) << Stage::NotStarted;
    // On June 8 the days 8, 9 and 10 remain, so the 30000 left of 80000 makes 10000 a day.
    QTest::newRow("per day, in progress") << june(1) << june(10) << june(8) << OptCents(8000) << true
                                          << qint64(50000) << true << qint64(80000) << qint64(30000) << false
                                          << OptDays(3) << OptCents(10000) << Stage::InProgress;
    // The last day still counts as a full day, so the divisor is 1 and everything left may be
    // spent today.
    QTest::newRow("per day, last day") << june(1) << june(10) << june(10) << OptCents(8000) << true
                                       << qint64(79000) << true << qint64(80000) << qint64(1000) << false
                                       << OptDays(1) << OptCents(1000) << Stage::InProgress;
    // After the end 10000 is still left, but no day remains to spend it on, so there is no daily
    // figure.
    QTest::newRow("per day, ended") << june(1) << june(10) << june(20) << OptCents(8000) << true << qint64(70000)
                                    << true << qint64(80000) << qint64(10000) << false << OptDays(0) << none
                                    << Stage::Ended;
    // Without an end date a daily budget counts the days so far: June 1 to 4.
    QTest::newRow("per day, no end date") << june(1) << QDate() << june(4) << OptCents(8000) << true
                                          << qint64(30000) << true << qint64(32000) << qint64(2000) << false
                                          << unknown << none << Stage::InProgress;
    // Before the start no day has passed, yet the budget counts one day, 8000, and not zero.
    QTest::newRow("per day, no end date, not started")
        << june(1) << QDate() << QDate(2026, 5, 1) << OptCents(8000) << true << qint64(0) << true << qint64(8000)
        << qint64(8000) << false << unknown << none << Stage::NotStarted;
    // A total budget needs no dates to be known; a missing end date only leaves the remaining days
    // and the daily figure open.
    QTest::newRow("total, no end date") << june(1) << QDate() << june(4) << OptCents(100000) << false
                                        << qint64(30000) << true << qint64(100000) << qint64(70000) << false
                                        << unknown << none << Stage::InProgress;
    // A daily amount with no days to multiply by gives no total, so the status says there is no
    // budget although one was entered.
    QTest::newRow("per day, no dates") << QDate() << QDate() << june(4) << OptCents(8000) << true << qint64(30000)
                                       << false << qint64(0) << qint64(0) << false << unknown << none
                                       << Stage::Undated;
    // A day trip: it ends the day it starts, which still is one day.
    QTest::newRow("zero-day trip, per day") << june(3) << june(3) << june(3) << OptCents(8000) << true
                                            << qint64(5000) << true << qint64(8000) << qint64(3000) << false
                                            << OptDays(1) << OptCents(3000) << Stage::InProgress;
    // One day after a day trip nothing remains to be divided, though 3000 of the total is left.
    QTest::newRow("zero-day trip, after it") << june(3) << june(3) << june(4) << OptCents(8000) << false
                                             << qint64(5000) << true << qint64(8000) << qint64(3000) << false
                                             << OptDays(0) << none << Stage::Ended;
    // Stored dates the form would refuse: no days, nothing to divide by.
    QTest::newRow("end before start") << june(5) << june(3) << june(4) << OptCents(8000) << true << qint64(0)
                                      << true << qint64(0) << qint64(0) << false << OptDays(0) << none
                                      << Stage::NotStarted;
    // The days and the stage come from the dates alone and are still worked out when no budget is
    // set.
    QTest::newRow("no budget") << june(1) << june(10) << june(5) << none << false << qint64(40000) << false
                               << qint64(0) << qint64(0) << false << OptDays(6) << none << Stage::InProgress;
    // 10000 / 3 = 3333.33, shown as 3333.
    QTest::newRow("left per day rounds") << june(1) << june(3) << june(1) << OptCents(10000) << false << qint64(0)
                                         << true << qint64(10000) << qint64(10000) << false << OptDays(3)
                                         << OptCents(3333) << Stage::InProgress;
}

void tst_BudgetCalculator::budget()
{
    QFETCH(QDate, start);
    QFETCH(QDate, end);
    QFETCH(QDate, today);
    QFETCH(OptCents, budget);
    QFETCH(bool, perDay);
    QFETCH(qint64, spent);

    // The input is filled by position: start, end, today, budget, per day, spent. The first three
    // are all dates, so swapping two of them would still compile.
    const BudgetCalculator::Status status = BudgetCalculator::compute({start, end, today, budget, perDay, spent});

    // QTEST compares with the current row's column of the given name; "total" there is budgetCents
    // here.
    QTEST(status.hasBudget, "hasBudget");
    QTEST(status.budgetCents, "total");
    QTEST(status.leftCents, "left");
    QTEST(status.over, "over");
    QTEST(status.remainingDays, "remaining");
    QTEST(status.leftPerDayCents, "leftPerDay");
    QTEST(status.stage, "stage");
}

void tst_BudgetCalculator::dateTextReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date");
    // The form read is the English month name, the day, a comma and the year. Any other text in
    // these rows gives an invalid date, which equals QDate().
    QTest::newRow("stored form") << "March 5, 2001" << QDate(2001, 3, 5);
    QTest::newRow("two-digit day") << "December 24, 2026" << QDate(2026, 12, 24);
    QTest::newRow("empty") << "" << QDate();
    QTest::newRow("unknown month") << "Mars 5, 2001" << QDate();
    // A day the month does not have is refused and does not run over into March.
    QTest::newRow("no such day") << "February 30, 2001" << QDate();
    // Text after the year makes the whole date unreadable; the time is not simply cut off.
    QTest::newRow("plan text with time") << "March 5, 2001 10:30" << QDate();
}

void tst_BudgetCalculator::dateTextReadsBack()
{
    QFETCH(QString, text);
    QTEST(ViewHelpers::parseDateText(text), "date");
}

// Home amounts as the store rounds them add up exactly, and never across currencies.
void tst_BudgetCalculator::sumsArePerCurrencyAndExact()
{
    // Ten times 0.1 added as doubles falls just short of 1; in hundredths it is exactly 100.
    QList<AllTripDetails> rows;
    for (int i = 0; i < 10; ++i)
        rows.append(expense(3, "Taxi", "June 1, 2026", 0.1, "CAD", 1.3));
    rows.append(expense(5, "Hotel", "June 2, 2026", 120.45, "CAD", 1.3));
    rows.append(expense(5, "Hotel", "June 2, 2026", 80.00, "USD", 1.0));
    // This expense and the next have no usable rate, one NaN and one 0, and both must end up as
    // not converted.
    rows.append(expense(10, "Food and Drink", "June 2, 2026", 0, "CAD", velmora::NaN));
    rows.append(expense(10, "Food and Drink", "June 2, 2026", 0, "CAD", 0));
    const SpendingSummary summary(rows);

    // All rows count here, converted or not: ten taxis, two hotels and two meals.
    QCOMPARE(summary.count(), 14);
    QCOMPARE(summary.notConvertedCount(), 2);
    const QList<CurrencyTotal> totals = summary.totals();
    QCOMPARE(totals.size(), 2);
    QCOMPARE(totals[0].currency, QString("CAD"));
    // 10 * 10 + 12045 = 12145. The unconverted meals are left out of this sum and of its count of
    // 11, although their home currency is CAD too.
    QCOMPARE(totals[0].cents, qint64(12145));
    QCOMPARE(totals[0].count, 11);
    QCOMPARE(totals[1].currency, QString("USD"));
    QCOMPARE(totals[1].cents, qint64(8000));
    // Nothing was spent in EUR, so the answer falls back to CAD; a currency that has a total, like
    // USD below, is kept.
    QCOMPARE(summary.mainCurrency("EUR"), QString("CAD"));
    QCOMPARE(summary.mainCurrency("USD"), QString("USD"));

    const QList<TypeShare> cad = summary.byType("CAD");
    QCOMPARE(cad.size(), 2);
    // Taxi comes before Hotel although its sum is far smaller, so the list is not ordered by
    // amount.
    QCOMPARE(cad[0].type, QString("Taxi"));
    QCOMPARE(cad[0].cents, qint64(100));
    QCOMPARE(cad[1].cents, qint64(12045));
    QCOMPARE(cad[0].share + cad[1].share, 1.0);
}

void tst_BudgetCalculator::sharesAddUpToAHundred_data()
{
    QTest::addColumn<QList<double>>("amounts");
    QTest::addColumn<QStringList>("shown");
    // Rounded one by one these would show 13, 13 and 75, which is 101. One of the two equal shares
    // has to give way, and it is the second.
    QTest::newRow("an eighth, an eighth, three quarters") << QList<double>{12.5, 12.5, 75} << QStringList{"13%", "12%", "75%"};
    // Each share is 33.33 %, which rounds to 99 in all; the missing point goes to the first.
    QTest::newRow("thirds") << QList<double>{10, 10, 10} << QStringList{"34%", "33%", "33%"};
    QTest::newRow("one type") << QList<double>{4.2} << QStringList{"100%"};
    // 0.1 of 1000 is 0.01 %. The type keeps its place in the list at 0%, and the other shows the
    // full 100%.
    QTest::newRow("a sliver") << QList<double>{999.9, 0.1} << QStringList{"100%", "0%"};
}

void tst_BudgetCalculator::sharesAddUpToAHundred()
{
    QFETCH(QList<double>, amounts);
    QFETCH(QStringList, shown);
    QList<AllTripDetails> rows;
    // Each amount gets a type id of its own, or the summary would join them into one share.
    for (qsizetype i = 0; i < amounts.size(); ++i)
        rows.append(expense(int(i) + 1, QString("Type %1").arg(i), "June 1, 2026", amounts[i], "CAD", 1.0));
    QStringList percents;
    for (const TypeShare &type : SpendingSummary(rows).byType("CAD"))
        percents.append(SpendingText::share(type));
    QCOMPARE(percents, shown);
}

void tst_BudgetCalculator::daysWithoutSpendingAreGaps()
{
    const SpendingSummary summary({expense(3, "Taxi", "June 1, 2026", 12.35, "CAD", 1.2),
                                   expense(3, "Taxi", "June 4, 2026", 7.65, "CAD", 1.2),
                                   expense(5, "Hotel", "June 4, 2026", 100, "CAD", 1.2),
                                   expense(5, "Hotel", "", 50, "CAD", 1.2)});
    // Both ends belong to the range, so June 1 to 5 gives five entries.
    const QList<DaySpending> days = summary.byDay("CAD", june(1), june(5));
    QCOMPARE(days.size(), 5);
    QList<qint64> cents;
    for (const DaySpending &d : days)
        cents.append(d.cents);
    // June 4 adds up two types, 765 + 10000. Days without an expense are present as 0, and the
    // hotel without a date falls on no day.
    QCOMPARE(cents, (QList<qint64>{1235, 0, 0, 10765, 0}));
    QCOMPARE(days[3].day, june(4));
    QCOMPARE(summary.onDay("CAD", june(4)).size(), 2);
    // The undated expense does not disturb the first and last date either.
    QCOMPARE(summary.firstDate(), june(1));
    QCOMPARE(summary.lastDate(), june(4));
    // A range that runs backwards gives no days.
    QVERIFY(summary.byDay("CAD", june(5), june(1)).isEmpty());
}

VELMORA_TEST_MAIN(tst_BudgetCalculator)
#include "tst_BudgetCalculator.moc"

/*
 * Checks the helpers that fill month, day and year choice lists, look up trips and expense types
 * by id or text, and write dates as English text, plus the way LocalDateTime carries out-of-range
 * parts. Qt Test runs the private slots. Where a slot has a partner ending in _data, that partner
 * fills a table first and the slot then runs once per row, fetching columns by name. The column
 * names and types in the two must therefore agree. Expected results are fixed values, except for
 * the placeholder year, which depends on the current date.
 */
#include "platform/Clock.h"
#include "TestRecords.h"
#include "TestEnvironment.h"
#include "views/helpers/LocalDateTime.h"
#include "views/helpers/ViewHelpers.h"

#include <QApplication>
#include <QTest>

using namespace ViewHelpers;

namespace {

// Keeps only the Name of each row, in list order, so a whole choice list can be compared with
// plain strings. Other fields of the rows are not checked by these tests.
QStringList names(const QList<ChoiceRow> &rows)
{
    QStringList result;
    for (const ChoiceRow &row : rows)
        result.append(row.Name);
    return result;
}

AllTripDetails trip(int id, const QString &title)
{
    return TestRecords::tripRow(id, title);
}

ExpenseType type(int id, const QString &desc)
{
    ExpenseType t;
    t.id = id;
    t.expDesc = desc;
    return t;
}

} // namespace

class tst_ViewHelpers : public QObject {
    Q_OBJECT
private slots:
    void monthsAreEnglishInCalendarOrder();
    void days_data();
    void days();
    void daysForPlaceholderYearFollowTheClock();
    void years();
    void tripLookups_data();
    void tripLookups();
    void expenseTypeLookups_data();
    void expenseTypeLookups();
    void dateText_data();
    void dateText();
    void dateTextOfLocalDateTime();
    void carry_data();
    void carry();
};

void tst_ViewHelpers::monthsAreEnglishInCalendarOrder()
{
    // A non-English default locale shows that the month names do not follow it: German would give
    // "Januar" where "January" is expected.
    QLocale::setDefault(QLocale(QLocale::German));
    const QStringList expected = {"January", "February", "March", "April", "May", "June",
                                  "July", "August", "September", "October", "November", "December"};
    QCOMPARE(names(getMonths()), expected);
    // The second call must give the same twelve names, so a list kept between calls may not grow
    // or change.
    QCOMPARE(names(getMonths()), expected);
    QLocale::setDefault(QLocale::c());
}

void tst_ViewHelpers::days_data()
{
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<int>("count");
    QTest::newRow("February of a leap year") << "February" << "2000" << 29;
    QTest::newRow("February of a common year") << "February" << "2001" << 28;
    // The expected leap rule is divisibility by 4 alone. 1900 % 4 is 0, so February has 29 days
    // here, although the Gregorian calendar gives it 28.
    QTest::newRow("every fourth year is a leap year, 1900 too") << "February" << "1900" << 29;
    QTest::newRow("April") << "April" << "2013" << 30;
    // A month other than February has a fixed length, so the placeholder year needs no date from
    // the clock.
    QTest::newRow("November") << "November" << "Year" << 30;
    QTest::newRow("January") << "January" << "2013" << 31;
    QTest::newRow("December") << "December" << "2013" << 31;
    // A month that is not recognised gives the full 31 days, whether it is the placeholder or a
    // name in the wrong case.
    QTest::newRow("month placeholder") << "Month" << "2001" << 31;
    QTest::newRow("month placeholder, year placeholder") << "Month" << "Year" << 31;
    QTest::newRow("month names are case sensitive") << "april" << "2013" << 31;
}

void tst_ViewHelpers::days()
{
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(int, count);
    const QStringList days = names(getDays(month, year));
    QCOMPARE(days.size(), count);
    QCOMPARE(days.first(), QStringLiteral("1"));
    QCOMPARE(days.at(8), QStringLiteral("9")); // no leading zero
    QCOMPARE(days.last(), QString::number(count));
}

void tst_ViewHelpers::daysForPlaceholderYearFollowTheClock()
{
    // The placeholder stands for the current year, so the expected length is worked out at run
    // time with the same divisible-by-4 rule as in the table.
    const int year = Clock::today().year();
    QCOMPARE(getDays("February", "Year").size(), year % 4 == 0 ? 29 : 28);
}

void tst_ViewHelpers::years()
{
    const QStringList years = names(getYears(2000));
    // Both ends count: 2050 - 2000 + 1 = 51 entries, and index 13 is 2000 + 13 = 2013. Starting at
    // 2050 leaves a single entry.
    QCOMPARE(years.size(), 51);
    QCOMPARE(years.first(), QStringLiteral("2000"));
    QCOMPARE(years.at(13), QStringLiteral("2013"));
    QCOMPARE(years.last(), QStringLiteral("2050"));
    QCOMPARE(names(getYears(2050)), QStringList{"2050"});
}

void tst_ViewHelpers::tripLookups_data()
{
    QTest::addColumn<QList<AllTripDetails>>("trips");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("lookupId");
    QTest::addColumn<QString>("lookupTitle");
    // Ids are deliberately out of order and "Rome" occurs twice. The title lookup must return 3,
    // the first in the list, while id 9 still leads back to "Rome".
    const QList<AllTripDetails> trips = {trip(7, "Lisbon"), trip(3, "Rome"), trip(9, "Rome"),
                                         trip(4, "")};
    // Each row holds two independent lookups: title to id, then lookupId to lookupTitle. An id of
    // 0 means that no title matched.
    QTest::newRow("found") << trips << "Lisbon" << 7 << 3 << "Rome";
    QTest::newRow("equal titles: the first listed wins") << trips << "Rome" << 3 << 9 << "Rome";
    QTest::newRow("letter case counts") << trips << "rome" << 0 << 7 << "Lisbon";
    QTest::newRow("missing id gives no title") << trips << "Paris" << 0 << 42 << QString();
    QTest::newRow("no trips") << QList<AllTripDetails>{} << "Rome" << 0 << 3 << QString();
}

void tst_ViewHelpers::tripLookups()
{
    QFETCH(QList<AllTripDetails>, trips);
    QFETCH(QString, title);
    QFETCH(int, id);
    QFETCH(int, lookupId);
    QFETCH(QString, lookupTitle);
    QCOMPARE(getTripID(trips, title), id);
    const QString found = getTripTitle(trips, lookupId);
    QCOMPARE(found, lookupTitle);
    // QString's comparison treats null and empty as equal, so nullness is compared separately. It
    // tells a missing trip from one whose title is empty.
    QCOMPARE(found.isNull(), lookupTitle.isNull());
}

void tst_ViewHelpers::expenseTypeLookups_data()
{
    QTest::addColumn<QString>("desc");
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("lookupId");
    QTest::addColumn<QString>("lookupDesc");
    QTest::newRow("found") << "Food" << 2 << 5 << "Taxi";
    QTest::newRow("equal descriptions: the first listed wins") << "Taxi" << 5 << 2 << "Food";
    QTest::newRow("letter case counts") << "food" << 0 << 8 << "Taxi";
    QTest::newRow("missing") << "Hotel" << 0 << 99 << QString();
}

void tst_ViewHelpers::expenseTypeLookups()
{
    QFETCH(QString, desc);
    QFETCH(int, id);
    QFETCH(int, lookupId);
    QFETCH(QString, lookupDesc);
    const QList<ExpenseType> types = {type(2, "Food"), type(5, "Taxi"), type(8, "Taxi")};
    QCOMPARE(getExpTypeID(types, desc), id);
    QCOMPARE(getExpTypeDesc(types, lookupId), lookupDesc);
    QCOMPARE(getExpTypeDesc(types, lookupId).isNull(), lookupDesc.isNull());
    // An empty list behaves like a failed search: 0 for the id and a null string for the
    // description.
    QCOMPARE(getExpTypeID({}, desc), 0);
    QVERIFY(getExpTypeDesc({}, lookupId).isNull());
}

void tst_ViewHelpers::dateText_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    QTest::newRow("no leading zero, comma after the day") << QDate(2001, 1, 1) << "January 1, 2001";
    QTest::newRow("example") << QDate(2001, 3, 5) << "March 5, 2001";
    QTest::newRow("longest") << QDate(2013, 9, 30) << "September 30, 2013";
    // The year is padded to four digits, so 987 becomes "0987", while the day is never padded.
    QTest::newRow("four-digit year") << QDate(987, 12, 24) << "December 24, 0987";
    QTest::newRow("no date") << QDate() << "";
}

void tst_ViewHelpers::dateText()
{
    QFETCH(QDate, date);
    QFETCH(QString, text);
    // French as the default locale would show up in the month name if the formatting followed it.
    QLocale::setDefault(QLocale(QLocale::French));
    QCOMPARE(formatDateText(date), text);
    QLocale::setDefault(QLocale::c());
}

void tst_ViewHelpers::dateTextOfLocalDateTime()
{
    // One second before midnight, a shift to another time zone could change the day, so the text
    // must come from the local date.
    const QDateTime lateEvening(QDate(2013, 2, 28), QTime(23, 59, 59), Qt::LocalTime);
    QCOMPARE(formatDateText(lateEvening), QStringLiteral("February 28, 2013"));
}

void tst_ViewHelpers::carry_data()
{
    QTest::addColumn<QList<int>>("parts"); // year, month (1-12 when in range), day, hour, minute
    QTest::addColumn<QDateTime>("expected");
    // Hour and minute default to 0, so rows that give only a date expect midnight.
    auto at = [](int y, int mo, int d, int h = 0, int mi = 0) {
        return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
    };
    QTest::newRow("in range") << QList<int>{2013, 3, 5, 9, 30} << at(2013, 3, 5, 9, 30);
    QTest::newRow("day 29 of a common February") << QList<int>{2013, 2, 29, 0, 0} << at(2013, 3, 1);
    QTest::newRow("day 0 is the last of the month before") << QList<int>{2013, 1, 0, 0, 0} << at(2012, 12, 31);
    // February 2013 has 28 days, so day 31 runs 3 days over and lands on March 3.
    QTest::newRow("day 31 of February") << QList<int>{2013, 2, 31, 0, 0} << at(2013, 3, 3);
    QTest::newRow("month 13") << QList<int>{2013, 13, 15, 0, 0} << at(2014, 1, 15);
    QTest::newRow("month 0") << QList<int>{2013, 0, 15, 0, 0} << at(2012, 12, 15);
    // Month 0 is December of the year before, so month -12 lies twelve months earlier still, in
    // December 2011.
    QTest::newRow("month -12") << QList<int>{2013, -12, 1, 0, 0} << at(2011, 12, 1);
    QTest::newRow("hour -1") << QList<int>{2013, 1, 1, -1, 0} << at(2012, 12, 31, 23, 0);
    QTest::newRow("hour 48") << QList<int>{2013, 12, 31, 48, 0} << at(2014, 1, 2);
    // The carry runs through every part: minute 60 makes hour 24, which makes the next day, month
    // and year.
    QTest::newRow("minute 60") << QList<int>{2013, 12, 31, 23, 60} << at(2014, 1, 1);
    QTest::newRow("minute -1") << QList<int>{2013, 3, 1, 0, -1} << at(2013, 2, 28, 23, 59);
    // Day 400 is 399 days after January 1, 2012. The leap year takes 366 of them, and the other 33
    // lead from January 1 to February 3, 2013.
    QTest::newRow("day 400") << QList<int>{2012, 1, 400, 0, 0} << at(2013, 2, 3);
}

void tst_ViewHelpers::carry()
{
    QFETCH(QList<int>, parts);
    QFETCH(QDateTime, expected);
    const LocalDateTime value(parts[0], parts[1], parts[2], parts[3], parts[4]);
    // The separate getters must report the carried values too, not the numbers passed to the
    // constructor.
    QCOMPARE(value.toQDateTime(), expected);
    QCOMPARE(value.toDate(), expected.date());
    QCOMPARE(value.year(), expected.date().year());
    QCOMPARE(value.month(), expected.date().month());
    QCOMPARE(value.day(), expected.date().day());
    QCOMPARE(value.hour(), expected.time().hour());
    QCOMPARE(value.minute(), expected.time().minute());
    QCOMPARE(value.toQDateTime().time().second(), 0);
}

VELMORA_TEST_MAIN(tst_ViewHelpers)
#include "tst_ViewHelpers.moc"

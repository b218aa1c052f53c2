/*
 * Pins the exact text that ReportBuilder writes for trips, expenses, summaries and plans, and the
 * caption and store pattern that DatePart composes from three choices. Small helpers supply filled
 * rows, the tests alter the fields they are about, and whole strings are compared, so field order,
 * separators and escaping are all fixed here. A body starts with the word data and adds one
 * bracketed record per row. Plan records put a tilde between name and value, the other kinds a
 * colon.
 */
#include "TestEnvironment.h"

#include "views/reports/DatePart.h"
#include "views/reports/ReportBuilder.h"

#include <QApplication>
#include <QTest>

#include <cmath>

namespace {

// Fills the three fields that a trip record writes and leaves the others at their defaults.
AllTripDetails trip(const QString &title, const QString &date, const QString &description)
{
    AllTripDetails t;
    t.loaded = true;
    t.title = title;
    t.tripDate = date;
    t.description = description;
    return t;
}

// The row the store gives for 10 EUR at 1.2346 on a CAD trip.
AllTripDetails taxiExpense()
{
    AllTripDetails e;
    e.loaded = true;
    e.expDate = QStringLiteral("March 5, 2012");
    e.expDesc = QStringLiteral("Taxi");
    e.description = QStringLiteral("Airport");
    e.homeCurrency = QStringLiteral("CAD");
    // 10 × 1.2346 = 12.346, rounded to 12.35. The amount is set by hand, so these tests check how
    // figures are written and not how they are converted.
    e.homeAmount = 12.35;
    e.paidCurrency = QStringLiteral("EUR");
    e.amount = 10;
    e.exchangeRate = 1.2346;
    return e;
}

// Date and time parts are texts, which the plan record joins into one value, as in March 5 2012
// 14:30.
Plan plan(const QString &what, const QString &where, const QString &info)
{
    Plan p;
    p.loaded = true;
    p.when_month = QStringLiteral("March");
    p.when_day = QStringLiteral("5");
    p.when_year = QStringLiteral("2012");
    p.when_hour = QStringLiteral("14");
    p.when_minute = QStringLiteral("30");
    p.plan_what = what;
    p.plan_where = where;
    p.info = info;
    return p;
}

// The expense fields without brackets, so that the by-date test can put the trip in front. The
// date has lost the comma of March 5, 2012, since a comma also separates fields.
const QString TAXI_FIELDS = QStringLiteral(
    "expDate:March 5 2012,expDesc:Taxi,description:Airport,homeCurrency:CAD,homeAmount:12.35,"
    "paidCurrency:EUR,amount:10,exchangeRate:1.2346");

} // namespace

class tst_ReportBuilder : public QObject {
    Q_OBJECT

private slots:
    void writesTheDocumentedExamples();
    void escapesCommasInFreeTextsAndDropsThemFromDates();
    void keepsTypeDescriptionAndTripTitleAsStored();
    void writesOneRecordPerRowInOrder();
    void rowWithoutKeyIsAnEmptyRecord();
    void writesNumbersInShortestForm_data();
    void writesNumbersInShortestForm();
    void writesSummaryRows();
    void composesDatePart_data();
    void composesDatePart();
};

void tst_ReportBuilder::writesTheDocumentedExamples()
{
    QCOMPARE(ReportBuilder::arrayCollectionToString(
                 {trip(QStringLiteral("Paris, Nice"), QStringLiteral("March 5, 2012"),
                       QStringLiteral("Spring break"))}),
             QStringLiteral("data[title:Paris&#044; Nice,tripDate:March 5 2012,description:Spring break]"));

    QCOMPARE(ReportBuilder::buildExpenseString({taxiExpense()}),
             QStringLiteral("data[") + TAXI_FIELDS + QLatin1Char(']'));

    // A by-date record is the expense record led by the trip title, which is written under the
    // name trip and not title.
    AllTripDetails withTrip = taxiExpense();
    withTrip.title = QStringLiteral("Paris");
    QCOMPARE(ReportBuilder::buildExpDateString({withTrip}),
             QStringLiteral("data[trip:Paris,") + TAXI_FIELDS + QLatin1Char(']'));

    QCOMPARE(ReportBuilder::buildPlanString(
                 {plan(QStringLiteral("Museum"), QStringLiteral("Louvre, Paris"), QString(""))}),
             QStringLiteral("data[when~March 5 2012 14:30,what~Museum,where~Louvre&#044; Paris,info~]"));
}

void tst_ReportBuilder::escapesCommasInFreeTextsAndDropsThemFromDates()
{
    const QString body = ReportBuilder::arrayCollectionToString(
        {trip(QStringLiteral("A, B, C, D"), QStringLiteral("May 1, 2024"),
              QStringLiteral("one,two,three,four"))});
    // Each text holds three commas, so a builder that replaced just the first one would fail. The
    // date's comma is removed and not escaped.
    QCOMPARE(body, QStringLiteral("data[title:A&#044; B&#044; C&#044; D,tripDate:May 1 2024,"
                                  "description:one&#044;two&#044;three&#044;four]"));
    // Every other character goes as it is, brackets and separators included.
    const QString plans = ReportBuilder::buildPlanString(
        {plan(QStringLiteral("[a:b~c]"), QStringLiteral("x, y"), QStringLiteral("i,j"))});
    QCOMPARE(plans, QStringLiteral("data[when~March 5 2012 14:30,what~[a:b~c],where~x&#044; y,info~i&#044;j]"));
    AllTripDetails expense = taxiExpense();
    expense.description = QStringLiteral("Gare du Nord, then hotel, then dinner, late");
    QVERIFY(ReportBuilder::buildExpenseString({expense})
                .contains(QStringLiteral(",description:Gare du Nord&#044; then hotel&#044; then dinner&#044; late,")));
}

// Two texts are exempt from escaping: the expense type in expDesc and the trip title of the
// by-date report. Paris, Nice keeps its comma here, while the same title in a trip report becomes
// Paris&#044; Nice. The date still drops its comma.
void tst_ReportBuilder::keepsTypeDescriptionAndTripTitleAsStored()
{
    AllTripDetails row = taxiExpense();
    row.title = QStringLiteral("Paris, Nice");
    row.expDesc = QStringLiteral("Food, drinks");
    QCOMPARE(ReportBuilder::buildExpDateString({row}),
             QStringLiteral("data[trip:Paris, Nice,expDate:March 5 2012,expDesc:Food, drinks,"
                            "description:Airport,homeCurrency:CAD,homeAmount:12.35,paidCurrency:EUR,"
                            "amount:10,exchangeRate:1.2346]"));
}

void tst_ReportBuilder::writesOneRecordPerRowInOrder()
{
    const QString body = ReportBuilder::arrayCollectionToString(
        {trip(QStringLiteral("Rome"), QStringLiteral("April 2, 2013"), QStringLiteral("")),
         trip(QStringLiteral("Oslo"), QStringLiteral(""), QStringLiteral("Fjords")),
         trip(QStringLiteral("Lima"), QStringLiteral("June 30, 2014"), QStringLiteral("Andes"))});
    // Records follow each other in list order with nothing between them. A field with an empty
    // text still writes its name and colon, so a record keeps its three fields.
    QCOMPARE(body, QStringLiteral("data[title:Rome,tripDate:April 2 2013,description:]"
                                  "[title:Oslo,tripDate:,description:Fjords]"
                                  "[title:Lima,tripDate:June 30 2014,description:Andes]"));
    // Without rows just the leading word is left, the same for the five builders.
    QCOMPARE(ReportBuilder::arrayCollectionToString({}), QStringLiteral("data"));
    QCOMPARE(ReportBuilder::buildExpenseString({}), QStringLiteral("data"));
    QCOMPARE(ReportBuilder::buildExpDateString({}), QStringLiteral("data"));
    QCOMPARE(ReportBuilder::buildPlanString({}), QStringLiteral("data"));
    QCOMPARE(ReportBuilder::buildSummaryString({}), QStringLiteral("data"));
}

void tst_ReportBuilder::rowWithoutKeyIsAnEmptyRecord()
{
    // The date is null, not empty. That alone turns the expense into [] although its other fields
    // are filled, and the row keeps its place in front of the complete one instead of being
    // skipped.
    AllTripDetails noDate = taxiExpense();
    noDate.expDate = QString();
    QCOMPARE(ReportBuilder::buildExpenseString({noDate, taxiExpense()}),
             QStringLiteral("data[][") + TAXI_FIELDS + QLatin1Char(']'));
    QCOMPARE(ReportBuilder::buildExpDateString({noDate}), QStringLiteral("data[]"));
    QCOMPARE(ReportBuilder::arrayCollectionToString({AllTripDetails{}}), QStringLiteral("data[]"));
    // Place and info are null here. The filled date and plan_what do not save the record from
    // being written as [].
    Plan nowhere = plan(QStringLiteral("Museum"), QString(), QString());
    QCOMPARE(ReportBuilder::buildPlanString({nowhere}), QStringLiteral("data[]"));
    // An empty text is present: only an absent one leaves the record empty.
    AllTripDetails emptyDate = taxiExpense();
    emptyDate.expDate = QStringLiteral("");
    QVERIFY(ReportBuilder::buildExpenseString({emptyDate}).startsWith(QStringLiteral("data[expDate:,expDesc:Taxi")));
}

void tst_ReportBuilder::writesNumbersInShortestForm_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 10.0 << QStringLiteral("10");
    QTest::newRow("two decimals") << 12.35 << QStringLiteral("12.35");
    QTest::newRow("rate") << 1.2346 << QStringLiteral("1.2346");
    QTest::newRow("trailing zero dropped") << 12.5 << QStringLiteral("12.5");
    // Seven significant digits: a format limited to six, the default of QString::number, would
    // give 12345.7.
    QTest::newRow("no thousands separator") << 12345.67 << QStringLiteral("12345.67");
    QTest::newRow("zero") << 0.0 << QStringLiteral("0");
    QTest::newRow("negative") << -3.2 << QStringLiteral("-3.2");
}

void tst_ReportBuilder::writesNumbersInShortestForm()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    // The number is checked by itself and then inside an expense record. There the comma on both
    // sides of the field makes the match exact, so 12.50 could not pass for 12.5.
    QCOMPARE(ReportBuilder::number(value), text);
    AllTripDetails row = taxiExpense();
    row.amount = value;
    QVERIFY(ReportBuilder::buildExpenseString({row}).contains(QStringLiteral(",amount:") + text + QLatin1Char(',')));
}

void tst_ReportBuilder::writesSummaryRows()
{
    AllTripDetails taxi;
    taxi.expDesc = QStringLiteral("Taxi");
    taxi.homeCurrency = QStringLiteral("CAD");
    taxi.homeAmount = 37.05;
    taxi.paidCurrency = QStringLiteral("EUR");
    taxi.amount = 30;
    // Starts as a copy, so the two rows share their currencies and differ in type and sums.
    AllTripDetails food = taxi;
    food.expDesc = QStringLiteral("Food, drinks");
    food.homeAmount = 8.2;
    food.amount = 6.5;
    // A summary record has five fields, with no date, description or rate. Its type keeps the
    // comma, as it does in an expense record.
    QCOMPARE(ReportBuilder::buildSummaryString({taxi, food}),
             QStringLiteral("data[expDesc:Taxi,homeCurrency:CAD,homeAmount:37.05,paidCurrency:EUR,amount:30]"
                            "[expDesc:Food, drinks,homeCurrency:CAD,homeAmount:8.2,paidCurrency:EUR,amount:6.5]"));
    // A type paid in a second currency, not converted yet: its own record, and no zero at home.
    AllTripDetails unconverted = taxi;
    unconverted.paidCurrency = QStringLiteral("SEK");
    unconverted.amount = 100;
    // NaN marks a home sum that does not exist. The row is also flagged as not converted, and the
    // record then leaves the home currency blank and puts words in place of the amount, so that
    // nobody reads a zero as a real sum.
    unconverted.homeAmount = std::nan("");
    unconverted.notConverted = 1;
    QCOMPARE(ReportBuilder::buildSummaryString({unconverted}),
             QStringLiteral("data[expDesc:Taxi,homeCurrency:,homeAmount:not converted,paidCurrency:SEK,amount:100]"));
    AllTripDetails expense = taxiExpense();
    // The home amount is still 12.35 here, which shows that the flag alone hides the home
    // currency, the home amount and the rate.
    expense.notConverted = 1;
    QVERIFY(ReportBuilder::buildExpenseString({expense}).contains(QLatin1String(",homeCurrency:,homeAmount:not converted,")));
    QVERIFY(ReportBuilder::buildExpenseString({expense}).endsWith(QLatin1String(",exchangeRate:]")));
}

void tst_ReportBuilder::composesDatePart_data()
{
    // Month, Day and Year are the captions of selectors without a choice, and DatePart treats each
    // as a missing part. The spaces matter: " 5, " occurs in March 5, 2012 but not in March 15,
    // 2012. With no part chosen a single space remains, which occurs in any date written this way
    // but not in an empty one.
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::newRow("month day year") << "March" << "5" << "2012" << "March 5, 2012" << "March 5, 2012";
    QTest::newRow("month day") << "March" << "5" << "Year" << "March 5, " << "March 5, ";
    QTest::newRow("month") << "March" << "Day" << "Year" << "March " << "March ";
    QTest::newRow("day year") << "Month" << "5" << "2012" << " 5, 2012" << " 5, 2012";
    QTest::newRow("day") << "Month" << "5" << "Year" << " 5, " << " 5, ";
    QTest::newRow("year") << "Month" << "Day" << "2012" << " 2012" << " 2012";
    // The one row where text and pattern differ. The percent sign is the SQL LIKE wildcard, so
    // March %, 2012 matches any day of that month, while the caption simply reads March 2012.
    QTest::newRow("month year") << "March" << "Day" << "2012" << "March 2012" << "March %, 2012";
    QTest::newRow("none") << "Month" << "Day" << "Year" << " " << " ";
}

void tst_ReportBuilder::composesDatePart()
{
    QFETCH(QString, month);
    QFETCH(QString, day);
    QFETCH(QString, year);
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    const DatePart part(month, day, year);
    QCOMPARE(part.text(), text);
    QCOMPARE(part.storePattern(), pattern);
}

VELMORA_TEST_MAIN(tst_ReportBuilder)
#include "tst_ReportBuilder.moc"

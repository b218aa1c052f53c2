/*
 * Pins down how numbers become text and text becomes numbers in NumberFormat. Two tables cover the
 * locale-free pair, the shortest text of a double and the reading of a number at the start of a
 * text. The others cover what users see: amounts with their currency's decimals, exchange rates
 * and lists of sums. The display texts depend on the default locale, which is set before each test
 * and put back after it.
 */
#include "TestEnvironment.h"
#include "views/common/NumberFormat.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <limits>

class tst_NumberFormat : public QObject {
    Q_OBJECT
private slots:
    // The default locale is shared by the whole process. Expected texts such as "1,234.50" need US
    // separators, and plainIgnoresTheLocale switches to German, so each test has to start from a
    // known setting.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale::c()); }
    void shortest_data();
    void shortest();
    void readPrefix_data();
    void readPrefix();
    void displayFormats();
    void plainIgnoresTheLocale();
    void amountsWithMinorUnits_data();
    void amountsWithMinorUnits();
    void ratesKeepFourSignificantDigits_data();
    void ratesKeepFourSignificantDigits();
    void sumsOfSeveralCurrenciesStandApart();
};

// The text has the fewest digits that still read back as the same double. It stays plain from
// 0.000001 up to just below 1e21 and takes an exponent outside that range.
void tst_NumberFormat::shortest_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // All 17 digits are needed: "0.3" would read back as a different double.
    QTest::newRow("0.1 + 0.2") << 0.1 + 0.2 << "0.30000000000000004";
    QTest::newRow("1 / 3") << 1.0 / 3 << "0.3333333333333333";
    QTest::newRow("10 / 4") << 2.5 << "2.5";
    QTest::newRow("whole number") << 57.0 << "57";
    QTest::newRow("trailing zeros") << 1200.0 << "1200";
    QTest::newRow("negative") << -12.75 << "-12.75";
    // The sign of a negative zero is dropped.
    QTest::newRow("negative zero") << -0.0 << "0";
    // Sixteen digits identify this double; zeros fill the five places left before the point.
    QTest::newRow("largest plain") << 999999999999999900000.0 << "999999999999999900000";
    QTest::newRow("1e21") << 1e21 << "1e+21";
    QTest::newRow("exponent with fraction") << 1.5e300 << "1.5e+300";
    QTest::newRow("0.000001 stays plain") << 0.000001 << "0.000001";
    QTest::newRow("smaller gets an exponent") << 1e-7 << "1e-7";
    QTest::newRow("small with digits") << 1.234e-7 << "1.234e-7";
    QTest::newRow("small plain with digits") << 0.00001234 << "0.00001234";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << "1.7976931348623157e+308";
    // The value is about 4.94e-324, but no other double is nearer to 5e-324, so one digit is
    // enough.
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "5e-324";
    QTest::newRow("infinity") << HUGE_VAL << "Infinity";
    QTest::newRow("minus infinity") << -HUGE_VAL << "-Infinity";
    QTest::newRow("not a number") << std::nan("") << "NaN";
}

void tst_NumberFormat::shortest()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::shortest(value), text);
}

// The longest start of the text that forms a number is read and the rest ignored; NaN means no
// number was found there.
void tst_NumberFormat::readPrefix_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    const double nan = std::nan("");
    QTest::newRow("second point ends the number") << "1.2.3" << 1.2;
    QTest::newRow("leading point") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("point alone") << "." << nan;
    QTest::newRow("empty") << "" << nan;
    QTest::newRow("sign alone") << "-" << nan;
    QTest::newRow("NaN text") << "NaN" << nan;
    QTest::newRow("negative fraction") << "-.5" << -0.5;
    QTest::newRow("plus sign") << "+3" << 3.0;
    QTest::newRow("exponent") << "1e+21" << 1e21;
    QTest::newRow("negative exponent") << "1e-7" << 1e-7;
    // An exponent without digits is not part of the number, so reading stops at 12.
    QTest::newRow("unfinished exponent") << "12e" << 12.0;
    QTest::newRow("unfinished signed exponent") << "12e-" << 12.0;
    QTest::newRow("trailing text") << "42abc" << 42.0;
    QTest::newRow("Infinity with digits after") << "Infinity5" << HUGE_VAL;
    QTest::newRow("minus Infinity") << "-Infinity" << -HUGE_VAL;
    // Values beyond the range of a double become infinity, and those too close to zero become 0;
    // neither counts as unreadable.
    QTest::newRow("too large") << "1e400" << HUGE_VAL;
    QTest::newRow("too large without exponent")
        << QString("1") + QString(400, '0') << HUGE_VAL;
    QTest::newRow("too small") << "1e-400" << 0.0;
    // The mantissa is 1e-20, so the value is 1e-420: the leading zeros and the exponent have to be
    // taken together.
    QTest::newRow("too small, large mantissa") << "0.00000000000000000001e-400" << 0.0;
    QTest::newRow("round trip") << "0.30000000000000004" << 0.1 + 0.2;
}

void tst_NumberFormat::readPrefix()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = NumberFormat::readPrefix(text);
    // NaN is not equal to itself under ==, so these rows ask for the kind of value and print what
    // was read instead.
    if (std::isnan(value))
        QVERIFY2(std::isnan(read), qPrintable(QString::number(read)));
    else
        QCOMPARE(read, value);
}

void tst_NumberFormat::displayFormats()
{
    QCOMPARE(NumberFormat::amount(1234.5), QStringLiteral("1,234.50"));
    QCOMPARE(NumberFormat::amount(0.005), QStringLiteral("0.01"));
    QCOMPARE(NumberFormat::rate(0.876543), QStringLiteral("0.8765"));
    // A value that is not a number is shown as empty text, never as "nan".
    QCOMPARE(NumberFormat::amount(std::nan("")), QString());
    QCOMPARE(NumberFormat::rate(std::nan("")), QString());
}

void tst_NumberFormat::plainIgnoresTheLocale()
{
    // In German the point groups thousands and the comma marks decimals, so amount() changes while
    // plain() keeps its point and does no grouping.
    QLocale::setDefault(QLocale(QLocale::German));
    QCOMPARE(NumberFormat::amount(1234.5), QStringLiteral("1.234,50"));
    QCOMPARE(NumberFormat::plain(1234.5, 2), QStringLiteral("1234.50"));
    QCOMPARE(NumberFormat::plain(0.87654321, 4), QStringLiteral("0.8765"));
}

void tst_NumberFormat::amountsWithMinorUnits_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    QTest::newRow("yen has none") << 12800.0 << "JPY" << "12,800";
    QTest::newRow("yen rounds to the unit") << 69.1 << "JPY" << "69";
    QTest::newRow("dinar has three") << 1.25 << "KWD" << "1.250";
    QTest::newRow("euro has two") << 12.5 << "EUR" << "12.50";
    // An unknown code and an empty one both fall back to two decimals.
    QTest::newRow("code not in the table") << 3.0 << "XYZ" << "3.00";
    QTest::newRow("no currency") << 3.0 << "" << "3.00";
}

void tst_NumberFormat::amountsWithMinorUnits()
{
    QFETCH(double, value);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::amount(value, currency), text);
    // The code and a space come before the amount. With no currency the space remains, so the
    // expected text is " 3.00".
    QCOMPARE(NumberFormat::money(value, currency), currency + QLatin1Char(' ') + text);
}

// Rates get four decimals, and more when a small rate would otherwise keep fewer than four
// significant digits. 0.00005602 needs eight decimals, while 1.15392 stops at 1.1539.
void tst_NumberFormat::ratesKeepFourSignificantDigits_data()
{
    QTest::addColumn<double>("rate");
    QTest::addColumn<QString>("text");
    QTest::newRow("rupiah into dollars") << 84.03 / 1500000 << "0.00005602";
    QTest::newRow("pound into dollars") << 1.15392 << "1.1539";
    QTest::newRow("a third of ten") << 3.3333333333 << "3.3333";
    QTest::newRow("below one") << 0.75 << "0.7500";
    // Rounded to 1.235e-8, the rate takes eleven decimals.
    QTest::newRow("a bitcoin-like rate") << 0.0000000123456 << "0.00000001235";
    QTest::newRow("large") << 16393.4426 << "16,393.4426";
}

void tst_NumberFormat::ratesKeepFourSignificantDigits()
{
    QFETCH(double, rate);
    QFETCH(QString, text);
    QCOMPARE(NumberFormat::rate(rate), text);
}

void tst_NumberFormat::sumsOfSeveralCurrenciesStandApart()
{
    // Amounts in different currencies are listed, not added, each with its own decimals; an empty
    // list gives empty text.
    QCOMPARE(NumberFormat::moneyList({{QStringLiteral("CAD"), 120}, {QStringLiteral("USD"), 40}}),
             QStringLiteral("CAD 120.00 · USD 40.00"));
    QCOMPARE(NumberFormat::moneyList({{QStringLiteral("JPY"), 12800}}), QStringLiteral("JPY 12,800"));
    QCOMPARE(NumberFormat::moneyList({}), QString());
}

VELMORA_TEST_MAIN(tst_NumberFormat)
#include "tst_NumberFormat.moc"

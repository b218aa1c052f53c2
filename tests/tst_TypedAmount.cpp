/*
 * Pins down how TypedAmount turns typed text into a number and a number into text. One test gives
 * TypedAmount::read a text and a locale per data row and expects an amount or an empty optional.
 * The other compares the text from TypedAmount::shown and reads it back in the same locale, so the
 * two functions must undo each other for those rows. The locales are fixed constants, so the
 * machine's own settings do not matter.
 */
#include "TestEnvironment.h"
#include "trips/TypedAmount.h"

#include <QApplication>
#include <QTest>

#include <optional>

// Amounts as travellers type them, in the device's locale; the same reader serves the
// expense form, the converter and the calculator's result.
class tst_TypedAmount : public QObject {
    Q_OBJECT
private slots:
    void reads_data();
    void reads();
    void shownAsUnderstoodReadsBackTheSame_data();
    void shownAsUnderstoodReadsBackTheSame();
};

namespace {
// Chosen for their separators: English groups with a comma and has a decimal point, German the
// reverse, French groups with a no-break space, and Swiss German with an apostrophe.
const QLocale ENGLISH(QLocale::English, QLocale::UnitedStates);
const QLocale GERMAN(QLocale::German, QLocale::Germany);
const QLocale FRENCH(QLocale::French, QLocale::France);
const QLocale SWISS(QLocale::German, QLocale::Switzerland);
} // namespace

// Lets the test table hold the optional in a QVariant, so it must stand before the first addColumn
// of that type.
Q_DECLARE_METATYPE(std::optional<double>)

void tst_TypedAmount::reads_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<std::optional<double>>("amount");
    // An empty optional stands for refused text, which keeps it apart from an amount of 0.
    const std::optional<double> refused;
    QTest::newRow("plain") << "1250" << ENGLISH << std::optional(1250.0);
    QTest::newRow("as the app shows it") << "1,250.00" << ENGLISH << std::optional(1250.0);
    // When both separators occur, the last one is the decimal: the comma in 1.250,00 makes the
    // point a group mark, even in English.
    QTest::newRow("last separator is the decimal one") << "1.250,00" << ENGLISH << std::optional(1250.0);
    QTest::newRow("German form in German") << "1.250,00" << GERMAN << std::optional(1250.0);
    // A separator that occurs twice can only group, so 1.250.000 is 1250000 in English too.
    QTest::newRow("repeated separator groups") << "1,250,000" << ENGLISH << std::optional(1250000.0);
    QTest::newRow("repeated point groups") << "1.250.000" << ENGLISH << std::optional(1250000.0);
    // One separator with three digits after it can be read both ways, so the locale decides: 1,250
    // is 1250 in English and 1.25 in German.
    QTest::newRow("three digits after a comma in English") << "1,250" << ENGLISH << std::optional(1250.0);
    QTest::newRow("three digits after a comma in German") << "1,250" << GERMAN << std::optional(1.25);
    QTest::newRow("three digits after a point in English") << "1.250" << ENGLISH << std::optional(1.25);
    QTest::newRow("three digits after a point in German") << "1.250" << GERMAN << std::optional(1250.0);
    // Two digits or one after the only separator cannot be a group, so it is the decimal one even
    // where the locale uses the other.
    QTest::newRow("decimal comma") << "12,50" << ENGLISH << std::optional(12.5);
    QTest::newRow("decimal point") << "12.5" << GERMAN << std::optional(12.5);
    QTest::newRow("spaces between groups") << "1 250 000" << ENGLISH << std::optional(1250000.0);
    QTest::newRow("no-break space between groups") << "1\u00a0250,50" << FRENCH << std::optional(1250.5);
    QTest::newRow("narrow no-break space") << "12\u202f800" << FRENCH << std::optional(12800.0);
    QTest::newRow("apostrophes between groups") << "1'250.50" << SWISS << std::optional(1250.5);
    QTest::newRow("typographic apostrophe") << "1\u2019250.50" << SWISS << std::optional(1250.5);
    QTest::newRow("surrounding spaces") << "  42  " << ENGLISH << std::optional(42.0);
    QTest::newRow("a cent") << "0.01" << ENGLISH << std::optional(0.01);
    QTest::newRow("leading separator") << ",5" << GERMAN << std::optional(0.5);
    QTest::newRow("a refund") << "-20" << ENGLISH << std::optional(-20.0);
    QTest::newRow("a billion") << "1,000,000,000" << ENGLISH << std::optional(1e9);
    QTest::newRow("empty") << "" << ENGLISH << refused;
    QTest::newRow("word") << "ten" << ENGLISH << refused;
    QTest::newRow("trailing text") << "42abc" << ENGLISH << refused;
    QTest::newRow("currency after the amount") << "12.50 EUR" << ENGLISH << refused;
    // General parsers such as strtod accept 1e5 and Infinity; here both are refused.
    QTest::newRow("exponent") << "1e5" << ENGLISH << refused;
    QTest::newRow("infinity") << "Infinity" << ENGLISH << refused;
    QTest::newRow("decimal separator twice") << "1,250.00.5" << ENGLISH << refused;
    QTest::newRow("group after the decimal") << "1.250,00.5" << ENGLISH << refused;
    QTest::newRow("two separators in a row") << "1,,250" << ENGLISH << refused;
    QTest::newRow("trailing separator") << "12." << ENGLISH << refused;
    QTest::newRow("space before a separator") << "12 ,50" << ENGLISH << refused;
    QTest::newRow("sign alone") << "-" << ENGLISH << refused;
    QTest::newRow("two signs") << "--5" << ENGLISH << refused;
}

void tst_TypedAmount::reads()
{
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(std::optional<double>, amount);
    // One comparison serves both outcomes: two empty optionals are equal, and an empty one equals
    // no amount, not even 0.
    QCOMPARE(TypedAmount::read(text, locale), amount);
}

void tst_TypedAmount::shownAsUnderstoodReadsBackTheSame_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("shown");
    QTest::newRow("English thousands") << 1250.0 << 2 << ENGLISH << "1,250.00";
    QTest::newRow("German thousands") << 1250.0 << 2 << GERMAN << "1.250,00";
    QTest::newRow("yen in English") << 12800.0 << 0 << ENGLISH << "12,800";
    QTest::newRow("yen in German") << 12800.0 << 0 << GERMAN << "12.800";
    // The decimals are a minimum, not a limit: rounding 0.125 to 0 places would show 0, which
    // could not be read back as the same amount.
    QTest::newRow("more decimals than the currency") << 0.125 << 0 << GERMAN << "0,125";
    QTest::newRow("dinar") << 1.25 << 3 << ENGLISH << "1.250";
    // The expected text comes from QLocale because the French group separator depends on Qt's
    // locale data.
    QTest::newRow("French") << 1250.5 << 2 << FRENCH << FRENCH.toString(1250.5, 'f', 2);
}

void tst_TypedAmount::shownAsUnderstoodReadsBackTheSame()
{
    QFETCH(double, amount);
    QFETCH(int, decimals);
    QFETCH(QLocale, locale);
    QFETCH(QString, shown);
    QCOMPARE(TypedAmount::shown(amount, decimals, locale), shown);
    QCOMPARE(TypedAmount::read(shown, locale), std::optional(amount));
}

VELMORA_TEST_MAIN(tst_TypedAmount)
#include "tst_TypedAmount.moc"

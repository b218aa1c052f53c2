/*
 * Turns numbers into text and back in two separate ways. Amounts, money and rates go through
 * localized(), in the default locale's form for reading. plain(), shortest() and readPrefix() keep
 * to a fixed form with a decimal point and no grouping, whatever the locale. The text of the first
 * kind is not meant for readPrefix(), which stops at a group separator: "1,234.50" reads as 1.
 */
#include "views/common/NumberFormat.h"

#include "model/RateDigits.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QStringList>

#include <charconv>
#include <algorithm>
#include <cmath>
#include <string>

namespace {

// NaN stands for no value and gives an empty text.
QString localized(double value, int decimals)
{
    return std::isnan(value) ? QString() : QLocale().toString(value, 'f', decimals);
}

// ECMAScript's Number::toString given the shortest digits and the decimal exponent n
// (the value is 0.digits x 10^n).
QString writeDigits(const std::string &digits, int n)
{
    const int k = int(digits.size());
    const QString d = QString::fromStdString(digits);
    // Whole numbers are filled up with zeros: digits "15" with n = 4 give "1500".
    if (k <= n && n <= 21)
        return d + QString(n - k, QLatin1Char('0'));
    // The point falls inside the digits: "125" with n = 2 gives "12.5".
    if (0 < n && n <= 21)
        return d.left(n) + QLatin1Char('.') + d.mid(n);
    // Small fractions get -n zeros after the point: "25" with n = -3 gives "0.00025".
    if (-6 < n && n <= 0)
        return QStringLiteral("0.") + QString(-n, QLatin1Char('0')) + d;
    // Outside those ranges the point follows the first digit, so the exponent is one less than n:
    // "15" with n = -6 gives "1.5e-7", and "1" with n = 22 gives "1e+21".
    const int e = n - 1;
    const QString exponent = (e < 0 ? QStringLiteral("e-") : QStringLiteral("e+"))
                             + QString::number(std::abs(e));
    return (k == 1 ? d : d.left(1) + QLatin1Char('.') + d.mid(1)) + exponent;
}

// Length of the digit run starting at `pos`.
qsizetype digitRun(const QString &text, qsizetype pos)
{
    qsizetype end = pos;
    // The limit of 128 leaves out the digits of other scripts, which isDigit() accepts but
    // from_chars does not.
    while (end < text.size() && text.at(end).isDigit() && text.at(end).unicode() < 128)
        ++end;
    return end - pos;
}

// Whether a decimal text too large or too small for a double is too large: its magnitude
// is at least 1 exactly when its first significant digit stands before the decimal point.
bool overflows(const std::string &number)
{
    const auto ePos = number.find_first_of("eE");
    const std::string mantissa = number.substr(0, ePos);
    const auto point = mantissa.find('.');
    const std::string digits = point == std::string::npos
                                   ? mantissa
                                   : mantissa.substr(0, point) + mantissa.substr(point + 1);
    const auto lead = digits.find_first_not_of('0');
    if (lead == std::string::npos)
        return false;
    // Without a point the whole mantissa stands before it.
    const qint64 intDigits = qint64(point == std::string::npos ? mantissa.size() : point);
    qint64 exponent = 0;
    if (ePos != std::string::npos) {
        const bool negative = number[ePos + 1] == '-';
        for (auto i = number.find_first_of("0123456789", ePos); i < number.size(); ++i)
            exponent = std::min<qint64>(exponent * 10 + (number[i] - '0'), 1'000'000'000);
        // The cap in the loop above keeps a very long exponent from overflowing qint64.
        exponent = negative ? -exponent : exponent;
    }
    // For "1e400" this is 1 - 0 + 400, above zero, so too large; for "0.001e-400" it is 1 - 3 -
    // 400, so too small.
    return intDigits - qint64(lead) + exponent > 0;
}

} // namespace

QString NumberFormat::amount(double value)
{
    return localized(value, 2);
}

QString NumberFormat::amount(double value, const QString &currencyCode)
{
    return localized(value, minorUnits(currencyCode));
}

// The code comes first in every locale, and the decimals follow the currency: 1234.5 in JPY has
// none, in KWD three.
QString NumberFormat::money(double value, const QString &currencyCode)
{
    return isolated(currencyCode + QLatin1Char(' ') + amount(value, currencyCode));
}

QString NumberFormat::isolated(const QString &text)
{
    if (QLocale().textDirection() != Qt::RightToLeft || text.isEmpty())
        return text;
    // First strong isolate and pop directional isolate: they keep code and figure in order inside
    // right-to-left text. In a moneyList() each amount has its own pair.
    return QChar(0x2068) + text + QChar(0x2069);
}

QString NumberFormat::moneyList(const QList<CurrencyAmount> &amounts)
{
    QStringList texts;
    for (const CurrencyAmount &each : amounts)
        texts.append(money(each.amount, each.currency));
    return texts.join(QStringLiteral(" · "));
}

// Empty when there are neither home totals nor unconverted amounts.
QString NumberFormat::homeTotals(const MoneyTotals &totals)
{
    QStringList parts;
    if (!totals.home.isEmpty())
        parts.append(moneyList(totals.home));
    if (totals.notConverted > 0)
        parts.append(notConverted(totals.notConverted));
    return parts.join(QStringLiteral(" · "));
}

QString NumberFormat::notConverted(int count)
{
    return QCoreApplication::translate("NumberFormat", "%n not converted", nullptr, count);
}

int NumberFormat::minorUnits(const QString &currencyCode)
{
    // ISO 4217 currencies whose minor unit is not the hundredth.
    static const QHash<QString, int> units = {
        {QStringLiteral("BIF"), 0}, {QStringLiteral("CLP"), 0}, {QStringLiteral("DJF"), 0},
        {QStringLiteral("GNF"), 0}, {QStringLiteral("ISK"), 0}, {QStringLiteral("JPY"), 0},
        {QStringLiteral("KMF"), 0}, {QStringLiteral("KRW"), 0}, {QStringLiteral("PYG"), 0},
        {QStringLiteral("RWF"), 0}, {QStringLiteral("UGX"), 0}, {QStringLiteral("UYI"), 0},
        {QStringLiteral("VND"), 0}, {QStringLiteral("VUV"), 0}, {QStringLiteral("XAF"), 0},
        {QStringLiteral("XOF"), 0}, {QStringLiteral("XPF"), 0},
        {QStringLiteral("BHD"), 3}, {QStringLiteral("IQD"), 3}, {QStringLiteral("JOD"), 3},
        {QStringLiteral("KWD"), 3}, {QStringLiteral("LYD"), 3}, {QStringLiteral("OMR"), 3},
        {QStringLiteral("TND"), 3},
        {QStringLiteral("CLF"), 4}, {QStringLiteral("UYW"), 4},
    };
    // Spaces and case don't matter, and a code outside the table gets two decimals.
    return units.value(currencyCode.trimmed().toUpper(), 2);
}

QString NumberFormat::rate(double value)
{
    return localized(value, RateDigits::decimals(value));
}

QString NumberFormat::plain(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

QString NumberFormat::shortest(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Infinity") : QStringLiteral("Infinity");
    // Negative zero compares equal to 0 and so loses its sign.
    if (value == 0)
        return QStringLiteral("0");

    char buffer[64];
    // Without a precision, to_chars writes the fewest digits that read back as the same double;
    // 1500 gives "1.5e+03". The sign is left out and put back at the end.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string text(buffer, result.ptr);
    const auto ePos = text.find('e');
    std::string digits = text.substr(0, ePos);
    if (digits.size() > 1)
        digits.erase(1, 1); // the decimal point after the first digit
    const int exponent = std::stoi(text.substr(ePos + 1));
    // writeDigits() counts from a point before the first digit, hence the + 1: "1.5e+03" goes in
    // as "15" with n = 4.
    return (value < 0 ? QStringLiteral("-") : QString()) + writeDigits(digits, exponent + 1);
}

// Reads the longest number at the start of the text and ignores what follows: "12.5 km" gives
// 12.5. Leading spaces are not skipped, so " 5" gives NaN, as does an empty text.
double NumberFormat::readPrefix(const QString &text)
{
    qsizetype pos = 0;
    bool negative = false;
    // The sign is taken off here because from_chars accepts no leading plus.
    if (pos < text.size() && (text.at(pos) == QLatin1Char('+') || text.at(pos) == QLatin1Char('-')))
        negative = text.at(pos++) == QLatin1Char('-');
    const double sign = negative ? -1.0 : 1.0;
    if (QStringView(text).mid(pos).startsWith(QLatin1String("Infinity")))
        return sign * HUGE_VAL;

    const qsizetype start = pos;
    const qsizetype intDigits = digitRun(text, pos);
    pos += intDigits;
    qsizetype fracDigits = 0;
    if (pos < text.size() && text.at(pos) == QLatin1Char('.')) {
        fracDigits = digitRun(text, pos + 1);
        pos += 1 + fracDigits;
    }
    // At least one digit is needed on either side of the point: "5." and ".5" are numbers, "." is
    // not.
    if (intDigits + fracDigits == 0)
        return std::nan("");
    if (pos < text.size() && (text.at(pos) == QLatin1Char('e') || text.at(pos) == QLatin1Char('E'))) {
        qsizetype expPos = pos + 1;
        if (expPos < text.size()
            && (text.at(expPos) == QLatin1Char('+') || text.at(expPos) == QLatin1Char('-')))
            ++expPos;
        const qsizetype expDigits = digitRun(text, expPos);
        // An exponent mark without digits isn't part of the number, so "1e" and "1e+" both read as
        // 1.
        if (expDigits > 0)
            pos = expPos + expDigits;
    }

    const std::string number = text.mid(start, pos - start).toStdString();
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // from_chars reports too large and too small alike and leaves value untouched, so the text
    // itself has to tell infinity from zero.
    if (result.ec == std::errc::result_out_of_range)
        value = overflows(number) ? HUGE_VAL : 0.0;
    // Multiplying keeps the sign of a zero: "-0" gives negative zero.
    return sign * value;
}

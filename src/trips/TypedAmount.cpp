/*
 * Reads typed amounts into doubles and writes doubles back as text. read() runs a fixed chain:
 * digits made Latin and group marks dropped, the sign taken off, the shape checked, the decimal
 * separator picked, and the rest rewritten as digits with at most one point for std::from_chars.
 * The order matters, as the later steps know ASCII digits, points and commas only. shown() goes
 * the other way and counts the decimals on plainText().
 */
#include "trips/TypedAmount.h"

#include "model/PlainNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <string>
#include <charconv>

namespace {

const QChar POINT = QLatin1Char('.');
const QChar COMMA = QLatin1Char(',');

// U+066C, the Arabic thousands separator, belongs here because withLatinDigits() leaves it in the
// text.
bool isGroupMark(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009)
           || c == QLatin1Char('\'') || c == QChar(0x2019) || c == QChar(0x066C);
}

// Arabic-Indic and Persian digits as 0-9, the Arabic decimal separator as a point, and the
// invisible direction marks that Arabic text puts around numbers dropped: "١٬٢٥٠٫٥٠" reads
// as "1٬250.50".
QString withLatinDigits(const QString &text)
{
    QString latin;
    latin.reserve(text.size());
    for (const QChar c : text) {
        // Single UTF-16 units are enough, as no character matched here needs a surrogate pair. The
        // offset in the block is the digit: U+0663 - U+0660 = 3.
        const char16_t u = c.unicode();
        if (u >= 0x0660 && u <= 0x0669)
            latin.append(QChar(u'0' + (u - 0x0660)));
        else if (u >= 0x06F0 && u <= 0x06F9)
            latin.append(QChar(u'0' + (u - 0x06F0)));
        else if (u == 0x066B)
            latin.append(QLatin1Char('.'));
        else if (u != 0x200E && u != 0x200F && u != 0x061C && !(u >= 0x2066 && u <= 0x2069))
            latin.append(c);
    }
    return latin;
}

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Digits and separators only, each separator between two digit runs (a leading one allowed:
// ".5"), and at least one digit.
bool wellFormed(const QString &number)
{
    // Only an empty text reaches the end with this still false, since a separator must have a
    // digit after it.
    bool digit = false;
    for (qsizetype i = 0; i < number.size(); ++i) {
        const QChar c = number.at(i);
        if (isAsciiDigit(c)) {
            digit = true;
            continue;
        }
        if (c != POINT && c != COMMA)
            return false;
        const bool nextIsDigit = i + 1 < number.size() && isAsciiDigit(number.at(i + 1));
        const bool previousIsDigit = i > 0 && isAsciiDigit(number.at(i - 1));
        // So ".5" passes, while "5." and "1,,2" are refused.
        if (!nextIsDigit || (i > 0 && !previousIsDigit))
            return false;
    }
    return digit;
}

// The number of decimals of the shortest text of value.
int decimalsOf(double value)
{
    // For 12.5 the text is "12.5": 4 characters, the point at index 1 + 1 = 2, so 4 - 2 - 1 = 1
    // decimal.
    const QString text = TypedAmount::plainText(value);
    const qsizetype point = text.indexOf(POINT);
    return point < 0 ? 0 : int(text.size() - point - 1);
}

} // namespace

QString TypedAmount::withoutGroupMarks(const QString &text)
{
    const QString trimmed = withLatinDigits(text).trimmed();
    QString kept;
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // A mark counts only between two digits: "12 50" is 1250, "12 ,50" is no amount.
        const bool between = i > 0 && i + 1 < trimmed.size() && isAsciiDigit(trimmed.at(i - 1))
                             && isAsciiDigit(trimmed.at(i + 1));
        if (isGroupMark(c) && between)
            continue;
        // A mark out of place is kept so that wellFormed() refuses the text. Two marks in a row
        // both stay, as neither has a digit on each side.
        kept.append(c);
    }
    return kept;
}

// Has three answers: nullopt refuses the number, a null QChar says that its separators, if any,
// only group digits, and any other character is the decimal separator.
std::optional<QChar> TypedAmount::decimalSeparator(const QString &digits, const QLocale &locale)
{
    const qsizetype points = digits.count(POINT);
    const qsizetype commas = digits.count(COMMA);
    if (points > 0 && commas > 0) {
        const QChar last = digits.lastIndexOf(POINT) > digits.lastIndexOf(COMMA) ? POINT : COMMA;
        // The decimal separator may occur once: "1.250,00,5" ends in a comma group but has two
        // commas, so it is refused.
        if (digits.count(last) > 1)
            return std::nullopt;
        return last;
    }
    if (points + commas != 1)
        return QChar(); // none, or one kind repeated: digit groups only
    const QChar separator = points == 1 ? POINT : COMMA;
    // For "1,250" this is 5 - 1 - 1 = 3, the one length at which the locale is asked.
    const qsizetype after = digits.size() - digits.indexOf(separator) - 1;
    if (after == 3 && locale.groupSeparator() == QString(separator) && locale.decimalPoint() != QString(separator))
        return QChar();
    return separator;
}

std::optional<double> TypedAmount::read(const QString &text, const QLocale &locale)
{
    QString number = withoutGroupMarks(text);
    bool negative = false;
    // Both the hyphen and the minus sign U+2212 count. One sign is taken off here, before
    // wellFormed(), which knows no signs and so refuses a second one.
    if (number.startsWith(QLatin1Char('-')) || number.startsWith(QChar(0x2212))) {
        negative = true;
        number.remove(0, 1);
    }
    if (!wellFormed(number))
        return std::nullopt;
    const std::optional<QChar> decimal = decimalSeparator(number, locale);
    if (!decimal)
        return std::nullopt;
    QString plain;
    for (const QChar c : number) {
        // Separators other than the decimal one are dropped. A null decimal equals none of them,
        // so "1,250,000" becomes "1250000".
        if (isAsciiDigit(c))
            plain.append(c);
        else if (c == *decimal)
            plain.append(POINT);
    }
    // A group separator may only stand before the decimal separator.
    if (!decimal->isNull()) {
        const qsizetype decimalAt = number.indexOf(*decimal);
        const QChar group = *decimal == POINT ? COMMA : POINT;
        if (number.lastIndexOf(group) > decimalAt)
            return std::nullopt;
    }
    const std::string chars = plain.toStdString();
    double value = 0;
    // from_chars ignores the locale, so the point is right everywhere, and the fixed format takes
    // no exponent. Comparing ptr with the end refuses a text read only in part; a value out of
    // range comes back as an error.
    const auto result = std::from_chars(chars.data(), chars.data() + chars.size(), value, std::chars_format::fixed);
    if (result.ec != std::errc() || result.ptr != chars.data() + chars.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

QString TypedAmount::plainText(double amount)
{
    return plainNumber(amount);
}

QString TypedAmount::refusal(const QString &text)
{
    // The text is filled in after the translation, so the lookup key stays the same for every
    // amount.
    return QCoreApplication::translate("TypedAmount", "\"%1\" is not an amount.\nWrite it like 1250.00 or 1,250.00.")
        .arg(text);
}

QString TypedAmount::shown(double amount, int decimals, const QLocale &locale)
{
    // decimals is the lower bound and must not exceed 15, or std::clamp is undefined. 12.5 with 2
    // has 1 decimal, raised to 2: "12.50" in English; 0.0000214 keeps its 7.
    return locale.toString(amount, 'f', std::clamp(decimalsOf(amount), decimals, 15));
}

#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// An amount as people write it, read the same way in every amount field:
// - spaces, no-break spaces and apostrophes between digit groups are ignored;
// - with both "." and "," the last one is the decimal separator ("1.250,00" = 1250);
// - a separator that occurs more than once groups digits ("1,250,000");
// - a single separator followed by exactly three digits follows the locale ("1,250" is
//   1250 in English, 1.25 in German);
// - any other single separator is the decimal separator ("12,50" = 12.5);
// - Arabic-Indic digits and the Arabic separators count as theirs ("١٬٢٥٠٫٥٠" = 1250.5).
// Anything else (letters, exponents, two signs, empty groups) is no amount.
class TypedAmount {
public:
    // The finite amount text stands for, or nothing.
    static std::optional<double> read(const QString &text, const QLocale &locale = QLocale());
    // The amount as understood, in the locale's form, with at least `decimals` decimals and
    // every decimal it has: 1250 with 2 in English is "1,250.00".
    static QString shown(double amount, int decimals, const QLocale &locale = QLocale());
    // The amount as web services are sent it: plain C-locale decimal, no grouping, no
    // exponent, every digit it has ("1250", "12.5", "0.0000214").
    static QString plainText(double amount);
    // The red message for a text that is no amount, naming it.
    static QString refusal(const QString &text);

private:
    static QString withoutGroupMarks(const QString &text);
    static std::optional<QChar> decimalSeparator(const QString &digits, const QLocale &locale);
};

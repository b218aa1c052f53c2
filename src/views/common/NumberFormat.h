#pragma once

#include "model/Records.h"

#include <QList>
#include <QString>

// The number texts of the app: amounts and rates shown to the user in the device's locale,
// plain C-locale numbers for web-service parameters, and the calculator's script-style
// number texts.
class NumberFormat {
public:
    // Two decimals in the user's locale; a missing amount (not-a-number) shows as empty text.
    static QString amount(double value);
    // With the currency's ISO 4217 minor units (JPY 12,800, KWD 1.250, EUR 12.50).
    static QString amount(double value, const QString &currencyCode);
    // The code, a space and the amount: "CAD 120.00".
    static QString money(double value, const QString &currencyCode);
    // Under a right-to-left language, text between first-strong and pop isolates (U+2068,
    // U+2069), so a code and its amount keep their order inside the sentence around them.
    static QString isolated(const QString &text);
    // Sums in several currencies side by side, never added: "CAD 120.00 · USD 40.00".
    static QString moneyList(const QList<CurrencyAmount> &amounts);
    // What a set of expenses came to at home, with the ones not converted counted apart:
    // "CAD 28.00 · 2 not converted".
    static QString homeTotals(const MoneyTotals &totals);
    // "2 not converted".
    static QString notConverted(int count);
    // The decimals a currency's amounts are shown with; 2 for a code not in the table.
    static int minorUnits(const QString &currencyCode);
    // At least four significant digits in the user's locale, and at least four decimals
    // (0.00005602, 0.7500, 1.1539); not-a-number shows as empty text.
    static QString rate(double value);
    // `decimals` decimals, "." as decimal point and no grouping, whatever the locale.
    static QString plain(double value, int decimals);

    // The shortest decimal text that reads back as the same double, written the way
    // ECMAScript writes numbers: 0.30000000000000004, 1e+21, 1e-7, 2.5, -Infinity, NaN.
    static QString shortest(double value);
    // The longest leading part of `text` that forms a decimal number (sign, digits with at
    // most one point, exponent, or Infinity), as a double; not-a-number when there is none.
    static double readPrefix(const QString &text);
};

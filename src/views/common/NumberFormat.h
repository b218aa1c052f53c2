#pragma once

#include <QString>

// The number texts of the app: amounts and rates shown to the user in the device's locale,
// plain C-locale numbers for web-service parameters, and the calculator's script-style
// number texts.
class NumberFormat {
public:
    // Two decimals in the user's locale; a missing amount (not-a-number) shows as empty text.
    static QString amount(double value);
    // Four decimals in the user's locale; not-a-number shows as empty text.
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

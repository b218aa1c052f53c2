#pragma once

#include <QtGlobal>

struct sqlite3;

// The one rule by which money is rounded: half away from zero on the decimal value, the
// number as it is written rather than its nearest binary double. 120.83 × 0.5 = 60.415 is a
// tie and gives 60.42, although the double nearest 60.415 lies just below it.
class MoneyRounding {
public:
    // `value` rounded to `decimals` places (0 to 15). Values too large to carry `decimals`
    // places, and values that are not finite, come back as they are.
    static double round(double value, int decimals = 2);
    // `value` in units of 10^-decimals, rounded by the same rule: hundredths for 2.
    static qint64 minorUnits(double value, int decimals = 2);
    // Makes the connection's ROUND(X) and ROUND(X, Y) follow this rule, so every amount the
    // store works out in SQL is rounded as the forms round it, with the statements unchanged.
    // False when SQLite refuses the function.
    static bool installInto(sqlite3 *db);
};

#include "trips/MoneyRounding.h"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// The decimal value a double stands for: its first 15 significant digits, which every double
// holds exactly, so the binary error below them is dropped. Locale-free.
double written(double value)
{
    char text[32];
    const auto printed = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    double decimal = value;
    std::from_chars(text, printed.ptr, decimal);
    return decimal;
}

// Beyond this a double holds no fraction to round.
constexpr double kNoFraction = 4503599627370496.0; // 2^52

void sqlRound(sqlite3_context *context, int argc, sqlite3_value **argv)
{
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
    }
    // As SQLite's own ROUND: no or a negative number of places means none, the result is real.
    const int decimals = argc > 1 ? std::clamp(sqlite3_value_int(argv[1]), 0, 30) : 0;
    sqlite3_result_double(context, MoneyRounding::round(sqlite3_value_double(argv[0]), std::min(decimals, 15)));
}

} // namespace

double MoneyRounding::round(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    const double scale = std::pow(10.0, std::clamp(decimals, 0, 15));
    const double scaled = written(value * scale);
    if (std::abs(scaled) >= kNoFraction)
        return value;
    // std::round rounds half away from zero.
    return std::round(scaled) / scale;
}

qint64 MoneyRounding::minorUnits(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    const double scaled = written(value * std::pow(10.0, std::clamp(decimals, 0, 15)));
    return std::abs(scaled) >= 9.2e18 ? 0 : qint64(std::llround(scaled));
}

bool MoneyRounding::installInto(sqlite3 *db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function(db, "ROUND", 1, flags, nullptr, sqlRound, nullptr, nullptr) == SQLITE_OK
           && sqlite3_create_function(db, "ROUND", 2, flags, nullptr, sqlRound, nullptr, nullptr) == SQLITE_OK;
}

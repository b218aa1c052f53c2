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

constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// `value` scaled by 10^decimals and, where it matters, taken as written. Writing moves a value
// by less than 10^-14 of it, which changes how it rounds only within that of a half (or of
// 2^52): anywhere else the double rounds as its written value does, without the text.
double scaledForRounding(double value, int decimals)
{
    const double scaled = value * kPowersOfTen[std::clamp(decimals, 0, 15)];
    const double magnitude = std::abs(scaled);
    const double fromHalf = std::abs(magnitude - std::floor(magnitude) - 0.5);
    if (magnitude < kNoFraction / 2 && fromHalf > magnitude * 1e-13)
        return scaled;
    return written(scaled);
}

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
    const double scale = kPowersOfTen[std::clamp(decimals, 0, 15)];
    const double scaled = scaledForRounding(value, decimals);
    if (std::abs(scaled) >= kNoFraction)
        return value;
    // std::round rounds half away from zero.
    return std::round(scaled) / scale;
}

qint64 MoneyRounding::minorUnits(double value, int decimals)
{
    if (!std::isfinite(value))
        return 0;
    const double scaled = scaledForRounding(value, decimals);
    return std::abs(scaled) >= 9.2e18 ? 0 : qint64(std::llround(scaled));
}

bool MoneyRounding::installInto(sqlite3 *db)
{
    constexpr int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    return sqlite3_create_function(db, "ROUND", 1, flags, nullptr, sqlRound, nullptr, nullptr) == SQLITE_OK
           && sqlite3_create_function(db, "ROUND", 2, flags, nullptr, sqlRound, nullptr, nullptr) == SQLITE_OK;
}

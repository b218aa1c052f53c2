/*
 * Answers a currency conversion, or the day of the rates it would use, from form parameters. Both
 * endpoints first go through lookUp, which yields either a filled Pair or the error reply to hand
 * straight back. The conversion then parses the amount, crosses the two rates through the euro and
 * formats the amount and the rate as text. Parsing and formatting use from_chars and to_chars, so
 * the process locale never changes a decimal point.
 */
#include "ConversionService.h"

#include "Log.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
// Beyond this an amount has lost its cents in a double.
constexpr double kMaxAmount = 1e13;
// Counted on the text as given, blanks around the number included.
constexpr std::size_t kMaxAmountLength = 32;

// A code is echoed only when it is short printable text, so no input ends up verbatim
// in an answer or the log.
std::string shown(const std::string &code)
{
    if (code.size() > 8)
        return "(too long)";
    for (const char c : code) {
        // Bytes above 0x7f are refused whether char is signed (they are negative) or unsigned
        // (they exceed 0x7e).
        if (c < 0x21 || c > 0x7e)
            return "(not a code)";
    }
    return code;
}
} // namespace

// Checks run in a fixed order and the first failure is the reply: fr, to, dt, the date's form,
// loaded rates, then the two codes.
std::variant<ConversionService::Pair, Reply> ConversionService::lookUp(const FormParams &params)
{
    auto from = requiredParam(params, "fr");
    auto to = requiredParam(params, "to");
    for (auto *failure : {std::get_if<Reply>(&from), std::get_if<Reply>(&to)}) {
        if (failure)
            return *failure;
    }
    auto day = optionalParam(params, "dt");
    if (auto *failure = std::get_if<Reply>(&day))
        return *failure;
    Pair pair{std::get<std::string>(from), std::get<std::string>(to), {}, {}, std::get<std::string>(day)};
    if (!pair.day.empty() && !isIsoDate(pair.day))
        return Reply::error(400, "Date is not a day written YYYY-MM-DD");
    const auto table = m_rates.current();
    if (table->empty())
        return Reply::error(503, "No exchange rates are loaded");
    // The pairs hold pointers into pair, so each rate found is stored in the Pair that is
    // returned.
    for (auto [code, rate] : {std::pair{&pair.fromCode, &pair.from}, std::pair{&pair.toCode, &pair.to}}) {
        const auto found = pair.day.empty() ? table->find(*code) : table->find(*code, pair.day);
        if (!found)
            return Reply::error(400, "Unknown currency: " + shown(*code));
        *rate = *found;
    }
    return pair;
}

Reply ConversionService::convert(const FormParams &params)
{
    auto found = lookUp(params);
    if (auto *failure = std::get_if<Reply>(&found))
        return *failure;
    auto given = requiredParam(params, "amt");
    if (auto *failure = std::get_if<Reply>(&given))
        return *failure;
    const auto amount = parseAmount(std::get<std::string>(given));
    if (!amount)
        return Reply::error(400, "Amount is not a number");
    const Pair &pair = std::get<Pair>(found);
    const bool same = pair.fromCode == pair.toCode;
    // perEuro is units per euro: with 1.25 for "fr" and 160 for "to", 100 becomes 100 / 1.25 * 160
    // = 12800 at a rate of 128. Equal codes skip the arithmetic, so rounding cannot alter the
    // amount.
    const double converted = same ? *amount : *amount / pair.from.perEuro * pair.to.perEuro;
    const auto amountText = formatAmount(converted);
    const auto rateText = formatRate(same ? 1.0 : pair.to.perEuro / pair.from.perEuro);
    // The files' range check keeps both figures finite and short; this is the last guard.
    if (!amountText || !rateText) {
        Log::warning("convert " + pair.fromCode + " to " + pair.toCode + ": the rates give no figure that can be written");
        return Reply::error(500, "The rates held give no usable figure for this amount");
    }
    const std::string date = pair.rateDate();
    const std::string asked = pair.day.empty() ? std::string() : " for " + pair.day;
    Log::info("convert " + pair.fromCode + " to " + pair.toCode + asked + " with rates of " + date + " ("
              + std::to_string(daysOld(date)) + " days old)");
    Reply reply = Reply::ok(*amountText);
    reply.headers["X-Rate-Date"] = date;
    reply.headers["X-Rate"] = *rateText;
    return reply;
}

Reply ConversionService::date(const FormParams &params)
{
    auto found = lookUp(params);
    if (auto *failure = std::get_if<Reply>(&found))
        return *failure;
    return Reply::ok(std::get<Pair>(found).rateDate());
}

// Dates compare as text, which for YYYY-MM-DD puts the earlier day first. Asked for 2024-03-10
// with rates of 03-08 and 03-07, the distances are 2 and 3 days, so 03-07 is given; equal
// distances give the earlier day.
std::string ConversionService::Pair::rateDate() const
{
    if (day.empty())
        return std::min(from.date, to.date);
    const long fromAway = std::labs(daysBetween(day, from.date));
    const long toAway = std::labs(daysBetween(day, to.date));
    return fromAway == toAway ? std::min(from.date, to.date) : fromAway > toAway ? from.date : to.date;
}

std::optional<double> parseAmount(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text.size() > kMaxAmountLength)
        return std::nullopt;
    std::string number = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars takes a leading minus but no plus.
    if (number.front() == '+')
        number.erase(0, 1);
    bool point = false;
    bool digit = false;
    // Only digits, one separator and a leading minus pass, which keeps out the "inf" and "nan"
    // that from_chars would read. "1,5" becomes 1.5 and "1,234" becomes 1.234, while "1,234.5"
    // fails on its second separator.
    for (std::size_t i = 0; i < number.size(); ++i) {
        char &c = number[i];
        if (c == ',')
            c = '.';
        if (c == '.' && !point)
            point = true;
        else if (c >= '0' && c <= '9')
            digit = true;
        else if (!(c == '-' && i == 0))
            return std::nullopt;
    }
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value,
                                           std::chars_format::fixed);
    if (!digit || ec != std::errc() || end != number.data() + number.size() || std::fabs(value) > kMaxAmount)
        return std::nullopt;
    return value;
}

std::optional<std::string> formatAmount(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
    if (result.ec != std::errc())
        return std::nullopt;
    std::string formatted(text, result.ptr);
    // A small negative such as -0.004 rounds to this text.
    if (formatted == "-0.00")
        return "0.00";
    return formatted;
}

std::optional<std::string> formatRate(double value)
{
    // A quotient of two positive rates can still underflow to zero or overflow to infinity;
    // neither is a usable rate.
    if (!std::isfinite(value) || value <= 0)
        return std::nullopt;
    char text[64];
    // Fixed notation without a precision: the fewest digits that read back as this double.
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    if (result.ec != std::errc())
        return std::nullopt;
    return std::string(text, result.ptr);
}

#pragma once

#include "FormParams.h"
#include "RateFiles.h"
#include "Reply.h"

#include <optional>
#include <string>
#include <variant>

// The conversion endpoint: fr, to and amt in, the amount in "to" out, cross rates through EUR;
// with dt (YYYY-MM-DD) at that day's rates, else at the newest.
class ConversionService {
public:
    explicit ConversionService(RateFiles &rates) : m_rates(rates) {}

    // "123.45": two decimals, C locale, no grouping. Its X-Rate-Date header is the day of the
    // rates used (of the two, the one further from the day asked); its X-Rate header the units
    // of "to" per unit of "fr" used, in full ("0.0000560297..."), so a caller that keeps the
    // rate does not have to work it out from the rounded amount.
    Reply convert(const FormParams &params);
    // The day that converting fr into to uses, as X-Rate-Date gives it.
    Reply date(const FormParams &params);

private:
    struct Pair {
        std::string fromCode;
        std::string toCode;
        RateTable::Rate from;
        RateTable::Rate to;
        std::string day; // asked for; empty for the newest rates
        std::string rateDate() const;
    };
    // The rates of fr and to, or the 4xx/5xx reply that says why there are none.
    std::variant<Pair, Reply> lookUp(const FormParams &params);

    RateFiles &m_rates;
};

// A plain decimal with an optional sign; a decimal comma counts as a decimal point.
std::optional<double> parseAmount(const std::string &text);
// Two decimals, C locale, no grouping, never "-0.00"; nothing for a value that is not finite
// or has more than 60 digits.
std::optional<std::string> formatAmount(double value);
// A positive finite rate as a plain decimal (no exponent) with as many digits as the double
// needs to read back exactly; nothing for any other value or one beyond 60 characters.
std::optional<std::string> formatRate(double value);

#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

// Units of each currency per euro on each day published (weekends and holidays have none).
class RateTable {
public:
    struct Rate {
        double perEuro = 0;
        std::string date; // YYYY-MM-DD
    };

    // A figure for a day already held replaces it.
    void add(const std::string &code, double perEuro, const std::string &date);
    // The newest figure of the code. EUR itself is always known, at the newest day held.
    std::optional<Rate> find(const std::string &code) const;
    // The figure given for exactly that day, if any.
    std::optional<double> exactly(const std::string &code, const std::string &day) const;
    // The figure of the day, or of the last day before it that has one; for a day before the
    // code's first, its first. EUR is known on every day held.
    std::optional<Rate> find(const std::string &code, const std::string &day) const;
    bool empty() const { return m_rates.empty(); }
    // Currencies held, on any day.
    std::size_t size() const { return m_rates.size(); }
    std::size_t dayCount() const { return m_days.size(); }
    std::size_t figureCount() const;
    std::size_t currenciesOn(const std::string &day) const;
    const std::string &newestDate() const;
    // Every figure of the other table is added as by add().
    void merge(const RateTable &other);
    // The figures of this table that the other lacks or holds with another value.
    RateTable missingFrom(const RateTable &other) const;
    // The figures of this table for a code and day the other has no figure for.
    RateTable without(const RateTable &other) const;
    // Calls visit(code, perEuro, day) for every figure.
    void forEach(const std::function<void(const std::string &, double, const std::string &)> &visit) const;

private:
    using Days = std::map<std::string, double>;
    // The day of the figure to use from days for the day asked, as find() chooses it.
    template <typename Map>
    static typename Map::const_iterator nearest(const Map &days, const std::string &day);

    std::map<std::string, Days> m_rates;
    std::map<std::string, std::size_t> m_days; // day -> currencies on it
};

// Units per euro a file may give. Every currency quoted against the euro lies well inside it
// (the Kuwaiti dinar near 0.3, the Iranian rial near a million); beyond it a figure is a typing
// or file fault, and within it any amount the service takes converts to a figure of at most
// 25 digits.
constexpr double kMinPerEuro = 1e-4;
constexpr double kMaxPerEuro = 1e8;
constexpr const char *kPlausibleRates = "0.0001 to 100000000 units per euro";

// Reads the European Central Bank's euro reference files (eurofxref XML: the daily file and the
// history files, one dated element per day). Returns nothing and sets error for a file that is
// not in that format, that gives a day later than tomorrow, a figure outside the plausible
// range, or one currency twice for a day with different figures.
std::optional<RateTable> parseEcbRates(const std::string &xml, std::string &error);

// Reads the simple per-euro file: '#' comment lines, one "date,YYYY-MM-DD" line and
// "CODE,units per euro" lines; refused as the bank's files are.
std::optional<RateTable> parsePerEuroRates(const std::string &csv, std::string &error);

// "ABC": three capital letters, the form of every code the tables hold.
bool isCurrencyCode(const std::string &text);
// A date written YYYY-MM-DD that exists in the calendar.
bool isIsoDate(const std::string &text);
bool isPlausibleRate(double perEuro);
// A day no rates file can give yet: later than tomorrow (UTC), by the service's clock. Tomorrow
// itself is allowed, since the day of a file published in Asia can be ahead of UTC.
bool isAfterTomorrow(const std::string &isoDate);
// Whole days from the date to today (UTC); negative for a date in the future.
long daysOld(const std::string &isoDate);
// Whole days from one date to the other, negative when the second is earlier.
long daysBetween(const std::string &fromIsoDate, const std::string &toIsoDate);

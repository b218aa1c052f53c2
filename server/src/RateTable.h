#pragma once

#include <map>
#include <optional>
#include <string>

// Units of each currency per euro, each figure with the day it was published.
class RateTable {
public:
    struct Rate {
        double perEuro = 0;
        std::string date; // YYYY-MM-DD
    };

    // Keeps the newer figure when the code is already known.
    void add(const std::string &code, double perEuro, const std::string &date);
    // EUR itself is always known, at the newest date of the table.
    std::optional<Rate> find(const std::string &code) const;
    bool empty() const { return m_rates.empty(); }
    std::size_t size() const { return m_rates.size(); }
    const std::string &newestDate() const { return m_newestDate; }
    // Every figure of the other table is added as by add().
    void merge(const RateTable &other);

private:
    std::map<std::string, Rate> m_rates;
    std::string m_newestDate;
};

// Reads the European Central Bank's daily euro reference file (eurofxref XML).
// Returns nothing and sets error for a file that is not in that format.
std::optional<RateTable> parseEcbRates(const std::string &xml, std::string &error);

// Reads the simple per-euro file: '#' comment lines, one "date,YYYY-MM-DD" line and
// "CODE,units per euro" lines.
std::optional<RateTable> parsePerEuroRates(const std::string &csv, std::string &error);

// "ABC": three capital letters, the form of every code the tables hold.
bool isCurrencyCode(const std::string &text);
// A date written YYYY-MM-DD that exists in the calendar.
bool isIsoDate(const std::string &text);
// Whole days from the date to today (UTC); negative for a date in the future.
long daysOld(const std::string &isoDate);

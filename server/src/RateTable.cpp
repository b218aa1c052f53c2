/*
 * Holds currency figures by code and day, answers lookups by the nearest earlier day, and reads
 * two rate file formats into such a table. Each parser checks the date, code and figure before add
 * stores them, and gives back nothing at the first refusal, so a caller does not get half a file.
 * m_days repeats the days in m_rates with a count of codes, and add is the one place that changes
 * both. The date helpers at the end count calendar days, with ServiceClock giving today.
 */
#include "RateTable.h"
#include "ServiceClock.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>
#include <utility>

namespace {
const QString kGesmesNamespace = QStringLiteral("http://www.gesmes.org/xml/2002-08-01");

// Takes plain decimal text and nothing around it: the fixed format reads 1e3 as 1 and stops at the
// e, so the end check refuses it. Infinity and NaN do parse, which is why isfinite is tested, and
// zero or a negative rate is refused too.
std::optional<double> parseRate(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
}

// Why a figure read for the code on the day cannot be taken into the table, or nothing.
std::optional<std::string> refusalOf(const RateTable &table, const std::string &code, double perEuro,
                                     const std::string &date)
{
    if (!isPlausibleRate(perEuro))
        return "the rate of " + code + " on " + date + " is outside " + kPlausibleRates;
    // exactly is used because find would fall back to another day's figure. A repeat with the same
    // value passes, so 1.1 and 1.10 for one day are no conflict.
    const auto held = table.exactly(code, date);
    if (held && *held != perEuro)
        return code + " is given twice for " + date + ", with different figures";
    return std::nullopt;
}

// The refusal of a file's day, or nothing.
std::optional<std::string> dateRefusal(const std::string &date)
{
    if (!isIsoDate(date))
        return "a date that is not YYYY-MM-DD";
    if (isAfterTomorrow(date))
        return "its day " + date + " is later than tomorrow";
    return std::nullopt;
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// Adds one Cube element's rate, or says why it is not one.
bool addEcbCube(const QXmlStreamAttributes &attributes, const std::string &date, RateTable &table,
                std::string &error)
{
    const std::string code = attributes.value(QStringLiteral("currency")).toString().toStdString();
    const std::string rateText = attributes.value(QStringLiteral("rate")).toString().toStdString();
    const auto rate = parseRate(rateText);
    if (!isCurrencyCode(code) || !rate) {
        error = "a currency element without a valid code and rate";
        return false;
    }
    if (date.empty()) {
        error = "a rate outside a dated element";
        return false;
    }
    if (auto refused = refusalOf(table, code, *rate, date)) {
        error = *refused;
        return false;
    }
    table.add(code, *rate, date);
    return true;
}
} // namespace

void RateTable::add(const std::string &code, double perEuro, const std::string &date)
{
    // second is true only for a new day of this code, so replacing a figure leaves the day's count
    // of currencies as it was.
    if (m_rates[code].insert_or_assign(date, perEuro).second)
        ++m_days[date];
}

template <typename Map>
typename Map::const_iterator RateTable::nearest(const Map &days, const std::string &day)
{
    // ISO dates sort as text in calendar order. With days 2024-01-05 and 2024-01-08, asking for
    // 2024-01-07 finds the 8th as the first later day and steps back to the 5th; asking for
    // 2024-01-04 finds the first entry and stays there. The map must not be empty, since callers
    // dereference the result.
    auto after = days.upper_bound(day);
    return after == days.begin() ? after : std::prev(after);
}

std::optional<double> RateTable::exactly(const std::string &code, const std::string &day) const
{
    const auto known = m_rates.find(code);
    if (known == m_rates.end())
        return std::nullopt;
    const auto found = known->second.find(day);
    return found == known->second.end() ? std::nullopt : std::optional<double>(found->second);
}

std::optional<RateTable::Rate> RateTable::find(const std::string &code) const
{
    // EUR is answered before the lookup, as 1 on the newest day of any currency; with no days held
    // it is unknown like any other code.
    if (code == "EUR" && !m_days.empty())
        return Rate{1.0, newestDate()};
    const auto known = m_rates.find(code);
    if (known == m_rates.end())
        return std::nullopt;
    // A code enters m_rates only together with its first day, so rbegin always has an entry, the
    // latest date.
    const auto &[date, perEuro] = *known->second.rbegin();
    return Rate{perEuro, date};
}

std::optional<RateTable::Rate> RateTable::find(const std::string &code, const std::string &day) const
{
    if (code == "EUR" && !m_days.empty())
        return Rate{1.0, nearest(m_days, day)->first};
    const auto known = m_rates.find(code);
    if (known == m_rates.end())
        return std::nullopt;
    const auto &[date, perEuro] = *nearest(known->second, day);
    return Rate{perEuro, date};
}

std::size_t RateTable::currenciesOn(const std::string &day) const
{
    const auto found = m_days.find(day);
    return found == m_days.end() ? 0 : found->second;
}

std::size_t RateTable::figureCount() const
{
    std::size_t count = 0;
    for (const auto &[day, currencies] : m_days)
        count += currencies;
    return count;
}

const std::string &RateTable::newestDate() const
{
    static const std::string none;
    return m_days.empty() ? none : m_days.rbegin()->first;
}

void RateTable::merge(const RateTable &other)
{
    other.forEach([this](const std::string &code, double perEuro, const std::string &date) { add(code, perEuro, date); });
}

RateTable RateTable::missingFrom(const RateTable &other) const
{
    RateTable missing;
    forEach([&](const std::string &code, double perEuro, const std::string &date) {
        const auto known = other.m_rates.find(code);
        const auto held = known == other.m_rates.end() ? nullptr : &known->second;
        // The default iterator only fills the place when the code is missing; the test of held
        // below stops before it is compared.
        const auto day = held ? held->find(date) : Days::const_iterator();
        if (!held || day == held->end() || day->second != perEuro)
            missing.add(code, perEuro, date);
    });
    return missing;
}

RateTable RateTable::without(const RateTable &other) const
{
    RateTable kept;
    forEach([&](const std::string &code, double perEuro, const std::string &date) {
        // Only presence counts here: a figure that differs from the other table's is left out,
        // while missingFrom would include it.
        if (!other.exactly(code, date))
            kept.add(code, perEuro, date);
    });
    return kept;
}

void RateTable::forEach(const std::function<void(const std::string &, double, const std::string &)> &visit) const
{
    for (const auto &[code, days] : m_rates) {
        for (const auto &[date, perEuro] : days)
            visit(code, perEuro, date);
    }
}

std::optional<RateTable> parseEcbRates(const std::string &xml, std::string &error)
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    RateTable table;
    std::string date;
    bool root = true;
    while (!reader.atEnd()) {
        reader.readNext();
        // exchange clears root at the first start element, so only that element is checked. The
        // namespace is part of the check because other XML formats also have a root named
        // Envelope.
        if (reader.isStartElement() && std::exchange(root, false)
            && (reader.name() != QStringLiteral("Envelope") || reader.namespaceUri() != kGesmesNamespace)) {
            error = "not the bank's reference rates format (its root is " + reader.qualifiedName().toString().toStdString() + ")";
            return std::nullopt;
        }
        if (!reader.isStartElement() || reader.name() != QStringLiteral("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        // date stays in force for the currency elements that follow, until the next dated Cube. A
        // Cube with neither attribute is passed over.
        if (attributes.hasAttribute(QStringLiteral("time"))) {
            date = attributes.value(QStringLiteral("time")).toString().toStdString();
            if (auto refused = dateRefusal(date)) {
                error = *refused;
                return std::nullopt;
            }
        } else if (attributes.hasAttribute(QStringLiteral("currency"))
                   && !addEcbCube(attributes, date, table, error)) {
            return std::nullopt;
        }
    }
    // A broken or cut-off file also ends the loop, with some rates perhaps already in the table,
    // so the error is tested before the table is used.
    if (reader.hasError()) {
        error = "not well-formed XML (" + reader.errorString().toStdString() + ")";
        return std::nullopt;
    }
    if (table.empty()) {
        error = "no rates in the file";
        return std::nullopt;
    }
    return table;
}

std::optional<RateTable> parsePerEuroRates(const std::string &csv, std::string &error)
{
    std::istringstream lines(csv);
    std::string line;
    std::string date;
    RateTable table;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Drops the carriage return that getline leaves on files with CRLF line ends.
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        const auto comma = line.find(',');
        // Without a comma, comma is npos and the whole line becomes the name, with an empty value
        // that parseRate refuses.
        const std::string name = trimmed(line.substr(0, comma));
        const std::string value = comma == std::string::npos ? std::string() : trimmed(line.substr(comma + 1));
        // Only the first well-formed date line is taken here. A second one, or a malformed date,
        // falls through and is refused below, because "date" is not a currency code.
        if (name == "date" && isIsoDate(value) && date.empty()) {
            date = value;
            if (auto refused = dateRefusal(date)) {
                error = *refused;
                return std::nullopt;
            }
            continue;
        }
        const auto rate = parseRate(value);
        if (!isCurrencyCode(name) || !rate || date.empty()) {
            error = "line " + std::to_string(number) + " is not a dated CODE,rate line";
            return std::nullopt;
        }
        if (auto refused = refusalOf(table, name, *rate, date)) {
            error = "line " + std::to_string(number) + ": " + *refused;
            return std::nullopt;
        }
        table.add(name, *rate, date);
    }
    if (table.empty()) {
        error = "no rates in the file";
        return std::nullopt;
    }
    return table;
}

bool isCurrencyCode(const std::string &text)
{
    if (text.size() != 3)
        return false;
    for (const char c : text) {
        if (c < 'A' || c > 'Z')
            return false;
    }
    return true;
}

bool isIsoDate(const std::string &text)
{
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int parts[3] = {};
    const std::string_view view(text);
    const std::pair<std::size_t, std::size_t> spans[3] = {{0, 4}, {5, 2}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        const auto piece = view.substr(spans[i].first, spans[i].second);
        const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
        if (ec != std::errc() || end != piece.data() + piece.size())
            return false;
    }
    using namespace std::chrono;
    // The calendar has the last word: 2023-02-29 has the right shape but is no day, so ok() is
    // false.
    return year_month_day(year(parts[0]), month(parts[1]), day(parts[2])).ok();
}

namespace {
// The text must have passed isIsoDate; stoi throws on text without a number.
std::chrono::sys_days dayOf(const std::string &isoDate)
{
    using namespace std::chrono;
    return sys_days(year_month_day(year(std::stoi(isoDate.substr(0, 4))), month(std::stoi(isoDate.substr(5, 2))),
                                   day(std::stoi(isoDate.substr(8, 2)))));
}
} // namespace

bool isPlausibleRate(double perEuro)
{
    return perEuro >= kMinPerEuro && perEuro <= kMaxPerEuro;
}

bool isAfterTomorrow(const std::string &isoDate)
{
    // daysOld gives -1 for tomorrow and -2 for the day after, which is the first to count as too
    // late. Text that is no date gives false, so dateRefusal tests the form first.
    return isIsoDate(isoDate) && daysOld(isoDate) < -1;
}

long daysOld(const std::string &isoDate)
{
    using namespace std::chrono;
    // 0 also means today, so a caller that must tell the two apart checks the date itself.
    if (!isIsoDate(isoDate))
        return 0;
    return (ServiceClock::today() - dayOf(isoDate)).count();
}

long daysBetween(const std::string &fromIsoDate, const std::string &toIsoDate)
{
    if (!isIsoDate(fromIsoDate) || !isIsoDate(toIsoDate))
        return 0;
    return (dayOf(toIsoDate) - dayOf(fromIsoDate)).count();
}

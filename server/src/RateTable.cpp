#include "RateTable.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

#include <charconv>
#include <chrono>
#include <cmath>
#include <sstream>

namespace {
std::optional<double> parseRate(std::string_view text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value,
                                           std::chars_format::fixed);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value) || value <= 0)
        return std::nullopt;
    return value;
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
    table.add(code, *rate, date);
    return true;
}
} // namespace

void RateTable::add(const std::string &code, double perEuro, const std::string &date)
{
    const auto known = m_rates.find(code);
    if (known == m_rates.end() || known->second.date < date)
        m_rates[code] = Rate{perEuro, date};
    if (m_newestDate < date)
        m_newestDate = date;
}

std::optional<RateTable::Rate> RateTable::find(const std::string &code) const
{
    if (code == "EUR" && !m_newestDate.empty())
        return Rate{1.0, m_newestDate};
    const auto known = m_rates.find(code);
    if (known == m_rates.end())
        return std::nullopt;
    return known->second;
}

void RateTable::merge(const RateTable &other)
{
    for (const auto &[code, rate] : other.m_rates)
        add(code, rate.perEuro, rate.date);
}

std::optional<RateTable> parseEcbRates(const std::string &xml, std::string &error)
{
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    RateTable table;
    std::string date;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement() || reader.name() != QStringLiteral("Cube"))
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute(QStringLiteral("time"))) {
            date = attributes.value(QStringLiteral("time")).toString().toStdString();
            if (!isIsoDate(date)) {
                error = "a date that is not YYYY-MM-DD";
                return std::nullopt;
            }
        } else if (attributes.hasAttribute(QStringLiteral("currency"))
                   && !addEcbCube(attributes, date, table, error)) {
            return std::nullopt;
        }
    }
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
        line = trimmed(line);
        if (line.empty() || line.front() == '#')
            continue;
        const auto comma = line.find(',');
        const std::string name = trimmed(line.substr(0, comma));
        const std::string value = comma == std::string::npos ? std::string() : trimmed(line.substr(comma + 1));
        if (name == "date" && isIsoDate(value) && date.empty()) {
            date = value;
            continue;
        }
        const auto rate = parseRate(value);
        if (!isCurrencyCode(name) || !rate || date.empty()) {
            error = "line " + std::to_string(number) + " is not a dated CODE,rate line";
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
    return year_month_day(year(parts[0]), month(parts[1]), day(parts[2])).ok();
}

long daysOld(const std::string &isoDate)
{
    using namespace std::chrono;
    if (!isIsoDate(isoDate))
        return 0;
    const year_month_day published(year(std::stoi(isoDate.substr(0, 4))),
                                   month(std::stoi(isoDate.substr(5, 2))),
                                   day(std::stoi(isoDate.substr(8, 2))));
    const auto today = floor<days>(system_clock::now());
    return (today - sys_days(published)).count();
}

#include "RequestHead.h"

#include <algorithm>
#include <cctype>

namespace {
bool sameName(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

std::string trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool isToken(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
    });
}
} // namespace

std::optional<RequestHead> RequestHead::parse(std::string_view bytes)
{
    RequestHead head;
    bool first = true;
    while (!bytes.empty()) {
        const auto end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            break;
        if (std::exchange(first, false)) {
            const auto space = line.find(' ');
            const auto last = line.rfind(' ');
            if (space == std::string_view::npos || last == space)
                return std::nullopt;
            head.m_method = std::string(line.substr(0, space));
            head.m_target = std::string(line.substr(space + 1, last - space - 1));
            head.m_version = std::string(line.substr(last + 1));
            if (!isToken(head.m_method) || (head.m_version != "HTTP/1.1" && head.m_version != "HTTP/1.0"))
                return std::nullopt;
            continue;
        }
        const auto colon = line.find(':');
        if (colon == std::string_view::npos || !isToken(line.substr(0, colon)))
            return std::nullopt;
        head.m_fields.emplace_back(std::string(line.substr(0, colon)), trimmed(line.substr(colon + 1)));
    }
    if (first)
        return std::nullopt;
    return head;
}

std::string RequestHead::path() const
{
    return m_target.substr(0, m_target.find('?'));
}

bool RequestHead::has(std::string_view name) const
{
    return value(name).has_value();
}

std::optional<std::string> RequestHead::value(std::string_view name) const
{
    for (const auto &[field, value] : m_fields) {
        if (sameName(field, name))
            return value;
    }
    return std::nullopt;
}

std::vector<std::string> RequestHead::items(std::string_view name) const
{
    std::vector<std::string> items;
    for (const auto &[field, value] : m_fields) {
        if (!sameName(field, name))
            continue;
        for (std::size_t start = 0; start <= value.size();) {
            const auto comma = std::min(value.find(',', start), value.size());
            if (auto item = trimmed(std::string_view(value).substr(start, comma - start)); !item.empty())
                items.push_back(std::move(item));
            start = comma + 1;
        }
    }
    return items;
}

void RequestHead::set(std::string_view name, const std::string &value)
{
    remove(name);
    m_fields.emplace_back(std::string(name), value);
}

void RequestHead::remove(std::string_view name)
{
    std::erase_if(m_fields, [&](const auto &field) { return sameName(field.first, name); });
}

std::string RequestHead::text() const
{
    std::string out = m_method + ' ' + m_target + ' ' + m_version + "\r\n";
    for (const auto &[field, value] : m_fields)
        out += field + ": " + value + "\r\n";
    return out + "\r\n";
}

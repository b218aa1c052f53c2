/*
 * Turns the parsed records of a report into a plain text body, an HTML body and a CSV file. rows
 * and csv both take their values through shownValue, so an amount reads alike in all three; rows
 * joins the fields of a column into one cell, while csv keeps them apart. The two bodies share one
 * order: title, filter, table or attachment note, then totals. Records are indexed by the kind's
 * field positions without a check, so each must hold a value for every field, as ReportBody::parse
 * gives them.
 */
#include "ReportMail.h"

#include "ConversionService.h"

#include <algorithm>
#include <charconv>
#include <map>
#include <sstream>
#include <string_view>

namespace {
// Wider cells wrap onto further lines, so the table stays readable on a phone.
constexpr std::size_t kMaxColumnWidth = 32;
const char *const kNoRecords = "No records.";

// Characters, not bytes, so that accented names keep the columns aligned.
std::size_t displayWidth(const std::string &text)
{
    // UTF-8 bytes of the form 10xxxxxx continue a character and are not counted.
    return std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}

// Byte length of the longest prefix of at most width characters.
std::size_t prefixBytes(std::string_view text, std::size_t width)
{
    std::size_t bytes = 0;
    for (std::size_t chars = 0; bytes < text.size(); ++bytes) {
        // Stops at the first byte of the character after the last that fits, so a multi-byte
        // character is never split: the first two characters of "éab" take three bytes.
        if ((static_cast<unsigned char>(text[bytes]) & 0xC0) != 0x80 && chars++ == width)
            break;
    }
    return bytes;
}

// Where to end a line of at most width characters taken from the front of text: at its last
// space within the width, else at the width; text.size() when it all fits. Looks at no more
// than the line's own bytes, so wrapping a long cell takes time in proportion to its length.
std::size_t lineCut(std::string_view text, std::size_t width)
{
    const std::size_t cut = prefixBytes(text, width);
    if (cut == text.size())
        return cut;
    // Starts at the cut itself, so a word that exactly fills the width is kept whole when a space
    // follows. Position 0 is not tried, as a cut there would give an empty line.
    for (std::size_t space = cut; space > 0; --space) {
        if (text[space] == ' ')
            return space;
    }
    return cut;
}

// The cell's lines: its own line breaks kept, long lines broken at a space where possible.
std::vector<std::string> wrap(const std::string &cell, std::size_t width)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < cell.size();) {
        std::size_t end = cell.find('\n', start);
        if (end == std::string::npos)
            end = cell.size();
        std::string paragraph = cell.substr(start, end - start);
        std::erase(paragraph, '\r');
        std::string_view rest(paragraph);
        for (std::size_t cut = lineCut(rest, width); cut < rest.size(); cut = lineCut(rest, width)) {
            lines.emplace_back(rest.substr(0, cut));
            // The space at a break is dropped, while a cut inside a word loses nothing: "abc def"
            // at width 5 gives "abc" and "def".
            rest.remove_prefix(rest[cut] == ' ' ? cut + 1 : cut);
        }
        lines.emplace_back(rest);
        // A line break at the very end of the cell puts start at the cell's size and ends the
        // loop, so it adds no empty line.
        start = end + 1;
    }
    if (lines.empty())
        lines.emplace_back();
    return lines;
}

std::string padded(const std::string &text, std::size_t width)
{
    // min keeps the unsigned subtraction from wrapping round when the text is wider than the
    // column.
    return text + std::string(width - std::min(width, displayWidth(text)), ' ');
}

std::string escapeHtml(const std::string &text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        // Dropped, so that CRLF gives one break, from the line feed.
        case '\r': break;
        case '\n': escaped += "<br>"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

void appendTextRow(std::string &out, const std::vector<std::string> &cells, const std::vector<std::size_t> &widths)
{
    std::vector<std::vector<std::string>> lines;
    std::size_t height = 1;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        lines.push_back(wrap(cells[i], widths[i]));
        height = std::max(height, lines.back().size());
    }
    for (std::size_t line = 0; line < height; ++line) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i)
            text += padded(line < lines[i].size() ? lines[i][line] : std::string(), widths[i]) + "  ";
        // For a line of spaces find_last_not_of gives npos, and npos + 1 is 0, so the whole line
        // is cleared.
        text.erase(text.find_last_not_of(' ') + 1);
        out += text + '\n';
    }
}

// Text a spreadsheet would run as a formula (=, +, -, @, tab or CR first) gets a leading
// apostrophe, which shows it as text; a signed number stays a number.
std::string csvField(const std::string &value)
{
    std::string text = value;
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos) {
        double number = 0;
        // from_chars does not accept a leading plus, so it is stepped over.
        const char *first = text.data() + (text.front() == '+' ? 1 : 0);
        const auto [end, ec] = std::from_chars(first, text.data() + text.size(), number);
        // The number must reach the end of the text: -12.50 stays as it is, while -2+3 stops at
        // the plus and gets the apostrophe.
        const bool signedNumber = (text.front() == '-' || text.front() == '+') && ec == std::errc()
                                  && end == text.data() + text.size();
        if (!signedNumber)
            text.insert(0, 1, '\'');
    }
    // Runs after the apostrophe is added, so =SUM(1,2) gets both: the apostrophe first, then
    // quotes around the whole because of its comma.
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + '"';
}

void appendCsvLine(std::string &out, const std::vector<std::string> &fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        out += (i ? "," : "") + csvField(fields[i]);
    out += "\r\n";
}

// The whole text must be a number; "1,234" or an empty field gives nothing rather than a partial
// value.
std::optional<double> number(const std::string &text)
{
    double value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

ReportMail::ReportMail(const ReportKind &kind, std::string title, std::string filter,
                       std::vector<ReportBody::Record> records)
    : m_kind(kind), m_title(std::move(title)), m_filter(std::move(filter)), m_records(std::move(records))
{
}

std::string ReportMail::shownValue(const ReportBody::Record &record, const ReportKind::Column &column, std::size_t field)
{
    // Only a column's first field can be an amount, so the currency after it is left as written.
    // Text that is no number, or that formatAmount gives nothing for, is shown as it came.
    const auto amount = column.amount && field == column.fields.front() ? number(record[field]) : std::nullopt;
    const auto formatted = amount ? formatAmount(*amount) : std::nullopt;
    return formatted.value_or(record[field]);
}

ReportMail::Row ReportMail::headings() const
{
    Row headings;
    for (const auto &column : m_kind.columns)
        headings.push_back(column.heading);
    return headings;
}

std::vector<ReportMail::Row> ReportMail::rows() const
{
    std::vector<Row> rows;
    for (const auto &record : m_records) {
        Row row;
        for (const auto &column : m_kind.columns) {
            std::string cell;
            for (const std::size_t field : column.fields) {
                const std::string value = shownValue(record, column, field);
                if (!value.empty())
                    cell += (cell.empty() ? "" : " ") + value;
            }
            row.push_back(std::move(cell));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> ReportMail::totalLines() const
{
    std::vector<std::string> lines;
    for (const auto &total : m_kind.totals) {
        // Amounts are summed per currency, never across them: 10 EUR, 5 USD and 2.50 EUR give
        // 12.50 for EUR and 5 for USD, in the map's alphabetical order. Records with an unreadable
        // amount or no currency are left out.
        std::map<std::string, double> sums;
        for (const auto &record : m_records) {
            if (const auto amount = number(record[total.amount]); amount && !record[total.currency].empty())
                sums[record[total.currency]] += *amount;
        }
        std::string line;
        for (const auto &[currency, sum] : sums)
            line += (line.empty() ? "" : ", ") + formatAmount(sum).value_or("(too large to show)") + ' ' + currency;
        // A total to which no record contributed gets no line.
        if (!line.empty())
            lines.push_back(total.label + ": " + line);
    }
    return lines;
}

std::string ReportMail::filterLine() const
{
    if (m_kind.filterParam.empty())
        return "All trips";
    return m_kind.filterLabel + ": " + (m_filter.empty() ? "(none chosen)" : m_filter);
}

std::string ReportMail::attachedLine() const
{
    return "The report's " + std::to_string(m_records.size()) + " rows are too many to show here: they are in the attached file "
        + attachmentName + '.';
}

std::string ReportMail::csv() const
{
    // The UTF-8 byte order mark, by which spreadsheets recognise the encoding and show accented
    // names correctly.
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> headings;
    for (const auto &column : m_kind.columns) {
        // "Paid" beside "Paid currency", "Home amount" beside "Home currency".
        std::string stem = column.heading;
        if (stem.ends_with(" amount"))
            stem.erase(stem.size() - 7);
        // One heading per field keeps the heading line level with the record lines below, which
        // also write one value per field. A plain "Amount" has no ending to remove, so its second
        // heading is "Amount currency".
        for (std::size_t i = 0; i < column.fields.size(); ++i)
            headings.push_back(i == 0 ? column.heading : stem + " currency");
    }
    appendCsvLine(out, headings);
    for (const auto &record : m_records) {
        std::vector<std::string> fields;
        for (const auto &column : m_kind.columns) {
            for (const std::size_t field : column.fields)
                fields.push_back(shownValue(record, column, field));
        }
        appendCsvLine(out, fields);
    }
    return out;
}

std::string ReportMail::textTable() const
{
    const auto all = rows();
    const Row heads = headings();
    std::vector<std::size_t> widths;
    for (std::size_t i = 0; i < heads.size(); ++i) {
        std::size_t width = displayWidth(heads[i]);
        for (const auto &row : all) {
            // Measured on the wrapped lines, not the whole cell. No line is longer than the width
            // kept, so appendTextRow breaks the cell at the same places when it wraps again.
            for (const auto &line : wrap(row[i], kMaxColumnWidth))
                width = std::max(width, displayWidth(line));
        }
        widths.push_back(width);
    }
    std::string out;
    appendTextRow(out, heads, widths);
    Row rules;
    for (const std::size_t width : widths)
        rules.push_back(std::string(width, '-'));
    appendTextRow(out, rules, widths);
    for (const auto &row : all)
        appendTextRow(out, row, widths);
    return out;
}

std::string ReportMail::htmlTable() const
{
    std::string out = "<table border=\"1\" cellpadding=\"4\" cellspacing=\"0\" style=\"border-collapse:collapse\">\n<tr>";
    for (const auto &heading : headings())
        out += "<th align=\"left\">" + escapeHtml(heading) + "</th>";
    out += "</tr>\n";
    for (const auto &row : rows()) {
        out += "<tr>";
        for (const auto &cell : row)
            out += "<td>" + escapeHtml(cell) + "</td>";
        out += "</tr>\n";
    }
    return out + "</table>\n";
}

std::string ReportMail::plainText() const
{
    std::string out = m_title + '\n' + filterLine() + "\n\n";
    // Returns before the attachment note and the totals, which would have nothing to report.
    if (m_records.empty())
        return out + kNoRecords + '\n';
    // Totals follow even when the rows are attached, since totalLines works from the records and
    // not from the table.
    out += attachesRecords() ? attachedLine() + '\n' : textTable();
    const auto totals = totalLines();
    if (!totals.empty())
        out += '\n';
    for (const auto &line : totals)
        out += line + '\n';
    return out;
}

// Follows plainText step by step, but passes the title, filter and totals through escapeHtml,
// because they can hold characters that HTML would read as markup.
std::string ReportMail::html() const
{
    std::string out = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escapeHtml(m_title)
        + "</title></head>\n<body style=\"font-family:sans-serif\">\n<h2>" + escapeHtml(m_title) + "</h2>\n<p>"
        + escapeHtml(filterLine()) + "</p>\n";
    if (m_records.empty())
        return out + "<p>" + kNoRecords + "</p>\n</body></html>\n";
    out += attachesRecords() ? "<p>" + escapeHtml(attachedLine()) + "</p>\n" : htmlTable();
    for (const auto &line : totalLines())
        out += "<p><b>" + escapeHtml(line) + "</b></p>\n";
    return out + "</body></html>\n";
}

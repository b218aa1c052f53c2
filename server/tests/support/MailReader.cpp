#include "MailReader.h"

#include <vector>

namespace {
std::vector<std::string> crlfLines(const std::string &raw, std::string &error)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < raw.size();) {
        const std::size_t end = raw.find('\n', start);
        if (end == std::string::npos || end == start || raw[end - 1] != '\r') {
            error = "a line that does not end with CRLF";
            return {};
        }
        if (end - 1 - start > 998) {
            error = "a line longer than 998 characters";
            return {};
        }
        lines.push_back(raw.substr(start, end - 1 - start));
        start = end + 1;
    }
    return lines;
}

// Headers up to the first empty line; returns the index of the line after it.
std::size_t readHeaders(const std::vector<std::string> &lines, std::size_t at,
                        std::map<std::string, std::string> &headers, std::string &error)
{
    std::string lastName;
    for (; at < lines.size() && !lines[at].empty(); ++at) {
        const std::string &line = lines[at];
        if (line.front() == ' ' || line.front() == '\t') {
            if (lastName.empty())
                error = "a folded line before any header";
            headers[lastName] += line;
            continue;
        }
        const auto colon = line.find(": ");
        if (colon == std::string::npos || colon == 0) {
            error = "a header line without a name: " + line;
            return lines.size();
        }
        lastName = line.substr(0, colon);
        headers.try_emplace(lastName, line.substr(colon + 2));
    }
    return at + 1;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::string decodeQuotedPrintable(const std::string &encoded)
{
    std::string out;
    for (std::size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '=') {
            out += encoded[i];
        } else if (encoded.compare(i + 1, 2, "\r\n") == 0) {
            i += 2;
        } else if (i + 2 < encoded.size() && hexValue(encoded[i + 1]) >= 0 && hexValue(encoded[i + 2]) >= 0) {
            out += char(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
            i += 2;
        } else {
            out += "[bad quoted-printable]";
        }
    }
    return out;
}

std::optional<MailReader> MailReader::read(const std::string &raw, std::string &error)
{
    const auto lines = crlfLines(raw, error);
    if (!error.empty())
        return std::nullopt;
    MailReader mail;
    std::size_t at = readHeaders(lines, 0, mail.headers, error);
    const std::string type = mail.headers["Content-Type"];
    const auto boundaryAt = type.find("boundary=\"");
    if (!error.empty() || !type.starts_with("multipart/alternative;") || boundaryAt == std::string::npos) {
        error += " / not multipart/alternative with a boundary";
        return std::nullopt;
    }
    const std::string boundary = type.substr(boundaryAt + 10, type.find('"', boundaryAt + 10) - boundaryAt - 10);
    bool closed = false;
    while (at < lines.size() && !closed) {
        if (lines[at] != "--" + boundary) {
            error = "expected a part boundary, got: " + lines[at];
            return std::nullopt;
        }
        std::map<std::string, std::string> partHeaders;
        at = readHeaders(lines, at + 1, partHeaders, error);
        std::string encoded;
        for (; at < lines.size() && !lines[at].starts_with("--" + boundary); ++at) {
            if (lines[at].size() > 76)
                error = "a quoted-printable line longer than 76 characters";
            encoded += lines[at] + "\r\n";
        }
        closed = at < lines.size() && lines[at] == "--" + boundary + "--";
        if (partHeaders["Content-Transfer-Encoding"] != "quoted-printable")
            error = "a part not in quoted-printable";
        if (!error.empty())
            return std::nullopt;
        const std::string &partType = partHeaders["Content-Type"];
        if (partType == "text/plain; charset=UTF-8")
            mail.plainText = decodeQuotedPrintable(encoded);
        else if (partType == "text/html; charset=UTF-8")
            mail.html = decodeQuotedPrintable(encoded);
        else
            error = "a part of type " + partType;
        if (!error.empty())
            return std::nullopt;
    }
    if (!closed || mail.plainText.empty() || mail.html.empty()) {
        error = "missing closing boundary or one of the two parts";
        return std::nullopt;
    }
    return mail;
}

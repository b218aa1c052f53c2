/*
 * Takes a raw mail message apart and reports departures from the expected form as text in an error
 * string. The raw text is first cut into lines; headers are read up to the empty line, and the
 * body then goes to readPart, which either decodes a single part into the MailReader or hands a
 * multipart body to readMultipart, which calls readPart again for each part inside. All steps
 * share the one error string, and a non-empty string means failure, so it has to be empty when
 * read is called.
 */
#include "MailReader.h"

#include <QByteArray>

#include <vector>

namespace {
std::vector<std::string> crlfLines(const std::string &raw, std::string &error)
{
    std::vector<std::string> lines;
    for (std::size_t start = 0; start < raw.size();) {
        const std::size_t end = raw.find('\n', start);
        // A line feed at the very start of a line has no CR of its own; testing that first also
        // keeps raw[end - 1] from reaching before the text. An empty line is CR LF, so there end -
        // 1 equals start and the stored line is empty.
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
        // A line that starts with a space or tab continues the header before it. It is appended
        // with that leading character, which keeps the words apart.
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
        // try_emplace leaves an existing entry alone, so the value of the first header of a name
        // stays.
        headers.try_emplace(lastName, line.substr(colon + 2));
    }
    // Steps over the empty line. When the lines run out before one is found, the result is one
    // past lines.size(), so callers may only compare it with their end before indexing.
    return at + 1;
}

// Only upper-case digits count, so an escape such as =c3 is reported as bad by
// decodeQuotedPrintable.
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
            // An equals sign at the end of a line is a soft break: it and the CR LF vanish and the
            // text runs on. The loop's own ++i accounts for the third character.
            i += 2;
        } else if (i + 2 < encoded.size() && hexValue(encoded[i + 1]) >= 0 && hexValue(encoded[i + 2]) >= 0) {
            // For =41 this gives 4 * 16 + 1 = 65, the letter A. A character beyond ASCII arrives
            // as several such bytes, which together form its UTF-8 sequence.
            out += char(hexValue(encoded[i + 1]) * 16 + hexValue(encoded[i + 2]));
            i += 2;
        } else {
            // The marker stands in for the equals sign alone; the characters after it are copied
            // as they are, so a test comparing the text sees where the fault lies.
            out += "[bad quoted-printable]";
        }
    }
    return out;
}

namespace {
using Lines = std::vector<std::string>;
using Headers = std::map<std::string, std::string>;

std::string parameter(const std::string &header, const std::string &name)
{
    const auto at = header.find(name + "=\"");
    if (at == std::string::npos)
        return {};
    // Skips the name, the equals sign and the opening quote: for boundary="abc" that is 8 + 2
    // characters. Without a closing quote the rest of the header is returned.
    const auto start = at + name.size() + 2;
    return header.substr(start, header.find('"', start) - start);
}

// Joins the lines with CR LF again, because decodeQuotedPrintable recognises a soft break by those
// two characters. A line that is too long sets the error but the text is still built; readPart
// reports the failure at its end.
std::string lineRange(const Lines &lines, std::size_t begin, std::size_t end, std::size_t maxLength, std::string &error)
{
    std::string text;
    for (std::size_t at = begin; at < end; ++at) {
        if (lines[at].size() > maxLength)
            error = "an encoded line longer than 76 characters";
        text += lines[at] + "\r\n";
    }
    return text;
}

bool readPart(const Lines &lines, std::size_t begin, std::size_t end, const Headers &headers, MailReader &mail,
              std::string &error);

// The parts between the boundary lines of a multipart body, each read as readPart does.
bool readMultipart(const Lines &lines, std::size_t begin, std::size_t end, const std::string &boundary,
                   MailReader &mail, std::string &error)
{
    std::size_t at = begin;
    if (boundary.empty() || at >= end || lines[at] != "--" + boundary) {
        error = "a multipart body that does not open with its boundary";
        return false;
    }
    while (at < end && lines[at] == "--" + boundary) {
        Headers partHeaders;
        const std::size_t content = readHeaders(lines, at + 1, partHeaders, error);
        std::size_t next = content;
        // The prefix matches both the separator and the closing line with its two extra hyphens;
        // the outer loop then goes on only for an exact separator.
        while (next < end && !lines[next].starts_with("--" + boundary))
            ++next;
        if (!error.empty() || !readPart(lines, content, next, partHeaders, mail, error))
            return false;
        at = next;
    }
    // Reached at the first line that is not a separator. Lines after the closing boundary are not
    // examined.
    if (at >= end || lines[at] != "--" + boundary + "--") {
        error = "a multipart body without its closing boundary";
        return false;
    }
    return true;
}

bool readPart(const Lines &lines, std::size_t begin, std::size_t end, const Headers &headers, MailReader &mail,
              std::string &error)
{
    // The type decides the path: a multipart body recurses, and anything else must be one of the
    // two quoted-printable texts or a base64 part with a Content-Disposition header.
    const auto found = headers.find("Content-Type");
    const std::string type = found == headers.end() ? std::string() : found->second;
    if (type.starts_with("multipart/alternative;") || type.starts_with("multipart/mixed;"))
        return readMultipart(lines, begin, end, parameter(type, "boundary"), mail, error);
    const auto encoding = headers.find("Content-Transfer-Encoding");
    const std::string transfer = encoding == headers.end() ? std::string() : encoding->second;
    const std::string encoded = lineRange(lines, begin, end, 76, error);
    if (type == "text/plain; charset=UTF-8" && transfer == "quoted-printable")
        mail.plainText = decodeQuotedPrintable(encoded);
    else if (type == "text/html; charset=UTF-8" && transfer == "quoted-printable")
        mail.html = decodeQuotedPrintable(encoded);
    else if (transfer == "base64" && headers.count("Content-Disposition"))
        mail.attachments.push_back({parameter(headers.at("Content-Disposition"), "filename"), type.substr(0, type.find(';')),
                                    QByteArray::fromBase64(QByteArray::fromStdString(encoded)).toStdString()});
    else
        error = "a part of type " + type + " in " + transfer;
    return error.empty();
}
} // namespace

std::optional<MailReader> MailReader::read(const std::string &raw, std::string &error)
{
    const auto lines = crlfLines(raw, error);
    if (!error.empty())
        return std::nullopt;
    MailReader mail;
    const std::size_t body = readHeaders(lines, 0, mail.headers, error);
    // operator[] adds an empty entry when the header is absent, which then fails the multipart
    // test below.
    const std::string &type = mail.headers["Content-Type"];
    if (!type.starts_with("multipart/")) {
        error += " / not a multipart message";
        return std::nullopt;
    }
    if (!error.empty() || !readPart(lines, body, lines.size(), mail.headers, mail, error))
        return std::nullopt;
    if (mail.plainText.empty() || mail.html.empty()) {
        error = "one of the two text parts is missing";
        return std::nullopt;
    }
    return mail;
}

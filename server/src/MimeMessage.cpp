/*
 * Turns the fields of a mail into the text that is sent or stored. toRfc5322 writes the headers,
 * then a body that opens with its own Content-Type header, so the same body can follow the message
 * headers directly or sit as the first part of a multipart/mixed. The two texts pass through
 * quotedPrintable, the attachment through base64Lines, and the subject through encodeHeaderText
 * and then header, which folds it. Nothing is kept between calls: boundaries and the message id
 * are drawn anew each time.
 */
#include "MimeMessage.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <random>

namespace {
// Upper case, as quoted-printable requires of its escapes; randomHex shares the digits.
const char *const kHex = "0123456789ABCDEF";
constexpr std::size_t kMaxQpLine = 76;
// Raw bytes per encoded-word: 42 bytes become 56 base64 characters, so "Subject: " and one
// encoded-word stay within the 78 characters a header line should keep to.
constexpr std::size_t kEncodedWordBytes = 42;
constexpr std::size_t kMaxHeaderLine = 78;

std::string base64(const std::string &bytes)
{
    // fromRawData borrows the bytes without copying; toBase64 builds its own array while they are
    // still alive.
    return QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())).toBase64().toStdString();
}

std::string encodedByte(unsigned char c)
{
    return {'=', kHex[c >> 4], kHex[c & 15]};
}

void appendQpLine(std::string &out, const std::string &line)
{
    std::string current;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool lastOfLine = i + 1 == line.size();
        // A space or tab at the end of a line is escaped, since mail transport may strip trailing
        // blanks; elsewhere it stays readable.
        const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !lastOfLine);
        const std::string piece = literal ? std::string(1, char(c)) : encodedByte(c);
        // Room for the soft break's "=" unless this piece ends the line.
        const std::size_t limit = lastOfLine ? kMaxQpLine : kMaxQpLine - 1;
        // With 76 plain letters the last one meets the limit of 76 and all fit on one line. With
        // 77, the 76th is not the last, so the line breaks after 75 letters plus "=", and two
        // letters follow. A piece is added whole, so an escape such as "=E9" is never cut in two.
        if (current.size() + piece.size() > limit) {
            out += current + "=\r\n";
            current.clear();
        }
        current += piece;
    }
    out += current + "\r\n";
}

// Qt writes the date without its optional day name; readers show it, so it leads, in English
// like the rest of the date whatever the locale.
std::string rfc5322Date(std::time_t when)
{
    const QDateTime sent = QDateTime::fromSecsSinceEpoch(when, Qt::UTC);
    return (QLocale::c().dayName(sent.date().dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(", ")
            + sent.toString(Qt::RFC2822Date)).toStdString();
}

// "Name: value" and its line break, folded before a space wherever the line would pass 78
// characters (a word longer than that stays whole: it cannot be broken).
std::string header(const std::string &name, const std::string &value)
{
    std::string out = name + ": ";
    std::size_t lineStart = 0;
    std::size_t at = 0;
    while (at < value.size()) {
        std::size_t next = value.find(' ', at + 1);
        if (next == std::string::npos)
            next = value.size();
        // Past the first word, at stands on the space before the next one, and that space then
        // opens the new line, which is what marks it as a continuation. A boundary of 24 hex
        // digits makes the multipart/alternative header 82 characters long, so it folds before
        // "boundary="; the multipart/mixed one, at 76, stays whole.
        if (out.size() - lineStart + (next - at) > kMaxHeaderLine && at > 0 && value[at] == ' ') {
            out += "\r\n";
            lineStart = out.size();
        }
        out.append(value, at, next - at);
        // A value folded already (encoded-words) starts a line of its own at each break.
        if (const auto lineBreak = out.rfind('\n'); lineBreak != std::string::npos && lineBreak >= lineStart)
            lineStart = lineBreak + 1;
        at = next;
    }
    return out + "\r\n";
}

std::string part(const std::string &boundary, const char *type, const std::string &content)
{
    return "--" + boundary + "\r\nContent-Type: " + type
        + "; charset=UTF-8\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" + quotedPrintable(content);
}
} // namespace

std::string quotedPrintable(const std::string &text)
{
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // The piece after the last line break counts only when it holds something, so "a" and
        // "a\n" give the same output and empty text gives none. Blank lines inside the text are
        // kept.
        if (end < text.size() || !line.empty())
            appendQpLine(out, line);
        start = end + 1;
    }
    return out;
}

std::string base64Lines(const std::string &bytes)
{
    const std::string encoded = base64(bytes);
    std::string out;
    // Room for the line breaks too: 100 bytes become 136 characters, in lines of 76 and 60, and
    // 140 are reserved.
    out.reserve(encoded.size() + encoded.size() / kMaxQpLine * 2 + 2);
    for (std::size_t at = 0; at < encoded.size(); at += kMaxQpLine)
        out += encoded.substr(at, kMaxQpLine) + "\r\n";
    return out;
}

std::string encodeHeaderText(const std::string &text)
{
    // Control characters fail this test as well as non-ASCII ones, so a tab also sends the whole
    // text through base64.
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c < 0x7f; }))
        return text;
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        // One ASCII letter followed by two-byte characters puts byte 42 in the middle of a
        // character, so the word ends at 41. Stopping at start + 1 guarantees progress even on
        // bytes that are not valid UTF-8.
        std::size_t end = std::min(text.size(), start + kEncodedWordBytes);
        // Never split a UTF-8 sequence between two encoded-words.
        while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
        out += (out.empty() ? "" : "\r\n ") + std::string("=?UTF-8?B?") + base64(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

std::string randomHex(std::size_t bytes)
{
    std::random_device device;
    std::string out;
    for (std::size_t i = 0; i < bytes; ++i) {
        // One draw per byte, of which the low eight bits are kept; the result has two digits per
        // byte, so 12 gives 24.
        const auto value = static_cast<unsigned char>(device());
        out += kHex[value >> 4];
        out += kHex[value & 15];
    }
    return out;
}

std::string MimeMessage::toRfc5322(std::time_t sentAt) const
{
    // The "=_" at the front cannot occur in quoted-printable output, where "=" is followed by a
    // hex digit or a line break, so no text can imitate a boundary.
    const std::string alternatives = "=_velmora_" + randomHex(12);
    const std::string body = header("Content-Type", "multipart/alternative; boundary=\"" + alternatives + "\"") + "\r\n"
        + part(alternatives, "text/plain", plainText) + part(alternatives, "text/html", html)
        + "--" + alternatives + "--\r\n";
    std::string message = "Date: " + rfc5322Date(sentAt) + "\r\n"
        + "From: " + from + "\r\n"
        + "To: " + to + "\r\n"
        + header("Subject", encodeHeaderText(subject))
        + "Message-ID: <" + randomHex(16) + "@velmora-services>\r\n"
        + "Auto-Submitted: auto-generated\r\n"
        + "MIME-Version: 1.0\r\n";
    if (!attachment)
        return message + body;
    // The outer boundary must differ from the inner one, or a reader would end the attachment's
    // container at the alternatives' closing line.
    const std::string mixed = "=_velmora_" + randomHex(12);
    return message + header("Content-Type", "multipart/mixed; boundary=\"" + mixed + "\"") + "\r\n"
        + "--" + mixed + "\r\n" + body
        + "--" + mixed + "\r\nContent-Type: " + attachment->contentType + "; name=\"" + attachment->fileName + "\"\r\n"
        + "Content-Disposition: attachment; filename=\"" + attachment->fileName + "\"\r\n"
        + "Content-Transfer-Encoding: base64\r\n\r\n" + base64Lines(attachment->content)
        + "--" + mixed + "--\r\n";
}

#pragma once

#include <ctime>
#include <optional>
#include <string>

// An RFC 5322 message with a text/plain and a text/html alternative, both UTF-8 in
// quoted-printable, and optionally one attached file in base64, ready for an SMTP relay or an
// .eml file. Header values must already be free of line breaks.
struct MimeMessage {
    struct Attachment {
        std::string fileName; // plain ASCII, no quotes
        std::string contentType;
        std::string content;
    };

    std::string from;
    std::string to;
    std::string subject;
    std::string plainText;
    std::string html;
    std::optional<Attachment> attachment;

    std::string toRfc5322(std::time_t sentAt) const;
};

// Quoted-printable (RFC 2045) with CRLF line ends and lines of at most 76 characters.
std::string quotedPrintable(const std::string &text);
// Base64 (RFC 2045) in lines of 76 characters, each ended by CRLF.
std::string base64Lines(const std::string &bytes);
// The subject as is when it is ASCII, else as RFC 2047 encoded-words on folded lines.
std::string encodeHeaderText(const std::string &text);
// Random hex, for boundaries and message ids.
std::string randomHex(std::size_t bytes);

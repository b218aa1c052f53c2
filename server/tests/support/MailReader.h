#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// Reads back a message the server wrote, checking it is well formed on the way: CRLF line ends,
// no line over 998 characters, headers before the first empty line, a multipart/alternative
// body with a text/plain and a text/html part in quoted-printable UTF-8, possibly inside a
// multipart/mixed one beside attached files in base64.
struct MailReader {
    struct Attachment {
        std::string fileName;
        std::string contentType;
        std::string content;
    };

    std::map<std::string, std::string> headers; // unfolded, first of each name
    std::string plainText;
    std::string html;
    std::vector<Attachment> attachments;

    // Nothing, with the first fault in error, when the message is not well formed.
    static std::optional<MailReader> read(const std::string &raw, std::string &error);
};

std::string decodeQuotedPrintable(const std::string &encoded);

#pragma once

#include <map>
#include <string>

// What an endpoint answers: an HTTP status and a body, short plain text unless told otherwise.
struct Reply {
    int status = 200;
    std::string text;
    // Extra response headers (the date of the rates behind a conversion).
    std::map<std::string, std::string> headers;
    // Plain text when empty.
    std::string contentType;

    static Reply ok(std::string text) { return {200, std::move(text), {}, {}}; }
    static Reply error(int status, std::string text) { return {status, std::move(text), {}, {}}; }
};

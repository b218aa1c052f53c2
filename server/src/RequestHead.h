#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The head of one HTTP/1.x request as it arrived (request line and header fields), read before
// the HTTP library reads it, so the services can refuse what HTTP forbids and hand the library
// only what it reads correctly.
class RequestHead {
public:
    // Nothing when the bytes are not a request line of HTTP/1.0 or 1.1 and "name: value"
    // fields: the library then answers them as it does any malformed request.
    static std::optional<RequestHead> parse(std::string_view bytes);

    const std::string &method() const { return m_method; }
    // The target without its query.
    std::string path() const;
    bool isHttp11() const { return m_version == "HTTP/1.1"; }
    bool has(std::string_view name) const;
    // Every value of the field, in order; each comma-separated item for list fields.
    std::vector<std::string> items(std::string_view name) const;
    std::optional<std::string> value(std::string_view name) const;
    void set(std::string_view name, const std::string &value);
    void remove(std::string_view name);
    // The head written out again, ending with its empty line.
    std::string text() const;

private:
    std::string m_method;
    std::string m_target;
    std::string m_version;
    std::vector<std::pair<std::string, std::string>> m_fields;
};

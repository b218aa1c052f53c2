/*
 * Accepts or refuses a plain e-mail address by splitting it at its last @ and testing the local
 * part and the domain separately.
 */
#include "MailAddress.h"

#include <cstring>

namespace {
constexpr std::size_t kMaxAddress = 254;
constexpr std::size_t kMaxLocalPart = 64;
constexpr std::size_t kMaxLabel = 63;

bool isAlnum(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isAtext(char c)
{
    // strchr also matches the terminating null, so a null byte would pass without the explicit
    // test.
    return isAlnum(c) || (c != '\0' && std::strchr("!#$%&'*+/=?^_`{|}~-", c) != nullptr);
}

bool isDotAtom(const std::string &text)
{
    if (text.empty() || text.front() == '.' || text.back() == '.' || text.find("..") != std::string::npos)
        return false;
    for (const char c : text) {
        if (c != '.' && !isAtext(c))
            return false;
    }
    return true;
}

bool isLabel(const std::string &label)
{
    if (label.empty() || label.size() > kMaxLabel || label.front() == '-' || label.back() == '-')
        return false;
    for (const char c : label) {
        if (!isAlnum(c) && c != '-')
            return false;
    }
    return true;
}

bool isDomain(const std::string &domain)
{
    std::size_t labels = 0;
    std::size_t start = 0;
    // Takes one label per round; a trailing or doubled dot yields an empty label, which isLabel
    // refuses. For "a.bc.de" start moves through 0, 2 and 5, and labels ends at 3.
    while (true) {
        const std::size_t dot = domain.find('.', start);
        if (!isLabel(domain.substr(start, dot == std::string::npos ? std::string::npos : dot - start)))
            return false;
        ++labels;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return labels >= 2;
}
} // namespace

bool isMailAddress(const std::string &address)
{
    const std::size_t at = address.rfind('@');
    // at equals the local part's length, so 64 passes and 65 does not. An earlier @ stays in the
    // local part, where isDotAtom refuses it.
    if (address.size() > kMaxAddress || at == std::string::npos || at == 0 || at > kMaxLocalPart)
        return false;
    return isDotAtom(address.substr(0, at)) && isDomain(address.substr(at + 1));
}

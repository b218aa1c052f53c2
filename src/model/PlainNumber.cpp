#include "model/PlainNumber.h"

#include <charconv>

QString plainNumber(double value)
{
    // Room for the longest fixed form of a double (about 310 digits).
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

#pragma once

#include "ReportKind.h"

#include <optional>
#include <string>
#include <vector>

// The records of a report body as the app writes it: "data", then "[name:value,...]" per row,
// commas inside free texts written as "&#044;". Values may hold ",", "[", "]" and ":" as they
// are, so fields are found by the kind's known names in their order, not by splitting.
class ReportBody {
public:
    using Record = std::vector<std::string>; // values in the kind's field order, decoded

    // The records, leaving out the app's empty "[]" ones; nothing, with the reason in error,
    // when the text is not a body of this kind.
    static std::optional<std::vector<Record>> parse(const std::string &body, const ReportKind &kind,
                                                    std::string &error);

private:
    // The end of the last field's value: a "]" followed by the end, "[]" or the next record.
    static std::size_t recordEnd(const std::string &body, std::size_t from, const std::string &nextRecord);
};

// "&#044;" back to ",".
std::string decodeCommas(std::string text);

/*
 * Splits a report body into records of decoded field values by looking for the field names the
 * kind expects, in order. parse walks the text with one position, which each record moves past its
 * closing bracket; recordEnd decides which bracket that is. Commas are decoded after the fields
 * are found, so a decoded comma cannot be taken for the start of a field.
 */
#include "ReportBody.h"

namespace {
const std::string kPrefix = "data";
const std::string kEscapedComma = "&#044;";

std::string fieldStart(const ReportKind &kind, std::size_t index)
{
    return kind.fields[index] + kind.separator;
}
} // namespace

std::optional<std::vector<ReportBody::Record>> ReportBody::parse(const std::string &body, const ReportKind &kind,
                                                                 std::string &error)
{
    if (!body.starts_with(kPrefix)) {
        error = "it does not start with \"data\"";
        return std::nullopt;
    }
    const std::string nextRecord = '[' + fieldStart(kind, 0);
    std::vector<Record> records;
    std::size_t at = kPrefix.size();
    // A body of just the prefix skips this loop and gives an empty list, not a failure.
    while (at < body.size()) {
        const std::string number = std::to_string(records.size() + 1);
        if (body.compare(at, 2, "[]") == 0) {
            at += 2;
            continue;
        }
        if (body.compare(at, nextRecord.size(), nextRecord) != 0) {
            error = "record " + number + " does not start with [" + fieldStart(kind, 0);
            return std::nullopt;
        }
        Record record;
        std::size_t valueStart = at + nextRecord.size();
        for (std::size_t field = 0; field < kind.fields.size(); ++field) {
            const bool last = field + 1 == kind.fields.size();
            // The search is for a comma together with the next field's name and separator, so in a
            // title such as "Rome, Italy" the plain comma stays in the value.
            const std::size_t valueEnd = last ? recordEnd(body, valueStart, nextRecord)
                                              : body.find(',' + fieldStart(kind, field + 1), valueStart);
            if (valueEnd == std::string::npos) {
                error = "record " + number + " lacks " + (last ? std::string("its closing ]") : kind.fields[field + 1]);
                return std::nullopt;
            }
            record.push_back(decodeCommas(body.substr(valueStart, valueEnd - valueStart)));
            valueStart = valueEnd + (last ? 1 : fieldStart(kind, field + 1).size() + 1);
        }
        records.push_back(std::move(record));
        at = valueStart;
    }
    return records;
}

std::size_t ReportBody::recordEnd(const std::string &body, std::size_t from, const std::string &nextRecord)
{
    for (std::size_t close = body.find(']', from); close != std::string::npos; close = body.find(']', close + 1)) {
        const std::size_t after = close + 1;
        // For a last value of "Rome [old]", the first ] is followed by another ], so it stays in
        // the value and the second one closes the record.
        if (after == body.size() || body.compare(after, 2, "[]") == 0
            || body.compare(after, nextRecord.size(), nextRecord) == 0)
            return close;
    }
    return std::string::npos;
}

std::string decodeCommas(std::string text)
{
    std::size_t at = text.find(kEscapedComma);
    if (at == std::string::npos)
        return text;
    // Written forward into the same text, so a field of many commas stays linear.
    std::size_t written = at;
    // written never passes at, since an escape of six characters shrinks to one, so no unread text
    // is overwritten.
    while (at < text.size()) {
        if (text.compare(at, kEscapedComma.size(), kEscapedComma) == 0) {
            text[written++] = ',';
            at += kEscapedComma.size();
        } else {
            text[written++] = text[at++];
        }
    }
    text.resize(written);
    return text;
}

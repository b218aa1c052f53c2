/*
 * Turns a form request into a report e-mail and hands it to the delivery it was given. The
 * parameters are checked first, and the later steps rely on that: they dereference lookups without
 * testing them again. The body is then parsed for the report kind, rendered as text, HTML and,
 * when the mail calls for it, a CSV attachment, and passed on. A failed check or parse ends the
 * request with its own error reply before anything is delivered.
 */
#include "EmailService.h"

#include "Log.h"
#include "MailAddress.h"
#include "MimeMessage.h"
#include "ReportBody.h"
#include "ReportKind.h"
#include "ReportMail.h"

#include <QByteArray>
#include <QString>

#include <array>

namespace {
constexpr std::size_t kMaxHeaderValue = 200;
// 50,000 rows of the widest report with long descriptions fit.
constexpr std::size_t kMaxBody = 32 * 1024 * 1024;
// Every parameter that ends up in a header or in the one-line filter.
constexpr std::array kLineParams = {"to", "fr", "rep", "subject", "trip", "typ", "dt"};
constexpr std::array kRequiredParams = {"to", "fr", "rep", "subject", "body"};

bool isUtf8(const std::string &text)
{
    // fromRawData wraps the text without copying it. Invalid bytes decode to U+FFFD, so encoding
    // again gives different bytes and the comparison fails.
    const QByteArray bytes = QByteArray::fromRawData(text.data(), qsizetype(text.size()));
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

std::string trimmed(const std::string &text)
{
    const auto first = text.find_first_not_of(" \t");
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The first problem with the request's parameters as a 4xx reply, or nothing.
std::optional<Reply> checkParams(const FormParams &params)
{
    for (const char *name : kRequiredParams) {
        auto value = requiredParam(params, name);
        if (std::holds_alternative<Reply>(value))
            return std::get<Reply>(value);
        if (!isUtf8(std::get<std::string>(value)))
            return Reply::error(400, std::string("Parameter ") + name + " is not UTF-8 text");
    }
    // This pass also covers the names that may be left out; an absent one reads as empty and
    // passes all three tests.
    for (const char *name : kLineParams) {
        auto value = optionalParam(params, name);
        if (std::holds_alternative<Reply>(value))
            return std::get<Reply>(value);
        const std::string &text = std::get<std::string>(value);
        if (!isUtf8(text))
            return Reply::error(400, std::string("Parameter ") + name + " is not UTF-8 text");
        if (text.find_first_of("\r\n") != std::string::npos)
            return Reply::error(400, std::string("Line breaks are not allowed in ") + name);
        if (text.size() > kMaxHeaderValue)
            return Reply::error(400, std::string("Parameter ") + name + " is too long");
    }
    // find cannot return end() here, since the first loop proved that body occurs exactly once.
    if (params.find("body")->second.size() > kMaxBody)
        return Reply::error(413, "The report is too large to e-mail");
    const std::string to = trimmed(params.find("to")->second);
    // Comparing the first and the last @ catches two addresses joined by something other than a
    // comma or semicolon. With no @ at all both searches give npos, so that case falls through to
    // isMailAddress.
    if (to.find_first_of(",;") != std::string::npos || to.find('@') != to.rfind('@'))
        return Reply::error(400, "Please give exactly one address to send to");
    if (!isMailAddress(to))
        return Reply::error(400, "The address to send to is not a valid e-mail address");
    if (!isMailAddress(trimmed(params.find("fr")->second)))
        return Reply::error(400, "The sender address is not a valid e-mail address");
    if (!ReportKind::find(params.find("rep")->second))
        return Reply::error(400, "Unknown report kind");
    return std::nullopt;
}
} // namespace

Reply EmailService::send(const FormParams &params)
{
    if (auto refusal = checkParams(params))
        return *refusal;
    const ReportKind &kind = *ReportKind::find(params.find("rep")->second);
    std::string error;
    auto records = ReportBody::parse(params.find("body")->second, kind, error);
    if (!records)
        return Reply::error(400, "The report is not in the expected form: " + error);
    // Counted before the records are moved into the mail, because the log line further down still
    // needs the number.
    const std::size_t rowCount = records->size();
    const std::string filter = kind.filterParam.empty() ? std::string() : std::get<std::string>(optionalParam(params, kind.filterParam));
    const std::string subject = params.find("subject")->second;
    const ReportMail mail(kind, subject, filter, std::move(*records));
    MimeMessage message{trimmed(params.find("fr")->second), trimmed(params.find("to")->second), subject,
                        mail.plainText(), mail.html(), std::nullopt};
    if (mail.attachesRecords())
        message.attachment = MimeMessage::Attachment{ReportMail::attachmentName, "text/csv; charset=UTF-8", mail.csv()};
    Reply reply = m_delivery.deliver(message.from, message.to, message.toRfc5322(m_clock()));
    // The log gets the kind, the row count, the delivery and the outcome, but neither the subject
    // nor the addresses.
    Log::info("email: " + kind.code + " report of " + std::to_string(rowCount) + " rows"
              + (mail.attachesRecords() ? " (attached as CSV)" : "") + " through the " + m_delivery.name()
              + (reply.status == 200 ? "" : " failed"));
    return reply;
}

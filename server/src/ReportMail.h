#pragma once

#include "ReportBody.h"
#include "ReportKind.h"

#include <string>
#include <vector>

// The readable content of a report e-mail: the title, the filter, the records as a table and,
// for expense reports, the totals per currency; once as plain text and once as HTML. Beyond
// maxInlineRows the table would be unreadable in a mail program: the records then go into an
// attached CSV file, and the text says so.
class ReportMail {
public:
    static constexpr std::size_t maxInlineRows = 1000;
    static constexpr const char *attachmentName = "report.csv";

    ReportMail(const ReportKind &kind, std::string title, std::string filter,
               std::vector<ReportBody::Record> records);

    std::string plainText() const;
    std::string html() const;
    bool attachesRecords() const { return m_records.size() > maxInlineRows; }
    // Every record, a column per field (amounts apart from their currencies), RFC 4180 with a
    // byte order mark so spreadsheets read it as UTF-8.
    std::string csv() const;

private:
    using Row = std::vector<std::string>;

    // A field as the e-mail shows it: the amount of an amount column with two decimals.
    static std::string shownValue(const ReportBody::Record &record, const ReportKind::Column &column, std::size_t field);
    Row headings() const;
    std::vector<Row> rows() const;
    // "Total at home: 12.35 CAD, 3.00 USD" per total of the kind; none when no amount reads.
    std::vector<std::string> totalLines() const;
    std::string filterLine() const;
    std::string attachedLine() const;
    std::string textTable() const;
    std::string htmlTable() const;

    const ReportKind &m_kind;
    std::string m_title;
    std::string m_filter;
    std::vector<ReportBody::Record> m_records;
};

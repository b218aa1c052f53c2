#pragma once

#include "ReportBody.h"
#include "ReportKind.h"

#include <string>
#include <vector>

// The readable content of a report e-mail: the title, the filter, the records as a table and,
// for expense reports, the totals per currency; once as plain text and once as HTML.
class ReportMail {
public:
    ReportMail(const ReportKind &kind, std::string title, std::string filter,
               std::vector<ReportBody::Record> records);

    std::string plainText() const;
    std::string html() const;

private:
    using Row = std::vector<std::string>;

    Row headings() const;
    std::vector<Row> rows() const;
    // "Total at home: 12.35 CAD, 3.00 USD" per total of the kind; none when no amount reads.
    std::vector<std::string> totalLines() const;
    std::string filterLine() const;

    const ReportKind &m_kind;
    std::string m_title;
    std::string m_filter;
    std::vector<ReportBody::Record> m_records;
};

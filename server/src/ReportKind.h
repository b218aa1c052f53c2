#pragma once

#include <string>
#include <vector>

// One kind of report the app e-mails: its code, the fields of each record in the order the
// app writes them, and how the e-mail shows them.
struct ReportKind {
    struct Column {
        std::string heading;
        // Indices into the record's fields, shown joined by a space ("10" "EUR" -> "10 EUR").
        std::vector<std::size_t> fields;
        // The first field is an amount, shown with two decimals.
        bool amount = false;
    };

    std::string code;                // rep
    std::vector<std::string> fields; // record field names
    char separator = ':';            // between a field's name and its value
    std::vector<Column> columns;
    std::string filterParam;         // trip, typ, dt, or empty
    std::string filterLabel;
    // Indices of amount and currency fields whose totals close the e-mail; empty for none.
    struct Total {
        std::string label;
        std::size_t amount;
        std::size_t currency;
    };
    std::vector<Total> totals;

    // The kind with that rep code, or nullptr.
    static const ReportKind *find(const std::string &code);
};

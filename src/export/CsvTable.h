#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One table of exported data: a name (the file's base name), plain column names and rows of
// texts. Encoded as RFC 4180 CSV in UTF-8 with a byte-order mark, so a spreadsheet opens it
// without asking how. What each column holds (columns, beside header) lets the spreadsheet
// file and the PDF show numbers, money and dates as such, under the report's own words.
struct CsvTable {
    struct Column {
        enum class Kind {
            Text,
            // A count or id.
            Number,
            // Money in the currency named by the column currencyColumn.
            Amount,
            Rate,
            // YYYY-MM-DD.
            Date,
        };
        // The words a reader sees above it; the plain column name when empty.
        QString label;
        Kind kind = Kind::Text;
        int currencyColumn = -1;
        // Left out of the PDF, which shows the money with its currency and each date once.
        bool printed = true;
    };

    QString name;
    QStringList header;
    QList<QStringList> rows;
    // Parallel to header; a column not described is text.
    QList<Column> columns;

    // Header and rows, comma-separated, CRLF line ends, fields quoted where needed.
    QByteArray encode() const;
    // The description of a column (text when none is given) and its heading.
    Column column(int index) const;
    QString label(int index) const;

    // A field quoted when it holds a comma, a quote, a line break or edge spaces.
    static QString field(const QString &text);
    // Text a spreadsheet would run as a formula (it begins with =, +, -, @, a tab or a CR)
    // gets a leading apostrophe, which the spreadsheet shows as text; numbers stay as they are.
    static QString inert(const QString &text);
    // A number in C format at full precision ("12.5", "0.1234567890123"); empty for none.
    static QString number(double value);
    // A sum of amounts of whole hundredths, as those hundredths ("7030306.21"); empty for none.
    static QString cents(double sum);
    // A stored date text ("March 5, 2001") as YYYY-MM-DD; empty when it is no such date.
    static QString isoDate(const QString &dateText);
};

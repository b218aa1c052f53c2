#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One table of exported data: a name (the file's base name), plain column names and rows of
// texts. Encoded as RFC 4180 CSV in UTF-8 with a byte-order mark, so a spreadsheet opens it
// without asking how.
struct CsvTable {
    QString name;
    QStringList header;
    QList<QStringList> rows;

    // Header and rows, comma-separated, CRLF line ends, fields quoted where needed.
    QByteArray encode() const;

    // A field quoted when it holds a comma, a quote, a line break or edge spaces.
    static QString field(const QString &text);
    // A number in C format at full precision ("12.5", "0.1234567890123"); empty for none.
    static QString number(double value);
    // A stored date text ("March 5, 2001") as YYYY-MM-DD; empty when it is no such date.
    static QString isoDate(const QString &dateText);
};

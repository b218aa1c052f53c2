#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Reads CSV as RFC 4180 describes it, written apart from the app's writer so a test compares
// the two: quoted fields with doubled quotes, commas and line breaks inside, CRLF or LF
// records, a leading UTF-8 byte-order mark skipped.
namespace CsvReader {

QList<QStringList> parse(const QByteArray &bytes);

} // namespace CsvReader

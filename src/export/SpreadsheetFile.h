#pragma once

#include "export/CsvTable.h"

#include <QByteArray>
#include <QList>

// Tables as one spreadsheet file (.xlsx), a sheet per table: numbers and money as numbers in
// their currency's minor-unit format, dates as dates, text as text (never a formula), the
// header row bold and frozen. Unlike CSV, the reader's spreadsheet reads it the same in
// every language. Throws DatabaseError when it cannot be made.
namespace SpreadsheetFile {

QByteArray encode(const QList<CsvTable> &tables);

} // namespace SpreadsheetFile

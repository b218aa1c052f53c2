#pragma once

#include "export/CsvTable.h"

#include <QList>
#include <QString>

class TabView;
struct ReportDocument;

// Saving exports from any screen: the platform's save dialog, the file written whole, and a
// note of where it went or why it did not.
namespace FileExport {

void saveCsv(TabView *view, const CsvTable &table);
// One zip archive holding each table as its own CSV file.
void saveTables(TabView *view, const QList<CsvTable> &tables, const QString &suggestedName);
void savePdf(TabView *view, const ReportDocument &report);
// The tables as one spreadsheet file (.xlsx), a sheet each; named after the first table
// unless a base name is given.
void saveSpreadsheet(TabView *view, const QList<CsvTable> &tables, const QString &baseName = QString());

// A file name made of text: letters, digits, "-" and "_" kept, the rest "_".
QString fileNameFor(const QString &text);

} // namespace FileExport

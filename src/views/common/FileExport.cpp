/*
 * Turns tables and reports into files the user picks a place for. Each public function supplies a
 * suggested name, a file type and a write callback; saveAs() asks for the path and runs the
 * callback inside the screen's guarded(). The callback reports failure by throwing, which skips
 * the "Saved to" note. The CSV and spreadsheet callbacks encode their data only once a path is
 * chosen and hand the bytes to writeFile().
 */
#include "views/common/FileExport.h"

#include "backup/ZipArchive.h"
#include "export/ReportDocument.h"
#include "export/SpreadsheetFile.h"
#include "model/DatabaseError.h"
#include "platform/SaveDialog.h"
#include "views/common/TabView.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <functional>

namespace {

// Asks for the file and runs write on it; the traveller hears how it went.
void saveAs(TabView *view, const QString &suggestedName, const QString &filterName, const QString &suffix,
            const std::function<void(const QString &)> &write)
{
    QString path = Platform::chooseSaveFile(view, QCoreApplication::translate("FileExport", "Save as"), suggestedName, filterName,
                                            {QStringLiteral("*.") + suffix});
    // An empty path means no file was chosen, so nothing is written or said.
    if (path.isEmpty())
        return;
    // "report" becomes "report.csv", while a name that already has some suffix stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + suffix;
    view->guarded([&] {
        write(path);
        view->showAdvice(QCoreApplication::translate("FileExport", "Saved to %1").arg(path));
    });
}

// Written beside the target and renamed over it once whole, so a failure (a full disk) leaves
// an earlier file as it was; the error's kind comes from the failed write itself.
void writeFile(const QString &path, const QByteArray &data)
{
    QSaveFile file(path);
    // flush() pushes the buffered bytes out now, so a full disk shows up here and not only at the
    // commit.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.flush();
    // Taken at once, because cancelWriting() and the calls that build the message may change
    // errno.
    const int error = errno;
    if (!written) {
        file.cancelWriting();
        throw DatabaseError::fileError(QCoreApplication::translate("FileExport", "Cannot write %1: %2").arg(path, file.errorString()), error);
    }
    // The target is replaced only here; without commit() QSaveFile drops the new data.
    if (!file.commit())
        throw DatabaseError::fileError(QCoreApplication::translate("FileExport", "Cannot write %1: %2").arg(path, file.errorString()), errno);
}

} // namespace

namespace FileExport {

// The callback holds the table by reference, so it has to run before this call returns. The other
// save functions rely on the same order.
void saveCsv(TabView *view, const CsvTable &table)
{
    saveAs(view, fileNameFor(table.name) + QStringLiteral(".csv"), QCoreApplication::translate("FileExport", "CSV files"), QStringLiteral("csv"),
           [&table](const QString &path) { writeFile(path, table.encode()); });
}

// suggestedName reaches the dialog as given, without fileNameFor().
void saveTables(TabView *view, const QList<CsvTable> &tables, const QString &suggestedName)
{
    saveAs(view, suggestedName, QCoreApplication::translate("FileExport", "Zip archives"), QStringLiteral("zip"), [&tables](const QString &path) {
        QList<ZipArchive::Entry> entries;
        for (const CsvTable &table : tables)
            entries.append({fileNameFor(table.name) + QStringLiteral(".csv"), table.encode()});
        ZipArchive::write(path, entries);
    });
}

void savePdf(TabView *view, const ReportDocument &report)
{
    saveAs(view, fileNameFor(report.title) + QStringLiteral(".pdf"), QCoreApplication::translate("FileExport", "PDF documents"), QStringLiteral("pdf"),
           [&report](const QString &path) { report.writePdf(path); });
}

void saveSpreadsheet(TabView *view, const QList<CsvTable> &tables, const QString &baseName)
{
    // With neither a base name nor a table the name stays empty, and fileNameFor() makes it
    // "export".
    const QString name = !baseName.isEmpty() || tables.isEmpty() ? baseName : tables.first().name;
    saveAs(view, fileNameFor(name) + QStringLiteral(".xlsx"), QCoreApplication::translate("FileExport", "Spreadsheets"),
           QStringLiteral("xlsx"), [&tables](const QString &path) { writeFile(path, SpreadsheetFile::encode(tables)); });
}

// Works one QChar at a time and keeps letters of any script: "Trip: Rome" becomes "Trip__Rome",
// one "_" each for the colon and the space. A character outside the basic plane is two QChars and
// becomes "__".
QString fileNameFor(const QString &text)
{
    QString name;
    for (const QChar c : text)
        name += c.isLetterOrNumber() || c == QLatin1Char('-') || c == QLatin1Char('_') ? c : QLatin1Char('_');
    return name.isEmpty() ? QStringLiteral("export") : name;
}

} // namespace FileExport

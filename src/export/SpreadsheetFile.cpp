/*
 * Builds an .xlsx workbook from tables in a temporary folder and returns its bytes. For each table
 * it adds a sheet with a unique name, writes the header into row 0 and the data below it, then
 * sizes the columns. Every cell starts as text and becomes a date or number only if its column's
 * kind asks for it and the text parses. One Formats object and one set of taken names serve the
 * whole workbook, and closing the workbook is what writes the file, so that comes before reading
 * it back.
 */
#include "export/SpreadsheetFile.h"

#include "model/DatabaseError.h"
#include "views/common/NumberFormat.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <cmath>

namespace {

using Kind = CsvTable::Column::Kind;

// The spreadsheet's limits on a cell's text and a sheet's name.
constexpr int MAX_CELL_TEXT = 32767;
// This limit includes the suffix that a repeated name receives.
constexpr int MAX_SHEET_NAME = 31;
// In the spreadsheet's width unit, roughly one character, so a long description does not push the
// other columns out of view.
constexpr double MAX_COLUMN_WIDTH = 50;
// The built-in format a spreadsheet shows as its own short date.
constexpr int SHORT_DATE_FORMAT = 14;

// The formats of one workbook, made once each.
class Formats {
public:
    // The workbook owns the formats and frees them when it is closed, so no pointer handed out
    // here may be used after workbook_close.
    explicit Formats(lxw_workbook *book)
        : m_book(book)
    {
    }

    lxw_format *header()
    {
        if (!m_header) {
            m_header = workbook_add_format(m_book);
            format_set_bold(m_header);
        }
        return m_header;
    }

    lxw_format *date()
    {
        if (!m_date) {
            m_date = workbook_add_format(m_book);
            format_set_num_format_index(m_date, SHORT_DATE_FORMAT);
        }
        return m_date;
    }

    // At least four decimals, and up to the double's digits.
    lxw_format *rate() { return numeric(QStringLiteral("0.0000##########")); }

    lxw_format *amount(const QString &currencyCode)
    {
        // The code follows the currency's minor units: 2 gives "#,##0.00", 3 gives "#,##0.000",
        // and 0 gives "#,##0" with no decimal point.
        const int decimals = NumberFormat::minorUnits(currencyCode);
        return numeric(decimals == 0 ? QStringLiteral("#,##0")
                                     : QStringLiteral("#,##0.") + QString(decimals, QLatin1Char('0')));
    }

private:
    lxw_format *numeric(const QString &code)
    {
        // A missing code is inserted as a null pointer, and the reference lets the new format be
        // stored in that same entry. Currencies with equally many decimals share one format.
        lxw_format *&format = m_numeric[code];
        if (!format) {
            format = workbook_add_format(m_book);
            format_set_num_format(format, code.toUtf8().constData());
        }
        return format;
    }

    lxw_workbook *m_book;
    lxw_format *m_header = nullptr;
    lxw_format *m_date = nullptr;
    QHash<QString, lxw_format *> m_numeric;
};

// Letters, digits and most marks are kept; the characters a sheet name may not hold are not.
QString sheetName(const QString &name, QSet<QString> &taken)
{
    QString base = name;
    for (const QChar c : QStringLiteral("[]:*?/\\"))
        base.replace(c, QLatin1Char('_'));
    // Cut before trimming, so that a space left at the end by the cut goes too.
    base = base.left(MAX_SHEET_NAME).trimmed();
    if (base.isEmpty())
        base = QStringLiteral("Sheet");
    QString unique = base;
    // Names are compared in lower case because spreadsheets treat "Trips" and "trips" as the same
    // sheet. The base is shortened to fit the suffix: with " (2)", four characters long, at most
    // 27 of the base remain.
    for (int n = 2; taken.contains(unique.toLower()); ++n) {
        const QString suffix = QStringLiteral(" (%1)").arg(n);
        unique = base.left(MAX_SHEET_NAME - suffix.size()) + suffix;
    }
    taken.insert(unique.toLower());
    return unique;
}

void writeText(lxw_worksheet *sheet, int row, int column, const QString &text, lxw_format *format = nullptr)
{
    // The library refuses a string over its limit, so a longer text is cut rather than lost whole.
    worksheet_write_string(sheet, lxw_row_t(row), lxw_col_t(column), text.left(MAX_CELL_TEXT).toUtf8().constData(),
                           format);
}

// A cell as what its column holds; text that is not what the column says stays text.
void writeCell(lxw_worksheet *sheet, Formats &formats, const CsvTable &table, int row, int column)
{
    const QStringList &cells = table.rows.at(row);
    const QString text = cells.value(column);
    // An empty text leaves the cell unwritten, so it is a blank and not a zero or an empty string.
    if (text.isEmpty())
        return;
    const CsvTable::Column kind = table.column(column);
    // Row 0 holds the header, so table row 0 goes to sheet row 1.
    const auto r = lxw_row_t(row + 1);
    const auto c = lxw_col_t(column);
    if (kind.kind == Kind::Date) {
        // A text that is no valid ISO date falls through to writeText at the end and is kept as it
        // stands.
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid()) {
            lxw_datetime when{date.year(), date.month(), date.day(), 0, 0, 0};
            worksheet_write_datetime(sheet, r, c, &when, formats.date());
            return;
        }
    } else if (kind.kind != Kind::Text) {
        bool isNumber = false;
        // Parsed in the C locale whatever the user's language, as the tables hold numbers in C
        // format. Infinity and not-a-number have no numeric cell, so they stay text.
        const double value = QLocale::c().toDouble(text, &isNumber);
        if (isNumber && std::isfinite(value)) {
            lxw_format *format = kind.kind == Kind::Rate     ? formats.rate()
                                 : kind.kind == Kind::Amount ? formats.amount(cells.value(kind.currencyColumn))
                                                             : nullptr;
            worksheet_write_number(sheet, r, c, value, format);
            return;
        }
    }
    writeText(sheet, row + 1, column, text);
}

void writeSheet(lxw_workbook *book, Formats &formats, const CsvTable &table, QSet<QString> &taken)
{
    lxw_worksheet *sheet = workbook_add_worksheet(book, sheetName(table.name, taken).toUtf8().constData());
    if (!sheet)
        throw DatabaseError(QCoreApplication::translate("SpreadsheetFile", "The spreadsheet could not be made."));
    // The longest text of each column in characters, starting from its label. A longest text of 12
    // gives a width of 14, and one of 80 is held at 50.
    QList<int> widths;
    for (int column = 0; column < table.header.size(); ++column) {
        writeText(sheet, 0, column, table.label(column), formats.header());
        widths.append(int(table.label(column).size()));
    }
    for (int row = 0; row < table.rows.size(); ++row) {
        for (int column = 0; column < table.header.size(); ++column) {
            writeCell(sheet, formats, table, row, column);
            widths[column] = std::max(widths[column], int(table.rows.at(row).value(column).size()));
        }
    }
    for (int column = 0; column < widths.size(); ++column)
        worksheet_set_column(sheet, lxw_col_t(column), lxw_col_t(column),
                             std::min(MAX_COLUMN_WIDTH, widths.at(column) + 2.0), nullptr);
    worksheet_freeze_panes(sheet, 1, 0);
}

} // namespace

namespace SpreadsheetFile {

QByteArray encode(const QList<CsvTable> &tables)
{
    // The library writes only to a named file: it is made in a folder of its own and read back,
    // so the caller writes the file the traveller chose whole or not at all.
    QTemporaryDir folder;
    // The folder is declared before the file below, so it is destroyed after it, when the file is
    // already closed.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("export.xlsx"));
    const QByteArray encodedPath = QFile::encodeName(path);
    lxw_workbook *book = folder.isValid() ? workbook_new(encodedPath.constData()) : nullptr;
    const auto failed = [](const QString &reason) {
        return DatabaseError(
            QCoreApplication::translate("SpreadsheetFile", "The spreadsheet could not be made: %1").arg(reason));
    };
    if (!book)
        throw failed(folder.errorString());
    Formats formats(book);
    QSet<QString> taken;
    try {
        for (const CsvTable &table : tables)
            writeSheet(book, formats, table, taken);
    } catch (...) {
        // Closing also frees the workbook, so it is needed on this path too. Its result is dropped
        // in favour of the exception already under way.
        workbook_close(book);
        throw;
    }
    // Writes the file and frees the workbook, so book and its formats must not be used from here
    // on.
    const lxw_error closed = workbook_close(book);
    if (closed != LXW_NO_ERROR)
        throw failed(QString::fromUtf8(lxw_strerror(closed)));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw failed(file.errorString());
    return file.readAll();
}

} // namespace SpreadsheetFile

/*
 * Lays a report out as a text document and prints it to a PDF. writePdf adds the parts from top to
 * bottom with one cursor: title, filters, time made, table, totals. Each helper leaves that cursor
 * where the next part belongs, so the order of the calls is the order on the page. The paper
 * follows the locale's territory and the orientation follows the number of columns.
 */
#include "export/ReportDocument.h"

#include "model/DatabaseError.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

namespace {

// The territories whose usual paper is Letter.
const QList<QLocale::Territory> LETTER_TERRITORIES = {
    QLocale::UnitedStates, QLocale::Canada, QLocale::Mexico, QLocale::Philippines, QLocale::Chile,
    QLocale::Colombia, QLocale::Venezuela, QLocale::CostaRica, QLocale::Guatemala,
    QLocale::DominicanRepublic, QLocale::Panama, QLocale::ElSalvador, QLocale::Nicaragua,
    QLocale::PuertoRico, QLocale::Belize,
};

// The number of columns from which the page is turned: 6 stay in portrait, 7 go to landscape, as
// do the 13 of the expense table.
constexpr int WIDE_TABLE_COLUMNS = 7;

QTextCharFormat textFormat(qreal pointSize, bool bold)
{
    QTextCharFormat format;
    format.setFontPointSize(pointSize);
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    return format;
}

// Opens the new paragraph before writing, so the text never joins what came before. The title
// needs no such call, as a new document already has one empty block.
void addBlock(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    cursor.insertBlock();
    cursor.insertText(text, format);
}

void addTable(QTextCursor &cursor, const CsvTable &table)
{
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    // insertTable makes no table for zero columns, so an empty header still gets one.
    const int columns = int(std::max<qsizetype>(table.header.size(), 1));
    QTextTable *grid = cursor.insertTable(int(table.rows.size()) + 1, columns, format);
    // Copes with rows of uneven length: cells beyond the grid are dropped, and a short row leaves
    // its remaining cells blank.
    const auto fill = [grid](int row, const QStringList &cells, const QTextCharFormat &charFormat) {
        for (int column = 0; column < cells.size() && column < grid->columns(); ++column)
            grid->cellAt(row, column).firstCursorPosition().insertText(cells.at(column), charFormat);
    };
    fill(0, table.header, textFormat(8, true));
    const QTextCharFormat cellFormat = textFormat(8, false);
    // Row 0 of the grid holds the header, so data row 0 goes into grid row 1; that is also why the
    // table was made one row longer than the data.
    for (int row = 0; row < table.rows.size(); ++row)
        fill(row + 1, table.rows.at(row), cellFormat);
    // insertTable leaves the cursor in the first cell; without this move the totals would be
    // written inside the table.
    cursor.movePosition(QTextCursor::End);
}

} // namespace

// Only the territory counts, not the language: es_MX gives Letter, es_ES gives A4.
QPageSize::PageSizeId ReportDocument::paperFor(const QLocale &locale)
{
    return LETTER_TERRITORIES.contains(locale.territory()) ? QPageSize::Letter : QPageSize::A4;
}

void ReportDocument::writePdf(const QString &path, const QLocale &locale) const
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(title, textFormat(16, true));
    for (const QString &filter : filters)
        addBlock(cursor, filter, textFormat(10, false));
    addBlock(cursor, QCoreApplication::translate("ReportDocument", "Made %1")
                         .arg(locale.toString(made, QLocale::LongFormat)),
             textFormat(9, false));
    cursor.insertBlock();
    addTable(cursor, table);
    for (const QString &total : totals)
        addBlock(cursor, total, textFormat(10, true));

    // QPdfWriter reports no failure of its own: the pages are made in memory and the file is
    // written whole or not at all, so a full disk neither passes for success nor spoils a
    // file already there.
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read below, so the bytes copied
        // to the file are final.
        QPdfWriter writer(&pages);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setPageSize(QPageSize(paperFor(locale)));
        // Size, orientation and margins are set before printing because the document has no page
        // size of its own and is laid out to fit the writer's page.
        writer.setPageOrientation(table.header.size() >= WIDE_TABLE_COLUMNS ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        document.print(&writer);
    }
    QSaveFile file(path);
    // The steps run left to right and stop at the first failure, so commit is reached only when
    // every byte was accepted.
    if (!file.open(QIODevice::WriteOnly) || file.write(pages.data()) != pages.data().size() || !file.commit())
        throw DatabaseError(QCoreApplication::translate("ReportDocument", "The PDF could not be written to %1: %2")
                                .arg(path, file.errorString()));
}

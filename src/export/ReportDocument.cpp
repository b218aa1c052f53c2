#include "export/ReportDocument.h"

#include "model/DatabaseError.h"
#include "views/common/NumberFormat.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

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

bool isEmoji(QStringView grapheme)
{
    const char32_t first = grapheme.toUcs4().value(0);
    return (first >= 0x1F000 && first <= 0x1FAFF) || grapheme.contains(QChar(0xFE0F));
}

// An emoji drawn in colour, for the PDF: its writer embeds fonts as outlines, and colour
// emoji fonts have none, so an emoji would print as an empty space.
QImage emojiImage(const QString &emoji)
{
    constexpr int pixels = 72;
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(pixels * 3 / 4);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, emoji);
    return image;
}

// text, its emoji as pictures the height of the text.
void insertText(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype plainFrom = 0;
    for (qsizetype from = 0, to = graphemes.toNextBoundary(); to != -1; from = to, to = graphemes.toNextBoundary()) {
        const QString grapheme = text.mid(from, to - from);
        if (!isEmoji(grapheme))
            continue;
        cursor.insertText(text.mid(plainFrom, from - plainFrom), format);
        const QUrl name(QStringLiteral("emoji:") + grapheme);
        QTextDocument *document = cursor.document();
        if (!document->resource(QTextDocument::ImageResource, name).isValid())
            document->addResource(QTextDocument::ImageResource, name, emojiImage(grapheme));
        QTextImageFormat picture;
        picture.setName(name.toString());
        picture.setWidth(format.fontPointSize() * 1.6);
        picture.setHeight(format.fontPointSize() * 1.6);
        picture.setVerticalAlignment(QTextCharFormat::AlignBaseline);
        cursor.insertImage(picture);
        plainFrom = to;
    }
    cursor.insertText(text.mid(plainFrom), format);
}

void addBlock(QTextCursor &cursor, const QString &text, const QTextCharFormat &format)
{
    cursor.insertBlock();
    insertText(cursor, text, format);
}

// The locale's short date with the whole year: "3/5/2012", "05.03.2012".
QString shortDateFormat(const QLocale &locale)
{
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QLatin1String("yyyy")))
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    return format;
}

// The columns a reader of the PDF sees: a currency shows beside its amount, a date once.
QList<int> printedColumns(const CsvTable &table)
{
    QList<int> printed;
    for (int column = 0; column < table.header.size(); ++column) {
        if (table.column(column).printed)
            printed.append(column);
    }
    return printed;
}

// A cell as the report shows it: money with its currency's minor units in the locale, a
// rate to four significant digits, a date in the locale's form (as written where it is none).
QString shownCell(const CsvTable &table, int row, int column, const QLocale &locale)
{
    const QStringList &cells = table.rows.at(row);
    const QString text = cells.value(column);
    const CsvTable::Column kind = table.column(column);
    bool isNumber = false;
    const double value = QLocale::c().toDouble(text, &isNumber);
    switch (kind.kind) {
    case CsvTable::Column::Kind::Amount:
        return isNumber ? NumberFormat::money(value, cells.value(kind.currencyColumn)) : text;
    case CsvTable::Column::Kind::Rate:
        return isNumber ? NumberFormat::rate(value) : text;
    case CsvTable::Column::Kind::Date: {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        return date.isValid() ? locale.toString(date, shortDateFormat(locale)) : cells.value(column - 1);
    }
    case CsvTable::Column::Kind::Number:
    case CsvTable::Column::Kind::Text:
        break;
    }
    return text;
}

void addTable(QTextCursor &cursor, const CsvTable &table, const QLocale &locale)
{
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setCellPadding(3);
    format.setCellSpacing(0);
    format.setBorder(0.5);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    const QList<int> columns = printedColumns(table);
    QTextTable *grid = cursor.insertTable(int(table.rows.size()) + 1, int(std::max<qsizetype>(columns.size(), 1)), format);
    const auto put = [grid](int row, int column, const QString &text, const QTextCharFormat &charFormat) {
        QTextCursor cell = grid->cellAt(row, column).firstCursorPosition();
        insertText(cell, text, charFormat);
    };
    const QTextCharFormat headerFormat = textFormat(8, true);
    const QTextCharFormat cellFormat = textFormat(8, false);
    for (int i = 0; i < columns.size(); ++i) {
        put(0, i, table.label(columns.at(i)), headerFormat);
        for (int row = 0; row < table.rows.size(); ++row)
            put(row + 1, i, shownCell(table, row, columns.at(i), locale), cellFormat);
    }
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
    insertText(cursor, title, textFormat(16, true));
    for (const QString &filter : filters)
        addBlock(cursor, filter, textFormat(10, false));
    addBlock(cursor, QCoreApplication::translate("ReportDocument", "Made %1")
                         .arg(locale.toString(made, QLocale::LongFormat)),
             textFormat(9, false));
    cursor.insertBlock();
    addTable(cursor, table, locale);
    for (const QString &total : totals)
        addBlock(cursor, total, textFormat(10, true));

    // QPdfWriter reports no failure of its own: the pages are made in memory and the file is
    // written whole or not at all, so a full disk neither passes for success nor spoils a
    // file already there.
    QBuffer pages;
    pages.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&pages);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("Velmora"));
        writer.setPageSize(QPageSize(paperFor(locale)));
        writer.setPageOrientation(printedColumns(table).size() >= WIDE_TABLE_COLUMNS ? QPageLayout::Landscape
                                                                           : QPageLayout::Portrait);
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        document.print(&writer);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(pages.data()) != pages.data().size() || !file.commit())
        throw DatabaseError(QCoreApplication::translate("ReportDocument", "The PDF could not be written to %1: %2")
                                .arg(path, file.errorString()));
}

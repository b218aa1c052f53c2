/*
 * Draws report rows in two columns, with text lines on one side and figures on the other, both
 * read from the index through roles. Line i of the text and figure i share a baseline row, and the
 * longer of the two lists decides how many rows are drawn. Measuring and painting go through the
 * same small font and height helpers, so sizeHint reserves the height that paint fills. Positions
 * are computed left to right throughout and mirrored only at the moment of drawing.
 */
#include "views/reports/AmountRowDelegate.h"

#include "views/components/Theme.h"
#include "views/common/RecordListModel.h"
#include "views/reports/ReportFigure.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int PADDING = 12;
constexpr int LINE_SPACING = 2;
constexpr int UNIT_GAP = 6;
constexpr int COLUMN_GAP = 12;
constexpr int TOUCH_SIZE = 56;

QFont lineFont(const QFont &base, int line)
{
    QFont font = base;
    font.setBold(line == 0);
    return font;
}

// The gap is counted with the line below it, so the first line has none: three lines include two
// gaps, 4 pixels. paint steps down by the same rule, and the two must change together.
int lineHeight(const QFont &base, int line)
{
    return QFontMetrics(lineFont(base, line)).height() + (line == 0 ? 0 : LINE_SPACING);
}

int blockHeight(const QFont &base, int lineCount)
{
    int height = 0;
    for (int line = 0; line < lineCount; ++line)
        height += lineHeight(base, line);
    return height;
}

// Every row reserves the same room for its units, wide enough for any currency code.
int unitWidth(const QFont &base)
{
    return QFontMetrics(lineFont(base, 0)).horizontalAdvance(QStringLiteral("WWW"));
}

QList<ReportFigure> figuresOf(const QModelIndex &index)
{
    // An index without figures yields an empty list, and the row is then drawn as text only.
    return index.data(ReportRole::Figures).value<QList<ReportFigure>>();
}

// Right to left (Arabic) the row is laid out mirrored: lines at the right, figures at the
// left; the painter's alignments flip with the direction on their own.
QRect mirrored(const QStyleOptionViewItem &option, const QRect &leftToRight)
{
    return QStyle::visualRect(option.direction, option.rect, leftToRight);
}

QRect contentRect(const QRect &row)
{
    return row.adjusted(PADDING, PADDING, -PADDING, -PADDING);
}

} // namespace

AmountRowDelegate::AmountRowDelegate(QAbstractItemView *view)
    : QStyledItemDelegate(view)
{
    // The view doesn't take ownership of a delegate; it is the parent passed to the base class
    // that ties this object's lifetime to the view.
    view->setItemDelegate(this);
}

// Finds the widest figure, unit column included. Say the content ends at 300, a unit is 40 wide
// and a value 70: 300 - 46 - 70 = 184. A second figure 50 wide without a unit gives 250, so 184 is
// returned. With no figures the result is the content's end.
int AmountRowDelegate::figuresLeft(const QStyleOptionViewItem &option, const QRect &content,
                                   const QModelIndex &index) const
{
    const QList<ReportFigure> figures = figuresOf(index);
    int left = content.right() + 1;
    for (int i = 0; i < figures.size(); ++i) {
        const ReportFigure &figure = figures.at(i);
        const int valueWidth = QFontMetrics(lineFont(option.font, i)).horizontalAdvance(figure.value);
        const int reserved = figure.unit.isEmpty() ? 0 : unitWidth(option.font) + UNIT_GAP;
        left = std::min(left, content.right() + 1 - reserved - valueWidth);
    }
    return left;
}

void AmountRowDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    // Text and icon are emptied after initStyleOption has filled them, so the style draws just the
    // background and the selection, and the text isn't painted twice.
    background.text.clear();
    background.icon = QIcon();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    const QStringList lines = index.data(RowRole::Lines).toStringList();
    const QList<ReportFigure> figures = figuresOf(index);
    const QRect content = contentRect(option.rect);
    const int rows = int(std::max(lines.size(), figures.size()));
    const int textRight = figuresLeft(option, content, index) - COLUMN_GAP;
    const int units = unitWidth(option.font);

    painter->save();
    painter->setPen(Theme::color(Theme::Line));
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    // Centres the block where the minimum row height leaves spare room: a 20 pixel line in a 56
    // pixel row has 32 pixels of content and starts 6 below its top.
    int y = content.top() + (content.height() - blockHeight(option.font, rows)) / 2;
    for (int i = 0; i < rows; ++i) {
        const QFont font = lineFont(option.font, i);
        const QFontMetrics metrics(font);
        painter->setFont(font);
        painter->setPen(i == 0 ? option.palette.color(QPalette::Text) : Theme::color(Theme::Secondary));
        if (i > 0)
            y += LINE_SPACING;
        if (i < lines.size()) {
            // Text stops COLUMN_GAP short of the widest figure, for example at 172 when the
            // figures begin at 184. If the figures leave no room the width becomes 0 rather than
            // negative.
            const QRect area(content.left(), y, std::max(0, textRight - content.left()), metrics.height());
            painter->drawText(mirrored(option, area), Qt::AlignLeft | Qt::AlignVCenter,
                              metrics.elidedText(lines.at(i), Qt::ElideRight, area.width()));
        }
        if (i < figures.size()) {
            const ReportFigure &figure = figures.at(i);
            int valueRight = content.right() + 1;
            if (!figure.unit.isEmpty()) {
                // With the content ending at 300 and a unit 40 wide, the value ends at 254 and the
                // unit starts at 260. A figure without a unit keeps 300 and so runs to the edge.
                valueRight -= units + UNIT_GAP;
                painter->drawText(mirrored(option, QRect(valueRight + UNIT_GAP, y, units, metrics.height())),
                                  Qt::AlignLeft | Qt::AlignVCenter, figure.unit);
            }
            painter->drawText(mirrored(option, QRect(content.left(), y, valueRight - content.left(), metrics.height())),
                              Qt::AlignRight | Qt::AlignVCenter, figure.value);
        }
        y += metrics.height();
    }
    painter->restore();
}

QSize AmountRowDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    // Counts at least one line, so an empty row still has a height. A single 20 pixel line needs
    // 44 with padding and is raised to 56; lines of 20, 22 and 22 need 88, which stands.
    const qsizetype rows = std::max({qsizetype(1), index.data(RowRole::Lines).toStringList().size(),
                                     figuresOf(index).size()});
    return QSize(option.rect.width(),
                 std::max(blockHeight(option.font, int(rows)) + 2 * PADDING, TOUCH_SIZE));
}

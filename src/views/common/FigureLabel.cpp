/*
 * Wraps money figures to the label's width and reports the height they need. heightForWidth() and
 * paintEvent() both get their lines from linesFor(), so the height a layout reserves agrees with
 * what is painted. Nothing is stored; the lines are worked out on each call.
 */
#include "views/common/FigureLabel.h"

#include "views/common/FigureLines.h"

#include <QPainter>
#include <QStyle>

FigureLabel::FigureLabel(QWidget *parent)
    : QLabel(parent)
{
    QSizePolicy policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth(), and further lines would get no
    // room.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList FigureLabel::linesFor(int width) const
{
    return text().isEmpty() ? QStringList() : FigureLines::wrap(text(), fontMetrics(), width);
}

QStringList FigureLabel::shownLines() const
{
    return linesFor(contentsRect().width());
}

int FigureLabel::extraWidth() const
{
    const QMargins margins = contentsMargins();
    return margins.left() + margins.right();
}

int FigureLabel::extraHeight() const
{
    const QMargins margins = contentsMargins();
    return margins.top() + margins.bottom();
}

bool FigureLabel::hasHeightForWidth() const
{
    return true;
}

int FigureLabel::heightForWidth(int width) const
{
    // Text wraps inside the margins, and an empty label still keeps one line's height. With side
    // margins of 5, a width of 200 wraps at 190.
    const qsizetype lines = std::max<qsizetype>(1, linesFor(width - extraWidth()).size());
    return int(lines) * fontMetrics().lineSpacing() + extraHeight();
}

QSize FigureLabel::sizeHint() const
{
    return QSize(fontMetrics().horizontalAdvance(text()) + extraWidth(), fontMetrics().lineSpacing() + extraHeight());
}

QSize FigureLabel::minimumSizeHint() const
{
    return QSize(0, fontMetrics().lineSpacing() + extraHeight());
}

void FigureLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect room = contentsRect();
    const QStringList lines = linesFor(room.width());
    const int lineHeight = fontMetrics().lineSpacing();
    const int horizontal = int(alignment() & Qt::AlignHorizontal_Mask);
    // Centres the block: two lines of 16 in a room 60 high start 14 down. When the lines are
    // taller than the room, the first stays at the top.
    int y = room.top() + std::max(0, (room.height() - int(lines.size()) * lineHeight) / 2);
    for (const QString &line : lines) {
        style()->drawItemText(&painter, QRect(room.left(), y, room.width(), lineHeight), horizontal | Qt::AlignVCenter,
                              palette(), isEnabled(), line, foregroundRole());
        y += lineHeight;
    }
}

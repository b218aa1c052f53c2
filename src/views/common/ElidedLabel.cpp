/*
 * Shortens a QLabel's text only while painting. paintEvent() asks shownText() for what fits the
 * present width, so each repaint after a resize or a new text works it out afresh, and text() is
 * never altered.
 */
#include "views/common/ElidedLabel.h"

#include <QPainter>

#include <algorithm>
#include <QStyle>

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    // Ignored lets a layout give any width, whatever the text's length.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

QSize ElidedLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

QString ElidedLabel::shownText() const
{
    const QFontMetrics metrics = fontMetrics();
    const int room = contentsRect().width();
    const QString whole = text();
    if (metrics.horizontalAdvance(whole) <= room)
        return whole;
    // The later of the two dash forms wins. In "Trip - Expenses: Add" the cut is at 4, and " -
    // Expenses: Add" is measured first.
    const qsizetype dash = std::max(whole.lastIndexOf(QStringLiteral(" - ")), whole.lastIndexOf(QStringLiteral(" \u2013 ")));
    if (dash > 0) {
        const QString end = whole.mid(dash);
        const int left = room - metrics.horizontalAdvance(end);
        // The front part needs room for at least a wide letter and the ellipsis; otherwise the
        // whole text is shortened at its end.
        if (left > metrics.horizontalAdvance(QStringLiteral("W\u2026")))
            return metrics.elidedText(whole.left(dash), Qt::ElideRight, left) + end;
    }
    return metrics.elidedText(whole, Qt::ElideRight, room);
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(), shownText(),
                          foregroundRole());
}

#include "views/common/SelectorButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
// Room the button's frame, padding and icon spacing take beside the caption.
constexpr int FRAME_ROOM = 40;
constexpr int ICON_SPACING = 8;
constexpr int MINIMUM_WIDTH = 96;
} // namespace

SelectorButton::SelectorButton(const QString &text, QWidget *parent)
    : QPushButton(text, parent)
{
    setProperty("selectorButton", true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SelectorButton::minimumSizeHint() const
{
    return QSize(MINIMUM_WIDTH, QPushButton::minimumSizeHint().height());
}

void SelectorButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    int room = width() - FRAME_ROOM;
    if (!option.icon.isNull())
        room -= option.iconSize.width() + ICON_SPACING;
    option.text = fontMetrics().elidedText(option.text, Qt::ElideRight, std::max(room, 0));
    // A stored title is shown as typed: an "&" in it is no mnemonic.
    option.text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, option);
}

#include "views/common/IconButton.h"

#include "views/components/Theme.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace {

// Drawn at twice the size so the shape stays sharp on dense screens.
constexpr qreal SHARP_RATIO = 2.0;
constexpr int DISABLED_ALPHA = 110;
// The icons are drawn in a dark grey; this dark and darker counts as fully drawn.
constexpr int FULL_DARKNESS = 180;

// The icon in white: its dark parts white, its white parts (a check mark cut into a filled
// box) left open, so the icon keeps its inner lines on the accent colour.
QPixmap whiteShape(const QIcon &icon, const QSize &size, int alpha)
{
    // Made from the source's own dark ink, whatever the look (a themed icon names its source).
    const QIcon source = icon.name().startsWith(QLatin1String(":/")) ? QIcon(icon.name()) : icon;
    const QPixmap drawn = source.pixmap(size, SHARP_RATIO);
    QImage image = drawn.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int darkness = std::min(255, (255 - qGray(line[x])) * 255 / FULL_DARKNESS);
            line[x] = qRgba(255, 255, 255, qAlpha(line[x]) * darkness / 255 * alpha / 255);
        }
    }
    QPixmap white = QPixmap::fromImage(image);
    white.setDevicePixelRatio(drawn.devicePixelRatio());
    return white;
}

} // namespace

QToolButton *makeIconButton(const QString &objectName, const QString &icon, const QString &tip,
                            QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(Theme::icon(icon));
    button->setIconSize(QSize(26, 26));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(48, 48);
    return button;
}

QIcon whiteIcon(const QIcon &icon, const QSize &size)
{
    QIcon white;
    white.addPixmap(whiteShape(icon, size, 255), QIcon::Normal);
    white.addPixmap(whiteShape(icon, size, DISABLED_ALPHA), QIcon::Disabled);
    return white;
}

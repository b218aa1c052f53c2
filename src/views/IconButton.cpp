/*
 * Makes the square icon buttons of the headers and recolours icons to white. whiteIcon() runs
 * filled() twice, once for the normal state and once for the disabled one.
 */
#include "views/IconButton.h"

#include <QColor>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

namespace {

// Drawn at twice the size so the shape stays sharp on dense screens.
constexpr qreal SHARP_RATIO = 2.0;
constexpr int DISABLED_ALPHA = 110;

// SourceIn keeps the shape: the colour's alpha is multiplied by that of the pixel below. With
// DISABLED_ALPHA, a solid pixel gets 110 and an edge pixel of 128 gets about 55.
QPixmap filled(const QIcon &icon, const QSize &size, const QColor &color)
{
    QPixmap pixmap = icon.pixmap(size, SHARP_RATIO);
    QPainter painter(&pixmap);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(pixmap.rect(), color);
    return pixmap;
}

} // namespace

QToolButton *makeIconButton(const QString &objectName, const QString &icon, const QString &tip,
                            QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setIcon(QIcon(QStringLiteral(":/assets/ui/%1.svg").arg(icon)));
    button->setIconSize(QSize(26, 26));
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    button->setFixedSize(48, 48);
    return button;
}

QIcon whiteIcon(const QIcon &icon, const QSize &size)
{
    QIcon white;
    white.addPixmap(filled(icon, size, Qt::white), QIcon::Normal);
    // Without its own disabled pixmap, QIcon would derive a greyed one from the normal state.
    white.addPixmap(filled(icon, size, QColor(255, 255, 255, DISABLED_ALPHA)), QIcon::Disabled);
    return white;
}

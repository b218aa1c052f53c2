/*
 * Draws an SVG icon in a colour chosen at paint time. paint() turns the target rectangle into
 * device pixels, and pixmap() picks the colour, swaps it into the SVG text and renders the result.
 * Sources and finished pixmaps sit in static caches shared by all engines. As the colour is part
 * of the pixmap key, a change of look needs no clearing.
 */
#include "views/components/ThemedIconEngine.h"

#include "views/components/Theme.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace {

// The one ink every icon source is drawn in.
const QByteArray INK = QByteArrayLiteral("#37474f");

// Reads each path once. A file that cannot be opened is remembered as empty bytes, so it is not
// tried again and its icon stays transparent.
QByteArray source(const QString &path)
{
    static QHash<QString, QByteArray> sources;
    auto found = sources.find(path);
    if (found == sources.end()) {
        QFile file(path);
        found = sources.insert(path, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
    }
    return *found;
}

QColor ink(QIcon::Mode mode)
{
    if (mode == QIcon::Selected || mode == QIcon::Active)
        return Theme::color(Theme::Accent);
    if (mode == QIcon::Disabled)
        return Theme::color(Theme::Disabled);
    // In the light look this is the source's own ink, so the later replacement changes nothing.
    return Theme::isDark() ? Theme::color(Theme::Text) : QColor(QString::fromLatin1(INK));
}

// Icons that point the way back or forth: right to left they point the other way.
bool pointsAWay(const QString &path)
{
    return path.endsWith(QLatin1String("/back.svg"));
}

} // namespace

ThemedIconEngine::ThemedIconEngine(const QString &path)
    : m_path(path)
{
}

void ThemedIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state)
{
    const qreal scale = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // At scale 2 a 20x20 rectangle asks for a 40x40 pixmap, which the ratio set below maps back to
    // 20x20 sharply.
    QPixmap shown = pixmap((QSizeF(rect.size()) * scale).toSize(), mode, state);
    shown.setDevicePixelRatio(scale);
    painter->drawPixmap(rect, shown);
}

QPixmap ThemedIconEngine::pixmap(const QSize &size, QIcon::Mode mode, QIcon::State)
{
    // Rows paint their icons on every repaint: each colour and size is drawn once.
    static QHash<QString, QPixmap> drawn;
    const QColor color = ink(mode);
    const bool mirrored = pointsAWay(m_path) && QGuiApplication::layoutDirection() == Qt::RightToLeft;
    const QString key = QStringLiteral("%1|%2x%3|%4|%5")
                            .arg(m_path)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(color.name())
                            .arg(mirrored);
    if (const auto found = drawn.constFind(key); found != drawn.cend())
        return *found;
    QByteArray svg = source(m_path);
    // Matches the ink's exact lower-case spelling; other colours in the file stay. The edit
    // detaches this copy, leaving the cached source intact.
    svg.replace(INK, color.name().toLatin1());
    QPixmap result(size);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    QSvgRenderer(svg).render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    // The painter must release the pixmap before it is converted, replaced or cached.
    painter.end();
    if (mirrored)
        result = QPixmap::fromImage(result.toImage().mirrored(true, false));
    drawn.insert(key, result);
    return result;
}

QIconEngine *ThemedIconEngine::clone() const
{
    // The path is the only state an engine holds, so a copy needs nothing else.
    return new ThemedIconEngine(m_path);
}

/*
 * Turns a stored path into a pixmap scaled for the screen, asking Qt's application-wide pixmap
 * cache first and opening the file or resource only on a miss. Failed loads return before the
 * insert, so a missing picture is looked for again at the next call.
 */
#include "views/common/PictureCache.h"

#include "backup/PhotoStore.h"
#include "backup/StoredPath.h"

#include <QGuiApplication>
#include <QPixmapCache>

QString PictureCache::resolve(const QString &storedPath)
{
    if (storedPath.startsWith(QLatin1String("file:")))
        return StoredPath::localFile(storedPath);
    if (storedPath.startsWith(QLatin1String("/assets/")))
        return QLatin1Char(':') + storedPath;
    return storedPath;
}

QPixmap PictureCache::get(const QString &storedPath, const QSize &size)
{
    if (storedPath.isEmpty() || size.isEmpty())
        return {};
    const qreal ratio = qApp->devicePixelRatio();
    const QString key = QStringLiteral("velmora:%1:%2x%3@%4")
                            .arg(storedPath)
                            .arg(size.width())
                            .arg(size.height())
                            .arg(ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    const QString file = resolve(storedPath);
    // A device, FIFO or huge file named by a restored path shows as missing, never read.
    if (file.isEmpty() || (storedPath.startsWith(QLatin1String("file:")) && !PhotoStore::showable(file)))
        return {};
    const QPixmap original(file);
    if (original.isNull())
        return {};
    // Scaled in device pixels: a 40 by 40 size at ratio 2 gives at most 80 by 80, which the ratio
    // set next makes draw as 40 by 40.
    pixmap = original.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

#include "views/common/PictureCache.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmapCache>
#include <QUrl>

QString PictureCache::resolve(const QString &storedPath)
{
    if (storedPath.startsWith(QLatin1String("file:"))) {
        // The app stores "file:///" + the native path as it is, so a "#" or "%" in a file
        // name is part of the name; only a path that does not exist so is read as a URL.
        QString literal = storedPath.mid(int(qstrlen("file:///")));
        if (!QDir::isAbsolutePath(literal))
            literal.prepend(QLatin1Char('/'));
        if (QFileInfo::exists(literal))
            return QDir::cleanPath(literal);
        return QUrl(storedPath).toLocalFile();
    }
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
    const QPixmap original(resolve(storedPath));
    if (original.isNull())
        return {};
    pixmap = original.scaled(size * ratio, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

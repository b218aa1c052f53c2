#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures named by stored paths ("file:///..." or "/assets/..."), scaled and cached
// so long lists scroll smoothly. A missing or unreadable picture gives a null pixmap.
class PictureCache {
public:
    // The path Qt can open: a local file for "file:///", the resource for "/assets/".
    static QString resolve(const QString &storedPath);
    // The picture scaled to fit size, keeping its aspect ratio; a local file only when it is
    // a regular file within the picture size limit (PhotoStore::showable).
    static QPixmap get(const QString &storedPath, const QSize &size);
};

#include "backup/StoredPath.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace StoredPath {

QString fromLocalFile(const QString &nativePath)
{
    return QStringLiteral("file:///") + nativePath;
}

QString localFile(const QString &storedPath)
{
    if (!storedPath.startsWith(QLatin1String("file:")))
        return QString();
    // The native path is kept as it is, so a "#" or "%" in a file name is part of the name;
    // only a path that does not exist so is read as a URL.
    QString literal = storedPath.mid(int(qstrlen("file:///")));
    if (!QDir::isAbsolutePath(literal))
        literal.prepend(QLatin1Char('/'));
    if (QFileInfo::exists(literal))
        return QDir::cleanPath(literal);
    return QUrl(storedPath).toLocalFile();
}

} // namespace StoredPath

/*
 * Stores pictures under a name made from their content, so equal bytes with the same suffix share
 * one file, and returns the path in the form the database holds.
 */
#include "backup/PhotoStore.h"

#include "backup/StoredPath.h"
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QString PhotoStore::folder()
{
    return QDir(VelmoraDAO::databaseDir()).filePath(QStringLiteral("photos"));
}

QString PhotoStore::keep(const QString &nativePath)
{
    const QFileInfo source(nativePath);
    // A picture already in the folder is returned as it is; cleanPath keeps a doubled slash or a
    // dot segment from hiding the match.
    if (QDir::cleanPath(source.absolutePath()) == QDir::cleanPath(folder()))
        return StoredPath::fromLocalFile(source.absoluteFilePath());
    QFile file(nativePath);
    if (!file.open(QIODevice::ReadOnly))
        throw DatabaseError(QCoreApplication::translate("PhotoStore", "The photo %1 cannot be read: %2").arg(nativePath, file.errorString()));
    const QByteArray bytes = file.readAll();
    // Named by content: choosing the same picture again reuses its copy.
    const QString hash = QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(32));
    // In lower case, so the same bytes chosen as .JPG and .jpg give one name.
    const QString suffix = source.suffix().toLower();
    const QString target = QDir(folder()).filePath(suffix.isEmpty() ? hash : hash + QLatin1Char('.') + suffix);
    if (!QFileInfo::exists(target)) {
        QDir().mkpath(folder());
        // The target name appears only at commit, so a broken write never passes the exists test
        // later.
        QSaveFile copy(target);
        if (!copy.open(QIODevice::WriteOnly) || copy.write(bytes) != bytes.size() || !copy.commit())
            throw DatabaseError(QCoreApplication::translate("PhotoStore", "The photo cannot be kept in %1: %2").arg(folder(), copy.errorString()));
    }
    return StoredPath::fromLocalFile(target);
}

QStringList PhotoStore::imagePatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.JPG"),
            QStringLiteral("*.PNG")};
}

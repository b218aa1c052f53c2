/*
 * Takes picture files into the photo folder beside the database and decides which files count as
 * pictures there. A file offered by path is opened through RegularFile, which judges the type and
 * size of what was really opened, and is then decoded at small scale. Taking it in streams the
 * bytes into a temporary file while hashing them, checks that copy, and renames it to its hash.
 * Stored paths are resolved the other way, back to a file directly inside the folder.
 */
#include "backup/PhotoStore.h"

#include "backup/RegularFile.h"
#include "backup/StoredPath.h"
#include "model/DatabaseError.h"
#include "model/VelmoraDAO.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <cerrno>

namespace {

constexpr qint64 PIECE = 64 * 1024;
// Decoding to this size reads every byte of the picture at a fraction of its memory.
constexpr int DECODE_CHECK_SIZE = 64;

// Expects a canonical path, with links already resolved, and accepts direct children only:
// photos/sub/a.jpg fails because its parent is photos/sub. A missing file or folder has an empty
// canonical path, and the empty checks keep two of those from matching.
bool inFolder(const QString &canonicalFile)
{
    const QString folder = QFileInfo(PhotoStore::folder()).canonicalFilePath();
    return !folder.isEmpty() && !canonicalFile.isEmpty() && QFileInfo(canonicalFile).absolutePath() == folder;
}

QString why(RegularFile::Outcome outcome, const QString &path)
{
    switch (outcome) {
    case RegularFile::Outcome::Opened:
        break;
    case RegularFile::Outcome::Missing:
        return QCoreApplication::translate("PhotoStore", "The photo %1 cannot be read.").arg(path);
    case RegularFile::Outcome::NotAFile:
        return QCoreApplication::translate("PhotoStore", "%1 is not a picture file, so it was not taken.").arg(path);
    case RegularFile::Outcome::TooLarge:
        return QCoreApplication::translate("PhotoStore", "The photo %1 is larger than %2 MB, so it was not taken.")
            .arg(path)
            .arg(PhotoStore::MAX_PICTURE_BYTES / (1024 * 1024));
    }
    return QString();
}

QString notAPicture(const QString &path)
{
    return QCoreApplication::translate("PhotoStore", "%1 is not a picture the app can show, so it was not taken.").arg(path);
}

// Judges by content, so a wrong suffix neither helps nor hurts. Reads from the device's current
// position.
bool decodes(QIODevice &device)
{
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);
    const QSize size = reader.size();
    if (!reader.canRead() || !size.isValid() || size.isEmpty())
        return false;
    // A very flat picture would scale to a zero side: 4000x10 becomes 64x0, which expandedTo lifts
    // to 64x1.
    reader.setScaledSize(size.scaled(DECODE_CHECK_SIZE, DECODE_CHECK_SIZE, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    return !reader.read().isNull();
}

// A suffix of the source's, kept only when it is a plain short one.
QString suffixOf(const QString &path)
{
    static const QRegularExpression plain(QStringLiteral("^[a-z0-9]{1,5}$"));
    const QString suffix = QFileInfo(path).suffix().toLower();
    return plain.match(suffix).hasMatch() ? suffix : QString();
}

// Streams source into a new file of the folder, hashing it on the way.
QString copyIn(QFile &source, QTemporaryFile &copy)
{
    QDir().mkpath(PhotoStore::folder());
    // Made in the target folder itself, so the later rename stays within one file system.
    copy.setFileTemplate(QDir(PhotoStore::folder()).filePath(QStringLiteral(".incoming-XXXXXX")));
    if (!copy.open())
        throw DatabaseError::fileError(QCoreApplication::translate("PhotoStore", "The photo cannot be kept in %1: %2")
                                           .arg(PhotoStore::folder(), copy.errorString()),
                                       errno);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray piece(PIECE, Qt::Uninitialized);
    qint64 got = 0;
    while ((got = source.read(piece.data(), PIECE)) > 0) {
        hash.addData(QByteArrayView(piece.constData(), got));
        if (copy.write(piece.constData(), got) != got)
            break;
    }
    // A negative count is a read error, zero the normal end. Flushing here brings out a failed
    // buffered write before the copy gets its final name.
    if (got < 0 || !copy.flush())
        throw DatabaseError::fileError(QCoreApplication::translate("PhotoStore", "The photo %1 cannot be kept in %2: %3")
                                           .arg(source.fileName(), PhotoStore::folder(), copy.errorString()),
                                       errno);
    // 32 hex digits are the first 128 bits of the hash.
    return QString::fromLatin1(hash.result().toHex().left(32));
}

} // namespace

QString PhotoStore::folder()
{
    return QDir(VelmoraDAO::databaseDir()).filePath(QStringLiteral("photos"));
}

QString PhotoStore::localPicture(const QString &storedPath)
{
    const QString file = StoredPath::localFile(storedPath);
    if (file.isEmpty())
        return QString();
    const QString canonical = QFileInfo(file).canonicalFilePath();
    // The folder test runs on the resolved path, so a link inside the folder that points elsewhere
    // yields an empty string.
    return inFolder(canonical) && showable(canonical) ? canonical : QString();
}

bool PhotoStore::showable(const QString &nativeFile)
{
    const QFileInfo info(QFileInfo(nativeFile).canonicalFilePath());
    return info.isFile() && info.size() <= MAX_PICTURE_BYTES;
}

// Applies the same open and decode checks as keep(), but writes nothing and returns the reason
// instead of throwing.
QString PhotoStore::refusal(const QString &nativePath)
{
    QFile file;
    const RegularFile::Outcome outcome = RegularFile::open(file, nativePath, MAX_PICTURE_BYTES);
    if (outcome != RegularFile::Outcome::Opened)
        return why(outcome, nativePath);
    return decodes(file) ? QString() : notAPicture(nativePath);
}

QString PhotoStore::keep(const QString &nativePath)
{
    QFile source;
    const RegularFile::Outcome outcome = RegularFile::open(source, nativePath, MAX_PICTURE_BYTES);
    if (outcome != RegularFile::Outcome::Opened)
        throw DatabaseError(why(outcome, nativePath));
    const QString canonical = QFileInfo(nativePath).canonicalFilePath();
    // A picture already in the folder is only checked, not copied again. Its path is rebuilt from
    // folder(), so it is spelled like those of new copies.
    if (inFolder(canonical)) {
        if (!decodes(source))
            throw DatabaseError(notAPicture(nativePath));
        return StoredPath::fromLocalFile(QDir(folder()).filePath(QFileInfo(canonical).fileName()));
    }
    QTemporaryFile copy;
    // Named by content: choosing the same picture again reuses its copy.
    const QString hash = copyIn(source, copy);
    // Writing left the position at the end. The copy is decoded, not the source, so the check
    // covers the very bytes that are kept.
    copy.seek(0);
    if (!decodes(copy))
        throw DatabaseError(notAPicture(nativePath));
    const QString suffix = suffixOf(nativePath);
    const QString target = QDir(folder()).filePath(suffix.isEmpty() ? hash : hash + QLatin1Char('.') + suffix);
    // An existing target has the same content hash, so the temporary file is dropped when copy
    // goes out of scope.
    if (!QFileInfo::exists(target)) {
        if (!copy.rename(target))
            throw DatabaseError(QCoreApplication::translate("PhotoStore", "The photo cannot be kept in %1: %2").arg(folder(), copy.errorString()));
        // Without this, the destructor would delete the renamed picture.
        copy.setAutoRemove(false);
    }
    return StoredPath::fromLocalFile(target);
}

QStringList PhotoStore::imagePatterns()
{
    return {QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"), QStringLiteral("*.png"), QStringLiteral("*.JPG"),
            QStringLiteral("*.PNG")};
}

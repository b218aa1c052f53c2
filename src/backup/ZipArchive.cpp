/*
 * Packs named byte arrays into a zip and unpacks one back into memory through libarchive; reading
 * extracts nothing to disk. Writing hands libarchive the descriptor of a QSaveFile, so the target
 * changes only at the commit that follows a successful close. Reading walks the headers in order,
 * passes each name through safeName and counts unpacked bytes against the caller's limit. The
 * deleters tie every libarchive handle to a scope, so a thrown DatabaseError frees it as well.
 */
#include "backup/ZipArchive.h"

#include "model/DatabaseError.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <memory>

namespace {

struct WriterDeleter {
    void operator()(archive *a) const { archive_write_free(a); }
};
struct ReaderDeleter {
    void operator()(archive *a) const { archive_read_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

// libarchive keeps the text inside the handle and has none when no error was recorded. It is
// copied into a QString here, so it outlives the handle that the throw then frees.
QString archiveError(archive *a)
{
    const char *text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QCoreApplication::translate("ZipArchive", "unknown archive error");
}

// Compares whole path parts, not substrings: "photos/a.jpg" and "a..b.jpg" pass, "a/../b" does
// not. An empty part is refused too, which rules out "a//b" and a trailing slash as in "photos/".
// Backslashes are refused because Windows reads them as separators, which the split on "/" would
// miss.
bool safeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QString());
}

} // namespace

void ZipArchive::write(const QString &path, const QList<Entry> &entries)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw DatabaseError(QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(path, file.errorString()));
    // Declared after the QSaveFile so that it is destroyed before it: freeing an unclosed archive
    // may still write through the descriptor, which must be open then.
    std::unique_ptr<archive, WriterDeleter> zip(archive_write_new());
    if (archive_write_set_format_zip(zip.get()) != ARCHIVE_OK
        || archive_write_open_fd(zip.get(), int(file.handle())) != ARCHIVE_OK)
        throw DatabaseError(QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(path, archiveError(zip.get())));
    for (const Entry &item : entries) {
        std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
        const QByteArray name = item.name.toUtf8();
        archive_entry_set_pathname_utf8(entry.get(), name.constData());
        archive_entry_set_filetype(entry.get(), AE_IFREG);
        archive_entry_set_perm(entry.get(), 0600);
        // The size goes into the entry before its header is written, since libarchive takes an
        // entry's data only up to the declared size.
        archive_entry_set_size(entry.get(), item.data.size());
        // A warning counts as failure here, as does a short write. An entry without data passes,
        // with 0 bytes written against a size of 0.
        if (archive_write_header(zip.get(), entry.get()) != ARCHIVE_OK
            || archive_write_data(zip.get(), item.data.constData(), size_t(item.data.size())) != item.data.size())
            throw DatabaseError(QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(path, archiveError(zip.get())));
    }
    // Closing writes the zip's central directory, without which the file cannot be opened
    // normally, so it has to succeed before the commit puts the file in place.
    if (archive_write_close(zip.get()) != ARCHIVE_OK)
        throw DatabaseError(QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(path, archiveError(zip.get())));
    if (!file.commit())
        throw DatabaseError(QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(path, file.errorString()));
}

// The limit covers the unpacked bytes of all returned entries together, not the size of the file
// or of one entry.
QList<ZipArchive::Entry> ZipArchive::read(const QString &path, qint64 maxBytes)
{
    std::unique_ptr<archive, ReaderDeleter> zip(archive_read_new());
    archive_read_support_format_zip(zip.get());
    const QByteArray file = QFile::encodeName(path);
    if (archive_read_open_filename(zip.get(), file.constData(), 64 * 1024) != ARCHIVE_OK)
        throw DatabaseError(QCoreApplication::translate("ZipArchive", "%1 is not a readable archive: %2").arg(path, archiveError(zip.get())));
    QList<Entry> entries;
    qint64 total = 0;
    archive_entry *entry = nullptr;
    int status = ARCHIVE_OK;
    // Any status but ARCHIVE_OK ends the loop; the check after it tells the normal end from an
    // error. The entry belongs to the archive handle and is reused for the next header, so it gets
    // no deleter.
    while ((status = archive_read_next_header(zip.get(), &entry)) == ARCHIVE_OK) {
        const char *rawName = archive_entry_pathname_utf8(entry);
        const QString name = rawName ? QString::fromUtf8(rawName) : QString();
        // A name that cannot be had as UTF-8 became an empty string above and is skipped here. The
        // data of a skipped entry is passed over by the next header call and does not count
        // towards the limit.
        if (archive_entry_filetype(entry) != AE_IFREG || !safeName(name))
            continue;
        Entry item{name, {}};
        char buffer[64 * 1024];
        la_ssize_t got = 0;
        while ((got = archive_read_data(zip.get(), buffer, sizeof buffer)) > 0) {
            total += got;
            // Checked before the append, so the entries never hold more than maxBytes. With a
            // limit of 100000, chunks of 65536 and 34464 bytes just fit; one more byte throws.
            if (total > maxBytes)
                throw DatabaseError(QCoreApplication::translate("ZipArchive", "%1 holds more than a backup can.").arg(path));
            item.data.append(buffer, got);
        }
        if (got < 0)
            throw DatabaseError(QCoreApplication::translate("ZipArchive", "%1 is damaged: %2").arg(path, archiveError(zip.get())));
        entries.append(item);
    }
    if (status != ARCHIVE_EOF)
        throw DatabaseError(QCoreApplication::translate("ZipArchive", "%1 is damaged: %2").arg(path, archiveError(zip.get())));
    return entries;
}

// Tests only the first four bytes, so a damaged archive can still pass and fail later in read. A
// file that cannot be opened or is shorter gives false, as does a zip without entries, which
// starts with a different record.
bool ZipArchive::looksLikeZip(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

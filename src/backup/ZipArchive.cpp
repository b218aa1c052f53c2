/*
 * Packs named entries into a zip file and unpacks them again through libarchive, moving the
 * contents piece by piece. A Writer opens a QSaveFile, hands its descriptor to libarchive, takes
 * entries through add() and puts the file in place in commit(); destroyed before that, it leaves
 * the target as it was. A Reader is stepped with next(), after which name() and copyTo() concern
 * the entry it stopped at. The static write() and read() run these two over entries held in
 * memory.
 */
#include "backup/ZipArchive.h"

#include "model/DatabaseError.h"
#include "platform/Clock.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <archive.h>
#include <archive_entry.h>

#include <cerrno>

namespace {

constexpr qint64 PIECE = 64 * 1024;

struct WriterDeleter {
    void operator()(archive *a) const { archive_write_free(a); }
};
struct ReaderDeleter {
    void operator()(archive *a) const { archive_read_free(a); }
};
struct EntryDeleter {
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

QString archiveError(archive *a)
{
    const char *text = archive_error_string(a);
    return text ? QString::fromLocal8Bit(text) : QCoreApplication::translate("ZipArchive", "unknown archive error");
}

// Only whole parts are compared: "a..b/c" passes, while "a/../b" is refused. An empty part is
// refused too, so "a//b" and "a/" do not pass.
bool safeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\')))
        return false;
    const QStringList parts = name.split(QLatin1Char('/'));
    return !parts.contains(QStringLiteral("..")) && !parts.contains(QString());
}

QString cannotWrite(const QString &path, const QString &why)
{
    return QCoreApplication::translate("ZipArchive", "Cannot write %1: %2").arg(path, why);
}

} // namespace

struct ZipArchive::Writer::Private {
    QString path;
    QSaveFile file;
    // Declared after file so that it is destroyed first: freeing an archive that is still open
    // closes it, which can write to the descriptor.
    std::unique_ptr<archive, WriterDeleter> zip{archive_write_new()};
    qint64 made = Clock::now().toSecsSinceEpoch();
};

ZipArchive::Writer::Writer(const QString &path)
    : d(std::make_unique<Private>())
{
    d->path = path;
    d->file.setFileName(path);
    if (!d->file.open(QIODevice::WriteOnly))
        throw DatabaseError::fileError(cannotWrite(path, d->file.errorString()), errno);
    if (archive_write_set_format_zip(d->zip.get()) != ARCHIVE_OK
        || archive_write_open_fd(d->zip.get(), int(d->file.handle())) != ARCHIVE_OK)
        fail(archiveError(d->zip.get()));
}

ZipArchive::Writer::~Writer() = default;

void ZipArchive::Writer::fail(const QString &reason) const
{
    const int error = archive_errno(d->zip.get());
    d->file.cancelWriting();
    throw DatabaseError::fileError(cannotWrite(d->path, reason), error);
}

void ZipArchive::Writer::header(const QString &name, qint64 size)
{
    std::unique_ptr<archive_entry, EntryDeleter> entry(archive_entry_new());
    const QByteArray utf8 = name.toUtf8();
    archive_entry_set_pathname_utf8(entry.get(), utf8.constData());
    archive_entry_set_filetype(entry.get(), AE_IFREG);
    archive_entry_set_perm(entry.get(), 0600);
    archive_entry_set_size(entry.get(), size);
    archive_entry_set_mtime(entry.get(), time_t(d->made), 0);
    if (archive_write_header(d->zip.get(), entry.get()) != ARCHIVE_OK)
        fail(archiveError(d->zip.get()));
}

void ZipArchive::Writer::add(const QString &name, const QByteArray &data)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    add(name, buffer);
}

// The size is asked once and governs the copy: 150000 bytes go as 65536, 65536 and 18928, and
// whatever source gains meanwhile is left out.
void ZipArchive::Writer::add(const QString &name, QIODevice &source)
{
    const qint64 size = source.size();
    header(name, size);
    QByteArray piece(PIECE, Qt::Uninitialized);
    qint64 written = 0;
    while (written < size) {
        const qint64 got = source.read(piece.data(), std::min(PIECE, size - written));
        // Running out of data before size is reached is a failure, not an end: the header has
        // already promised the full length.
        if (got <= 0)
            fail(QCoreApplication::translate("ZipArchive", "%1 could not be read to the end").arg(name));
        if (archive_write_data(d->zip.get(), piece.constData(), size_t(got)) != got)
            fail(archiveError(d->zip.get()));
        written += got;
    }
}

void ZipArchive::Writer::commit()
{
    // Closing comes first because it writes the zip's directory of entries; a file put in place
    // before that would lack it.
    if (archive_write_close(d->zip.get()) != ARCHIVE_OK)
        fail(archiveError(d->zip.get()));
    if (!d->file.flush()) {
        // Kept before cancelWriting(), whose own system calls may change errno.
        const int error = errno;
        d->file.cancelWriting();
        throw DatabaseError::fileError(cannotWrite(d->path, d->file.errorString()), error);
    }
    if (!d->file.commit())
        throw DatabaseError::fileError(cannotWrite(d->path, d->file.errorString()), errno);
}

struct ZipArchive::Reader::Private {
    QString path;
    qint64 fileSize = 0;
    std::unique_ptr<archive, ReaderDeleter> zip{archive_read_new()};
    // Belongs to zip and changes with the next header read, so it is not freed here.
    archive_entry *entry = nullptr;
    QString name;
};

ZipArchive::Reader::Reader(const QString &path)
    : d(std::make_unique<Private>())
{
    d->path = path;
    d->fileSize = QFileInfo(path).size();
    archive_read_support_format_zip(d->zip.get());
    const QByteArray file = QFile::encodeName(path);
    if (archive_read_open_filename(d->zip.get(), file.constData(), PIECE) != ARCHIVE_OK)
        throw DatabaseError(QCoreApplication::translate("ZipArchive", "%1 is not a readable archive: %2")
                                .arg(path, archiveError(d->zip.get())));
}

ZipArchive::Reader::~Reader() = default;

void ZipArchive::Reader::fail(const QString &reason) const
{
    throw DatabaseError(QCoreApplication::translate("ZipArchive", "%1 is damaged: %2").arg(d->path, reason));
}

bool ZipArchive::Reader::next()
{
    int status = ARCHIVE_OK;
    while ((status = archive_read_next_header(d->zip.get(), &d->entry)) == ARCHIVE_OK) {
        const char *rawName = archive_entry_pathname_utf8(d->entry);
        d->name = rawName ? QString::fromUtf8(rawName) : QString();
        if (archive_entry_filetype(d->entry) == AE_IFREG && safeName(d->name))
            return true;
    }
    // Warnings end up here too, since the loop goes on only for ARCHIVE_OK.
    if (status != ARCHIVE_EOF)
        fail(archiveError(d->zip.get()));
    return false;
}

QString ZipArchive::Reader::name() const
{
    return d->name;
}

// Counts the bytes as they come out, not the size the entry declares, and checks before writing,
// so target gets at most maxBytes. With a limit of 100000, an entry of 120000 writes 65536, then
// stops when the second piece brings the total to 120000.
bool ZipArchive::Reader::copyTo(QIODevice &target, qint64 maxBytes)
{
    QByteArray piece(PIECE, Qt::Uninitialized);
    qint64 total = 0;
    la_ssize_t got = 0;
    while ((got = archive_read_data(d->zip.get(), piece.data(), size_t(piece.size()))) > 0) {
        total += got;
        if (total > maxBytes)
            return false;
        if (target.write(piece.constData(), got) != got)
            throw DatabaseError::fileError(cannotWrite(d->path, target.errorString()), errno);
    }
    if (got < 0)
        fail(archiveError(d->zip.get()));
    return true;
}

double ZipArchive::Reader::progress() const
{
    if (d->fileSize <= 0)
        return 1;
    // Filter -1 counts bytes taken from the file itself, not unpacked ones, so they compare with
    // its size: 3 MB of 12 MB gives 0.25.
    return std::clamp(double(archive_filter_bytes(d->zip.get(), -1)) / double(d->fileSize), 0.0, 1.0);
}

void ZipArchive::write(const QString &path, const QList<Entry> &entries)
{
    Writer writer(path);
    for (const Entry &entry : entries)
        writer.add(entry.name, entry.data);
    writer.commit();
}

QList<ZipArchive::Entry> ZipArchive::read(const QString &path, qint64 maxBytes)
{
    Reader reader(path);
    QList<Entry> entries;
    qint64 total = 0;
    while (reader.next()) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // Each entry gets what the earlier ones left: with maxBytes 1000 and entries of 600 and
        // 500 bytes, the second may take 400 and is refused.
        if (!reader.copyTo(buffer, maxBytes - total))
            throw DatabaseError(QCoreApplication::translate("ZipArchive", "%1 holds more than a backup can.").arg(path));
        total += buffer.size();
        entries.append({reader.name(), buffer.data()});
    }
    return entries;
}

bool ZipArchive::looksLikeZip(const QString &path)
{
    // A file that cannot be opened or holds fewer than four bytes gives false; nothing past the
    // mark is checked.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.read(4) == QByteArrayLiteral("PK\x03\x04");
}

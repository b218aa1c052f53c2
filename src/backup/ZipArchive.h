#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QIODevice;
struct archive;
struct archive_entry;

// A zip file of named entries, read and written through libarchive so any archive tool can
// open what the app writes. Entries are streamed, never held whole, unless the caller asks for
// the in-memory forms. Errors are thrown as DatabaseError with a readable text.
class ZipArchive {
public:
    struct Entry {
        QString name; // relative, "/"-separated
        QByteArray data;
    };

    // Writes entries one after the other; the file replaces path only at commit(). Each entry
    // is dated now (Clock), so archive tools show when the archive was made.
    class Writer {
    public:
        explicit Writer(const QString &path);
        ~Writer();
        void add(const QString &name, const QByteArray &data);
        // Copies source (open for reading) as an entry, in pieces.
        void add(const QString &name, QIODevice &source);
        void commit();

    private:
        void header(const QString &name, qint64 size);
        [[noreturn]] void fail(const QString &reason) const;
        struct Private;
        std::unique_ptr<Private> d;
    };

    // Reads the entries in their order. Only regular-file entries whose names stay inside
    // the archive's folder are offered; the others are passed over.
    class Reader {
    public:
        explicit Reader(const QString &path);
        ~Reader();
        // Moves to the next entry; false at the end of the archive.
        bool next();
        QString name() const;
        // Streams the entry into target, refusing it once it passes maxBytes: returns false
        // then (target holds the first part). Throws when the archive is damaged.
        bool copyTo(QIODevice &target, qint64 maxBytes);
        // How far through the archive file reading has got, 0 to 1.
        double progress() const;

    private:
        [[noreturn]] void fail(const QString &reason) const;
        struct Private;
        std::unique_ptr<Private> d;
    };

    // Writes the entries to path, replacing it only once the whole archive is written.
    static void write(const QString &path, const QList<Entry> &entries);
    // The entries read into memory. Refuses archives whose contents exceed maxBytes.
    static QList<Entry> read(const QString &path, qint64 maxBytes);
    // Whether the file starts as a zip archive does.
    static bool looksLikeZip(const QString &path);
};

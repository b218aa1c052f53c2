#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A zip file of named entries, read and written through libarchive so any archive tool can
// open what the app writes. Errors are thrown as DatabaseError with a readable text.
class ZipArchive {
public:
    struct Entry {
        QString name; // relative, "/"-separated
        QByteArray data;
    };

    // Writes the entries to path, replacing it only once the whole archive is written.
    static void write(const QString &path, const QList<Entry> &entries);
    // The regular-file entries; a name that would leave the archive's folder ("..", absolute)
    // is skipped. Refuses archives whose contents exceed maxBytes.
    static QList<Entry> read(const QString &path, qint64 maxBytes);
    // Whether the file starts as a zip archive does.
    static bool looksLikeZip(const QString &path);
};

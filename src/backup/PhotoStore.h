#pragma once

#include <QString>
#include <QStringList>

// Photos the traveller chose (trip photos, receipts), copied into the app's "photos" folder so
// moving or deleting the original loses nothing. Photos live only there: a stored photo path
// naming any other file is never copied or backed up.
class PhotoStore {
public:
    // The largest picture taken (50 MB): far above any camera's photo, and what a backup of
    // many of them can still carry.
    static constexpr qint64 MAX_PICTURE_BYTES = qint64(50) * 1024 * 1024;

    // The "photos" folder inside the data folder of the database.
    static QString folder();
    // The file a stored path names when it is a regular file of the folder within the size
    // limit (a link is followed, then judged); empty otherwise.
    static QString localPicture(const QString &storedPath);
    // Whether a local file may be read to show it: a regular file (a link followed, then
    // judged) within the size limit. Type icons keep the path they were chosen at.
    static bool showable(const QString &nativeFile);
    // Copies the picture into the folder and returns the copy's stored path ("file:///...").
    // The same picture chosen twice is kept once. Throws DatabaseError, naming the file, when
    // it is no regular file, is larger than MAX_PICTURE_BYTES, does not decode as a picture or
    // cannot be written.
    static QString keep(const QString &nativePath);
    // Why the file cannot be taken as a picture; empty when it can.
    static QString refusal(const QString &nativePath);
    // File patterns of the pictures a traveller may choose.
    static QStringList imagePatterns();
};

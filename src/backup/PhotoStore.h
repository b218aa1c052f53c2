#pragma once

#include <QString>
#include <QStringList>

// Photos the traveller chose (trip photos, receipts), copied into the app's data folder so
// moving or deleting the original loses nothing.
class PhotoStore {
public:
    // The "photos" folder inside the data folder of the database.
    static QString folder();
    // Copies the picture into the folder and returns the copy's stored path ("file:///...").
    // The same picture chosen twice is kept once. Throws DatabaseError when it cannot be read
    // or written.
    static QString keep(const QString &nativePath);
    // File patterns of the pictures a traveller may choose.
    static QStringList imagePatterns();
};

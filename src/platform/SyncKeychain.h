#pragma once

#include <QString>
#include <functional>

class QObject;

// The tokens sync logs give this device live in the platform keychain (service "Velmora",
// one key per log and device), never in the settings file or the database, and are never logged.
// Calls answer later, while context lives.
class SyncKeychain {
public:
    using ReadDone = std::function<void(const QString &token)>; // empty: none, or no keychain
    using WriteDone = std::function<void(bool kept)>;
    struct Store {
        std::function<void(QObject *context, const QString &key, ReadDone done)> read;
        std::function<void(QObject *context, const QString &key, const QString &token, WriteDone done)> write;
    };

    static QString keyOf(const QString &log, const QString &device);
    static void read(QObject *context, const QString &key, ReadDone done);
    static void write(QObject *context, const QString &key, const QString &token, WriteDone done);
    // Replaces the keychain, for tests; an empty Store restores it.
    static void setStore(Store store);
};

#pragma once

#include <QDate>
#include "platform/Clock.h"
#include <QString>
#include <QStringList>

#include <functional>

// Backups of the store and the photos it references, one zip archive each:
//   VelmoraSS.db   a consistent copy of the database (VACUUM INTO while the app runs)
//   manifest.json  {"format": "velmora-backup", "version": 1, "schemaVersion": N,
//                   "made": ISO date-time with its UTC offset,
//                   "photos": [{"stored": path, "entry": name}]}
//   photos/...     each picture the database references, named in the manifest
// Automatic backups go to the "backups" folder beside the database, one a day, the last
// seven kept. Errors and refusals are thrown as DatabaseError with a text for the traveller.
// Archives are streamed entry by entry, so memory stays small whatever they hold; every
// function may run off the UI thread.
class DataBackup {
public:
    static constexpr int AUTOMATIC_KEPT = 7;
    // The most a backup holds (database and photos together), written or restored.
    static constexpr qint64 MAX_ARCHIVE_BYTES = qint64(1) << 30;

    // How far a long step has got, 0 to 1.
    using Progress = std::function<void(double)>;

    static QString backupFolder();
    // Writes a backup of the current data to archivePath. Returns the pictures left out
    // (larger than a picture may be, or beyond what a backup holds), so what is written is
    // always restorable.
    static QStringList backUpTo(const QString &archivePath);
    // Today's automatic backup, unless one was made today or there is no data yet; returns
    // the archive written (empty when none was needed). Older ones beyond seven are removed.
    static QString automaticBackup(const QDate &today = Clock::today());
    // The newest automatic backup; empty when there is none.
    static QString latestAutomaticBackup();

    // Why path cannot be restored (damaged, foreign, newer than this build, beyond what a
    // Velmora file holds); empty when it can.
    static QString check(const QString &path, const Progress &progress = {});
    // Restores a backup archive or a database file: checks it before anything changes, backs
    // the current data up into the backup folder, then replaces the data. Only the photos
    // the restored rows name are copied; one that is too large or no picture is left out.
    // Returns what to tell the traveller. A refused file changes nothing.
    static QString restore(const QString &path, const Progress &progress = {});
    // restore(), then announces the new data through DataEvents (on the calling thread).
    // Also usable before any screen exists, e.g. restoreFrom(latestAutomaticBackup()) for a
    // data file that no longer opens.
    static void restoreFrom(const QString &path);
};

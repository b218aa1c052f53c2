#pragma once

#include <QDate>
#include "platform/Clock.h"
#include <QString>

// Backups of the store and the photos it references, one zip archive each:
//   VelmoraSS.db   a consistent copy of the database (VACUUM INTO while the app runs)
//   manifest.json  {"format": "velmora-backup", "version": 1, "schemaVersion": N,
//                   "made": ISO date-time, "photos": [{"stored": path, "entry": name}]}
//   photos/...     each picture the database references, named in the manifest
// Automatic backups go to the "backups" folder beside the database, one a day, the last
// seven kept. Errors and refusals are thrown as DatabaseError with a text for the traveller.
class DataBackup {
public:
    static constexpr int AUTOMATIC_KEPT = 7;

    static QString backupFolder();
    // Writes a backup of the current data to archivePath.
    static void backUpTo(const QString &archivePath);
    // Today's automatic backup, unless one was made today or there is no data yet; returns
    // the archive written (empty when none was needed). Older ones beyond seven are removed.
    static QString automaticBackup(const QDate &today = Clock::today());
    // The newest automatic backup; empty when there is none.
    static QString latestAutomaticBackup();

    // Why path cannot be restored (damaged, foreign, newer than this build); empty when it can.
    static QString check(const QString &path);
    // Restores a backup archive or a database file: checks it before anything changes, backs
    // the current data up into the backup folder, then replaces the data and announces it
    // through DataEvents. A refused file changes nothing. Also usable before any screen
    // exists, e.g. restoreFrom(latestAutomaticBackup()) for a data file that no longer opens.
    static void restoreFrom(const QString &path);
};

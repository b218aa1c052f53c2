#pragma once

#include <QSqlDatabase>
#include <QStringList>

// Brings an open database file up to the schema this build knows, inside the caller's
// transaction: each step adds what an older file lacks (tables, nullable columns, indexes)
// and never drops or rewrites what is stored. The file's level is PRAGMA user_version.
class SchemaMigration {
public:
    // The level this build writes; a file above it was made by a newer build.
    static int currentVersion();
    // The file's level as stored (0 for files made before migrations existed).
    static int fileVersion(QSqlDatabase db);
    // Runs the steps when the file's level is below this build's, or when the file lacked
    // tables that the bootstrap has just made bare (they need every step, whatever level the
    // file records), and records the level. Throws DatabaseError when a step fails; the
    // caller's transaction then rolls all of it back.
    static void migrate(QSqlDatabase db, bool fileLackedTables);
    // What migrate runs on a file that holds nothing yet, in order and as written, ending with
    // this build's level; no step looks at a file.
    static QStringList newFileStatements();
};

#pragma once

#include <QString>

// A database from outside (inside a backup, or a file the traveller chose) read into a fresh
// file this build makes: only the known tables' known columns are copied, so nothing the
// outside file defines (triggers, views, virtual tables, generated columns) ever runs, and a
// file holding any of those, or lacking a column every file has had, is refused.
class CandidateDatabase {
public:
    // Row numbers above this leave the app no room for new rows; a file reaching it is refused.
    static constexpr qint64 MAX_ROW_NUMBER = 2'000'000'000;

    // Checks source and copies its rows into a new file at freshPath, at this build's
    // schema. Throws DatabaseError with the reason (for the traveller) when it is refused.
    static void copy(const QString &source, const QString &freshPath);
};

/*
 * Sorts SQLite result codes and errno values into the few kinds of trouble a DatabaseError
 * carries, next to the original error text.
 */
#include "model/DatabaseError.h"

#include <QSqlError>

#include <cerrno>

namespace {

DatabaseError::Kind kindOf(const QString &nativeCode)
{
    // The driver gives its code as text; an empty or non-numeric one becomes Other instead of
    // being read as code 0.
    bool ok = false;
    const int code = nativeCode.toInt(&ok);
    return ok ? DatabaseError::kindOfCode(code) : DatabaseError::Kind::Other;
}

} // namespace

// SQLite's primary result codes (the low byte of an extended code).
DatabaseError::Kind DatabaseError::kindOfCode(int sqliteCode)
{
    // Extended codes keep the primary one in the low byte: 266 & 0xff is 10, so a failed read
    // becomes IoError like the plain code.
    switch (sqliteCode & 0xff) {
    case 5:  // SQLITE_BUSY
    case 6:  // SQLITE_LOCKED
        return DatabaseError::Kind::Busy;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return DatabaseError::Kind::Damaged;
    case 13: // SQLITE_FULL
        return DatabaseError::Kind::DiskFull;
    case 10: // SQLITE_IOERR
        return DatabaseError::Kind::IoError;
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return DatabaseError::Kind::NotWritable;
    default:
        return DatabaseError::Kind::Other;
    }
}

DatabaseError::DatabaseError(const QSqlError &error)
    : DatabaseError(error.text(), kindOf(error.nativeErrorCode()))
{
}

DatabaseError DatabaseError::fileError(const QString &text, int errnoValue)
{
    switch (errnoValue) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return DatabaseError(text, Kind::DiskFull);
    case EIO:
        return DatabaseError(text, Kind::IoError);
    default:
        return DatabaseError(text);
    }
}

#pragma once

#include <QString>
#include <stdexcept>

class QSqlError;

// The one error the store raises: it carries the database's own error text and what kind
// of trouble it is, so a screen can say what to do about it.
class DatabaseError : public std::runtime_error {
public:
    enum class Kind {
        Other,
        // Another connection or copy of the app holds the file; trying again helps.
        Busy,
        // The file is not a database or its contents are broken.
        Damaged,
        DiskFull,
        // The data folder or file cannot be written (or, for a new file, created).
        NotWritable,
        // The disk failed a read or write for another reason (SQLite's "disk I/O error").
        IoError,
    };

    explicit DatabaseError(const QString &text, Kind kind = Kind::Other)
        : std::runtime_error(text.toStdString()), m_text(text), m_kind(kind) {}
    // The kind is read from the driver's SQLite result code.
    explicit DatabaseError(const QSqlError &error);
    // The kind of an SQLite result code (primary or extended).
    static Kind kindOfCode(int sqliteCode);
    // An error of a plain file (not the store), its kind read from the errno of the failure:
    // no room (ENOSPC, EDQUOT, EFBIG) is DiskFull, EIO IoError, anything else Other.
    static DatabaseError fileError(const QString &text, int errnoValue);

    QString text() const { return m_text; }
    Kind kind() const { return m_kind; }

private:
    QString m_text;
    Kind m_kind;
};

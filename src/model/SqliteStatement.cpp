/*
 * Prepares SQL directly on the SQLite handle inside a QtSql connection, binds the arguments and
 * notes each column's position by name. Callers step with next() and read cells while it returns
 * true; rebind() starts the same statement over with new values. The handle is borrowed, so the
 * connection must stay open while the object is in use. A failed prepare, bind or step goes
 * through fail(), which throws the handle's last error.
 */
#include "model/SqliteStatement.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"

#include <QLocale>
#include <QSqlDriver>
#include <sqlite3.h>

sqlite3 *SqliteStatement::handleOf(QSqlDatabase db)
{
    const QVariant handle = db.driver()->handle();
    if (qstrcmp(handle.typeName(), "sqlite3*") != 0 || !handle.isValid())
        throw DatabaseError(QStringLiteral("The database connection has no SQLite handle"));
    // The variant holds the pointer itself, so data() is the address of a sqlite3* and needs one
    // more dereference.
    sqlite3 *raw = *static_cast<sqlite3 *const *>(handle.data());
    if (!raw)
        throw DatabaseError(QStringLiteral("The database is not open"));
    return raw;
}

namespace {

int bind(sqlite3_stmt *stmt, int position, const QVariant &arg)
{
    if (arg.isNull())
        return sqlite3_bind_null(stmt, position);
    switch (arg.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Bool:
        return sqlite3_bind_int64(stmt, position, arg.toLongLong());
    case QMetaType::Double:
        return sqlite3_bind_double(stmt, position, arg.toDouble());
    default: {
        const QString text = storableText(arg.toString());
        // The length is in bytes, so "abc" passes 6. SQLITE_TRANSIENT makes SQLite copy the text,
        // which is gone once this function returns.
        return sqlite3_bind_text16(stmt, position, text.utf16(), int(text.size() * sizeof(char16_t)),
                                   SQLITE_TRANSIENT);
    }
    }
}

} // namespace

SqliteStatement::SqliteStatement(QSqlDatabase db, const QString &sql, const QVariantList &args)
    : m_db(handleOf(db))
{
    if (sqlite3_prepare16_v2(m_db, sql.utf16(), int(sql.size() * sizeof(char16_t)), &m_stmt, nullptr) != SQLITE_OK)
        fail();
    // Placeholders count from 1, list entries from 0. More arguments than placeholders fail;
    // missing ones stay NULL.
    for (int i = 0; i < args.size(); ++i) {
        if (bind(m_stmt, i + 1, args.at(i)) != SQLITE_OK)
            fail();
    }
    const int count = sqlite3_column_count(m_stmt);
    for (int i = 0; i < count; ++i) {
        const QString name = QString::fromUtf8(sqlite3_column_name(m_stmt, i));
        // The first of two equal names wins, as QSqlRecord::indexOf finds it.
        if (!m_columns.contains(name))
            m_columns.insert(name, i);
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_stmt);
}

bool SqliteStatement::next()
{
    const int rc = sqlite3_step(m_stmt);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    fail();
}

void SqliteStatement::rebind(const QVariantList &args)
{
    // SQLite refuses to bind while a statement is part-way through its rows, so the reset comes
    // first. A reset keeps the old values, and clearing them makes a shorter list leave NULLs
    // instead of leftovers.
    sqlite3_reset(m_stmt);
    sqlite3_clear_bindings(m_stmt);
    for (int i = 0; i < args.size(); ++i) {
        if (bind(m_stmt, i + 1, args.at(i)) != SQLITE_OK)
            fail();
    }
}

void SqliteStatement::fail() const
{
    // Reads the handle's most recent error, so it must run before any other call on that
    // connection.
    throw DatabaseError(QString::fromUtf8(sqlite3_errmsg(m_db)), DatabaseError::kindOfCode(sqlite3_extended_errcode(m_db)));
}

bool SqliteStatement::isNull(int column) const
{
    // A negative position, as column() gives for a name not selected, reads as NULL here and in
    // the other readers.
    return column < 0 || sqlite3_column_type(m_stmt, column) == SQLITE_NULL;
}

QByteArrayView SqliteStatement::utf8(int column) const
{
    if (column < 0 || sqlite3_column_type(m_stmt, column) == SQLITE_NULL)
        return {};
    // A number is converted to text by this call, so its byte count is asked for only afterwards.
    const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
    return chars ? QByteArrayView(chars, sqlite3_column_bytes(m_stmt, column)) : QByteArrayView();
}

QString SqliteStatement::text(int column) const
{
    switch (column < 0 ? SQLITE_NULL : sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_TEXT: {
        // The file's own UTF-8, decoded here: no copy through SQLite's heap, which all
        // connections of the process share.
        const auto *chars = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, column));
        const int bytes = sqlite3_column_bytes(m_stmt, column);
        return chars ? QString::fromUtf8(chars, bytes) : QString(QLatin1String(""));
    }
    case SQLITE_BLOB: {
        const auto *chars = static_cast<const char16_t *>(sqlite3_column_text16(m_stmt, column));
        // Counts bytes, two to a QChar: 6 bytes make 3 characters.
        const int bytes = sqlite3_column_bytes16(m_stmt, column);
        // Non-null also when empty: an empty text is not an absent one.
        return chars ? QString(reinterpret_cast<const QChar *>(chars), bytes / int(sizeof(char16_t)))
                     : QString(QLatin1String(""));
    }
    default:
        // Only numbers get here; value() calls back into text() for TEXT and BLOB alone, so the
        // two never loop.
        return value(column).toString();
    }
}

qint64 SqliteStatement::integer(int column) const
{
    if (column >= 0 && sqlite3_column_type(m_stmt, column) == SQLITE_INTEGER)
        return sqlite3_column_int64(m_stmt, column);
    // Other types convert through QVariant: the text "12" gives 12, while NULL or a text that is
    // no number gives 0.
    return value(column).toLongLong();
}

double SqliteStatement::real(int column) const
{
    switch (column < 0 ? SQLITE_NULL : sqlite3_column_type(m_stmt, column)) {
    case SQLITE_NULL:
        return 0.0;
    case SQLITE_INTEGER:
    case SQLITE_FLOAT:
        return sqlite3_column_double(m_stmt, column);
    default:
        return value(column).toDouble();
    }
}

QVariant SqliteStatement::value(int column) const
{
    switch (column < 0 ? SQLITE_NULL : sqlite3_column_type(m_stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qint64(sqlite3_column_int64(m_stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(m_stmt, column));
    case SQLITE_TEXT:
    case SQLITE_BLOB:
        return QVariant(text(column));
    default:
        // Typed as a string yet null, so isNull() holds and a conversion to a number gives 0.
        return QVariant(QMetaType::fromType<QString>());
    }
}

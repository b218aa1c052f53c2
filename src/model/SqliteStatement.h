#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QVariantList>

struct sqlite3;
struct sqlite3_stmt;

// One prepared statement on the SQLite handle of a QtSql connection, read cell by cell
// without a QVariant per cell. Column positions are looked up once, when it is prepared.
// Cells read as QtSql's SQLite driver gives them, so a record is the same either way.
class SqliteStatement {
public:
    // Throws DatabaseError with SQLite's own text when the statement does not prepare or bind.
    SqliteStatement(QSqlDatabase db, const QString &sql, const QVariantList &args);
    ~SqliteStatement();
    // The open connection's SQLite handle; throws DatabaseError when it has none.
    static sqlite3 *handleOf(QSqlDatabase db);
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    // The next row; false at the end. Throws when a step fails (a busy or damaged file).
    bool next();
    // From the start again, with other arguments in place of the ones bound before.
    void rebind(const QVariantList &args);

    // Position of a result column, -1 when it is not selected.
    int column(const QString &name) const { return m_columns.value(name, -1); }
    bool isNull(int column) const;
    // Null for NULL, never null otherwise (an empty text reads empty); numbers as their text.
    QString text(int column) const;
    // The cell's own UTF-8 bytes, valid until the next step; empty for NULL. For comparing a
    // text with one read before, without decoding it again.
    QByteArrayView utf8(int column) const;
    qint64 integer(int column) const;
    // 0 for NULL.
    double real(int column) const;
    // The cell as QtSql holds it (null for NULL).
    QVariant value(int column) const;

private:
    [[noreturn]] void fail() const;

    sqlite3 *m_db = nullptr;
    sqlite3_stmt *m_stmt = nullptr;
    QHash<QString, int> m_columns;
};

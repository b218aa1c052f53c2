#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

class QSqlQuery;

// A connection of its own to one SQLite file, closed and removed with the object; for work
// on files beside the screens' store (copies, candidates for a restore).
class SqliteFile {
public:
    explicit SqliteFile(const QString &path);
    ~SqliteFile();
    SqliteFile(const SqliteFile &) = delete;
    SqliteFile &operator=(const SqliteFile &) = delete;

    QSqlDatabase db() const;
    // Runs sql with its arguments bound; throws DatabaseError on failure.
    QSqlQuery run(const QString &sql, const QVariantList &args = {}) const;
    // The first column of every row.
    QStringList column(const QString &sql, const QVariantList &args = {}) const;

private:
    QString m_name;
};

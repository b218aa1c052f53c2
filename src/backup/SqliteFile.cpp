/*
 * Gives one SQLite file a named Qt connection that lives as long as the object. Only the name is
 * stored; each call looks the connection up again by it.
 */
#include "backup/SqliteFile.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"
#include "model/SqliteTuning.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include <atomic>

SqliteFile::SqliteFile(const QString &path)
{
    static std::atomic<int> counter{0};
    // The atomic counter keeps names distinct even when objects are created on several threads.
    m_name = QStringLiteral("velmora-file-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    // The kept spending totals' triggers round as the app's own connections do.
    SqliteTuning::openConnection(db);
}

SqliteFile::~SqliteFile()
{
    {
        // The inner scope ends this handle first, as removeDatabase() expects none to be left.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase SqliteFile::db() const
{
    return QSqlDatabase::database(m_name, false);
}

QSqlQuery SqliteFile::run(const QString &sql, const QVariantList &args) const
{
    return runBound(db(), sql, args);
}

QStringList SqliteFile::column(const QString &sql, const QVariantList &args) const
{
    QSqlQuery query = run(sql, args);
    QStringList values;
    while (query.next())
        values.append(query.value(0).toString());
    // next() returns false both after the last row and on an error.
    if (query.lastError().isValid())
        throw DatabaseError(query.lastError());
    return values;
}

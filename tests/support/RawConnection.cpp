/*
 * Registers a named SQLite connection and looks it up by that name for each statement, so the
 * object itself keeps only the name.
 */
#include "RawConnection.h"

#include <QSqlQuery>

#include <atomic>

RawConnection::RawConnection(const QString &file)
{
    // Names must differ, because adding a connection under a name in use replaces the earlier one.
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("raw-connection-%1").arg(++counter);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(file);
    // Waits up to 5000 ms for another connection's lock before a statement fails.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    db.open();
}

RawConnection::~RawConnection()
{
    // The handle is a temporary that ends with this statement, since removeDatabase warns while
    // one is still in use.
    QSqlDatabase::database(m_name, false).close();
    QSqlDatabase::removeDatabase(m_name);
}

bool RawConnection::exec(const QString &sql) const
{
    return QSqlQuery(db()).exec(sql);
}

QVariant RawConnection::value(const QString &sql) const
{
    QSqlQuery query(db());
    return query.exec(sql) && query.next() ? query.value(0) : QVariant();
}

int RawConnection::count(const QString &table) const
{
    const QVariant rows = value(QStringLiteral("SELECT count(*) FROM ") + table);
    return rows.isValid() ? rows.toInt() : -1;
}

QSqlDatabase RawConnection::db() const
{
    return QSqlDatabase::database(m_name, false);
}

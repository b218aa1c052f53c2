/*
 * Records a transaction's changes through an SQLite session attached to the synced tables, which
 * sees only what is written after the constructor. beforeCommit turns the session into a changeset
 * and hands it to Outbox::record; afterCommit then announces it if anything was stored. exec and
 * run wrap a lone write in a TransactionGuard and pass other statements straight through.
 */
#include "sync/ChangeCapture.h"

#include "model/BoundQuery.h"
#include "model/DatabaseError.h"
#include "model/TransactionGuard.h"
#include "sync/Changeset.h"
#include "sync/Outbox.h"
#include "sync/SqliteSession.h"
#include "sync/SyncNotice.h"
#include "sync/SyncedTables.h"

#include <QSqlError>

namespace {

bool isWrite(const QString &sql)
{
    static const QStringList verbs = {QStringLiteral("INSERT"), QStringLiteral("UPDATE"), QStringLiteral("DELETE"),
                                      QStringLiteral("REPLACE")};
    // Seven characters cover the longest verb, REPLACE; an indented "update trips" is cut to
    // "UPDATE " and matches.
    const QString start = sql.trimmed().left(7).toUpper();
    for (const QString &verb : verbs) {
        if (start.startsWith(verb))
            return true;
    }
    return false;
}

} // namespace

ChangeCapture::ChangeCapture(QSqlDatabase db) : m_db(db)
{
    sqlite3 *handle = sqliteHandleOf(db);
    if (sqlite3session_create(handle, "main", &m_session) != SQLITE_OK) {
        m_session = nullptr;
        return;
    }
    for (const QString &table : SyncedTables::names()) {
        if (sqlite3session_attach(m_session, table.toUtf8().constData()) != SQLITE_OK) {
            sqlite3session_delete(m_session);
            m_session = nullptr;
            return;
        }
    }
}

ChangeCapture::~ChangeCapture()
{
    // Still set if beforeCommit never ran, as after a rollback, or found nothing changed.
    if (m_session)
        sqlite3session_delete(m_session);
}

void ChangeCapture::beforeCommit()
{
    if (!m_session || sqlite3session_isempty(m_session))
        return;
    int size = 0;
    void *data = nullptr;
    const int rc = sqlite3session_changeset(m_session, &size, &data);
    // Copied before sqlite3_free; buffer and session are both released ahead of the check, so a
    // throw leaks neither.
    const QByteArray changeset(static_cast<const char *>(data), size);
    sqlite3_free(data);
    sqlite3session_delete(m_session);
    m_session = nullptr;
    if (rc != SQLITE_OK)
        throw DatabaseError(QStringLiteral("The change could not be recorded for sync"));
    // The caller may still ask for the id its insert was given; the outbox's rows keep theirs.
    sqlite3 *handle = sqliteHandleOf(m_db);
    const sqlite3_int64 lastInsert = sqlite3_last_insert_rowid(handle);
    m_captured = Outbox::record(m_db, Changeset::read(changeset));
    sqlite3_set_last_insert_rowid(handle, lastInsert);
}

void ChangeCapture::afterCommit()
{
    if (m_captured)
        SyncNotice::instance()->announceLocalChange();
}

void ChangeCapture::exec(QSqlDatabase db, const QString &sql, QSqlQuery &query)
{
    run(db, sql, [&query] {
        if (!query.exec())
            throw DatabaseError(query.lastError());
    });
}

void ChangeCapture::run(QSqlDatabase db, const QString &sql, const std::function<void()> &step)
{
    // Autocommit is off inside an open transaction: the step then joins that one, since SQLite has
    // no nested BEGIN.
    if (!isWrite(sql) || !sqlite3_get_autocommit(sqliteHandleOf(db))) {
        step();
        return;
    }
    TransactionGuard transaction(db);
    step();
    transaction.commit();
}

/*
 * Puts BEGIN IMMEDIATE, COMMIT and ROLLBACK around one scope, with an optional change capture that
 * is made after the BEGIN and dropped before the ROLLBACK.
 */
#include "model/TransactionGuard.h"

#include "model/DatabaseError.h"
#include "sync/ChangeCapture.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {
void execOrThrow(QSqlDatabase &db, const char *sql)
{
    QSqlQuery query(db);
    if (!query.exec(QString::fromLatin1(sql)))
        throw DatabaseError(query.lastError());
}
} // namespace

TransactionGuard::TransactionGuard(QSqlDatabase db, Capture capture) : m_db(std::move(db))
{
    // IMMEDIATE takes the write lock up front, so a busy file fails here, before any change.
    execOrThrow(m_db, "BEGIN IMMEDIATE");
    if (capture == Capture::On)
        m_capture = std::make_unique<ChangeCapture>(m_db);
}

TransactionGuard::~TransactionGuard()
{
    m_capture.reset();
    if (!m_done) {
        QSqlQuery query(m_db);
        query.exec(QStringLiteral("ROLLBACK"));
    }
}

void TransactionGuard::commit()
{
    if (m_capture)
        m_capture->beforeCommit();
    execOrThrow(m_db, "COMMIT");
    // Set after COMMIT has succeeded: one that throws leaves m_done false, so the destructor still
    // rolls back and frees the write lock.
    m_done = true;
    if (m_capture)
        m_capture->afterCommit();
}

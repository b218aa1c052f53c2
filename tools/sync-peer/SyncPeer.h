#pragma once

#include "model/VelmoraDAO.h"
#include "sync/SyncService.h"

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTextStream>

// One device in a process of its own, for end-to-end sync runs: the real store in a data folder
// and the real SyncService, driven by one command a line on standard input; each answer is one
// line on standard output that starts with its command's word.
//   relay URL        -> relay ok
//   pair             -> pair CODE                 (this device makes the log and a one-time code)
//   join CODE        -> join ok
//   trip TITLE       -> trip ok
//   expense TEXT     -> expense ok                (on the first trip)
//   sync             -> sync ok | sync error TEXT (one round: push, then pull)
//   churn PREFIX     -> round ok | round error TEXT, a line a round: adds "PREFIX-n", syncs, again
//   stop             -> stop N                    (ends churning after its round; N expenses added)
//   state            -> state waiting=W outbox=T pulled=P
//   expenses         -> expenses D1|D2|...        (the first trip's, sorted)
//   dump             -> dump BASE64               (the synced rows with shared ids)
//   quit
// A command that fails answers "WORD error TEXT". The device's token lives only in this
// process's memory, never in a file.
class SyncPeer : public QObject {
    Q_OBJECT
public:
    SyncPeer();

private:
    void readCommands();
    void run(const QString &word, const QString &argument);
    void answer(const QString &word, const QString &text);
    void addExpense(const QString &description);
    void churnRound();
    void onSynced(const QString &error);
    QString state();
    QString expenses();

    VelmoraDAO m_dao;
    SyncService m_service;
    QSocketNotifier m_input;
    QByteArray m_pending;
    QTextStream m_out;
    QString m_waitingFor; // "pair" or "join" while the relay answers one
    bool m_syncAsked = false;
    QString m_churnPrefix;
    int m_churned = 0;
    bool m_churning = false;
    bool m_stopAsked = false;
};

#pragma once

#include <QMutex>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

class QTimer;

// What changed in the stored data, told to every screen of the process whichever store
// connection wrote it: a screen, the background conversion, a restore. Writes through any
// VelmoraDAO note their change; the notes of one turn of the event loop go out together,
// once, after the writes that made them have committed. Commits of other processes are
// found by watching the file's data version and told as a change of everything.
// A trip id of 0 means any trip.
class DataEvents : public QObject {
    Q_OBJECT
public:
    enum class ListKind { Packlist, Links, Contacts };
    Q_ENUM(ListKind)

    static DataEvents *instance();

    // One change a write made.
    enum class What { Expenses, Trips, Plans, Packlist, Links, Contacts, ExpenseTypes, Everything };
    struct Change {
        What what;
        int tripId = 0;
        bool operator==(const Change &other) const { return what == other.what && tripId == other.tripId; }
    };

    // What a store operation changed, told once it has committed, from any thread: at once
    // on the main thread, else on its next turn.
    void changed(const QList<Change> &changes);
    // Called before a store operation writes: what other processes committed until now is
    // theirs, what the file holds after the write is this process's own.
    void aboutToWrite();

    // Watches the database file for commits of other processes (the app's file, opened on
    // the main thread); another file replaces the one watched.
    void watch(const QString &file);
    // Looks for another process's commit now; the watch also looks twice a second.
    void checkFile();

signals:
    void expensesChanged(int tripId);
    void tripsChanged();
    void plansChanged(int tripId);
    void listsChanged(DataEvents::ListKind kind, int tripId);
    void expenseTypesChanged();
    // note: what to tell the traveller once the screens are back.
    void dataReplaced(const QString &note);
    // Rows of these tables changed without a screen changing them (they arrived by sync).
    void rowsChanged(const QStringList &tables);

private:
    DataEvents();
    friend size_t qHash(const Change &change, size_t seed) { return qHashMulti(seed, int(change.what), change.tripId); }
    void flush();
    qint64 dataVersion();
    void closeWatch();

    QMutex m_mutex;
    QSet<Change> m_notes;
    bool m_flushQueued = false;
    // Set by a write of this process on another thread since the file was last looked at:
    // a new data version is then taken as this process's own.
    bool m_ownWrite = false;
    QString m_watched;
    QString m_connection;
    qint64 m_version = -1;
    QTimer *m_poll = nullptr;
};

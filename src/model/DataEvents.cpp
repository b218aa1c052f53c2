/*
 * Collects notes of data changes from any thread and turns them into Qt signals on the thread this
 * object lives in. changed() stores notes under the mutex and flush() sends them merged.
 * Alongside, a timer compares the data version of the watched file on a separate read-only
 * connection; a move that this process did not cause becomes a change of everything. Telling own
 * writes from others rests on aboutToWrite() coming before a write and changed() after its commit.
 */
#include "model/DataEvents.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace {

constexpr int POLL_MS = 500;

} // namespace

DataEvents *DataEvents::instance()
{
    // Not deleted, so it is still there to receive the application's destroyed signal.
    static DataEvents *events = new DataEvents;
    return events;
}

DataEvents::DataEvents()
    : m_connection(QStringLiteral("velmora-watch"))
{
    if (QCoreApplication *app = QCoreApplication::instance()) {
        // The first call may come from a worker thread; moving here makes the timer, the queued
        // flush and the watch share the application's thread.
        moveToThread(app->thread());
        // The watch's connection goes with the application, not after it.
        connect(app, &QCoreApplication::aboutToQuit, this, &DataEvents::closeWatch);
        // Runs directly, as no event loop may be left to deliver a queued call. A second
        // closeWatch finds nothing left to close.
        connect(app, &QObject::destroyed, this, &DataEvents::closeWatch, Qt::DirectConnection);
    }
    // A restore replaces the file: the watch starts again on the new one.
    connect(this, &DataEvents::dataReplaced, this, [this] {
        // The path is taken out first because watch() ignores the file already noted in m_watched.
        const QString file = std::exchange(m_watched, QString());
        closeWatch();
        watch(file);
    });
}

void DataEvents::changed(const QList<Change> &changes)
{
    if (changes.isEmpty())
        return;
    {
        QMutexLocker lock(&m_mutex);
        const bool mainThread = QThread::currentThread() == thread();
        for (const Change &change : changes) {
            m_notes.insert(change);
            // Only other threads need the flag: for a main-thread write, flush() records the new
            // version itself. Everything is no write of this process, so it does not count.
            if (change.what != What::Everything && !mainThread)
                m_ownWrite = true;
        }
        // The flush already under way to the main thread will pick up these notes too.
        if (m_flushQueued)
            return;
        m_flushQueued = true;
    }
    if (QThread::currentThread() == thread())
        flush();
    else
        QMetaObject::invokeMethod(this, &DataEvents::flush, Qt::QueuedConnection);
}

void DataEvents::aboutToWrite()
{
    // Another process's commit has to be noticed before this write moves the version as well, or
    // flush() would take both as its own.
    if (QThread::currentThread() == thread())
        checkFile();
}

void DataEvents::flush()
{
    // The writes told here have committed: the file's version now is this process's own.
    if (m_poll)
        m_version = dataVersion();
    QSet<Change> notes;
    {
        // The notes are swapped out under the lock and the signals go out after it is released, so
        // a slot may call changed() without a deadlock.
        QMutexLocker lock(&m_mutex);
        notes = std::exchange(m_notes, {});
        m_flushQueued = false;
    }
    const auto has = [&notes](What what) {
        return std::any_of(notes.cbegin(), notes.cend(), [what](const Change &n) { return n.what == what; });
    };
    const bool everything = has(What::Everything);
    if (everything || has(What::Trips))
        emit tripsChanged();
    if (everything || has(What::ExpenseTypes))
        emit expenseTypesChanged();
    // A change of any trip's expenses is one signal; the ones of several trips one each.
    QSet<int> expenseTrips;
    QSet<int> planTrips;
    for (const Change &n : std::as_const(notes)) {
        if (n.what == What::Expenses)
            expenseTrips.insert(n.tripId);
        else if (n.what == What::Plans)
            planTrips.insert(n.tripId);
    }
    // 0 stands for any trip and absorbs the others: notes for 0, 3 and 7 send one signal with 0.
    if (everything || expenseTrips.contains(0))
        expenseTrips = {0};
    if (everything || planTrips.contains(0))
        planTrips = {0};
    for (int trip : std::as_const(expenseTrips))
        emit expensesChanged(trip);
    for (int trip : std::as_const(planTrips))
        emit plansChanged(trip);
    const QList<QPair<What, ListKind>> lists{
        {What::Packlist, ListKind::Packlist}, {What::Links, ListKind::Links}, {What::Contacts, ListKind::Contacts}};
    for (const auto &[what, kind] : lists) {
        if (everything) {
            emit listsChanged(kind, 0);
            continue;
        }
        for (const Change &n : std::as_const(notes)) {
            if (n.what == what)
                emit listsChanged(kind, n.tripId);
        }
    }
}

void DataEvents::watch(const QString &file)
{
    if (QThread::currentThread() != thread() || file == m_watched || file.isEmpty())
        return;
    closeWatch();
    m_watched = file;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        // Encoding the path keeps a "?" or "#" in a file name from being read as part of the URI;
        // mode=ro means a missing file is not created.
        db.setDatabaseName(QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded) + QStringLiteral("?mode=ro"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=200"));
        if (!db.open()) {
            closeWatch();
            m_watched = file;
            return;
        }
    }
    // The starting point: commits made before this are not reported.
    m_version = dataVersion();
    m_poll = new QTimer(this);
    m_poll->setInterval(POLL_MS);
    connect(m_poll, &QTimer::timeout, this, &DataEvents::checkFile);
    m_poll->start();
}

void DataEvents::checkFile()
{
    // The watch's connection belongs to the main thread.
    if (!m_poll || QThread::currentThread() != thread())
        return;
    const qint64 version = dataVersion();
    bool own;
    {
        QMutexLocker lock(&m_mutex);
        own = std::exchange(m_ownWrite, false);
    }
    // -1 means the version could not be read; the last known one stays for the next look.
    if (version < 0 || version == m_version)
        return;
    m_version = version;
    // A new version with no write of this process since the last look is another's.
    if (!own)
        changed({{What::Everything, 0}});
}

// SQLite changes this number when any other connection commits, the stores of this process
// included, hence the own-write bookkeeping. Values compare only within one connection, so the
// watch keeps its own open.
qint64 DataEvents::dataVersion()
{
    if (!QSqlDatabase::contains(m_connection))
        return -1;
    QSqlQuery query(QSqlDatabase::database(m_connection, false));
    if (!query.exec(QStringLiteral("PRAGMA data_version")) || !query.next())
        return -1;
    const qint64 version = query.value(0).toLongLong();
    query.finish();
    return version;
}

// Leaves m_watched alone; callers that want the same file watched again clear it first.
void DataEvents::closeWatch()
{
    delete m_poll;
    m_poll = nullptr;
    m_version = -1;
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

// Applying synced changes: the engine (ids turned local, each row's clock weighed, tombstones
// kept, then changeset_apply_v2) against SQLite's bare changeset_apply of the same changesets
// on a like file, in one run so the ratio holds on any machine.
#include "BenchSupport.h"

#include "model/BoundQuery.h"
#include "model/TransactionGuard.h"
#include "model/VelmoraDAO.h"
#include "sync/ChangeApplier.h"
#include "sync/Outbox.h"
#include "sync/SqliteSession.h"

#include <QElapsedTimer>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

constexpr int CHANGES = 100000;
constexpr int PER_CHANGESET = 100;

// Writes one trip and CHANGES expenses into a throwaway file and returns what its outbox then
// holds, so both sides replay the same list. The expenses rely on the trip getting id 1 in the new
// file.
QList<Outbox::Entry> madeChanges()
{
    QTemporaryDir dir;
    VelmoraDAO source;
    source.openDatabase(dir.filePath(VelmoraDAO::databaseFileName()));
    QSqlDatabase db = source.sqlConnection();
    runBound(db, QStringLiteral("INSERT INTO trips (title, homeCurrency) VALUES ('Lisbon', 'EUR')"));
    for (int made = 0; made < CHANGES; made += PER_CHANGESET) {
        TransactionGuard transaction(db);
        // Each row gets its own amount and text: in the round where made is 300, i = 7 gives 307
        // and "coffee 307".
        for (int i = 0; i < PER_CHANGESET; ++i)
            runBound(db, QStringLiteral("INSERT INTO expenses (trip_id, expType_id, paidCurrency, homeCurrency, expDate,"
                                        " amount, description, exchangeRate) VALUES (1, 2, 'EUR', 'EUR', '2026-12-21', ?, ?, 1)"),
                     {made + i, QStringLiteral("coffee %1").arg(made + i)});
        transaction.commit();
    }
    return Outbox::all(db);
}

// Conflict handler of the bare run: the conflicting change is skipped and the rest of the
// changeset still goes in, where an abort would roll it back.
int omit(void *, int, sqlite3_changeset_iter *)
{
    return SQLITE_CHANGESET_OMIT;
}

void BM_ApplySyncedChanges(benchmark::State &state)
{
    const QList<Outbox::Entry> entries = madeChanges();
    double engineSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        QTemporaryDir engineDir;
        VelmoraDAO engine;
        engine.openDatabase(engineDir.filePath(VelmoraDAO::databaseFileName()));
        ChangeApplier applier(engine.sqlConnection());
        QElapsedTimer timer;
        // Started once the file is open and the applier built, so neither counts in the engine's
        // time.
        timer.start();
        for (const Outbox::Entry &entry : entries)
            applier.apply(entry.device, entry.hlc, entry.data);
        engineSeconds = timer.nsecsElapsed() / 1e9;

        QTemporaryDir bareDir;
        VelmoraDAO bare;
        bare.openDatabase(bareDir.filePath(VelmoraDAO::databaseFileName()));
        sqlite3 *handle = sqliteHandleOf(bare.sqlConnection());
        timer.restart();
        for (const Outbox::Entry &entry : entries) {
            // One transaction per changeset, as the engine commits each.
            sqlite3_exec(handle, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            // The apply call takes a non-const pointer. Calling data() on this copy detaches it,
            // so the shared entry stays untouched and the copying counts in the bare time.
            QByteArray data = entry.data;
            sqlite3changeset_apply(handle, int(data.size()), data.data(), nullptr, omit, nullptr);
            sqlite3_exec(handle, "COMMIT", nullptr, nullptr, nullptr);
        }
        bareSeconds = timer.nsecsElapsed() / 1e9;
    }
    state.counters["changes"] = CHANGES;
    state.counters["engine_s"] = engineSeconds;
    state.counters["bare_s"] = bareSeconds;
    // A ratio of 2 means the engine took twice as long as the bare apply.
    state.counters["ratio"] = engineSeconds / bareSeconds;
}

} // namespace

// One iteration, as the seconds are assigned and not summed. The library's own time covers both
// runs and the opening of their files, so compare the counters.
BENCHMARK(BM_ApplySyncedChanges)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    return runScreenBenchmarks(argc, argv);
}

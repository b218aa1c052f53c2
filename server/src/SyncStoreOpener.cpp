/*
 * Chooses the sync store's engine from the configuration: PostgreSQL when a URL is set, otherwise
 * a SQLite file. Nothing is opened here; the returned function builds a new store on each call and
 * holds its own copy of the URL or path, so the config need not outlive it.
 */
#include "SyncStoreOpener.h"

#include "Log.h"
#include "PostgresSyncConnection.h"
#include "SqlSyncStore.h"
#include "SqliteSyncConnection.h"

#include <filesystem>

namespace {
// Enough for the workers that wait on the counter lock of busy logs and those that read.
constexpr int kPostgresConnections = 16;
constexpr int kSqliteConnections = 4;
} // namespace

SyncRelay::StoreOpener syncStoreOpener(const ServerConfig &config)
{
    if (!config.syncStoreUrl.empty()) {
        const std::string url = config.syncStoreUrl;
        return [url] {
            auto store = std::make_unique<SqlSyncStore>(
                PostgresSyncConnection::dialect(), [url] { return std::make_unique<PostgresSyncConnection>(url); },
                kPostgresConnections);
            Log::info("sync: changesets kept in PostgreSQL at " + url);
            return store;
        };
    }
    // With syncStorePath empty, a ratesDir of /data gives /data/sync.sqlite.
    const std::string path = config.syncStorePath.empty() ? config.ratesDir + "/sync.sqlite" : config.syncStorePath;
    return [path] {
        std::error_code error;
        // Failure is reported in error, not thrown, so a bare file name with its empty parent path
        // still goes on to opening.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
        auto store = std::make_unique<SqlSyncStore>(
            SqliteSyncConnection::dialect(), [path] { return std::make_unique<SqliteSyncConnection>(path); },
            kSqliteConnections);
        Log::info("sync: changesets kept in " + path);
        return store;
    };
}

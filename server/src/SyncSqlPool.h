#pragma once

#include "SyncSql.h"

#include <condition_variable>
#include <functional>
#include <mutex>

// Up to a fixed number of connections, opened when first needed and shared by the workers.
class SyncSqlPool {
public:
    using Opener = std::function<std::unique_ptr<SyncSqlConnection>()>;

    class Lease {
    public:
        Lease(SyncSqlPool &pool, std::unique_ptr<SyncSqlConnection> connection)
            : m_pool(pool), m_connection(std::move(connection)) {}
        ~Lease()
        {
            if (m_owned)
                m_pool.giveBack(std::move(m_connection));
        }
        Lease(Lease &&other) noexcept : m_pool(other.m_pool), m_connection(std::move(other.m_connection))
        {
            other.m_owned = false;
        }
        Lease(const Lease &) = delete;
        Lease &operator=(const Lease &) = delete;
        SyncSqlConnection *operator->() const { return m_connection.get(); }
        SyncSqlConnection &operator*() const { return *m_connection; }

    private:
        SyncSqlPool &m_pool;
        std::unique_ptr<SyncSqlConnection> m_connection;
        bool m_owned = true;
    };

    SyncSqlPool(Opener opener, int size) : m_opener(std::move(opener)), m_size(size) {}

    int size() const { return m_size; }

    // Waits for a free connection; throws SyncStoreError when a new one cannot be opened.
    Lease take();

private:
    void giveBack(std::unique_ptr<SyncSqlConnection> connection);

    Opener m_opener;
    int m_size;
    int m_open = 0;
    std::mutex m_mutex;
    std::condition_variable m_freed;
    std::vector<std::unique_ptr<SyncSqlConnection>> m_idle;
};

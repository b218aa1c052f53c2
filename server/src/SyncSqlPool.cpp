/*
 * Lends out connections: take reuses an idle one or opens another, and giveBack, called when a
 * Lease ends, keeps or drops it. m_open counts idle, lent and opening connections.
 */
#include "SyncSqlPool.h"

#include "SyncStore.h"

SyncSqlPool::Lease SyncSqlPool::take()
{
    std::unique_lock lock(m_mutex);
    m_freed.wait(lock, [this] { return !m_idle.empty() || m_open < m_size; });
    if (!m_idle.empty()) {
        auto connection = std::move(m_idle.back());
        m_idle.pop_back();
        return Lease(*this, std::move(connection));
    }
    ++m_open;
    lock.unlock();
    try {
        return Lease(*this, m_opener());
    } catch (...) {
        // Releases the slot reserved above; giveBack locks m_mutex, so it must be unlocked by now.
        giveBack(nullptr);
        throw;
    }
}

void SyncSqlPool::giveBack(std::unique_ptr<SyncSqlConnection> connection)
{
    {
        const std::lock_guard lock(m_mutex);
        if (connection && connection->usable())
            m_idle.push_back(std::move(connection));
        else
            --m_open;
    }
    m_freed.notify_one();
}

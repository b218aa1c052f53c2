/*
 * Counts open connections per address under one mutex; each place handed out gives its count back
 * once, when destroyed.
 */
#include "ClientConnections.h"

ClientConnections::Place::~Place()
{
    if (m_owner)
        m_owner->leave(m_address);
}

std::optional<ClientConnections::Place> ClientConnections::enter(const std::string &address)
{
    const std::lock_guard lock(m_mutex);
    int &open = m_open[address];
    if (open >= m_perClient)
        return std::nullopt;
    ++open;
    return Place(*this, address);
}

void ClientConnections::leave(const std::string &address)
{
    const std::lock_guard lock(m_mutex);
    const auto entry = m_open.find(address);
    // Dropping the entry at zero keeps departed addresses from piling up.
    if (entry != m_open.end() && --entry->second <= 0)
        m_open.erase(entry);
}

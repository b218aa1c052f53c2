/*
 * Counts the places in use per kind under a mutex; enter takes one, and the Place it returns gives
 * it back through leave when destroyed.
 */
#include "PlaceLimit.h"

PlaceLimit::Place::~Place()
{
    if (m_owner)
        m_owner->leave(m_kind);
}

std::optional<PlaceLimit::Place> PlaceLimit::enter(const std::string &kind)
{
    const std::lock_guard lock(m_mutex);
    int &open = m_open[kind];
    if (open >= m_perKind)
        return std::nullopt;
    ++open;
    return Place(*this, kind);
}

void PlaceLimit::leave(const std::string &kind)
{
    const std::lock_guard lock(m_mutex);
    const auto entry = m_open.find(kind);
    // Erasing at zero keeps the map from growing with kinds that no longer hold a place.
    if (entry != m_open.end() && --entry->second <= 0)
        m_open.erase(entry);
}

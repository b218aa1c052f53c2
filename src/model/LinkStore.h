#pragma once

#include "model/Records.h"
#include "model/StoreSql.h"
#include "model/TripBudget.h"
#include "model/WindowKey.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The saved links. Its SQL and its one row mapping; VelmoraDAO is its face.
class LinkStore {
public:
    explicit LinkStore(const StoreSql &sql);

    QList<Link> getLinks();
    void createLink(Link &link);
    void deleteLink(int id);

private:

    StoreSql m_sql;
};

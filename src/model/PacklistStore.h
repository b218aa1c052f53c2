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

// The packing list of each trip. Its SQL and its one row mapping; VelmoraDAO is its face.
class PacklistStore {
public:
    explicit PacklistStore(const StoreSql &sql);

    QList<Packlist> getPacklist(const QString &tripId);
    void createPacklistItem(Packlist &item);
    void markPacklistItemDone(int id, int done);
    void deletePackList(int id);

private:

    StoreSql m_sql;
};

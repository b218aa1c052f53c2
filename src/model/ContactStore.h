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

// The contacts, of one trip or of every trip. Its SQL and its one row mapping; VelmoraDAO is its face.
class ContactStore {
public:
    explicit ContactStore(const StoreSql &sql);

    QList<Contact> getContacts(const QString &tripId);
    void createContact(Contact &contact);
    void deleteContact(int id);

private:

    StoreSql m_sql;
};

/*
 * Lists, adds and deletes rows of the contacts table through the StoreSql given at construction;
 * rows read back become Contact values in contactRow.
 */
#include "model/ContactStore.h"

#include "model/DatabaseError.h"
#include "model/DateTextMatch.h"
#include "model/PlainNumber.h"
#include "model/SqliteStatement.h"
#include "model/TransactionGuard.h"
#include "model/WindowedList.h"

#include <QSqlError>
#include <QSqlQuery>
#include <cmath>

namespace {

Contact contactRow(const ResultRow &row)
{
    Contact contact;
    contact.loaded = true;
    contact.id = row.integer(QStringLiteral("id"));
    contact.trip_id = row.integer(QStringLiteral("trip_id"));
    contact.name = row.textOrEmpty(QStringLiteral("name"));
    contact.phone = row.textOrEmpty(QStringLiteral("phone"));
    return contact;
}

} // namespace

ContactStore::ContactStore(const StoreSql &sql)
    : m_sql(sql)
{
}

// A contact stored with trip_id 0 shows in every trip. An empty tripId lists just those; "7" lists
// trip 7's together with them, in one order by name.
QList<Contact> ContactStore::getContacts(const QString &tripId)
{
    if (tripId.isEmpty())
        return m_sql.list(QStringLiteral("SELECT * FROM contacts WHERE trip_id=0 ORDER BY name"), {}, contactRow);
    return m_sql.list(QStringLiteral("SELECT * FROM contacts WHERE trip_id = ? OR trip_id=0 ORDER BY name"), {textArg(tripId)},
                contactRow);
}

void ContactStore::createContact(Contact &contact)
{
    // The id is not among the columns written and contact.id keeps the caller's value;
    // deleteContact needs the id that a later getContacts reads.
    m_sql.exec(QStringLiteral("INSERT INTO contacts (trip_id,name,phone) VALUES (?,?,?)"),
         {contact.trip_id, textArg(contact.name), textArg(contact.phone)});
    contact.loaded = true;
}

void ContactStore::deleteContact(int id)
{
    m_sql.exec(QStringLiteral("DELETE FROM contacts WHERE id = ?"), {id});
}

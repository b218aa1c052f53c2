/*
 * Builds one trip, packing item, link or contact per call and stores it through a DAO of its own
 * that lives only for that call, so tests need not supply one. Trips go through
 * StoreFixture::addTrip(), which looks up the new id.
 */
#include "UtilitiesFixture.h"

#include "StoreFixture.h"

#include "model/VelmoraDAO.h"

namespace UtilitiesFixture {

int addTrip(const QString &title)
{
    // A named object, because StoreFixture::addTrip() takes a non-const reference.
    VelmoraDAO dao;
    Trips trip;
    trip.title = title;
    trip.homeCurrency = QStringLiteral("EUR");
    trip.tripCurrency = QStringLiteral("JPY");
    return StoreFixture::addTrip(dao, trip);
}

void addItem(int tripId, const QString &item, int done)
{
    Packlist record;
    record.trip_id = tripId;
    record.item = item;
    record.done = done;
    VelmoraDAO().createPacklistItem(record);
}

void addLink(const QString &name, const QString &url)
{
    Link link;
    link.name = name;
    link.url = url;
    VelmoraDAO().createLink(link);
}

void addContact(int tripId, const QString &name, const QString &phone)
{
    Contact contact;
    contact.trip_id = tripId;
    contact.name = name;
    contact.phone = phone;
    VelmoraDAO().createContact(contact);
}

} // namespace UtilitiesFixture

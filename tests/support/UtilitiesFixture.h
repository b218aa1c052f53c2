#pragma once

#include <QString>

// Records the Utilities screen's tests put in the current (fresh) database.
namespace UtilitiesFixture {

// Stores a trip (home EUR, foreign JPY) and returns its id.
int addTrip(const QString &title);
void addItem(int tripId, const QString &item, int done = 0);
void addLink(const QString &name, const QString &url);
// tripId 0: a general contact, shown with every trip.
void addContact(int tripId, const QString &name, const QString &phone);

} // namespace UtilitiesFixture

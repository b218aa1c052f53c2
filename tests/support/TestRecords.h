#pragma once

#include "model/Records.h"

#include <QString>

// The records the tests build, before they are stored or handed to a screen: one place for
// their usual values, so a test names only what it is about.
namespace TestRecords {

// A trip "title", described as "<title> trip", without a photo.
Trips trip(const QString &title, const QString &home = QStringLiteral("CAD"),
           const QString &foreign = QStringLiteral("EUR"), const QString &date = QStringLiteral("March 5, 2001"));

// An expense of the trip, amount paid converted at rate.
Expense expense(int tripId, int typeId, double amount, double rate, const QString &date = QStringLiteral("May 1, 2024"),
                const QString &paid = QStringLiteral("EUR"), const QString &home = QStringLiteral("CAD"),
                const QString &description = QStringLiteral("lunch"));

// A trip as a list shows it: its id and title.
AllTripDetails tripRow(int id, const QString &title);

} // namespace TestRecords

/*
 * Fills records in memory and stores nothing: each function starts from a default-made record,
 * sets the fields it was given, and leaves the others at the record type's defaults.
 */
#include "TestRecords.h"

namespace TestRecords {

Trips trip(const QString &title, const QString &home, const QString &foreign, const QString &date)
{
    Trips t;
    t.title = title;
    t.description = title + QStringLiteral(" trip");
    t.tripDate = date;
    t.homeCurrency = home;
    t.tripCurrency = foreign;
    t.tripPhoto = QStringLiteral("");
    return t;
}

Expense expense(int tripId, int typeId, double amount, double rate, const QString &date, const QString &paid,
                const QString &home, const QString &description)
{
    Expense e;
    e.trip_id = tripId;
    e.expType_id = typeId;
    // The amount stays in the paid currency; the rate is only carried beside it, not applied.
    e.amount = amount;
    e.exchangeRate = rate;
    e.expDate = date;
    e.paidCurrency = paid;
    e.homeCurrency = home;
    e.description = description;
    return e;
}

AllTripDetails tripRow(int id, const QString &title)
{
    AllTripDetails t;
    t.id = id;
    t.title = title;
    return t;
}

} // namespace TestRecords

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

// The trips table: trips with their end date and budget. Its SQL and its one row mapping; VelmoraDAO is its face.
class TripStore {
public:
    // screenWidth: what each trip row's width is reckoned from.
    TripStore(const StoreSql &sql, std::function<int()> screenWidth);

    QList<AllTripDetails> getTrips();
    QList<AllTripDetails> getTripsWithBlankOption();
    QList<Trips> getTrip(const QString &id);
    std::optional<QString> getHomeCurrency(const QString &tripId);
    void createTrip(Trips &trip);
    void updateTrip(Trips &trip);
    void deleteTrip(int id);
    TripBudget getTripBudget(const QString &tripId);
    QHash<int, TripBudget> getTripBudgets();
    void createTripWithBudget(Trips &trip, const TripBudget &budget);
    void updateTripWithBudget(Trips &trip, const TripBudget &budget);
    void updateTripBudget(int tripId, const TripBudget &budget);

private:
    void writeTripBudget(const QString &condition, const QVariantList &args, const TripBudget &budget);

    StoreSql m_sql;
    std::function<int()> m_screenWidth;
};

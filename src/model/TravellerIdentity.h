#pragma once

#include <QSqlDatabase>
#include <QString>

// Who "me" is in a trip on this device. Member 0 is the trip's owner on every device: the
// owner's devices name them by the setting, a companion's device by the name the owner's device
// sent with the trip (trip_owner, synced). A companion's device says once which member it is;
// that stays on the device (sync_trip_log.self_member, beside the log it belongs to), since the
// same rows mean another member on every companion's device. A trip that is not shared, or that
// this device shared, is member 0's as it always was.
class TravellerIdentity {
public:
    explicit TravellerIdentity(QSqlDatabase db) : m_db(db) {}

    // Whether this device holds the trip as a companion's (it joined the trip's log).
    bool joined(int tripId);
    // This device's member of the trip: member 0 unless a companion's device chose another.
    int self(int tripId);
    // A companion's device that has not said yet which member it is.
    bool undecided(int tripId);
    // On a companion's device: this device is that member of the trip from now on.
    void choose(int tripId, int memberId);
    // Member 0's name as this device shows it.
    QString ownerName(int tripId, const QString &myName);

    // The owner's name travels with each trip this device shared, so companions name member 0.
    void publishOwner(int tripId, const QString &name);
    void publishOwnerOfSharedTrips(const QString &name);

private:
    struct Seat {
        bool joined = false;
        int self = 0;
        bool chosen = false;
    };
    Seat seatIn(int tripId);

    QSqlDatabase m_db;
};

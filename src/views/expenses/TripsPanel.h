#pragma once

#include "model/Records.h"
#include "views/expenses/TripRowDelegate.h"

#include <QList>
#include <QWidget>

#include <optional>

class QListView;
class TabView;
class TripSpentLines;

// The trips list with each trip's spent line. It reads the trips again when the store says
// they changed, and the spent lines of the trips whose expenses changed; a tap on a row
// selects it and reports it, a tap on its menu icon only selects it and asks for its options.
class TripsPanel : public QWidget {
    Q_OBJECT
public:
    explicit TripsPanel(TabView *screen, QWidget *parent = nullptr);

    // Shows trips, with their spent lines; the open trip's row stays marked.
    void showTrips(const QList<AllTripDetails> &trips);
    // Shows trips without reading their spent lines: those are read when the screen is opened.
    void listTrips(const QList<AllTripDetails> &trips);
    // The trip whose expenses are open, marked in the list (on a tablet it stands beside them).
    void markOpenTrip(std::optional<int> tripId);
    std::optional<AllTripDetails> selectedTrip() const;
    // Asks first, then deletes the selected trip with its expenses, plans and companions.
    void deleteSelected();
    // The selected trip's options: its expenses, plans and companions, edit and delete.
    void showOptions();

signals:
    void tripOpened(int tripId);
    void editAsked(int tripId);
    // The empty list's way to its first trip.
    void firstTripAsked();

private:
    void connectList();
    void optionChosen(const QString &option);
    void followStore();
    void refresh();
    void showSpentLines();

    TabView *m_screen;
    QListView *lstTrips;
    // Each trip's spent-against-budget line in the trips list.
    TripSpentLines *m_spentLines;
    TripRowDelegate::Model *m_model;
    std::optional<int> m_openTrip;
    bool m_stale = false;
    class ChangeFollower *m_follower = nullptr;
};

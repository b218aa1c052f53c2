#pragma once

#include <QSqlDatabase>
#include <QWidget>

class QLabel;

// The transfers recorded between a trip's members, shown with the trip's expenses and marked as
// transfers: they settle balances and are never spending, so they are no rows of the expense
// list (nor of its totals, budget, charts or reports). Hidden while the trip has none.
class TripTransfers : public QWidget {
    Q_OBJECT
public:
    explicit TripTransfers(QWidget *parent = nullptr);

    void showTrip(QSqlDatabase db, int tripId, const QString &myName);

    QLabel *lblTripTransfers;
};

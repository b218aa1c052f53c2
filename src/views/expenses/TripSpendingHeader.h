#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
class SpendingForChoice;
struct TripFigures;

// The line above a trip's expenses: what the trip cost so far per currency, how many
// expenses, the average per day and how many are not converted; under it, with a budget,
// a bar of spent against budget and what is left, red once over.
class TripSpendingHeader : public QWidget {
    Q_OBJECT
public:
    explicit TripSpendingHeader(QWidget *parent = nullptr);

    void showFigures(const TripFigures &figures);
    // A trip with companions offers its figures for all of it or for the traveller's share;
    // a trip of one shows no choice. Another trip starts with all of it.
    void offerMyShare(bool shared, bool sameTrip);
    bool showsMyShare() const;
    bool offersMyShare() const;

    QLabel *const lblTripTotal;
    QLabel *const lblTripDetails;
    QProgressBar *const barBudget;
    QLabel *const lblBudget;
    QPushButton *const btnSpending;
    SpendingForChoice *const cmbTripSpendingFor;

signals:
    void shareChosen();

private:
    void showBudget(const TripFigures &figures);
};

#pragma once

#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;
struct TripFigures;

// The line above a trip's expenses: what the trip cost so far per currency, how many
// expenses, the average per day and how many are not converted; under it, with a budget,
// a bar of spent against budget and what is left, red once over.
class TripSpendingHeader : public QWidget {
    Q_OBJECT
public:
    explicit TripSpendingHeader(QWidget *parent = nullptr);

    void showFigures(const TripFigures &figures);

    QLabel *const lblTripTotal;
    QLabel *const lblTripDetails;
    QProgressBar *const barBudget;
    QLabel *const lblBudget;
    QPushButton *const btnSpending;

private:
    void showBudget(const TripFigures &figures);
};

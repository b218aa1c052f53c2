#pragma once

#include <QFrame>

class QButtonGroup;
class QLabel;
class QPushButton;
class QRadioButton;

// The Planner's filter panel: narrow the plan list to one trip, or to a month, day and year.
// It only lays out its controls; the Planner screen runs them.
class PlannerFilter : public QFrame {
    Q_OBJECT
public:
    explicit PlannerFilter(QWidget *parent = nullptr);

    // Turns both radio buttons off and hides both groups.
    void clearMode();
    // Shows the trip group (true) or the date group (false); the other takes no room.
    void showGroup(bool trip);

    QLabel *const lblFilter;
    QRadioButton *const rdoTrip;
    QRadioButton *const rdoDate;
    QWidget *const vgrpTrip;
    // The trip chosen: btnTrip names it, lblTripID shows its id.
    void showTrip(const QString &name, const QString &id);

    QPushButton *const btnTrip;
    QLabel *const lblTripID;
    QWidget *const vgrpDate;
    QLabel *const lblDtFil;
    QPushButton *const btnMonth;
    QPushButton *const btnDay;
    QPushButton *const btnYear;
    QPushButton *const btnApply;
    QPushButton *const btnClear;

private:
    QWidget *buildTripGroup();
    QWidget *buildDateGroup();

    QButtonGroup *m_mode;
};

#pragma once

#include "views/reports/ReportKind.h"
#include "views/reports/ReportKinds.h"

#include <QWidget>

class QButtonGroup;
class QPushButton;
class QRadioButton;

// The Reports screen's filter panel: the report kinds, the one filter group the chosen
// kind needs (a trip, an expense type, or month, day and year) and the generate button.
// It only lays out its controls; the Reports screen runs them.
class ReportFilterPanel : public QWidget {
    Q_OBJECT
public:
    explicit ReportFilterPanel(QWidget *parent = nullptr);

    ReportKind selectedKind() const;
    // What the trip and expense type choosers say.
    void setTripCaption(const QString &caption);
    void setTypeCaption(const QString &caption);
    // Shows group, one of the three filter groups, or none for nullptr; the others take no room.
    void showGroup(QWidget *group);
    // The filter group a kind is filtered by shows; nullptr for none.
    void showGroupFor(ReportFilterBy by);

    QButtonGroup *const kinds;
    QRadioButton *const rdoTrip;
    QRadioButton *const rdoTripExpSumm;
    QRadioButton *const rdoTripExp;
    QRadioButton *const rdoTripPlan;
    QRadioButton *const rdoExpType;
    QRadioButton *const rdoExpDate;
    QWidget *const vgrpTrip;
    QPushButton *const btnTrip;
    QWidget *const vgrpExpType;
    QPushButton *const btnExpType;
    QWidget *const vgrpDate;
    QPushButton *const btnMonth;
    QPushButton *const btnDay;
    QPushButton *const btnYear;
    QPushButton *const btnGenerate;

signals:
    void kindChosen(int kind);
    void tripTapped();
    void typeTapped();
    void generateAsked();

private:
    QWidget *buildKinds();
    QWidget *buildFilterGroup(QWidget *group, const QString &caption, const QList<QPushButton *> &buttons);
};

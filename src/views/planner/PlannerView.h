#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/common/TabView.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

class DateFilterButtons;
class PlanForm;
class PlanListing;
class PlannerFilter;
class TabNavigator;
class PlansPanel;
class QModelIndex;

// The Planner screen: the dated plans of every trip, or, when pushed from the Trips
// screen with a trip, that trip's plans (default-trip mode). Three panels: the plan list,
// the filter panel above it (by trip, or by month, day and year) and the plan form.
class PlannerView : public TabView {
    Q_OBJECT
public:
    explicit PlannerView(const std::optional<AllTripDetails> &trip = std::nullopt,
                         QWidget *parent = nullptr);

    // "View Plans" of trip: the trip's plans pushed on stack.
    static void pushTripPlans(TabNavigator *stack, const AllTripDetails &trip);

    void loadData() override;

    // In default-trip mode: select the trip filter and show the trip's plans.
    void checkForDefaultTrip();
    enum class Panel : int {
        Plans = 1,   // the plan list with every plan
        NewPlan = 2, // the form for a new plan
        EditPlan = 3 // the form as editPlan filled it
    };
    void handlePanel(Panel n);

    void showFilter();
    void handleTripFilter();
    void handleDateFilter();
    void applyFilter();
    void clearFilter();
    // The options of the plan selected in the list; source "plans".
    void popupMenu(const QString &source);

    void initPlanForm();
    void savePlan();
    // Opens the plan with the given id (decimal text) in the form.
    void editPlan(const QString &id);
    // Asks, then deletes the plan selected in the list.
    void deletePlan();

    // "trip", "month", "day", "year" (filter) or "atrip" (plan form).
    void showListSelector(const QString &listType);
    void showDatePicker();

    QList<Plan> dsPlans;
    QList<AllTripDetails> dsTrips;
    bool setDef = false;
    int trpId = 0;
    // The filter's trip: caption of btnTrip and the id that lblTripID shows.
    QString tripName = QStringLiteral("Select a Trip");
    QString tripID;
    QString sMonth;
    QString sDay;
    QString sYear;
    // The plan form's trip, as chosen in its selector; btnATrip shows aTripName.
    QString aTripName;
    QString aTripID;
    // The date and time the form shows and the date picker starts from.
    QDateTime when;

protected:
    void onActivated() override;
    void layoutPanes() override;

private:
    // Shows trip's plans as a screen built for it would.
    void showTrip(const AllTripDetails &trip);
    void showAllPlans();
    void setTripFilter(const QString &name, const QString &id);

    void onPlanTapped(const QModelIndex &index);
    void goBack();
    void connectControls();

    PlansPanel *m_plans = nullptr;
    PlannerFilter *m_filter = nullptr;
    DateFilterButtons *m_dates = nullptr;
    PlanForm *m_form = nullptr;
    PlanListing *m_listing;
    // Continues the rows loadData read.
    RecordListModel<Plan>::WindowFunction m_loadedWindows;
};

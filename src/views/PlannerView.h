#pragma once

#include "model/Records.h"
#include "views/TabView.h"

#include <QList>
#include <optional>

class QVBoxLayout;

// The Planner screen: the dated plans of every trip, or, when pushed from the Trips
// screen with a trip, that trip's plans (default-trip mode).
class PlannerView : public TabView {
    Q_OBJECT
public:
    explicit PlannerView(const std::optional<AllTripDetails> &trip = std::nullopt,
                         QWidget *parent = nullptr);

    void loadData() override;

    QList<Plan> dsPlans;
    bool setDef = false;
    int trpId = 0;

protected:
    void onActivated() override;

private:
    QVBoxLayout *m_layout;
};

#pragma once

#include "model/Records.h"
#include "views/TabView.h"

#include <QList>

class QVBoxLayout;

// First screen of the Expenses tab: trips, their expenses and the expense types.
class ExpensesView : public TabView {
    Q_OBJECT
public:
    explicit ExpensesView(QWidget *parent = nullptr);

    void loadData() override;

    QList<AllTripDetails> dsTrips;
    QList<Currency> ddCurr;

protected:
    void onActivated() override;

private:
    void showStartAdvice();

    QVBoxLayout *m_layout;
};

#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/common/TabView.h"
#include "trips/TripFigures.h"

#include <QDate>

class QBoxLayout;
class QComboBox;
class SpendingForChoice;
class QLabel;
class QListView;
class QPushButton;
class QScrollArea;
class ScreenHeader;
class SpendingDayBars;
class SpendingDonut;

// Where a trip's money went: a donut by expense type and a bar a day, in one currency at a
// time; a tap on a slice or a bar lists those expenses. Side by side on a wide screen.
class SpendingView : public TabView {
    Q_OBJECT
public:
    explicit SpendingView(const Trips &trip, QWidget *parent = nullptr);

    void loadData() override;
    // The currency the charts show.
    QString currency() const;
    void showCurrency(const QString &currency);
    void listType(int typeId);
    void listDay(const QDate &day);
    // The whole trip, or only the traveller's parts of it (a trip with companions).
    void showMyShare(bool mine);

    SpendingDonut *chrtSpendingTypes;
    SpendingDayBars *chrtSpendingDays;

signals:
    // Back tapped while shown as a pane of another screen, not on a navigator of its own.
    void closed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *buildHeader();
    QWidget *buildChartSwitch();
    // Narrow, one chart at a time as the switch says; wide, both side by side.
    void arrangeCharts(int width);
    void showFigures();
    void listExpenses(const QString &what, const QList<AllTripDetails> &expenses);

    Trips m_trip;
    TripFigures m_figures;
    QString m_currency;
    QLabel *lblSpendingTotal;
    QComboBox *cmbCurrency;
    SpendingForChoice *cmbSpendingFor;
    bool m_mine = false;
    bool m_shared = false;
    QBoxLayout *m_charts;
    QWidget *m_chartSwitch;
    QScrollArea *m_page;
    QPushButton *btnByType;
    QPushButton *btnByDay;
    QLabel *lblSpendingPick;
    QListView *lstSpendingExpenses;
    RecordListModel<AllTripDetails> *m_expensesModel;
};

#pragma once

#include "export/ReportDocument.h"
#include "model/Records.h"
#include "model/VelmoraDAO.h"
#include "platform/FormService.h"
#include "views/common/RecordListModel.h"
#include "views/common/TabView.h"
#include "views/reports/ReportKind.h"
#include "views/reports/ReportListModel.h"

#include <QList>
#include <QString>

class DateFilterButtons;
class QListView;
class StoreTask;
class ReportFilterPanel;
class ReportGroup;
struct ConfirmEvent;
struct ListSelectorEvent;

// What the trip-, type- and date-based reports read by: ids as decimal text, the date part
// as the store matches it.
struct ReportFilter {
    QString tripId;
    QString typeId;
    QString datePart;
};

// The Reports screen: six read-only reports over trips, expenses and plans, chosen and
// filtered in the filter panel, shown in the report group, and e-mailed through the
// report e-mail service. It loads nothing at creation.
class ReportsView : public TabView {
    Q_OBJECT
public:
    explicit ReportsView(QWidget *parent = nullptr);

    // Choosing a kind prepares its filter and clears the report.
    void handleAllTripFilter();
    // kind: "texpsum", "texp" or "plan".
    void handleTripFilter(const QString &kind);
    void handleExpTypeFilter();
    void handleDateFilter();

    void generateReport();
    void showFilter();
    void controlGrandTotals(bool show);
    // listType: "trip", "etype", "month", "day" or "year".
    void showListSelector(const QString &listType);

    // E-mail: the address prompt, the request, and the service's answer.
    void sendTrips();
    void sendNotification(const QString &address);
    void emailsrv_result(const QString &answer);

    ReportKind selectedKind() const;
    // The report on screen as it is saved to a file.
    ReportDocument currentReport();

    // Screen state (public so screen tests can inspect it).
    QString tripName;
    QString tripID;
    QString expenseType;
    QString expenseTypeID;
    QString sMonth;
    QString sDay;
    QString sYear;
    QList<AllTripDetails> dsTrips;
    QList<ExpenseType> ddExpType;
    QList<AllTripDetails> dsTripsRep;
    QList<AllTripDetails> dsTripEx;
    QList<Plan> dsPlans;
    FormService *emailsrv;

protected:
    void layoutPanes() override;
    // Its message pop-up is centred once when opened and never re-centred.
    void openMessagePopup() override;

private:
    void connectControls();
    void chooseKind(int id);
    void startKind(QWidget *filterGroup, bool grandTotals);
    bool loadReport(ReportKind kind);
    bool showReport(QListView *list, const QString &title, bool found);
    ReportFilter reportFilter() const;
    QList<ReportListModel<AllTripDetails> *> expenseModels() const;
    // The expense list shown: its model keeps its rows in dsTripEx, read a window at a time;
    // nullptr: no expense list keeps them.
    void showExpenses(ReportListModel<AllTripDetails> *shown,
                      const RecordListModel<AllTripDetails>::WindowFunction &next);
    using TotalsRead = std::function<MoneyTotals(VelmoraDAO &store)>;
    // Shows the totals once the list's first rows are painted: at once when the list holds
    // every row, else as soon as a thread of their own has read them.
    void showTotalsOf(QListView *list, const TotalsRead &read);
    void showTotals(const MoneyTotals &totals);
    void showSummaryDonut(const QString &tripId);
    void showReportGroup();
    void sendRequest(const FormService::Params &request);

    void setTripName(const QString &name, const QString &id);
    void setExpenseType(const QString &description, const QString &id);

    void onTripChosen(const ListSelectorEvent &e);
    void onExpTypeChosen(const ListSelectorEvent &e);
    void onListSelectorCancel(const ListSelectorEvent &e);
    void onSendAccepted(const ConfirmEvent &e);
    void onSendCancelled(const ConfirmEvent &e);
    void emailsrv_fault(const QString &reason);

    ReportFilterPanel *m_filter;
    DateFilterButtons *m_dates;
    ReportGroup *m_reports;
    // The report is what a phone shows (else the filters); a tablet shows both.
    bool m_reportShown = false;
    StoreTask *m_bodies;
    StoreTask *m_totals;
    // Totals read for an earlier report are not shown.
    int m_totalsGeneration = 0;
    // A donut asked for by a report since replaced is not drawn.
    int m_summaryGeneration = 0;
    // The shown report's totals while a thread still reads them.
    TotalsRead m_pendingTotals;
};

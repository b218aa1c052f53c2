#pragma once

#include "export/ReportDocument.h"
#include "model/Records.h"
#include "platform/FormService.h"
#include "views/common/TabView.h"
#include "views/reports/ReportKind.h"
#include "views/reports/ReportGroup.h"
#include "views/reports/ReportKinds.h"

#include <QList>
#include <QString>

class DateFilterButtons;
class ReportPage;
class ReportMail;
class ReportFilterPanel;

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
    void saveReport(ReportGroup::SaveAs format);
    void chooseKind(int id);
    void startKind(ReportFilterBy filterBy, bool grandTotals);
    ReportFilter reportFilter() const;
    void showReportGroup();

    void setTripName(const QString &name, const QString &id);
    void setExpenseType(const QString &description, const QString &id);

    void emailsrv_fault(const QString &reason);

    ReportFilterPanel *m_filter;
    DateFilterButtons *m_dates;
    ReportGroup *m_reports;
    ReportPage *m_page;
    // The report is what a phone shows (else the filters); a tablet shows both.
    bool m_reportShown = false;
    ReportMail *m_mail;
};

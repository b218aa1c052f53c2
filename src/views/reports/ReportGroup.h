#pragma once

#include "model/Records.h"
#include "views/common/RecordListModel.h"
#include "views/reports/ReportListModel.h"
#include "views/reports/TripBalancesReport.h"
#include "views/reports/TypeTotals.h"

#include <QWidget>

class QGroupBox;
class QAction;
class QLabel;
class QListView;
class QMenu;
class QProgressBar;
class QToolButton;
class SpendingDonut;

// The Reports screen's report group: the back-to-filter and e-mail buttons, the titled
// report panel with its six lists (one shown at a time) and the grand-total line.
// It only lays out its controls and lists; the Reports screen fills them.
class ReportGroup : public QWidget {
    Q_OBJECT
public:
    explicit ReportGroup(QWidget *parent = nullptr);

    // The ways a shown report is saved as a file.
    enum class SaveAs { Csv, Pdf, Spreadsheet };
    Q_ENUM(SaveAs)

    // No report: every list hidden, the title "Report", nothing to e-mail or save.
    void clear();
    // The progress bar while an e-mail's report text is written.
    void showEmailBusy(bool busy);
    // The way back to the filters, where they are not beside the report.
    void showFilterButton(bool show);

    // Shows list, one of the six, and hides the others; nullptr hides all six. The
    // summary's donut shows with the summary.
    void showList(QListView *list);
    // Shows or hides the four labels of the grand-total line together.
    void controlGrandTotals(bool show);
    // E-mail and export are offered once a report with rows is shown.
    void setReportReady(bool ready);

    QToolButton *const btnFilter;
    QToolButton *const btnEmail;
    // The report on screen saved as a file: its menu button and the menu's items.
    QToolButton *const btnExport;
    QMenu *const mnuExport;
    QAction *const mnuReportCsv;
    QAction *const mnuReportPdf;
    QAction *const mnuReportXlsx;
    // Runs while an e-mail's report text is written.
    QProgressBar *const prgEmail;
    QGroupBox *const pnlReports;
    QListView *const lstTrips;
    SpendingDonut *const chrtSummary;
    QListView *const lstTripExpSumm;
    QListView *const lstTripExp;
    QListView *const lstTripExp2;
    QListView *const lstPlans;
    QListView *const lstBalances;
    QLabel *const lblGrandTotal;
    QLabel *const lblHomeTotal;
    QLabel *const lblSlash;
    QLabel *const lblExcTotal;

    RecordListModel<AllTripDetails> *const tripsModel;
    ReportListModel<TypeTotals> *const summaryModel;
    ReportListModel<AllTripDetails> *const expensesModel;
    ReportListModel<AllTripDetails> *const tripExpensesModel;
    RecordListModel<Plan> *const plansModel;
    RecordListModel<TripBalancesReport::Line> *const balancesModel;

signals:
    void filterAsked();
    void emailAsked();
    void saveAsked(ReportGroup::SaveAs format);

private:
    QWidget *buildHeader();
    QWidget *buildTotals();
    QList<QListView *> lists() const;

    QWidget *m_totals = nullptr;
};

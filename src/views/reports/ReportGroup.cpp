/*
 * Builds the widgets of the report area and switches between them: a header row, a thin busy bar,
 * a panel that stacks one chart and six lists, and a footer with two rows of totals. The
 * constructor binds each list to its own model and row delegate, so whoever fills a model changes
 * what its list draws without touching the widgets. Widgets are created in the initializer list
 * and arranged afterwards, so the build helpers can rely on the const pointers. From then on
 * showList and controlGrandTotals decide what is visible, and clicks leave as signals.
 */
#include "views/reports/ReportGroup.h"

#include "views/common/ElidedLabel.h"
#include "views/common/RowDelegate.h"
#include "views/common/FigureLabel.h"
#include "views/common/IconButton.h"
#include "views/reports/TripReportRowDelegate.h"
#include "views/reports/SummaryReportRowDelegate.h"
#include "views/reports/TripExpenseReportRowDelegate.h"
#include "views/reports/AllTripsExpenseReportRowDelegate.h"
#include "views/reports/PlanReportRowDelegate.h"
#include "views/common/ScreenHeader.h"
#include "views/common/SpendingDonut.h"
#include "views/common/TouchList.h"

#include <QAction>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A header button that names its action beside its icon: "Filter" and "E-mail" say more
// than their icons alone.
QToolButton *headerButton(const QString &objectName, const QString &iconName, const QString &text,
                          QWidget *parent)
{
    QToolButton *button = makeIconButton(objectName, iconName, text, parent);
    // Minimum and maximum height are both 48, which fixes the height, while the width may grow
    // from 48 so that a longer translated caption still fits.
    button->setMinimumSize(48, 48);
    button->setMaximumSize(QWIDGETSIZE_MAX, 48);
    button->setText(text);
    // A tool button shows only its icon by default; the text set above would stay unseen without
    // this style.
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return button;
}

// Report rows are read, not tapped: nothing to select.
QListView *reportList(const QString &objectName, QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(objectName);
    makeTouchList(list);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    // Without focus the list takes no key presses and Tab passes over it.
    list->setFocusPolicy(Qt::NoFocus);
    return list;
}

// A long total ends in "…" rather than widening the window past the screen.
QLabel *totalLabel(const QString &objectName, const QString &text, QWidget *parent)
{
    auto *label = new ElidedLabel(parent);
    label->setText(text);
    label->setObjectName(objectName);
    return label;
}

// Totals in several currencies go onto more lines, never cutting an amount.
QLabel *figureLabel(const QString &objectName, QWidget *parent)
{
    auto *label = new FigureLabel(parent);
    label->setObjectName(objectName);
    return label;
}

} // namespace

// Members are initialized in the order the header declares them, not in the order written here.
// pnlReports has to exist before the lists that take it as parent, and mnuExport before the
// actions added to it, so keep that order when moving declarations.
ReportGroup::ReportGroup(QWidget *parent)
    : QWidget(parent)
    , btnFilter(headerButton(QStringLiteral("btnFilter"), QStringLiteral("filter"), tr("Filter"), this))
    , btnEmail(headerButton(QStringLiteral("btnEmail"), QStringLiteral("mail"), tr("E-mail"), this))
    , btnExport(makeIconButton(QStringLiteral("btnExport"), QStringLiteral("menu"), tr("Save the report"), this))
    , mnuExport(new QMenu(this))
    , mnuReportCsv(mnuExport->addAction(tr("Save as CSV")))
    , mnuReportPdf(mnuExport->addAction(tr("Save as PDF")))
    , mnuReportXlsx(mnuExport->addAction(tr("Export for spreadsheets")))
    , prgEmail(new QProgressBar(this))
    , pnlReports(new QGroupBox(this))
    , lstTrips(reportList(QStringLiteral("lstTrips"), pnlReports))
    , chrtSummary(new SpendingDonut(pnlReports))
    , lstTripExpSumm(reportList(QStringLiteral("lstTripExpSumm"), pnlReports))
    , lstTripExp(reportList(QStringLiteral("lstTripExp"), pnlReports))
    , lstTripExp2(reportList(QStringLiteral("lstTripExp2"), pnlReports))
    , lstPlans(reportList(QStringLiteral("lstPlans"), pnlReports))
    , lstBalances(reportList(QStringLiteral("lstBalances"), pnlReports))
    , lblGrandTotal(totalLabel(QStringLiteral("lblGrandTotal"), tr("Grand total"), this))
    , lblHomeTotal(figureLabel(QStringLiteral("lblHomeTotal"), this))
    , lblSlash(totalLabel(QStringLiteral("lblSlash"), QString(), this))
    , lblExcTotal(figureLabel(QStringLiteral("lblExcTotal"), this))
    , tripsModel(new RecordListModel<AllTripDetails>(&TripReportRowDelegate::lines, this))
    , summaryModel(new ReportListModel<TypeTotals>(&SummaryReportRowDelegate::lines,
                                                       &SummaryReportRowDelegate::figures, this))
    , expensesModel(new ReportListModel<AllTripDetails>(&TripExpenseReportRowDelegate::lines,
                                                        &TripExpenseReportRowDelegate::figures, this))
    , tripExpensesModel(new ReportListModel<AllTripDetails>(&AllTripsExpenseReportRowDelegate::lines,
                                                            &AllTripsExpenseReportRowDelegate::figures, this))
    , plansModel(new RecordListModel<Plan>(&PlanReportRowDelegate::lines, this))
    , balancesModel(new RecordListModel<TripBalancesReport::Line>(&TripBalancesReport::shown, this))
{
    setObjectName(QStringLiteral("grpReports"));
    pnlReports->setObjectName(QStringLiteral("pnlReports"));
    pnlReports->setFlat(true);
    chrtSummary->setObjectName(QStringLiteral("chrtSummary"));
    prgEmail->setObjectName(QStringLiteral("prgEmail"));
    // A range of 0 to 0 makes the progress bar show a moving busy indicator instead of a
    // percentage, as no number of steps is known.
    prgEmail->setRange(0, 0);
    prgEmail->setTextVisible(false);
    prgEmail->setFixedHeight(6);
    // The bar shows no text, so a screen reader gets its words from here.
    prgEmail->setAccessibleName(tr("Preparing the e-mail"));
    // A child widget appears together with its parent unless it was hidden explicitly.
    prgEmail->hide();

    // A view takes no ownership of its model, so the life of a list does not decide that of its
    // model.
    lstTrips->setModel(tripsModel);
    new TripReportRowDelegate(lstTrips);
    lstTripExpSumm->setModel(summaryModel);
    new SummaryReportRowDelegate(lstTripExpSumm);
    lstTripExp->setModel(expensesModel);
    new TripExpenseReportRowDelegate(lstTripExp);
    lstTripExp2->setModel(tripExpensesModel);
    new AllTripsExpenseReportRowDelegate(lstTripExp2);
    lstPlans->setModel(plansModel);
    new PlanReportRowDelegate(lstPlans);
    lstBalances->setModel(balancesModel);
    new RowDelegate(lstBalances);

    auto *panelLayout = new QVBoxLayout(pnlReports);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    panelLayout->setSpacing(0);
    // The chart comes first so that it stands above lstTripExpSumm, the one list it is shown with.
    panelLayout->addWidget(chrtSummary);
    // All six lists share the layout. Hidden widgets take no room in it, so the one that is
    // visible gets the space.
    for (QListView *list : lists())
        panelLayout->addWidget(list);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(buildHeader());
    layout->addWidget(prgEmail);
    // The stretch of 1 gives the panel the height left over by the header, the bar and the totals.
    layout->addWidget(pnlReports, 1);
    // buildTotals sets m_totals, which controlGrandTotals dereferences below, so it must run
    // first.
    layout->addWidget(buildTotals());
    showList(nullptr);
    controlGrandTotals(false);
    connect(btnFilter, &QToolButton::clicked, this, &ReportGroup::filterAsked);
    connect(btnEmail, &QToolButton::clicked, this, &ReportGroup::emailAsked);
    // triggered carries a checked flag while saveAsked needs a format, so a lambda per action
    // supplies it.
    connect(mnuReportCsv, &QAction::triggered, this, [this] { emit saveAsked(SaveAs::Csv); });
    connect(mnuReportPdf, &QAction::triggered, this, [this] { emit saveAsked(SaveAs::Pdf); });
    connect(mnuReportXlsx, &QAction::triggered, this, [this] { emit saveAsked(SaveAs::Spreadsheet); });
}

// Only visibility, the two buttons and the title change here. The models keep their rows and the
// totals footer stays as it was, so a caller that wants the footer gone calls
// controlGrandTotals(false) as well.
void ReportGroup::clear()
{
    showList(nullptr);
    setReportReady(false);
    // The Reports screen's own word for a report not yet generated.
    pnlReports->setTitle(QCoreApplication::translate("ReportsView", "Report"));
}

void ReportGroup::showFilterButton(bool show)
{
    btnFilter->setVisible(show);
}

void ReportGroup::showEmailBusy(bool busy)
{
    prgEmail->setVisible(busy);
}

QWidget *ReportGroup::buildHeader()
{
    auto *header = new ScreenHeader(QStringLiteral("lblReportTitle"), this);
    header->setObjectName(QStringLiteral("reportsHeader"));
    header->titleLabel()->setText(tr("Reports"));
    // Back to the filter is the way back from a report.
    header->setBackButton(btnFilter);
    header->addActionButton(btnEmail);
    mnuExport->setObjectName(QStringLiteral("mnuExport"));
    mnuReportCsv->setObjectName(QStringLiteral("mnuReportCsv"));
    mnuReportPdf->setObjectName(QStringLiteral("mnuReportPdf"));
    mnuReportXlsx->setObjectName(QStringLiteral("mnuReportXlsx"));
    // The menu already holds its three actions, added while the members were initialized.
    header->addMenuButton(btnExport, mnuExport);
    return header;
}

QWidget *ReportGroup::buildTotals()
{
    m_totals = new QWidget(this);
    // Dynamic properties can be matched by style sheet selectors. They are set before the widget
    // is first shown, since a later change would need the style to be applied again.
    m_totals->setProperty("reportsFooter", true);
    m_totals->setAttribute(Qt::WA_StyledBackground);
    lblGrandTotal->setProperty("totalCaption", true);
    for (QLabel *total : {lblHomeTotal, lblExcTotal}) {
        total->setProperty("totalAmount", true);
        total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    }
    // The home totals above the paid ones: each may list several currencies.
    auto *home = new QHBoxLayout;
    home->setSpacing(8);
    home->addWidget(lblGrandTotal);
    // The amount takes the width its caption leaves, and its right alignment keeps the amounts of
    // both rows in line at the edge.
    home->addWidget(lblHomeTotal, 1);
    auto *paid = new QHBoxLayout;
    paid->setSpacing(8);
    paid->addWidget(lblSlash);
    paid->addWidget(lblExcTotal, 1);
    auto *layout = new QVBoxLayout(m_totals);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(2);
    layout->addLayout(home);
    layout->addLayout(paid);
    return m_totals;
}

// The panel layout and showList both go through this list, so a new list view must be added here
// or it would be neither laid out nor hidden.
QList<QListView *> ReportGroup::lists() const
{
    return {lstTrips, lstTripExpSumm, lstTripExp, lstTripExp2, lstPlans, lstBalances};
}

// Compares each list with the argument, so nullptr matches none and hides them all. With lstPlans,
// that list stays and the other five and the donut go; with lstTripExpSumm, the donut shows too.
void ReportGroup::showList(QListView *list)
{
    for (QListView *each : lists())
        each->setVisible(each == list);
    chrtSummary->setVisible(list == lstTripExpSumm);
}

void ReportGroup::controlGrandTotals(bool show)
{
    for (QLabel *label : {lblGrandTotal, lblHomeTotal, lblSlash, lblExcTotal})
        label->setVisible(show);
    // The container is switched along with its labels, because its margins of 10 above and 10
    // below would still take height when empty.
    m_totals->setVisible(show);
}

// btnFilter is left alone, so the way back to the filters works without a report.
void ReportGroup::setReportReady(bool ready)
{
    btnEmail->setEnabled(ready);
    btnExport->setEnabled(ready);
}

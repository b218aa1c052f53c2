#include "views/reports/ReportsView.h"
#include "platform/Clock.h"

#include "export/DataExport.h"
#include "views/components/Theme.h"
#include "platform/FormService.h"
#include "platform/Settings.h"
#include "views/common/DateFilterButtons.h"
#include "views/common/FileExport.h"
#include "views/common/NumberFormat.h"
#include "views/common/WideLayout.h"
#include "views/reports/DatePart.h"
#include "views/common/StoreTask.h"
#include "views/reports/ReportBuilder.h"
#include "export/ReportExport.h"
#include "views/reports/ReportFilterPanel.h"
#include "views/reports/ReportGroup.h"
#include "views/common/SpendingDonut.h"
#include "trips/SpendingSummary.h"
#include "views/helpers/ViewHelpers.h"
#include "views/components/Confirm.h"
#include "views/components/ListSelector.h"
#include "views/components/Popup.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QTimer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// What the choosers say until something is chosen, in the user's language.
QString chooseATrip()
{
    return ReportsView::tr("Choose a Trip");
}

QString chooseAnExpenseType()
{
    return ReportsView::tr("Choose an Expense Type");
}

// The screen's own look on top of the application style.
const char *const REPORTS_STYLE = R"(
QWidget[reportsFooter="true"] { background: @surface; border-top: 1px solid @line; }
QWidget[reportsCard="true"] { background: @surface; border-radius: 12px; }
QLabel[sectionTitle="true"] { font-size: 17px; font-weight: bold; color: @accentText; }
QPushButton[chooser="true"] {
    text-align: left; padding: 0 12px; min-height: 46px; border: 1px solid @border;
    border-radius: 10px; background: @surface; color: @text;
}
QPushButton[primary="true"] {
    min-height: 48px; background: @accent; border-color: @accent; color: @onAccent; font-weight: bold;
}
QPushButton[primary="true"]:pressed { background: @accentPressed; }
QGroupBox#pnlReports {
    background: @surface; border: none; margin: 0; padding-top: 44px; font-size: 18px; font-weight: bold;
}
QGroupBox#pnlReports::title {
    subcontrol-origin: padding; subcontrol-position: top left; left: 10px; top: 11px; color: @text;
}
QGroupBox#pnlReports QListView { font-size: 16px; font-weight: normal; border-top: 1px solid @line; }
QLabel[totalCaption="true"] { font-size: 16px; color: @muted; }
QLabel[totalAmount="true"] { font-size: 17px; font-weight: bold; color: @text; }
QLabel#lblSlash { color: @muted; }
QProgressBar#prgEmail { border: none; background: @line; }
QProgressBar#prgEmail::chunk { background: @accent; }
)";

using ExpenseWindows = RecordListModel<AllTripDetails>::WindowFunction;

// The rows of the three expense reports by their filter, a window at a time.
ExpenseWindows expenseWindows(VelmoraDAO &dao, ReportKind kind, const ReportFilter &filter)
{
    switch (kind) {
    case ReportKind::TripExp:
        return storeWindows<AllTripDetails>([&dao, id = filter.tripId](WindowKey &key, int limit) {
            return dao.getTripExpensesWindow(id, key, limit);
        });
    case ReportKind::ExpType:
        return storeWindows<AllTripDetails>([&dao, id = filter.typeId](WindowKey &key, int limit) {
            return dao.getTripExpensesByTypeWindow(id, key, limit);
        });
    default:
        return storeWindows<AllTripDetails>([&dao, part = filter.datePart](WindowKey &key, int limit) {
            return dao.getTripExpensesByDateWindow(part, key, limit);
        });
    }
}

RecordListModel<Plan>::WindowFunction tripPlanWindows(VelmoraDAO &dao, int tripId)
{
    return storeWindows<Plan>([&dao, tripId](WindowKey &key, int limit) {
        return dao.getPlansWindow(PlanScope::Trip, {tripId}, key, limit);
    });
}

// Every row of a list read in windows, in its order.
template <class Record>
QList<Record> allRows(const std::function<QList<Record>(int)> &next)
{
    QList<Record> rows;
    for (QList<Record> window = next(WINDOW_ROWS); !window.isEmpty(); window = next(WINDOW_ROWS)) {
        rows += window;
        if (window.size() < WINDOW_ROWS)
            break;
    }
    return rows;
}

} // namespace

ReportsView::ReportsView(QWidget *parent)
    : TabView(tr("Reports"), {KEY_SEND_REPORT, KEY_LIST_SELECTOR}, parent)
    , tripName(chooseATrip())
    , expenseType(chooseAnExpenseType())
    , sMonth(ViewHelpers::PLACEHOLDER_MONTH)
    , sDay(ViewHelpers::PLACEHOLDER_DAY)
    , sYear(ViewHelpers::PLACEHOLDER_YEAR)
    , emailsrv(new FormService(Settings::emailServiceUrl(), this))
    , m_filter(new ReportFilterPanel(this))
    , m_dates(new DateFilterButtons(this, m_filter->btnMonth, m_filter->btnDay, m_filter->btnYear))
    , m_reports(new ReportGroup(this))
    , m_bodies(new StoreTask(this, StoreTask::Runs::Each))
    , m_totals(new StoreTask(this))
{
    Theme::style(this, REPORTS_STYLE);
    // Side by side, so a tablet keeps the filters beside the report.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_filter);
    layout->addWidget(m_reports);

    m_filter->btnTrip->setText(tripName);
    m_filter->btnExpType->setText(expenseType);
    m_reports->pnlReports->setTitle(tr("Report"));
    // Nothing to e-mail before a report has been generated.
    m_reports->setReportReady(false);
    m_reports->hide();
    m_reports->tripsModel->keepRecordsIn(&dsTripsRep);
    m_reports->plansModel->keepRecordsIn(&dsPlans);
    for (auto *model : expenseModels()) {
        model->setFailureFunction([this](const QString &reason) { showMessage(reason); });
    }
    m_reports->plansModel->setFailureFunction([this](const QString &reason) { showMessage(reason); });
    connectControls();
}

void ReportsView::connectControls()
{
    connect(m_filter->kinds, &QButtonGroup::idClicked, this, &ReportsView::chooseKind);
    connect(m_filter->btnTrip, &QPushButton::clicked, this, [this] { showListSelector(QStringLiteral("trip")); });
    connect(m_filter->btnExpType, &QPushButton::clicked, this, [this] { showListSelector(QStringLiteral("etype")); });
    // sMonth, sDay and sYear follow the date buttons.
    connect(m_dates, &DateFilterButtons::changed, this, [this] { m_dates->copyCaptions(sMonth, sDay, sYear); });
    connect(m_filter->btnGenerate, &QPushButton::clicked, this, &ReportsView::generateReport);
    connect(m_reports->btnFilter, &QToolButton::clicked, this, &ReportsView::showFilter);
    connect(m_reports->btnEmail, &QToolButton::clicked, this, &ReportsView::sendTrips);
    connect(m_reports->mnuReportCsv, &QAction::triggered, this, [this] {
        guarded([this] { FileExport::saveCsv(this, currentReport().table); });
    });
    connect(m_reports->mnuReportPdf, &QAction::triggered, this, [this] {
        guarded([this] { FileExport::savePdf(this, currentReport()); });
    });
    connect(m_reports->mnuReportXlsx, &QAction::triggered, this, [this] {
        guarded([this] { FileExport::saveSpreadsheet(this, {currentReport().table}); });
    });
    connect(emailsrv, &FormService::result, this, &ReportsView::emailsrv_result);
    connect(emailsrv, &FormService::fault, this, &ReportsView::emailsrv_fault);
    connect(m_bodies, &StoreTask::busyChanged, m_reports->prgEmail, &QProgressBar::setVisible);
}

void ReportsView::openMessagePopup()
{
    // Centred once as it opens; no key is recorded, so a resize leaves it where it is.
    popup->open(this);
    alertPopup = popup;
}

ReportKind ReportsView::selectedKind() const
{
    return m_filter->selectedKind();
}

void ReportsView::chooseKind(int id)
{
    switch (ReportKind(id)) {
    case ReportKind::Trip:
        handleAllTripFilter();
        break;
    case ReportKind::TripExpSumm:
        handleTripFilter(QStringLiteral("texpsum"));
        break;
    case ReportKind::TripExp:
        handleTripFilter(QStringLiteral("texp"));
        break;
    case ReportKind::TripPlan:
        handleTripFilter(QStringLiteral("plan"));
        break;
    case ReportKind::ExpType:
        handleExpTypeFilter();
        break;
    case ReportKind::ExpDate:
        handleDateFilter();
        break;
    case ReportKind::None:
        break;
    }
}

void ReportsView::handleAllTripFilter()
{
    startKind(nullptr, false);
}

void ReportsView::handleTripFilter(const QString &kind)
{
    guarded([this] { dsTrips = dbsrv.getTrips(); });
    startKind(m_filter->vgrpTrip, kind == QLatin1String("texp"));
    setTripName(chooseATrip(), QString());
}

void ReportsView::handleExpTypeFilter()
{
    guarded([this] { ddExpType = dbsrv.getExpenseTypes(); });
    startKind(m_filter->vgrpExpType, true);
    setExpenseType(chooseAnExpenseType(), QString());
}

void ReportsView::handleDateFilter()
{
    startKind(m_filter->vgrpDate, true);
    m_dates->reset();
}

void ReportsView::startKind(QWidget *filterGroup, bool grandTotals)
{
    // Totals still being added up belong to the report left.
    ++m_totalsGeneration;
    m_pendingTotals = nullptr;
    m_filter->showGroup(filterGroup);
    controlGrandTotals(grandTotals);
    m_reports->setReportReady(false);
    m_reports->showList(nullptr);
    m_reports->pnlReports->setTitle(tr("Report"));
}

void ReportsView::generateReport()
{
    const ReportKind kind = selectedKind();
    // Without a kind there is no report: nothing is read and nothing can be e-mailed.
    if (kind == ReportKind::None) {
        showReportGroup();
        return;
    }
    bool loaded = false;
    bool found = false;
    ++m_summaryGeneration;
    guarded([&] {
        found = loadReport(kind);
        loaded = true;
    });
    if (!loaded)
        return;
    m_reports->setReportReady(found);
    showReportGroup();
    if (!found)
        showMessage(tr("No details found."));
}

bool ReportsView::loadReport(ReportKind kind)
{
    const ReportFilter filter = reportFilter();
    const QString tripId = filter.tripId;
    switch (kind) {
    case ReportKind::Trip:
        m_reports->tripsModel->setRecords(dbsrv.getTrips());
        return showReport(m_reports->lstTrips, tr("Trip Report"), !dsTripsRep.isEmpty());
    case ReportKind::TripExpSumm:
        // The summary is read whole (a row per type and currency); no expense list keeps rows.
        showExpenses(nullptr, {});
        dsTripEx = dbsrv.getTripExpenseSummaryPerCurrency(tripId);
        m_reports->summaryModel->setRecords(TypeTotals::fromRows(dsTripEx));
        showSummaryDonut(tripId);
        return showReport(m_reports->lstTripExpSumm, tr("Trip Expense Summary Report"), !dsTripEx.isEmpty());
    case ReportKind::TripExp:
        showExpenses(m_reports->expensesModel, expenseWindows(dbsrv, kind, filter));
        showReport(m_reports->lstTripExp, tr("Trip Expenses Report"), !dsTripEx.isEmpty());
        showTotalsOf(m_reports->lstTripExp, [tripId](VelmoraDAO &store) { return store.getTripTotals(tripId); });
        return !dsTripEx.isEmpty();
    case ReportKind::TripPlan:
        m_reports->plansModel->setWindows(tripPlanWindows(dbsrv, tripId.toInt()));
        return showReport(m_reports->lstPlans, tr("Trip Plans Report"), !dsPlans.isEmpty());
    case ReportKind::ExpType:
        showExpenses(m_reports->tripExpensesModel, expenseWindows(dbsrv, kind, filter));
        showReport(m_reports->lstTripExp2, tr("Trip Expenses by Expense Type Report"), !dsTripEx.isEmpty());
        showTotalsOf(m_reports->lstTripExp2,
                     [typeId = filter.typeId](VelmoraDAO &store) { return store.getTotalsByType(typeId); });
        return !dsTripEx.isEmpty();
    case ReportKind::ExpDate:
        showExpenses(m_reports->tripExpensesModel, expenseWindows(dbsrv, kind, filter));
        showReport(m_reports->lstTripExp2, tr("Trip Expenses by Date Report"), !dsTripEx.isEmpty());
        showTotalsOf(m_reports->lstTripExp2,
                     [pattern = filter.datePart](VelmoraDAO &store) { return store.getTotalsByDate(pattern); });
        return !dsTripEx.isEmpty();
    case ReportKind::None:
        break;
    }
    return false;
}

QList<ReportListModel<AllTripDetails> *> ReportsView::expenseModels() const
{
    return {m_reports->expensesModel, m_reports->tripExpensesModel};
}

ReportFilter ReportsView::reportFilter() const
{
    // The trip chosen, by the id kept with the choice: two trips may share a title; the type
    // likewise by the id picked with its description.
    return {QString::number(tripID.toInt()), QString::number(expenseTypeID.toInt()),
            DatePart(sMonth, sDay, sYear).storePattern()};
}

void ReportsView::showExpenses(ReportListModel<AllTripDetails> *shown,
                               const RecordListModel<AllTripDetails>::WindowFunction &next)
{
    // One list holds the rows in dsTripEx; the hidden ones let go of theirs (all do for none).
    for (auto *model : expenseModels()) {
        if (model != shown) {
            model->keepRecordsIn(nullptr);
            model->setRecords({});
        }
    }
    if (!shown)
        return;
    shown->keepRecordsIn(&dsTripEx);
    shown->setWindows(next);
}

bool ReportsView::showReport(QListView *list, const QString &title, bool found)
{
    m_reports->showList(list);
    m_reports->pnlReports->setTitle(title);
    return found;
}

void ReportsView::showTotalsOf(QListView *list, const TotalsRead &read)
{
    // The totals add up every row: the first rows go on screen before they are read.
    const int generation = ++m_totalsGeneration;
    m_pendingTotals = nullptr;
    showTotals({});
    showReportGroup();
    list->repaint();
    if (!list->model()->canFetchMore(QModelIndex())) {
        // Every row is read already: the totals of so few come at once.
        showTotals(read(dbsrv));
        return;
    }
    m_pendingTotals = read;
    m_totals->start(
        [this, read, generation](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
            const MoneyTotals totals = read(store);
            return [this, totals, generation] {
                if (generation != m_totalsGeneration)
                    return;
                m_pendingTotals = nullptr;
                showTotals(totals);
            };
        },
        [this](const QString &reason) { showMessage(reason); });
}

void ReportsView::showTotals(const MoneyTotals &totals)
{
    // Per currency, never added across currencies; the expenses not converted yet count apart.
    const QString home = NumberFormat::homeTotals(totals);
    const QString paid = NumberFormat::moneyList(totals.paid);
    m_reports->lblHomeTotal->setText(home);
    m_reports->lblExcTotal->setText(paid);
    // A separator between two empty totals would stand there alone.
    m_reports->lblSlash->setText(home.isEmpty() && paid.isEmpty() ? QString() : QStringLiteral("/"));
}

// The donut of the trip's header and charts, from the same rows, so both give one answer.
void ReportsView::showSummaryDonut(const QString &tripId)
{
    // One sum per currency and type, read after the summary's rows are painted; no other
    // trip's donut stands there meanwhile.
    m_reports->chrtSummary->showShares({}, QString());
    const int generation = m_summaryGeneration;
    QTimer::singleShot(0, this, [this, tripId, generation] {
        guarded([&] {
            if (generation != m_summaryGeneration)
                return;
            const QList<TypeSpending> spending = dbsrv.getTripSpendingByType(tripId);
            const QString currency =
                SpendingSummary::mainCurrencyOf(spending, dbsrv.getHomeCurrency(tripId).value_or(QString()));
            m_reports->chrtSummary->showShares(SpendingSummary::sharesOf(spending, currency), currency);
        });
    });
}

void ReportsView::showReportGroup()
{
    m_reportShown = true;
    layoutPanes();
}

void ReportsView::showFilter()
{
    m_reportShown = false;
    layoutPanes();
}

// On a tablet the report's side stays, so the filters never stretch across the window.
void ReportsView::layoutPanes()
{
    WideLayout::showPanes(m_filter, m_reports, m_reportShown || WideLayout::isWide(this), this);
    // Beside the filters, the report needs no way back to them.
    m_reports->btnFilter->setVisible(!WideLayout::isWide(this));
}

void ReportsView::controlGrandTotals(bool show)
{
    m_reports->controlGrandTotals(show);
}

void ReportsView::setTripName(const QString &name, const QString &id)
{
    tripName = name;
    tripID = id;
    m_filter->btnTrip->setText(tripName);
}

void ReportsView::setExpenseType(const QString &description, const QString &id)
{
    expenseType = description;
    expenseTypeID = id;
    m_filter->btnExpType->setText(expenseType);
}

void ReportsView::showListSelector(const QString &listType)
{
    if (m_dates->showListSelector(listType))
        return;
    guarded([this, &listType] {
        auto selector = std::make_unique<ListSelector>();
        selector->setListType(listType);
        void (ReportsView::*chosen)(const ListSelectorEvent &) = nullptr;
        if (listType == QLatin1String("trip")) {
            selector->setListTitle(tr("Select a Trip"));
            // Read afresh, so a trip added on another tab since the kind was chosen is offered.
            dsTrips = dbsrv.getTrips();
            selector->setListSource(dsTrips);
            selector->setDisplayField(QStringLiteral("title"));
            chosen = &ReportsView::onTripChosen;
        } else if (listType == QLatin1String("etype")) {
            selector->setListTitle(tr("Select an Expense Type"));
            selector->setListSource(ddExpType);
            selector->setDisplayField(QStringLiteral("expDesc"));
            chosen = &ReportsView::onExpTypeChosen;
        } else {
            return;
        }
        connect(selector.get(), &ListSelector::listSelectorSet, this, chosen);
        connect(selector.get(), &ListSelector::listSelectorCancel, this, &ReportsView::onListSelectorCancel);
        openPopup(selector.release(), KEY_LIST_SELECTOR);
    });
}

void ReportsView::onTripChosen(const ListSelectorEvent &e)
{
    setTripName(e.resultLabel, e.resultID);
    onListSelectorCancel(e);
}

void ReportsView::onExpTypeChosen(const ListSelectorEvent &e)
{
    setExpenseType(e.resultLabel, e.resultID);
    onListSelectorCancel(e);
}

void ReportsView::onListSelectorCancel(const ListSelectorEvent &)
{
    if (lstSelect)
        lstSelect->disconnect(this);
}

void ReportsView::sendTrips()
{
    auto *prompt = new Confirm;
    prompt->setTitle(tr("Email this Report"));
    prompt->setMessage(tr("Please enter an email\naddress to send to:"));
    prompt->setPrompt(true);
    connect(prompt, &Confirm::resSet, this, &ReportsView::onSendAccepted);
    connect(prompt, &Confirm::resCancel, this, &ReportsView::onSendCancelled);
    openPopup(prompt, KEY_SEND_REPORT);
}

void ReportsView::onSendAccepted(const ConfirmEvent &e)
{
    onSendCancelled(e);
    if (!e.promptValue.isEmpty())
        sendNotification(e.promptValue);
}

void ReportsView::onSendCancelled(const ConfirmEvent &)
{
    if (confirmPopup)
        confirmPopup->disconnect(this);
}

void ReportsView::sendNotification(const QString &address)
{
    guarded([this, &address] {
        FormService::Params report;
        const auto add = [&report](const QString &name, const QString &value) { report.append({name, value}); };
        const ReportFilter filter = reportFilter();
        // Long lists are read and written out on a thread of their own, in the list's order.
        std::function<QString(VelmoraDAO &)> body;
        switch (selectedKind()) {
        case ReportKind::Trip:
            add(QStringLiteral("rep"), QStringLiteral("Trip"));
            add(QStringLiteral("subject"), QStringLiteral("Trip Report"));
            add(QStringLiteral("body"), ReportBuilder::arrayCollectionToString(dbsrv.getTrips()));
            break;
        case ReportKind::TripExpSumm:
            add(QStringLiteral("rep"), QStringLiteral("TripExpenseSummary"));
            add(QStringLiteral("subject"), QStringLiteral("Trip Expense Summary Report"));
            add(QStringLiteral("trip"), m_filter->btnTrip->text());
            add(QStringLiteral("body"), ReportBuilder::buildSummaryString(dsTripEx));
            break;
        case ReportKind::TripExp:
            add(QStringLiteral("rep"), QStringLiteral("TripExpense"));
            add(QStringLiteral("subject"), QStringLiteral("Trip Expense Report"));
            add(QStringLiteral("trip"), m_filter->btnTrip->text());
            body = [filter](VelmoraDAO &store) {
                return ReportBuilder::buildExpenseString(allRows(expenseWindows(store, ReportKind::TripExp, filter)));
            };
            break;
        case ReportKind::TripPlan:
            add(QStringLiteral("rep"), QStringLiteral("TripPlan"));
            add(QStringLiteral("subject"), QStringLiteral("Trip Plan Report"));
            add(QStringLiteral("trip"), m_filter->btnTrip->text());
            body = [filter](VelmoraDAO &store) {
                return ReportBuilder::buildPlanString(allRows(tripPlanWindows(store, filter.tripId.toInt())));
            };
            break;
        case ReportKind::ExpType:
            add(QStringLiteral("rep"), QStringLiteral("ExpType"));
            add(QStringLiteral("subject"), QStringLiteral("Trip Expense by Expense Type Report"));
            add(QStringLiteral("typ"), m_filter->btnExpType->text());
            body = [filter](VelmoraDAO &store) {
                return ReportBuilder::buildExpDateString(allRows(expenseWindows(store, ReportKind::ExpType, filter)));
            };
            break;
        case ReportKind::ExpDate:
            add(QStringLiteral("rep"), QStringLiteral("ExpDate"));
            add(QStringLiteral("subject"), QStringLiteral("Trip Expenses by Date Report"));
            add(QStringLiteral("dt"), DatePart(m_dates->month(), m_dates->day(), m_dates->year()).text());
            body = [filter](VelmoraDAO &store) {
                return ReportBuilder::buildExpDateString(allRows(expenseWindows(store, ReportKind::ExpDate, filter)));
            };
            break;
        case ReportKind::None:
            // No report to send: an e-mail without one would tell the traveller nothing.
            return;
        }
        const FormService::Params request =
            FormService::Params{{QStringLiteral("to"), address}, {QStringLiteral("fr"), Settings::reportSender()}} + report;
        if (!body) {
            sendRequest(request);
            return;
        }
        m_bodies->start(
            [this, body, request](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
                const QString text = body(store);
                return [this, request, text] { sendRequest(request + FormService::Params{{QStringLiteral("body"), text}}); };
            },
            [this](const QString &reason) { showMessage(reason); });
    });
}

void ReportsView::sendRequest(const FormService::Params &request)
{
    emailsrv->setEndpoint(Settings::emailServiceUrl());
    emailsrv->send(request);
}

void ReportsView::emailsrv_result(const QString &answer)
{
    // The service's answer is news of a success: red stays for what went wrong.
    showAdvice(answer);
}

void ReportsView::emailsrv_fault(const QString &reason)
{
    // A traveller must not believe a report went out when it did not; the reason may be the
    // service's own word on the address.
    const QString failed = tr("The report could not be sent.");
    showMessage(reason.trimmed().isEmpty() ? failed : failed + QLatin1Char('\n') + reason.trimmed());
}

ReportDocument ReportsView::currentReport()
{
    ReportDocument report;
    report.title = m_reports->pnlReports->title();
    report.made = Clock::now();
    // A file holds every row and the totals, also where the screen has read only the first
    // rows so far or the totals are still being added up.
    if (m_pendingTotals) {
        showTotals(m_pendingTotals(dbsrv));
        m_pendingTotals = nullptr;
    }
    const ReportFilter filter = reportFilter();
    const auto expenses = [this](QList<AllTripDetails> rows) {
        return ReportExport::expenses(rows, DataExport(dbsrv.sqlConnection()).storedMoney());
    };
    switch (selectedKind()) {
    case ReportKind::Trip:
        report.table = ReportExport::trips(dsTripsRep);
        break;
    case ReportKind::TripExpSumm:
        report.filters.append(tr("Trip: %1").arg(tripName));
        report.table = ReportExport::summary(dsTripEx);
        break;
    case ReportKind::TripExp: {
        // The trip's own rows carry no title; every row is of the trip chosen.
        QList<AllTripDetails> rows = allRows(expenseWindows(dbsrv, ReportKind::TripExp, filter));
        for (AllTripDetails &row : rows)
            row.title = tripName;
        report.filters.append(tr("Trip: %1").arg(tripName));
        report.table = expenses(rows);
        break;
    }
    case ReportKind::TripPlan:
        report.filters.append(tr("Trip: %1").arg(tripName));
        report.table = ReportExport::plans(allRows(tripPlanWindows(dbsrv, filter.tripId.toInt())));
        break;
    case ReportKind::ExpType:
        report.filters.append(tr("Expense type: %1").arg(expenseType));
        report.table = expenses(allRows(expenseWindows(dbsrv, ReportKind::ExpType, filter)));
        break;
    case ReportKind::ExpDate:
        report.filters.append(tr("Date: %1").arg(DatePart(sMonth, sDay, sYear).text()));
        report.table = expenses(allRows(expenseWindows(dbsrv, ReportKind::ExpDate, filter)));
        break;
    case ReportKind::None:
        break;
    }
    if (!m_reports->lblGrandTotal->isHidden())
        report.totals.append(tr("Grand total: %1 / %2").arg(m_reports->lblHomeTotal->text(), m_reports->lblExcTotal->text()));
    report.table.name = report.title;
    return report;
}

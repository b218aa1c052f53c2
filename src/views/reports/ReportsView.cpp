#include "views/reports/ReportsView.h"

#include "model/DataEvents.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "views/common/ChangeFollower.h"
#include "views/common/DateFilterButtons.h"
#include "views/common/FileExport.h"
#include "views/common/StoreTask.h"
#include "views/common/WideLayout.h"
#include "views/components/Confirm.h"
#include "views/components/ListSelector.h"
#include "views/components/Popup.h"
#include "views/components/Theme.h"
#include "views/helpers/ViewHelpers.h"
#include "views/reports/DatePart.h"
#include "views/reports/ReportFilterPanel.h"
#include "views/reports/ReportGroup.h"
#include "views/reports/ReportPage.h"
#include "views/reports/ReportsStyle.h"

#include <QAction>
#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>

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
    , m_page(new ReportPage(this, m_reports, &dsTripEx))
    , m_bodies(new StoreTask(this, StoreTask::Runs::Each))
    , m_follower(new ChangeFollower(this, [this] { readShownReport(); }))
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
    m_reports->plansModel->setFailureFunction([this](const QString &reason) { showMessage(reason); });
    connectControls();
    followStore();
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
    connect(m_page, &ReportPage::shown, this, &ReportsView::showReportGroup);
}

// A report on screen reads its rows again once the store says any of them may have changed.
void ReportsView::followStore()
{
    DataEvents *events = DataEvents::instance();
    connect(events, &DataEvents::expensesChanged, m_follower, &ChangeFollower::request);
    connect(events, &DataEvents::tripsChanged, m_follower, &ChangeFollower::request);
    connect(events, &DataEvents::plansChanged, m_follower, &ChangeFollower::request);
    connect(events, &DataEvents::expenseTypesChanged, m_follower, &ChangeFollower::request);
    connect(events, &DataEvents::dataReplaced, m_follower, &ChangeFollower::request);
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
    const ReportKindRow *row = ReportKinds::find(ReportKind(id));
    if (!row)
        return;
    switch (row->filterBy) {
    case ReportFilterBy::Nothing:
        handleAllTripFilter();
        break;
    case ReportFilterBy::Trip:
        handleTripFilter(QLatin1String(row->key));
        break;
    case ReportFilterBy::ExpenseType:
        handleExpTypeFilter();
        break;
    case ReportFilterBy::Date:
        handleDateFilter();
        break;
    }
}

void ReportsView::handleAllTripFilter()
{
    startKind(ReportFilterBy::Nothing, false);
}

void ReportsView::handleTripFilter(const QString &kind)
{
    guarded([this] { dsTrips = dbsrv.getTrips(); });
    const ReportKindRow *row = ReportKinds::find(kind);
    startKind(ReportFilterBy::Trip, row && row->grandTotals);
    setTripName(chooseATrip(), QString());
}

void ReportsView::handleExpTypeFilter()
{
    guarded([this] { ddExpType = dbsrv.getExpenseTypes(); });
    startKind(ReportFilterBy::ExpenseType, true);
    setExpenseType(chooseAnExpenseType(), QString());
}

void ReportsView::handleDateFilter()
{
    startKind(ReportFilterBy::Date, true);
    m_dates->reset();
}

void ReportsView::startKind(ReportFilterBy filterBy, bool grandTotals)
{
    // Totals still being added up belong to the report left, which no change reads again.
    m_page->startReport();
    m_shown = nullptr;
    m_filter->showGroupFor(filterBy);
    controlGrandTotals(grandTotals);
    m_reports->setReportReady(false);
    m_reports->showList(nullptr);
    m_reports->pnlReports->setTitle(tr("Report"));
}

void ReportsView::generateReport()
{
    const ReportKindRow *row = ReportKinds::find(selectedKind());
    // Without a kind there is no report: nothing is read and nothing can be e-mailed.
    if (!row) {
        showReportGroup();
        return;
    }
    m_shown = nullptr;
    m_follower->cancel();
    bool loaded = false;
    bool found = false;
    const ReportFilter filter = reportFilter();
    guarded([&] {
        m_page->startReport();
        found = row->maker.show(*m_page, filter, row->screenTitle());
        loaded = true;
    });
    if (!loaded)
        return;
    m_shown = row;
    m_shownFilter = filter;
    m_reports->setReportReady(found);
    showReportGroup();
    if (!found)
        showMessage(tr("No details found."));
}

void ReportsView::readShownReport()
{
    if (!m_shown)
        return;
    m_page->startReport();
    m_reports->setReportReady(m_shown->maker.show(*m_page, m_shownFilter, m_shown->screenTitle()));
}

ReportFilter ReportsView::reportFilter() const
{
    // The trip chosen, by the id kept with the choice: two trips may share a title; the type
    // likewise by the id picked with its description.
    const DatePart date(sMonth, sDay, sYear);
    return {QString::number(tripID.toInt()), QString::number(expenseTypeID.toInt()), date.storePattern(),
            tripName, expenseType, date.text()};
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
    const ReportKindRow *row = ReportKinds::find(selectedKind());
    // No report to send: an e-mail without one would tell the traveller nothing.
    if (!row)
        return;
    const ReportFilter filter = reportFilter();
    FormService::Params request{{QStringLiteral("to"), address},
                                {QStringLiteral("fr"), Settings::reportSender()},
                                {QStringLiteral("rep"), QLatin1String(row->rep)},
                                {QStringLiteral("subject"), QLatin1String(row->subject)}};
    if (!row->mailField().isEmpty())
        request.append({row->mailField(), row->filterValue(filter)});
    // The body is read and written out on a thread of its own, in the list's order.
    const auto body = row->maker.body;
    m_bodies->start(
        [this, body, filter, request](VelmoraDAO &store, const std::atomic_bool &) -> std::function<void()> {
            const QString text = body(store, filter);
            return [this, request, text] { sendRequest(request + FormService::Params{{QStringLiteral("body"), text}}); };
        },
        [this](const QString &reason) { showMessage(reason); });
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
    m_page->finishTotals();
    const ReportFilter filter = reportFilter();
    if (const ReportKindRow *row = ReportKinds::find(selectedKind())) {
        if (row->filterBy != ReportFilterBy::Nothing)
            report.filters.append(row->filterLine(filter));
        report.table = row->maker.table(dbsrv, filter);
    }
    if (!m_reports->lblGrandTotal->isHidden())
        report.totals.append(tr("Grand total: %1 / %2").arg(m_reports->lblHomeTotal->text(), m_reports->lblExcTotal->text()));
    report.table.name = report.title;
    return report;
}


#include "views/reports/ReportsView.h"

#include "views/common/ChooseFrom.h"
#include "views/common/DateFilterButtons.h"
#include "views/common/FileExport.h"
#include "views/common/WideLayout.h"
#include "views/components/Popup.h"
#include "views/helpers/ViewHelpers.h"
#include "views/reports/DatePart.h"
#include "views/reports/ReportFilterPanel.h"
#include "views/reports/ReportMail.h"
#include "views/reports/ReportPage.h"
#include "views/reports/ReportsStyle.h"

#include <QHBoxLayout>

namespace {

// What the choosers say until something is chosen, in the user's language.
QString chooseATrip()
{
    // Translated at each call, so the text comes from the translator installed by then; a static
    // string would be set before the application could install one.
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
    , emailsrv(ReportMail::newService(this))
    , m_filter(new ReportFilterPanel(this))
    , m_dates(new DateFilterButtons(this, m_filter->btnMonth, m_filter->btnDay, m_filter->btnYear))
    , m_reports(new ReportGroup(this))
    , m_page(new ReportPage(this, m_reports, {&dsTripEx, &dsTripsRep, &dsPlans}))
    , m_mail(new ReportMail(this, emailsrv))
{
    styleReports(this);
    // Side by side, so a tablet keeps the filters beside the report.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_filter);
    layout->addWidget(m_reports);

    m_filter->setTripCaption(tripName);
    m_filter->setTypeCaption(expenseType);
    // Nothing to e-mail before a report has been generated.
    m_reports->clear();
    m_reports->hide();
    connectControls();
}

void ReportsView::connectControls()
{
    connect(m_filter, &ReportFilterPanel::kindChosen, this, &ReportsView::chooseKind);
    connect(m_filter, &ReportFilterPanel::tripTapped, this, [this] { showListSelector(QStringLiteral("trip")); });
    connect(m_filter, &ReportFilterPanel::typeTapped, this, [this] { showListSelector(QStringLiteral("etype")); });
    // sMonth, sDay and sYear follow the date buttons.
    connect(m_dates, &DateFilterButtons::changed, this, [this] { m_dates->copyCaptions(sMonth, sDay, sYear); });
    connect(m_filter, &ReportFilterPanel::generateAsked, this, &ReportsView::generateReport);
    connect(m_reports, &ReportGroup::filterAsked, this, &ReportsView::showFilter);
    connect(m_reports, &ReportGroup::emailAsked, this, &ReportsView::sendTrips);
    connect(m_reports, &ReportGroup::saveAsked, this, &ReportsView::saveReport);
    connect(emailsrv, &FormService::result, this, &ReportsView::emailsrv_result);
    connect(emailsrv, &FormService::fault, this, &ReportsView::emailsrv_fault);
    connect(m_mail, &ReportMail::busyChanged, m_reports, &ReportGroup::showEmailBusy);
    connect(m_page, &ReportPage::shown, this, &ReportsView::showReportGroup);
}

void ReportsView::saveReport(ReportGroup::SaveAs format)
{
    guarded([this, format] {
        switch (format) {
        case ReportGroup::SaveAs::Csv:
            FileExport::saveCsv(this, currentReport().table);
            break;
        case ReportGroup::SaveAs::Pdf:
            FileExport::savePdf(this, currentReport());
            break;
        case ReportGroup::SaveAs::Spreadsheet:
            FileExport::saveSpreadsheet(this, {currentReport().table});
            break;
        }
    });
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
    m_page->forget();
    m_filter->showGroupFor(filterBy);
    controlGrandTotals(grandTotals);
    m_reports->clear();
}

void ReportsView::generateReport()
{
    const ReportKindRow *row = ReportKinds::find(selectedKind());
    // Without a kind there is no report: nothing is read and nothing can be e-mailed.
    if (!row) {
        showReportGroup();
        return;
    }
    bool loaded = false;
    bool found = false;
    guarded([&] {
        found = m_page->show(*row, reportFilter());
        loaded = true;
    });
    if (!loaded)
        return;
    m_reports->setReportReady(found);
    showReportGroup();
    if (!found)
        showMessage(tr("No details found."));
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
    m_reports->showFilterButton(!WideLayout::isWide(this));
}

void ReportsView::controlGrandTotals(bool show)
{
    m_reports->controlGrandTotals(show);
}

void ReportsView::setTripName(const QString &name, const QString &id)
{
    tripName = name;
    tripID = id;
    m_filter->setTripCaption(tripName);
}

void ReportsView::setExpenseType(const QString &description, const QString &id)
{
    expenseType = description;
    expenseTypeID = id;
    m_filter->setTypeCaption(expenseType);
}

void ReportsView::showListSelector(const QString &listType)
{
    if (m_dates->showListSelector(listType))
        return;
    guarded([this, &listType] {
        if (listType == QLatin1String("trip")) {
            // Read afresh, so a trip added on another tab since the kind was chosen is offered.
            dsTrips = dbsrv.getTrips();
            chooseFrom(this, tr("Select a Trip"), dsTrips, QStringLiteral("title"),
                       [this](const ListSelectorEvent &e) { setTripName(e.resultLabel, e.resultID); }, listType);
        } else if (listType == QLatin1String("etype")) {
            chooseFrom(this, tr("Select an Expense Type"), ddExpType, QStringLiteral("expDesc"),
                       [this](const ListSelectorEvent &e) { setExpenseType(e.resultLabel, e.resultID); }, listType);
        }
    });
}

void ReportsView::sendTrips()
{
    m_mail->askAddress([this](const QString &address) { sendNotification(address); });
}

void ReportsView::sendNotification(const QString &address)
{
    // No report to send: an e-mail without one would tell the traveller nothing.
    if (const ReportKindRow *row = ReportKinds::find(selectedKind()))
        m_mail->send(*row, reportFilter(), address);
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
    // A blank reason would leave an empty second line, so then the fixed sentence stands alone.
    showMessage(reason.trimmed().isEmpty() ? failed : failed + QLatin1Char('\n') + reason.trimmed());
}

ReportDocument ReportsView::currentReport()
{
    return m_page->document(ReportKinds::find(selectedKind()), reportFilter());
}

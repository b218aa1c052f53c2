#include "views/reports/ReportPage.h"

#include "platform/Clock.h"
#include "trips/SpendingSummary.h"
#include "views/common/ChangeFollower.h"
#include "views/common/NumberFormat.h"
#include "views/common/SpendingDonut.h"
#include "views/common/StoreTask.h"
#include "views/common/TabView.h"
#include "views/reports/ReportGroup.h"
#include "views/reports/ReportKinds.h"

#include <QCoreApplication>

#include <QGroupBox>
#include <QLabel>
#include <QListView>
#include <QTimer>

ReportPage::ReportPage(TabView *screen, ReportGroup *group, const Rows &rows)
    : QObject(screen)
    , m_screen(screen)
    , m_group(group)
    , m_expenseRows(rows.expenses)
    , m_totals(new StoreTask(screen))
    , m_follower(new ChangeFollower(screen, [this] { readAgain(); }))
{
    m_follower->followTripData();
    const auto failed = [this](const QString &reason) { m_screen->showMessage(reason); };
    for (auto *model : expenseModels())
        model->setFailureFunction(failed);
    m_group->tripsModel->keepRecordsIn(rows.trips);
    m_group->plansModel->keepRecordsIn(rows.plans);
    m_group->plansModel->setFailureFunction(failed);
}

VelmoraDAO &ReportPage::store() const
{
    return m_screen->dbsrv;
}

bool ReportPage::show(const ReportKindRow &kind, const ReportFilter &filter)
{
    forget();
    // Shown only once read: a store error leaves no report to read again.
    const bool found = kind.maker.show(*this, filter, kind.screenTitle());
    m_shown = &kind;
    m_shownFilter = filter;
    return found;
}

void ReportPage::forget()
{
    m_shown = nullptr;
    m_follower->cancel();
    startReport();
}

void ReportPage::readAgain()
{
    if (!m_shown)
        return;
    startReport();
    m_group->setReportReady(m_shown->maker.show(*this, m_shownFilter, m_shown->screenTitle()));
}

void ReportPage::startReport()
{
    ++m_totalsGeneration;
    ++m_summaryGeneration;
    m_pendingTotals = nullptr;
}

void ReportPage::finishTotals()
{
    if (m_pendingTotals) {
        showTotals(m_pendingTotals(store()));
        m_pendingTotals = nullptr;
    }
}

bool ReportPage::showList(QListView *list, const QString &title, bool found)
{
    m_group->showList(list);
    m_group->pnlReports->setTitle(title);
    return found;
}

QList<ReportListModel<AllTripDetails> *> ReportPage::expenseModels() const
{
    return {m_group->expensesModel, m_group->tripExpensesModel};
}

void ReportPage::showExpenses(ReportListModel<AllTripDetails> *shown,
                              const RecordListModel<AllTripDetails>::WindowFunction &next)
{
    // One list holds the rows in the expense rows; the hidden ones let go of theirs (all do
    // for none).
    for (auto *model : expenseModels()) {
        if (model != shown) {
            model->keepRecordsIn(nullptr);
            model->setRecords({});
        }
    }
    if (!shown)
        return;
    shown->keepRecordsIn(m_expenseRows);
    shown->setWindows(next);
}

void ReportPage::showTotalsOf(QListView *list, const TotalsRead &read)
{
    // The totals add up every row: the first rows go on screen before they are read.
    const int generation = ++m_totalsGeneration;
    m_pendingTotals = nullptr;
    showTotals({});
    emit shown();
    list->repaint();
    if (!list->model()->canFetchMore(QModelIndex())) {
        // Every row is read already: the totals of so few come at once.
        showTotals(read(store()));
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
        [this](const QString &reason) { m_screen->showMessage(reason); });
}

void ReportPage::showTotals(const MoneyTotals &totals)
{
    // Per currency, never added across currencies; the expenses not converted yet count apart.
    const QString home = NumberFormat::homeTotals(totals);
    const QString paid = NumberFormat::moneyList(totals.paid);
    m_group->lblHomeTotal->setText(home);
    m_group->lblExcTotal->setText(paid);
    // A separator between two empty totals would stand there alone.
    m_group->lblSlash->setText(home.isEmpty() && paid.isEmpty() ? QString() : QStringLiteral("/"));
}

// The donut of the trip's header and charts, from the same rows, so both give one answer.
void ReportPage::showSummaryDonut(const QString &tripId)
{
    // One sum per currency and type, read after the summary's rows are painted; no other
    // trip's donut stands there meanwhile.
    m_group->chrtSummary->showShares({}, QString());
    const int generation = m_summaryGeneration;
    QTimer::singleShot(0, this, [this, tripId, generation] {
        m_screen->guarded([&] {
            if (generation != m_summaryGeneration)
                return;
            const QList<TypeSpending> spending = store().getTripSpendingByType(tripId);
            const QString currency =
                SpendingSummary::mainCurrencyOf(spending, store().getHomeCurrency(tripId).value_or(QString()));
            m_group->chrtSummary->showShares(SpendingSummary::sharesOf(spending, currency), currency);
        });
    });
}

ReportDocument ReportPage::document(const ReportKindRow *kind, const ReportFilter &filter)
{
    ReportDocument report;
    report.title = m_group->pnlReports->title();
    report.made = Clock::now();
    finishTotals();
    if (kind) {
        if (kind->filterBy != ReportFilterBy::Nothing)
            report.filters.append(kind->filterLine(filter));
        report.table = kind->maker.table(store(), filter);
    }
    if (!m_group->lblGrandTotal->isHidden()) {
        report.totals.append(QCoreApplication::translate("ReportsView", "Grand total: %1 / %2")
                                 .arg(m_group->lblHomeTotal->text(), m_group->lblExcTotal->text()));
    }
    report.table.name = report.title;
    return report;
}

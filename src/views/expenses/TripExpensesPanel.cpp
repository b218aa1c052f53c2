/*
 * Shows one trip's expenses under its banner and spending figures, with buttons for adding,
 * balances and going back. open() names the trip; read() then fills the list window by window and
 * has showTripSpending work out the figures, at once for a short trip or on a worker thread for a
 * long one. Choices leave the panel as signals, while the store, messages and dialogs are reached
 * through m_screen. Changes in the store mark the list stale, and a follower has it read again
 * later.
 */
#include "views/expenses/TripExpensesPanel.h"

#include "export/DataExport.h"
#include "model/CompanionStore.h"
#include "model/DataEvents.h"
#include "model/ReceiptStore.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "trips/TripFigures.h"
#include "views/companions/MyShare.h"
#include "views/companions/TripBalances.h"
#include "views/companions/TripTransfers.h"
#include "views/common/AskFirst.h"
#include "views/common/ChangeFollower.h"
#include "views/common/EmptyListHint.h"
#include "views/common/FileExport.h"
#include "views/common/SelectedRecord.h"
#include "views/common/StoreTask.h"
#include "views/common/TabView.h"
#include "views/common/TouchList.h"
#include "views/components/Options.h"
#include "views/expenses/FormParts.h"
#include "views/expenses/TripSpendingHeader.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr int TRIP_PHOTO_HEIGHT = 160;
}

TripExpensesPanel::TripExpensesPanel(TabView *screen, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
    , m_totals(new StoreTask(this))
    , m_balances(new TripBalances(this))
{
    setObjectName(QStringLiteral("pnlTripExpenses"));
    buildControls();
    connectControls();
    followStore();
}

void TripExpensesPanel::buildControls()
{
    imgTripPhoto = new QLabel(this);
    imgTripPhoto->setObjectName(QStringLiteral("imgTripPhoto"));
    imgTripPhoto->setAlignment(Qt::AlignCenter);
    // The banner is cut to the screen's width; it must never widen the window.
    imgTripPhoto->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    lblTripID2 = FormParts::hiddenText(QStringLiteral("lblTripID2"), this);
    m_header = new TripSpendingHeader(this);
    m_header->setObjectName(QStringLiteral("grpTripSpending"));
    lstTripExpenses = new QListView(this);
    lstTripExpenses->setObjectName(QStringLiteral("lstTripExpenses"));
    makeTouchList(lstTripExpenses);
    new ExpenseRowDelegate(lstTripExpenses);
    m_model = ExpenseRowDelegate::createModel(this);
    // The rows read so far are kept in shown, which showTripSpending adds up without a second read
    // once it holds the whole trip.
    m_model->keepRecordsIn(&shown);
    m_model->setFailureFunction([this](const QString &reason) { m_screen->showMessage(reason); });
    lstTripExpenses->setModel(m_model);
    auto *noExpenses = new EmptyListHint(lstTripExpenses, tr("No expenses yet."), tr("Add an expense"));
    lblNoExpenses = noExpenses->label();
    lblNoExpenses->setObjectName(QStringLiteral("lblNoExpenses"));
    btnFirstExpense = noExpenses->actionButton();
    btnBack2 = FormParts::button(QStringLiteral("btnBack2"), tr("Back"), QStringLiteral("back"), false, this);
    btnAddTripExp =
        FormParts::button(QStringLiteral("btnAddTripExp"), tr("Add Expense"), QStringLiteral("add"), true, this);
    btnBalances =
        FormParts::button(QStringLiteral("btnBalances"), tr("Balances"), QStringLiteral("swap"), false, this);
    btnBalances->hide();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(lblTripID2);
    layout->addWidget(imgTripPhoto);
    layout->addWidget(m_header);
    m_transfers = new TripTransfers(this);
    layout->addWidget(m_transfers);
    layout->addWidget(lstTripExpenses, 1);
    layout->addWidget(FormParts::actionBar({btnBack2, btnBalances, btnAddTripExp}, this));
}

// A tap on a row opens it; a tap on its menu icon only selects it and asks for its options.
void TripExpensesPanel::connectControls()
{
    connect(lstTripExpenses, &QListView::clicked, this,
            [this](const QModelIndex &index) { emit expenseChosen(m_model->record(index.row()).id); });
    // The cast rests on the delegate that buildControls made for this list, so connectControls has
    // to run after it.
    connect(static_cast<RowDelegate *>(lstTripExpenses->itemDelegate()), &RowDelegate::iconClicked, this,
            [this] { m_screen->guarded([this] { showOptions(); }); });
    connect(btnAddTripExp, &QPushButton::clicked, this, &TripExpensesPanel::addExpenseAsked);
    // The empty list's button clicks the other one, so both ways of adding share one path and a
    // disabled Add button stops both.
    connect(btnFirstExpense, &QPushButton::clicked, btnAddTripExp, &QPushButton::click);
    connect(btnBack2, &QPushButton::clicked, this, &TripExpensesPanel::backAsked);
    connect(m_header->btnSpending, &QPushButton::clicked, this, &TripExpensesPanel::spendingAsked);
    connect(btnBalances, &QPushButton::clicked, this, &TripExpensesPanel::balancesAsked);
    connect(m_header, &TripSpendingHeader::shareChosen, this, [this] { m_screen->guarded([this] { showTripSpending(); }); });
}

// The open trip's expenses are read again on the next turn once the store says they (or the
// types they show) changed, while they are on screen.
void TripExpensesPanel::followStore()
{
    // The mark is cleared before the other checks, so several changes before the follower runs
    // cause one read. A change that meets a hidden panel is not remembered: read() has to be
    // called when the panel is shown again.
    auto *follower = new ChangeFollower(m_screen, [this] {
        if (std::exchange(m_stale, false) && m_tripId && !isHidden())
            read();
    });
    DataEvents *events = DataEvents::instance();
    connect(events, &DataEvents::expensesChanged, follower, [this, follower](int tripId) {
        // An id of 0 counts as touching whichever trip is open. An earlier mark is kept: with trip
        // 7 open, a change to 7 followed by one to 3 still leads to a read.
        m_stale = m_stale || tripId == 0 || tripId == m_tripId;
        follower->request();
    });
    connect(events, &DataEvents::expenseTypesChanged, follower, [this, follower] {
        m_stale = true;
        follower->request();
    });
}

void TripExpensesPanel::open(const AllTripDetails &trip, int bannerWidth)
{
    // Compared before m_tripId changes, while isShared() reads m_tripId and so has to come after.
    // No expenses are read here: until read() is called the list keeps its former rows.
    const bool sameTrip = m_tripId == trip.id;
    m_tripId = trip.id;
    m_header->offerMyShare(isShared(), sameTrip);
    lblTripID2->setText(QString::number(trip.id));
    FormParts::showBanner(imgTripPhoto, trip.tripPhoto, QSize(bannerWidth, TRIP_PHOTO_HEIGHT));
    // Without a photo the expenses take the room.
    imgTripPhoto->setFixedHeight(imgTripPhoto->pixmap().isNull() ? 0 : TRIP_PHOTO_HEIGHT);
}

void TripExpensesPanel::setPhotoVisible(bool visible)
{
    // The height is set by open(), so a trip without a photo keeps a banner of height 0 even when
    // it is made visible.
    imgTripPhoto->setVisible(visible);
}

void TripExpensesPanel::read()
{
    m_stale = false;
    const QString tripId = m_tripId ? QString::number(*m_tripId) : QString();
    // Receipts are few beside expenses: their marks are known before the first window.
    const QSet<int> withReceipts = ReceiptStore(m_screen->dbsrv.sqlConnection()).expensesWithReceipts();
    // This may run again later for further rows. Trip and receipt marks are captured by value, so
    // those rows belong to the trip this read began with, even if m_tripId has moved on.
    m_model->setWindows(storeWindows<AllTripDetails>([this, tripId, withReceipts](WindowKey &key, int limit) {
        QList<AllTripDetails> rows = m_screen->dbsrv.getTripExpensesWindow(tripId, key, limit);
        for (AllTripDetails &expense : rows)
            expense.hasReceipt = withReceipts.contains(expense.id);
        return rows;
    }));
    m_transfers->showTrip(m_screen->dbsrv.sqlConnection(), m_tripId.value_or(0), Settings::myName());
    // The spending adds up every expense of the trip: the first rows go on screen before it.
    lstTripExpenses->repaint();
    showTripSpending();
}

void TripExpensesPanel::showTripSpending()
{
    const QString tripId = m_tripId ? QString::number(*m_tripId) : QString();
    // Each call outdates the ones before it, also when the figures come at once below: a slow sum
    // started as number 4 finds 5 here and is dropped, so it cannot replace the figures of a newer
    // trip or share.
    const int generation = ++m_spendingGeneration;
    const QList<Trips> trips = m_screen->dbsrv.getTrip(tripId);
    const Trips trip = trips.isEmpty() ? Trips() : trips.first();
    const TripBudget budget = m_screen->dbsrv.getTripBudget(tripId);
    const bool mine = m_header->showsMyShare();
    const int id = m_tripId.value_or(0);
    // While rows are still unread, shown holds only the first windows, and a sum over it would
    // leave out the rest.
    if (!m_model->canFetchMore(QModelIndex())) {
        // Every expense is read already: the figures of so few come at once.
        m_header->showFigures(figuresOf(m_screen->dbsrv, shown, mine, id, trip, budget));
        m_header->show();
        return;
    }
    // A long trip's figures are added up on a thread of their own, from all of its rows.
    m_header->hide();
    // The worker uses the store handed to it and copies of everything else, and touches no widget
    // itself; the function it returns is what updates the header.
    m_totals->start(
        [this, tripId, trip, budget, generation, mine, id](VelmoraDAO &store,
                                                           const std::atomic_bool &) -> std::function<void()> {
            const TripFigures figures = figuresOf(store, store.getTripExpenses(tripId), mine, id, trip, budget);
            return [this, figures, generation] {
                if (generation != m_spendingGeneration)
                    return;
                m_header->showFigures(figures);
                m_header->show();
            };
        },
        [this](const QString &reason) { m_screen->showMessage(reason); });
}

bool TripExpensesPanel::isShared()
{
    // Asked of the store each time, so companions added since open() are seen. Without a trip the
    // answer is false, which is what lets showBalancesButton read *m_tripId once shared is true.
    return m_tripId
           && CompanionStore(m_screen->dbsrv.sqlConnection()).members(*m_tripId, Settings::myName()).size() >= 2;
}

void TripExpensesPanel::showBalancesButton()
{
    const bool shared = isShared();
    btnBalances->setVisible(shared);
    // Members, splits or transfers may have changed on the pages this one leads to.
    if (shared)
        m_balances->prepare(*m_tripId, Settings::myName());
    // The header still holds what it was last offered. Only when the trip has since become shared
    // or stopped being so, say from one member to two, are the choice and the figures renewed.
    if (shared != m_header->offersMyShare()) {
        m_header->offerMyShare(shared, true);
        showTripSpending();
    }
}

// The whole trip's figures show the store's sums, as the trips list does; the traveller's share
// is added up from their own part of each shared expense.
TripFigures TripExpensesPanel::figuresOf(VelmoraDAO &store, const QList<AllTripDetails> &rows, bool mine,
                                         int tripId, const Trips &trip, const TripBudget &budget)
{
    // Works only with its arguments, because showTripSpending also calls it from the worker; going
    // through m_screen->dbsrv here would use the screen's store from another thread. The share
    // gets no store sums, as those cover whole expenses.
    const QString id = QString::number(tripId);
    if (mine)
        return TripFigures::of(MyShare::of(rows, CompanionStore(store.sqlConnection()).myParts(tripId)), trip.tripDate,
                               trip.homeCurrency, budget, Clock::today());
    return TripFigures::of(rows, trip.tripDate, trip.homeCurrency, budget, Clock::today(),
                           SpendingTotals::of(store.getTripSpending(id)));
}

std::optional<AllTripDetails> TripExpensesPanel::selectedExpense() const
{
    return selectedRecord(lstTripExpenses, m_model);
}

void TripExpensesPanel::deleteSelected()
{
    const std::optional<AllTripDetails> expense = selectedExpense();
    if (!expense)
        return;
    // The id is copied before the question is asked, so a selection that changes meanwhile does
    // not change which expense is deleted. Reading the list again is left to followStore.
    confirmDelete(m_screen, tr("Delete Expense"), tr("Are you sure you want to\ndelete this trip expense?"),
                  [this, id = expense->id] { m_screen->dbsrv.deleteTripExpense(id); });
}

void TripExpensesPanel::showOptions()
{
    chooseOption(m_screen, QStringLiteral("texps"), std::nullopt, [this](const OptionsEvent &e) {
        // The selection is looked up when an option is chosen, not when the menu opens; with no
        // row selected by then, the choice does nothing.
        const std::optional<AllTripDetails> expense = selectedExpense();
        if (expense && e.option == Options::OPT_EDIT)
            emit expenseChosen(expense->id);
        else if (expense && e.option == Options::OPT_DELETE)
            deleteSelected();
    });
}

CsvTable TripExpensesPanel::expensesTable()
{
    CsvTable table = DataExport(m_screen->dbsrv.sqlConnection()).tripExpenses(m_tripId.value_or(0));
    // Both exports take their table's name from the panel's window title at that moment, so the
    // title has to be set before exporting.
    table.name = windowTitle();
    return table;
}

void TripExpensesPanel::exportCsv()
{
    FileExport::saveCsv(m_screen, expensesTable());
}

void TripExpensesPanel::exportSpreadsheet()
{
    FileExport::saveSpreadsheet(m_screen, {expensesTable()});
}

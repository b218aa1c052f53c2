/*
 * Shows the trips list and turns taps and chosen options into signals, pushed pages or a deletion.
 * Trips come in through showTrips or listTrips, while the spent text of each row is fetched from
 * TripSpentLines by a callback in the model. Store changes run through ChangeFollower into
 * refresh, which reads either the trips or just the outdated lines. The selection in the list
 * decides which trip an option acts on, and m_openTrip is kept apart from it so the mark can be
 * set again after the rows are replaced.
 */
#include "views/expenses/TripsPanel.h"

#include "model/CompanionStore.h"
#include "model/DataEvents.h"
#include "views/common/AskFirst.h"
#include "views/common/ChangeFollower.h"
#include "views/common/EmptyListHint.h"
#include "views/common/SelectedRecord.h"
#include "views/common/TabView.h"
#include "views/common/TouchList.h"
#include "views/components/Options.h"
#include "views/expenses/TripPages.h"
#include "views/expenses/TripSpentLines.h"

#include <QPushButton>
#include <QVBoxLayout>

TripsPanel::TripsPanel(TabView *screen, QWidget *parent)
    : QWidget(parent)
    , m_screen(screen)
    , lstTrips(new QListView(this))
    , m_spentLines(new TripSpentLines(this))
{
    setObjectName(QStringLiteral("pnlTrips"));
    setWindowTitle(tr("My Trips"));
    lstTrips->setObjectName(QStringLiteral("lstTrips"));
    makeTouchList(lstTrips);
    new TripRowDelegate(lstTrips);
    // The callback reads m_spentLines, which the initialiser list has already created by the time
    // the model exists.
    m_model = TripRowDelegate::createModel(
        [this](const AllTripDetails &trip) { return m_spentLines->line(trip.id); }, this);
    lstTrips->setModel(m_model);
    auto *hint = new EmptyListHint(lstTrips, tr("No trips yet."), tr("Add a trip"));
    connect(hint->actionButton(), &QPushButton::clicked, this, &TripsPanel::firstTripAsked);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lstTrips);
    connectList();
    followStore();
}

void TripsPanel::connectList()
{
    // The row becomes current before the signal goes out, so a receiver that asks for selectedTrip
    // gets the trip just tapped.
    connect(lstTrips, &QListView::clicked, this, [this](const QModelIndex &index) {
        lstTrips->setCurrentIndex(index);
        emit tripOpened(m_model->record(index.row()).id);
    });
    // The cast holds only while the list's delegate is a RowDelegate, so connectList has to follow
    // the delegate's creation in the constructor.
    connect(static_cast<RowDelegate *>(lstTrips->itemDelegate()), &RowDelegate::iconClicked, this,
            [this] { m_screen->guarded([this] { showOptions(); }); });
}

// What the store says changed is read again on the next turn of the loop, once for a run of
// changes: the trips when they changed, else only the spent lines that changed.
void TripsPanel::followStore()
{
    m_follower = new ChangeFollower(m_screen, [this] { refresh(); });
    // m_stale is set before the request so that refresh takes the branch that reads the trips; a
    // change of expenses alone arrives through outdated and leaves it unset.
    connect(DataEvents::instance(), &DataEvents::tripsChanged, m_follower, [this] {
        m_stale = true;
        m_follower->request();
    });
    connect(m_spentLines, &TripSpentLines::outdated, m_follower, &ChangeFollower::request);
    connect(m_spentLines, &TripSpentLines::linesRead, this, &TripsPanel::showSpentLines);
    connect(m_spentLines, &TripSpentLines::failed, m_screen, &TabView::showMessage);
}

void TripsPanel::refresh()
{
    // The screen's dsTrips stays as its own steps last read it; the list shows the store's trips.
    if (m_stale)
        showTrips(m_screen->dbsrv.getTrips());
    else if (m_spentLines->stale())
        m_spentLines->read(m_screen->dbsrv, m_model->records());
}

// The rows go in before the lines are read: with few expenses, read emits linesRead before it
// returns, and showSpentLines then needs the new rows in the model.
void TripsPanel::showTrips(const QList<AllTripDetails> &trips)
{
    listTrips(trips);
    m_spentLines->read(m_screen->dbsrv, trips);
}

// Clearing m_stale lets a refresh still pending skip reading the trips again. The open trip is
// then looked up by id, since its row may have moved in the new list.
void TripsPanel::listTrips(const QList<AllTripDetails> &trips)
{
    m_stale = false;
    m_model->setRecords(trips);
    markOpenTrip(m_openTrip);
}

// The id is kept even when no row has it, so a later list that contains the trip marks it. Without
// an id the list's selection stays as it is.
void TripsPanel::markOpenTrip(std::optional<int> tripId)
{
    m_openTrip = tripId;
    if (!m_openTrip)
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->record(row).id == *m_openTrip) {
            // Setting the current index in code does not emit clicked, so marking a row does not
            // report the trip as opened.
            lstTrips->selectionModel()->setCurrentIndex(m_model->index(row), QItemSelectionModel::ClearAndSelect);
            return;
        }
    }
}

void TripsPanel::showSpentLines()
{
    // The records are the same and only their spent text differs, so the views are told to repaint
    // instead of getting new rows. An empty list has no last row to name: rows - 1 would be -1.
    if (const int rows = m_model->rowCount(); rows > 0)
        emit m_model->dataChanged(m_model->index(0), m_model->index(rows - 1));
}

std::optional<AllTripDetails> TripsPanel::selectedTrip() const
{
    return selectedRecord(lstTrips, m_model);
}

void TripsPanel::deleteSelected()
{
    const std::optional<AllTripDetails> trip = selectedTrip();
    if (!trip)
        return;
    // The id is captured by value, so the trip deleted is the one selected when the question was
    // asked, even if the selection moves before the answer.
    confirmDelete(m_screen, tr("Delete Trip"),
                  tr("Are you sure you want to delete this trip? \nNOTE:\nAll related expenses and plans will\nalso be deleted."),
                  [this, id = trip->id] { m_screen->dbsrv.deleteTrip(id); });
}

void TripsPanel::showOptions()
{
    if (const std::optional<AllTripDetails> trip = selectedTrip())
        chooseOption(m_screen, QStringLiteral("trips"), trip->id,
                     [this](const OptionsEvent &e) { optionChosen(e.option); });
}

// The choice acts on the trip selected when it is made.
void TripsPanel::optionChosen(const QString &option)
{
    const std::optional<AllTripDetails> trip = selectedTrip();
    if (!trip)
        return;
    // Opening expenses and editing leave as signals for the owner to handle, while plans,
    // companions and sharing push their page onto the screen from here. An option not listed does
    // nothing.
    if (option == Options::OPT_VIEW_EXP)
        emit tripOpened(trip->id);
    else if (option == Options::OPT_VIEW_PLAN)
        TripPages::pushPlans(m_screen, *trip);
    else if (option == Options::OPT_COMPANIONS)
        TripPages::push(m_screen, TripPages::Page::Companions, trip->id);
    else if (option == Options::OPT_SHARE)
        TripPages::push(m_screen, TripPages::Page::Share, trip->id);
    else if (option == Options::OPT_EDIT)
        emit editAsked(trip->id);
    else if (option == Options::OPT_DELETE)
        deleteSelected();
}

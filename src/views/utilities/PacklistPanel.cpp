/*
 * Shows and edits the packing list of one picked trip. Picking a trip stores its id, and
 * loadPacklist reads that trip's items into the model; adding, ticking and deleting write to the
 * store first and then load again, so the list shows what was stored. m_tripId is the shared state
 * behind this: while it is empty no item can be saved, and the hint over the empty list asks for a
 * trip.
 */
#include "views/utilities/PacklistPanel.h"

#include "views/common/TouchList.h"
#include "views/utilities/PackItemRowDelegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// Members are initialised in the order the class declares them, and tripName stands before
// m_btnTrip there, so the button can take it as its caption. Moving the declarations would break
// this.
PacklistPanel::PacklistPanel(TabView *outerDocument)
    : UtilitiesPanel(QStringLiteral("pnlPacking"), outerDocument)
    , tripName(tr("Select a Trip"))
    , m_btnTrip(makeTripButton(QStringLiteral("btnTrip"), tripName))
    , m_lblTripID(new QLabel)
    , m_txtNewItem(makeField(QStringLiteral("txtNewItem"), tr("Add item to packing list")))
    , m_btnSaveItem(makeIconButton(QStringLiteral("btnSaveItem"), QStringLiteral("add"),
                                   tr("Add to the packing list")))
    , m_lstPacking(new QListView)
    , m_model(new RecordListModel<Packlist>(&PackItemRowDelegate::lines, this))
{
    // A change of the packing lists reported by DataEvents leads back to loadPacklist, for
    // whichever trip is picked at that moment.
    m_follower = followList(DataEvents::ListKind::Packlist, [this] { loadPacklist(); });
    m_lblTripID->setObjectName(QStringLiteral("lblTripID"));
    m_lblTripID->hide();
    m_model->setCheckedFunction(&PackItemRowDelegate::isPacked);
    m_lstPacking->setObjectName(QStringLiteral("lstPacking"));
    m_lstPacking->setModel(m_model);
    makeTouchList(m_lstPacking);
    auto *rows = new PackItemRowDelegate(m_lstPacking, this);
    connect(rows, &RowDelegate::checkClicked, this, &PacklistPanel::markPackItemDone);
    connect(rows, &RowDelegate::iconClicked, this, &PacklistPanel::deletePackItem);
    m_emptyHint = addEmptyHint(m_lstPacking, tr("Pick a trip to see its packing list."));

    auto *addRow = new QHBoxLayout;
    addRow->addWidget(m_txtNewItem, 1);
    addRow->addWidget(m_btnSaveItem);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->addWidget(m_btnTrip);
    layout->addLayout(addRow);
    layout->addWidget(m_lblTripID);
    layout->addWidget(m_lstPacking, 1);

    connect(m_btnTrip, &QPushButton::clicked, this, &PacklistPanel::showTripSelector);
    connect(m_btnSaveItem, &QToolButton::clicked, this, &PacklistPanel::savePackItem);
    connect(m_txtNewItem, &QLineEdit::returnPressed, this, &PacklistPanel::savePackItem);
}

void PacklistPanel::showTripSelector()
{
    outerDocument()->guarded([this] {
        showListSelector(QStringLiteral("trip"), tr("Select a Trip"),
                         outerDocument()->dbsrv.getTrips(), QStringLiteral("title"),
                         [this](const ListSelectorEvent &e) { tripPicked(e.resultLabel, e.resultID); });
    });
}

void PacklistPanel::tripPicked(const QString &title, const QString &id)
{
    tripName = title;
    tripID = id;
    m_btnTrip->setText(tripName);
    // The label and tripID keep the id as text, while saving needs a number: "7" becomes 7, and an
    // empty id leaves no trip picked.
    m_tripId = id.isEmpty() ? std::nullopt : std::optional<int>(id.toInt());
    m_lblTripID->setText(tripID);
    loadPacklist();
}

void PacklistPanel::loadPacklist()
{
    m_follower->cancel();
    m_model->setRecords(outerDocument()->dbsrv.getPacklist(m_tripId ? QString::number(*m_tripId) : QString()));
    // An empty list has two causes, so the hint is chosen anew at each load: no trip picked yet,
    // or a trip without items.
    m_emptyHint->setText(!m_tripId
                             ? tr("Pick a trip to see its packing list.")
                             : tr("Nothing to pack yet.\nAdd the first item above."));
}

void PacklistPanel::savePackItem()
{
    // Only the empty text is refused: an item of spaces is what the traveller typed.
    if (m_txtNewItem->text().isEmpty() || !m_tripId) {
        outerDocument()->showMessage(tr("A Trip and Detail of the pack\nlist item is required."));
        return;
    }
    outerDocument()->guarded([this] {
        Packlist item;
        // Dereferencing is valid here because the check above has already returned when no trip is
        // picked.
        item.trip_id = *m_tripId;
        item.item = m_txtNewItem->text();
        item.done = 0;
        outerDocument()->dbsrv.createPacklistItem(item);
        m_txtNewItem->clear();
        m_txtNewItem->setPlaceholderText(tr("Add item to packing list"));
        loadPacklist();
    });
}

void PacklistPanel::markPackItemDone(const QModelIndex &row)
{
    // The record is copied out of the model, so the id and the old state stay fixed while
    // loadPacklist replaces the rows.
    const Packlist item = m_model->record(row.row());
    outerDocument()->guarded([this, item] {
        // A tap toggles: done 0 is stored as 1, and any other value goes back to 0.
        outerDocument()->dbsrv.markPacklistItemDone(item.id, item.done == 0 ? 1 : 0);
        loadPacklist();
    });
}

void PacklistPanel::deletePackItem(const QModelIndex &row)
{
    // Only the id is kept for the confirmed step, since the row index may no longer fit once the
    // user has answered.
    const int id = m_model->record(row.row()).id;
    confirmDelete(tr("Delete Pack List Item"), tr("Are you sure you want to delete this item?"),
                  [this, id] {
                      outerDocument()->dbsrv.deletePackList(id);
                      loadPacklist();
                  });
}

/*
 * Runs the contacts screen: pick a trip, add a contact, tap a row to dial or its icon to delete.
 * Picking a trip sets the state that later loads and saves use, and both adding and deleting end
 * in loadContacts, which refills the model behind the list. A follower of the contacts kind
 * triggers the same load.
 */
#include "views/utilities/ContactsPanel.h"

#include "views/common/TouchList.h"
#include "views/utilities/ContactRowDelegate.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

// tripCName is declared before m_btnTrip2 and so is initialised first; the button takes its
// caption from it.
ContactsPanel::ContactsPanel(TabView *outerDocument)
    : UtilitiesPanel(QStringLiteral("pnlContacts"), outerDocument)
    , tripCName(tr("Select a Trip"))
    , m_btnTrip2(makeTripButton(QStringLiteral("btnTrip2"), tripCName))
    , m_lblTripID2(new QLabel)
    , m_txtNewContact(makeField(QStringLiteral("txtNewContact"), tr("Contact Name")))
    , m_txtNewPhone(makeField(QStringLiteral("txtNewPhone"), tr("Phone")))
    , m_btnSaveCont(makeIconButton(QStringLiteral("btnSaveCont"), QStringLiteral("add"),
                                   tr("Save the contact")))
    , m_lstContacts(new QListView)
    , m_model(new RecordListModel<Contact>(&ContactRowDelegate::lines, this))
{
    m_follower = followList(DataEvents::ListKind::Contacts, [this] { loadContacts(tripCID); });
    m_lblTripID2->setObjectName(QStringLiteral("lblTripID2"));
    m_lblTripID2->hide();
    // The hint steers the on-screen keyboard; it does not check what is typed.
    m_txtNewPhone->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    m_model->setPictureFunction(&ContactRowDelegate::picture);
    m_lstContacts->setObjectName(QStringLiteral("lstContacts"));
    m_lstContacts->setModel(m_model);
    makeTouchList(m_lstContacts);
    auto *rows = new ContactRowDelegate(m_lstContacts, this);
    connect(m_lstContacts, &QListView::clicked, this, &ContactsPanel::lstContacts_clickHandler);
    connect(rows, &RowDelegate::iconClicked, this, &ContactsPanel::deleteContact);
    addEmptyHint(m_lstContacts, tr("No contacts yet.\nA contact saved without a trip shows with every trip."));

    auto *phoneRow = new QHBoxLayout;
    phoneRow->addWidget(m_txtNewPhone, 1);
    phoneRow->addWidget(m_btnSaveCont);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 0);
    layout->addWidget(m_btnTrip2);
    layout->addWidget(m_txtNewContact);
    layout->addLayout(phoneRow);
    layout->addWidget(m_lblTripID2);
    layout->addWidget(m_lstContacts, 1);

    connect(m_btnTrip2, &QPushButton::clicked, this, &ContactsPanel::showTripSelector);
    connect(m_btnSaveCont, &QToolButton::clicked, this, &ContactsPanel::saveContact);
    connect(m_txtNewPhone, &QLineEdit::returnPressed, this, &ContactsPanel::saveContact);
}

// Reads the contacts afresh and hands the whole list to the model, so row numbers from before the
// call may mean other contacts after it.
void ContactsPanel::loadContacts(const QString &tripId)
{
    m_follower->cancel();
    m_model->setRecords(outerDocument()->dbsrv.getContacts(tripId));
}

void ContactsPanel::showTripSelector()
{
    outerDocument()->guarded([this] {
        showListSelector(QStringLiteral("ctrip"), tr("Select a Trip"),
                         outerDocument()->dbsrv.getTripsWithBlankOption(), QStringLiteral("title"),
                         [this](const ListSelectorEvent &e) { tripPicked(e.resultLabel, e.resultID); });
    });
}

// The trip is kept twice, as text in tripCID and as a number in m_tripId: "7" becomes 7, and an
// empty id becomes no value. Both must change together, since the load here goes by m_tripId and
// the follower's by tripCID.
void ContactsPanel::tripPicked(const QString &title, const QString &id)
{
    tripCName = title;
    tripCID = id;
    m_btnTrip2->setText(tripCName);
    m_tripId = id.isEmpty() ? std::nullopt : std::optional<int>(id.toInt());
    m_lblTripID2->setText(tripCID);
    loadContacts(tripIdText());
}

// The way back from m_tripId to the text loadContacts expects: 7 gives "7", no trip gives an empty
// string.
QString ContactsPanel::tripIdText() const
{
    return m_tripId ? QString::number(*m_tripId) : QString();
}

void ContactsPanel::saveContact()
{
    // A contact saved without a trip is a general one, shown with every trip.
    if (m_txtNewContact->text().isEmpty() || m_txtNewPhone->text().isEmpty()) {
        outerDocument()->showMessage(tr("A Contact Name and Phone\n is required."));
        return;
    }
    outerDocument()->guarded([this] {
        Contact contact;
        // Trip id 0 marks a contact without a trip.
        contact.trip_id = m_tripId.value_or(0);
        contact.name = m_txtNewContact->text();
        contact.phone = m_txtNewPhone->text();
        outerDocument()->dbsrv.createContact(contact);
        // The fields are emptied after the contact is created, so an exception from that call
        // leaves the typed text in place.
        m_txtNewContact->clear();
        m_txtNewPhone->clear();
        m_txtNewContact->setPlaceholderText(tr("Contact Name"));
        m_txtNewPhone->setPlaceholderText(tr("Phone"));
        loadContacts(tripIdText());
    });
}

void ContactsPanel::lstContacts_clickHandler(const QModelIndex &row)
{
    // The number goes to the dialler as stored, spaces and signs included.
    const QString address = QStringLiteral("tel:") + m_model->record(row.row()).phone;
    openAddress(QUrl::fromUserInput(address), address);
}

void ContactsPanel::deleteContact(const QModelIndex &row)
{
    // The id is taken before the question is asked: the list may be reloaded while it is open, and
    // the row could then stand for another contact.
    const int id = m_model->record(row.row()).id;
    confirmDelete(tr("Delete Contact"), tr("Are you sure you want to delete\nthis contact?"),
                  [this, id] {
                      outerDocument()->dbsrv.deleteContact(id);
                      loadContacts(tripIdText());
                  });
}

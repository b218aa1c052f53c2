/*
 * Builds the page that invites companions to a trip and lists their devices, and keeps it in step
 * with the sync service. Button clicks send requests; the outcome comes back as service signals,
 * whose handlers fill the widgets and call showState to set what is visible and enabled. Signals
 * that name a trip are compared with the id in m_trip, so news of another trip leaves the page
 * alone.
 */
#include "views/sync/ShareView.h"

#include "sync/SyncService.h"
#include "views/companions/TripPageHeader.h"
#include "views/components/Theme.h"
#include "views/expenses/FormParts.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The selectors match widgets by object name, so renaming lblShareCode or lstShareDevices in the
// constructor would drop their styling.
const char *const SHARE_STYLE = R"(
QLabel#lblShareCode { font-size: 28px; font-weight: bold; padding: 16px 0; }
QListWidget#lstShareDevices { font-size: 16px; }
QListWidget#lstShareDevices::item { min-height: 44px; padding: 0 8px; }
)";

QLabel *wrapped(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

} // namespace

ShareView::ShareView(const Trips &trip, SyncService *service, QWidget *parent)
    : TabView(tr("Share"), {KEY_ALERT}, parent)
    , m_trip(trip)
    , m_service(service)
{
    Theme::style(this, SHARE_STYLE);
    lblShareAbout = wrapped(QStringLiteral("lblShareAbout"), this);
    lblShareAbout->setText(tr("A companion who types an invitation code in Utilities → Sync, \"Join a trip\", sees and "
                              "edits this trip only: its expenses, companions, splits, settlements, plans, packing list "
                              "and contacts."));
    btnShareInvite = FormParts::button(QStringLiteral("btnShareInvite"), tr("Make an invitation code"),
                                       QStringLiteral("add"), true, this);
    lblShareCode = wrapped(QStringLiteral("lblShareCode"), this);
    lblShareCode->setAlignment(Qt::AlignCenter);
    lblShareCode->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblShareMessage = wrapped(QStringLiteral("lblShareMessage"), this);
    lstShareDevices = new QListWidget(this);
    lstShareDevices->setObjectName(QStringLiteral("lstShareDevices"));
    btnRemoveShareDevice = FormParts::button(QStringLiteral("btnRemoveShareDevice"), tr("Remove device"),
                                             QStringLiteral("delete"), false, this);

    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 10, 16, 10);
    column->addWidget(lblShareAbout);
    column->addWidget(lblShareCode);
    column->addWidget(lblShareMessage);
    m_devicesCaption = FormParts::caption(tr("Companions' devices"), page);
    column->addWidget(m_devicesCaption);
    column->addWidget(lstShareDevices, 1);
    // Before the trip is shared there is no list: the rest stays together at the top.
    column->addStretch(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TripPageHeader::make(this, QStringLiteral("lblShareTitle"), QStringLiteral("btnBackShare"),
                                           tr("%1 - Share").arg(trip.title)));
    layout->addWidget(page, 1);
    layout->addWidget(FormParts::actionBar({btnRemoveShareDevice, btnShareInvite}, this));
    connectService();
    // The message is emptied before showState runs, because showState may put its own text there.
    say(QString());
    showState();
}

// Runs once, after the constructor has created the buttons it connects. Without a service it
// connects nothing, which is why the handlers below use m_service with no null test.
void ShareView::connectService()
{
    if (!m_service)
        return;
    connect(btnShareInvite, &QPushButton::clicked, this, [this] {
        say(QString());
        m_service->inviteToTrip(m_trip.id);
    });
    connect(btnRemoveShareDevice, &QPushButton::clicked, this, [this] {
        // The row's text is itself the device name sent to the service, so the list must hold the
        // names unaltered. With no current row nothing is sent.
        if (QListWidgetItem *item = lstShareDevices->currentItem())
            m_service->removeTripDevice(m_trip.id, item->text());
    });
    connect(m_service, &SyncService::failed, this, &ShareView::say);
    connect(m_service, &SyncService::tripCode, this, [this](int trip, const QString &code) {
        if (trip != m_trip.id)
            return;
        lblShareCode->setText(code);
        say(tr("Give this code to one companion. It works once, within 24 hours, and is not shown again."));
        showState();
        // The device list is visible to an owner only, so only then is it requested; the answer
        // arrives through tripDevicesListed.
        if (m_service->sharesAsOwner(m_trip.id))
            m_service->listTripDevices(m_trip.id);
    });
    connect(m_service, &SyncService::tripDevicesListed, this, [this](int trip, const QStringList &devices) {
        if (trip != m_trip.id)
            return;
        // The list is replaced whole, so a repeated answer adds no duplicates; showState then
        // enables the remove button only if there is a row.
        lstShareDevices->clear();
        lstShareDevices->addItems(devices);
        showState();
    });
    connect(m_service, &SyncService::tripDeviceRemoved, this, [this](int trip, const QString &device) {
        if (trip != m_trip.id)
            return;
        say(tr("The device %1 no longer syncs this trip. What it already has stays on it.").arg(device));
        // The removed row is not taken out here; the fresh list replaces it.
        m_service->listTripDevices(m_trip.id);
    });
    // Who has joined shows up after each sync.
    connect(m_service, &SyncService::synced, this, [this] {
        if (m_service->sharesAsOwner(m_trip.id))
            m_service->listTripDevices(m_trip.id);
    });
}

// Requests the devices and calls showState without relying on the answer, which is handled by
// tripDevicesListed whenever it comes.
void ShareView::onActivated()
{
    if (m_service && m_service->sharesAsOwner(m_trip.id))
        m_service->listTripDevices(m_trip.id);
    showState();
}

void ShareView::say(const QString &text)
{
    lblShareMessage->setText(text);
    lblShareMessage->setVisible(!text.isEmpty());
}

// Works out visibility and enabling from what the service says now, not from remembered flags, so
// it can be called after any change. A trip that is neither owned nor shared yet can be invited to
// but shows no devices.
void ShareView::showState()
{
    if (!m_service) {
        say(tr("Sync is not available."));
        btnShareInvite->setEnabled(false);
    }
    // A companion's device cannot invite: the trip's log is its traveller's.
    const bool owner = m_service && m_service->sharesAsOwner(m_trip.id);
    const bool joined = m_service && m_service->isShared(m_trip.id) && !owner;
    btnShareInvite->setEnabled(m_service && !joined);
    if (joined)
        say(tr("This trip was shared with this device. Only the traveller who shared it can invite others."));
    // The label's own text is the only record of a code here: once set, it stays visible on later
    // calls.
    lblShareCode->setVisible(!lblShareCode->text().isEmpty());
    m_devicesCaption->setVisible(owner);
    lstShareDevices->setVisible(owner);
    btnRemoveShareDevice->setVisible(owner);
    btnRemoveShareDevice->setEnabled(owner && lstShareDevices->count() > 0);
}

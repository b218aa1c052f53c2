/*
 * Shows the state of sync and passes the traveller's requests to SyncService. Buttons only start a
 * request; the outcome comes back as a signal, which sets a message, refills the device list or
 * calls showStatus. showStatus derives the texts and the enabled and visible controls from one
 * status value, so it can run at any time and in any order with the other signals. The service
 * pointer may be null: then nothing is connected and showStatus turns the controls off.
 */
#include "views/utilities/SyncPanel.h"

#include "sync/SyncService.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The largest clock difference passed over in silence: 5 * 60 * 1000 = 300000 ms, or five minutes,
// in either direction.
constexpr qint64 CLOCK_TOLERANCE_MS = 5 * 60 * 1000;

QLabel *makeLabel(const QString &name, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

QPushButton *makeButton(const QString &name, const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(name);
    return button;
}
} // namespace

// The labels and buttons get the panel as parent at once, while makeField returns fields without
// one; those are adopted when the layouts take them in.
SyncPanel::SyncPanel(TabView *outerDocument, SyncService *service)
    : UtilitiesPanel(QStringLiteral("pnlSync"), outerDocument)
    , m_service(service)
    , m_txtRelay(makeField(QStringLiteral("txtSyncRelay"), tr("Relay address")))
    , m_lblLastSynced(makeLabel(QStringLiteral("lblLastSynced"), this))
    , m_lblWaiting(makeLabel(QStringLiteral("lblChangesWaiting"), this))
    , m_lblError(makeLabel(QStringLiteral("lblSyncError"), this))
    , m_lblClock(makeLabel(QStringLiteral("lblClockOffset"), this))
    , m_lblKept(makeLabel(QStringLiteral("lblKeptChanges"), this))
    , m_lblMessage(makeLabel(QStringLiteral("lblSyncMessage"), this))
    , m_lblCode(makeLabel(QStringLiteral("lblPairCode"), this))
    , m_btnSyncNow(makeButton(QStringLiteral("btnSyncNow"), tr("Sync now"), this))
    , m_btnPair(makeButton(QStringLiteral("btnPairDevice"), tr("Pair a device"), this))
    , m_txtCode(makeField(QStringLiteral("txtPairCode"), tr("Code shown on the other device")))
    , m_btnJoin(makeButton(QStringLiteral("btnJoin"), tr("Join"), this))
    , m_txtTripCode(makeField(QStringLiteral("txtJoinTripCode"), tr("Code for a shared trip")))
    , m_btnJoinTrip(makeButton(QStringLiteral("btnJoinTrip"), tr("Join a trip"), this))
    , m_lstDevices(new QListWidget(this))
    , m_btnRemove(makeButton(QStringLiteral("btnRemoveDevice"), tr("Remove device"), this))
{
    m_txtRelay->setInputMethodHints(Qt::ImhUrlCharactersOnly | Qt::ImhNoAutoUppercase);
    m_lstDevices->setObjectName(QStringLiteral("lstSyncDevices"));
    m_lblError->setProperty("caption", true);
    m_lblCode->setAlignment(Qt::AlignCenter);
    m_lblCode->setStyleSheet(QStringLiteral("font-size: 28px; font-weight: bold;"));
    m_btnPair->setProperty("primary", true);

    auto *caption = new QLabel(tr("Relay address"), this);
    caption->setProperty("caption", true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setAlignment(Qt::AlignTop);
    layout->addWidget(caption);
    layout->addWidget(m_txtRelay);
    for (QLabel *label : {m_lblLastSynced, m_lblWaiting, m_lblError, m_lblClock, m_lblKept})
        layout->addWidget(label);
    layout->addWidget(m_btnSyncNow);
    // The two builders move controls that already exist into a box of their own, so they must run
    // after the initialiser list has made them.
    layout->addWidget(buildPairing());
    layout->addWidget(buildJoinTrip());
    layout->addWidget(m_lblMessage);
    layout->addWidget(m_lstDevices, 1);
    layout->addWidget(m_btnRemove);
    // Before pairing there is no list: the rest stays together at the top.
    layout->addStretch(0);
    // Connecting comes first so that the relay field is filled; showStatus then sets the first
    // texts and also covers the case of no service.
    connectService();
    showStatus();
}

QWidget *SyncPanel::buildPairing()
{
    auto *box = new QWidget(this);
    auto *joinRow = new QHBoxLayout;
    joinRow->addWidget(m_txtCode, 1);
    joinRow->addWidget(m_btnJoin);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(m_btnPair);
    layout->addWidget(m_lblCode);
    layout->addLayout(joinRow);
    return box;
}

QWidget *SyncPanel::buildJoinTrip()
{
    auto *box = new QWidget(this);
    auto *caption = new QLabel(tr("A trip a companion shares with you"), box);
    caption->setProperty("caption", true);
    auto *row = new QHBoxLayout;
    row->addWidget(m_txtTripCode, 1);
    row->addWidget(m_btnJoinTrip);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->addWidget(caption);
    layout->addLayout(row);
    return box;
}

void SyncPanel::connectService()
{
    // This return keeps the later code sound: saveRelay and the lambdas below use m_service
    // without a check, and they are reachable only through the connections made after it.
    if (!m_service)
        return;
    m_txtRelay->setText(m_service->relay().toString());
    connect(m_txtRelay, &QLineEdit::editingFinished, this, &SyncPanel::saveRelay);
    connect(m_btnSyncNow, &QPushButton::clicked, m_service, &SyncService::syncNow);
    connect(m_btnPair, &QPushButton::clicked, this, [this] {
        // The old message is cleared before each request, so that it cannot be taken for the
        // answer to the new one.
        showMessage(QString());
        m_service->makePairingCode();
    });
    connect(m_btnJoin, &QPushButton::clicked, this, [this] {
        showMessage(QString());
        // Spaces around a typed or pasted code are dropped before it goes to the service.
        m_service->joinWith(m_txtCode->text().trimmed());
    });
    connect(m_btnJoinTrip, &QPushButton::clicked, this, [this] {
        showMessage(QString());
        m_service->joinTrip(m_txtTripCode->text().trimmed());
    });
    connect(m_service, &SyncService::tripJoined, this, [this] {
        m_txtTripCode->clear();
        showMessage(tr("You joined the trip. It appears here once it has arrived."));
        showStatus();
    });
    connect(m_btnRemove, &QPushButton::clicked, this, [this] {
        // currentItem is null while no device is chosen, and then the button does nothing. The
        // row's text is the device id itself, so changing how rows are worded would break the
        // removal.
        if (QListWidgetItem *item = m_lstDevices->currentItem())
            m_service->removeDevice(item->text());
    });
    connect(m_service, &SyncService::statusChanged, this, &SyncPanel::showStatus);
    // The text that comes with a failure goes straight into the panel's message label.
    connect(m_service, &SyncService::failed, this, &SyncPanel::showMessage);
    // The owner's list of devices follows who has joined.
    connect(m_service, &SyncService::synced, this, [this] {
        if (m_service->status().owner)
            m_service->listDevices();
    });
    connect(m_service, &SyncService::pairingCode, this, [this](const QString &code) {
        m_lblCode->setText(code);
        showMessage(tr("Type this code on the other device within 24 hours. It works once."));
        // The list is asked for here and arrives later through devicesListed.
        m_service->listDevices();
    });
    connect(m_service, &SyncService::joined, this, [this] {
        m_txtCode->clear();
        showMessage(tr("This device is paired."));
        showStatus();
    });
    connect(m_service, &SyncService::devicesListed, this, [this](const QStringList &devices) {
        // The answer replaces the whole list. This device is left out, so it cannot be picked for
        // removal here.
        m_lstDevices->clear();
        for (const QString &device : devices)
            if (device != m_service->deviceId())
                m_lstDevices->addItem(device);
    });
    connect(m_service, &SyncService::deviceRemoved, this, [this](const QString &device) {
        showMessage(tr("The device %1 no longer syncs. What it already has stays on it.").arg(device));
        // The row is not taken out by hand; a fresh list from the service replaces the old rows.
        m_service->listDevices();
    });
}

void SyncPanel::saveRelay()
{
    // fromUserInput adds http to a bare host name. An ftp address, a file path or an empty field
    // is refused with a message, and the relay in use stays as it was.
    const QUrl url = QUrl::fromUserInput(m_txtRelay->text().trimmed());
    const bool web = url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https");
    if (!url.isValid() || !web || url.host().isEmpty()) {
        showMessage(tr("The relay address is not a web address, such as http://127.0.0.1:8787"));
        return;
    }
    // editingFinished also comes when Return is pressed on an unchanged text, so the service is
    // told only of a different address.
    if (url != m_service->relay())
        m_service->setRelay(url);
}

void SyncPanel::showMessage(const QString &text)
{
    m_lblMessage->setText(text);
    // The label is hidden with an empty text, so it takes no room in the layout.
    m_lblMessage->setVisible(!text.isEmpty());
}

void SyncPanel::showStatus()
{
    // Without a service the first label alone explains the state; the inputs are disabled and the
    // other labels hidden.
    if (!m_service) {
        m_lblLastSynced->setText(tr("Sync is not available."));
        for (QWidget *control : std::initializer_list<QWidget *>{m_txtRelay, m_btnSyncNow, m_btnPair, m_txtCode, m_btnJoin, m_btnRemove, m_txtTripCode, m_btnJoinTrip})
            control->setEnabled(false);
        for (QLabel *label : {m_lblWaiting, m_lblError, m_lblClock, m_lblKept, m_lblMessage, m_lblCode})
            label->hide();
        return;
    }
    const SyncService::Status status = m_service->status();
    // A device can be unpaired and still sync through a shared trip, so "Not paired yet" needs
    // both conditions. With one shared trip and no sync so far, the text is "Not synced yet."
    if (!status.paired && status.sharedTrips == 0)
        m_lblLastSynced->setText(tr("Not paired yet: pair this device with another to keep both the same."));
    else if (status.lastSynced.isValid())
        m_lblLastSynced->setText(tr("Last synced: %1").arg(QLocale().toString(status.lastSynced.toLocalTime(), QLocale::ShortFormat)));
    else
        m_lblLastSynced->setText(tr("Not synced yet."));
    m_lblWaiting->setText(tr("Changes waiting to be sent: %1").arg(QLocale().toString(status.waiting)));
    m_lblError->setText(status.error);
    m_lblError->setVisible(!status.error.isEmpty());
    // An empty text means the difference is within the tolerance, and the next line then hides the
    // label.
    m_lblClock->setText(clockOffsetText(status.clockOffsetMs));
    m_lblClock->setVisible(!m_lblClock->text().isEmpty());
    m_lblKept->setText(status.kept > 0 ? tr("Some changes wait for an update of the app.") : QString());
    m_lblKept->setVisible(status.kept > 0);
    m_btnSyncNow->setEnabled(status.paired || status.sharedTrips > 0);
    // Joining is offered only while unpaired. Making a code is open to an unpaired device and to
    // the owner, so a paired device that is not the owner can do neither.
    m_btnJoin->setEnabled(!status.paired);
    m_txtCode->setEnabled(!status.paired);
    m_btnPair->setEnabled(!status.paired || status.owner);
    m_lstDevices->setVisible(status.owner);
    m_btnRemove->setVisible(status.owner);
    // The code's label appears only once a code has been put into it.
    m_lblCode->setVisible(!m_lblCode->text().isEmpty());
    // A message that is showing is left alone, so a status change does not wipe out the answer to
    // the last request.
    if (m_lblMessage->text().isEmpty())
        m_lblMessage->hide();
}

// Works on the size of the difference and takes the direction from the sign. An offset of -7200000
// ms gives off = 7200000, ahead = true and hours = 2, so the clock is "2 hours ahead"; 1200000 ms
// gives 0 hours and falls through to "20 minutes behind".
QString SyncPanel::clockOffsetText(qint64 offsetMs)
{
    const qint64 off = std::llabs(offsetMs);
    if (off <= CLOCK_TOLERANCE_MS)
        return QString();
    const bool ahead = offsetMs < 0; // the relay's clock is behind this device's
    // llround rounds halves up here, so 30 minutes (0.5) already reads as 1 hour, and 90 minutes
    // (1.5) as 2 hours.
    const int hours = int(std::llround(double(off) / 3600000.0));
    // One hour has a source text of its own: without a translation loaded, %n only puts in the
    // number and does not choose a singular form.
    if (hours == 1)
        return ahead ? tr("This device's clock is %n hour ahead. Sync still works.", nullptr, hours)
                     : tr("This device's clock is %n hour behind. Sync still works.", nullptr, hours);
    if (hours > 1)
        return ahead ? tr("This device's clock is %n hours ahead. Sync still works.", nullptr, hours)
                     : tr("This device's clock is %n hours behind. Sync still works.", nullptr, hours);
    // More than five minutes and under half an hour: always several minutes.
    const int minutes = int(std::llround(double(off) / 60000.0));
    return ahead ? tr("This device's clock is %n minutes ahead. Sync still works.", nullptr, minutes)
                 : tr("This device's clock is %n minutes behind. Sync still works.", nullptr, minutes);
}

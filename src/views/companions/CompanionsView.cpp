/*
 * Shows the members of one trip and lets them be added, renamed, removed or picked as the person
 * using this device. An action that changes something writes it to the database and then calls
 * loadData, which reads the members again and redraws the page. The list rows and m_members
 * therefore keep the same order, and chosen depends on that to turn the current row into a member.
 * On a trip this device has joined, an extra line and button bar ask who the user is or say who it
 * is.
 */
#include "views/companions/CompanionsView.h"

#include "model/TravellerIdentity.h"
#include "platform/Settings.h"
#include "views/common/TabNavigator.h"
#include "views/companions/BalancesView.h"
#include "views/companions/TripPageHeader.h"
#include "views/components/Theme.h"
#include "views/expenses/FormParts.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Rows a finger can hit.
const char *const COMPANIONS_STYLE = R"(
QListWidget#lstMembers { font-size: 16px; }
QListWidget#lstMembers::item { min-height: 44px; padding: 0 8px; }
)";

} // namespace

CompanionsView::CompanionsView(const Trips &trip, QWidget *parent)
    : TabView(tr("Companions"), {KEY_ALERT}, parent)
    , m_trip(trip)
{
    Theme::style(this, COMPANIONS_STYLE);
    lstMembers = new QListWidget(this);
    lstMembers->setObjectName(QStringLiteral("lstMembers"));
    txtMemberName = FormParts::lineEdit(QStringLiteral("txtMemberName"), tr("Name"), this);
    btnAddMember = FormParts::button(QStringLiteral("btnAddMember"), tr("Add"), QStringLiteral("add"), true, this);
    btnRenameMember = FormParts::button(QStringLiteral("btnRenameMember"), tr("Rename"), QStringLiteral("edit"), false, this);
    btnRemoveMember = FormParts::button(QStringLiteral("btnRemoveMember"), tr("Remove"), QStringLiteral("delete"), false, this);
    btnOpenBalances = FormParts::button(QStringLiteral("btnOpenBalances"), tr("Balances"), QStringLiteral("swap"), false, this);
    lblWhoAmI = new QLabel(this);
    lblWhoAmI->setObjectName(QStringLiteral("lblWhoAmI"));
    lblWhoAmI->setWordWrap(true);
    btnThisIsMe = FormParts::button(QStringLiteral("btnThisIsMe"), tr("This is me"), QStringLiteral("checked"), false, this);
    btnAddMe = FormParts::button(QStringLiteral("btnAddMe"), tr("Add me"), QStringLiteral("add"), false, this);

    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 10, 16, 10);
    column->addWidget(lblWhoAmI);
    column->addWidget(FormParts::caption(tr("Who travels together"), page));
    column->addWidget(lstMembers, 1);
    column->addWidget(FormParts::caption(tr("Name"), page));
    column->addWidget(txtMemberName);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TripPageHeader::make(this, QStringLiteral("lblCompanionsTitle"), QStringLiteral("btnBackCompanions"),
                                           tr("%1 - Companions").arg(trip.title)));
    layout->addWidget(page, 1);
    layout->addWidget(FormParts::actionBar({btnRemoveMember, btnRenameMember, btnAddMember}, this));
    layout->addWidget(FormParts::actionBar({btnOpenBalances}, this));
    // Kept as a member so that showWhoAmI can hide the bar as a whole, not just its two buttons.
    m_whoAmIBar = FormParts::actionBar({btnAddMe, btnThisIsMe}, this);
    layout->addWidget(m_whoAmIBar);

    connect(btnAddMember, &QPushButton::clicked, this, [this] { guarded([this] { addMember(); }); });
    connect(btnRenameMember, &QPushButton::clicked, this, [this] { guarded([this] { renameMember(); }); });
    connect(btnRemoveMember, &QPushButton::clicked, this, [this] { guarded([this] { removeMember(); }); });
    connect(btnOpenBalances, &QPushButton::clicked, this, [this] { guarded([this] { openBalances(); }); });
    connect(btnThisIsMe, &QPushButton::clicked, this, [this] { guarded([this] { chooseSelf(); }); });
    connect(btnAddMe, &QPushButton::clicked, this, [this] { guarded([this] { addSelf(); }); });
    // "This is me" names the member tapped, never one the list merely starts on.
    btnThisIsMe->setEnabled(false);
    connect(lstMembers, &QListWidget::itemSelectionChanged, this,
            [this] { btnThisIsMe->setEnabled(!lstMembers->selectedItems().isEmpty()); });
    // A tap on a member offers their name to be changed.
    connect(lstMembers, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Tied to the click and not to the selection, so moving through the list by keyboard
        // leaves typed text alone.
        txtMemberName->setText(item->text());
    });
    // Comes last, because loadData writes to the list, the buttons, the label and the bar built
    // above.
    loadAtCreation();
}

void CompanionsView::loadData()
{
    // The traveller's own name is passed in because it is kept in the settings; a new name set by
    // renameMember reaches the list this way.
    m_members = CompanionStore(dbsrv.sqlConnection()).members(m_trip.id, Settings::myName());
    showMembers();
}

void CompanionsView::onActivated()
{
    // Reads again on activation, so members changed while another page was in front show up here.
    guarded([this] { loadData(); });
}

void CompanionsView::showMembers()
{
    // Read before clear, which leaves the list without a current row.
    const int row = lstMembers->currentRow();
    // The same row stays chosen; the name field keeps what is typed.
    const QSignalBlocker quiet(lstMembers);
    lstMembers->clear();
    for (const CompanionStore::Member &member : m_members)
        lstMembers->addItem(member.name);
    // Keeps the row within the new list: with row 2 chosen and one of three members removed,
    // qMin(2, 1) picks row 1. An empty list gives -1, which chooses nothing.
    lstMembers->setCurrentRow(qMin(row, int(m_members.size()) - 1));
    // Set by hand, because the blocked signals also silence the connection that otherwise keeps
    // this button in step with the selection.
    btnThisIsMe->setEnabled(!lstMembers->selectedItems().isEmpty());
    // With a single member there is nobody to owe or be owed.
    btnOpenBalances->setEnabled(m_members.size() >= 2);
    showWhoAmI();
}

// Only a companion's device asks: everywhere else the traveller is member 0, as always.
void CompanionsView::showWhoAmI()
{
    TravellerIdentity identity(dbsrv.sqlConnection());
    const bool joined = identity.joined(m_trip.id);
    lblWhoAmI->setVisible(joined);
    m_whoAmIBar->setVisible(joined);
    if (!joined)
        return;
    const auto self = std::find_if(m_members.cbegin(), m_members.cend(), [](const CompanionStore::Member &m) { return m.mine; });
    // The question stays until a choice has been made and a member is marked as mine. The other
    // branch may use self, because the end of the list has been ruled out by then.
    lblWhoAmI->setText(identity.undecided(m_trip.id) || self == m_members.cend()
                           ? tr("Who are you in this trip? Choose your name and tap \"This is me\", or type it and tap \"Add me\".")
                           : tr("You are %1 on this device.").arg(self->name));
}

void CompanionsView::chooseSelf()
{
    const std::optional<CompanionStore::Member> member = chosen();
    if (!member)
        return;
    TravellerIdentity(dbsrv.sqlConnection()).choose(m_trip.id, member->id);
    // Reading again refreshes the mine marks, from which the line about who the user is gets its
    // wording.
    loadData();
}

void CompanionsView::addSelf()
{
    const QString name = typedName();
    if (name.isEmpty())
        return;
    // The member has to be added first, as its new id is what choose records.
    const int id = CompanionStore(dbsrv.sqlConnection()).addMember(m_trip.id, name);
    TravellerIdentity(dbsrv.sqlConnection()).choose(m_trip.id, id);
    txtMemberName->clear();
    loadData();
}

std::optional<CompanionStore::Member> CompanionsView::chosen() const
{
    const int row = lstMembers->currentRow();
    // Covers an empty list and no current row (-1), so callers only test for a missing member.
    if (row < 0 || row >= m_members.size())
        return std::nullopt;
    return m_members[row];
}

QString CompanionsView::typedName()
{
    // Trims the ends and joins inner runs of spaces, so "  Anna   Maria " becomes "Anna Maria". An
    // empty result is reported here, and callers simply return.
    const QString name = txtMemberName->text().simplified();
    if (name.isEmpty())
        showMessage(tr("A name is required."));
    return name;
}

void CompanionsView::addMember()
{
    const QString name = typedName();
    if (name.isEmpty())
        return;
    CompanionStore(dbsrv.sqlConnection()).addMember(m_trip.id, name);
    txtMemberName->clear();
    loadData();
}

void CompanionsView::renameMember()
{
    const std::optional<CompanionStore::Member> member = chosen();
    // The name is asked for only once a member is chosen; otherwise the user would be told a name
    // is missing when it is the member that is.
    const QString name = member ? typedName() : QString();
    if (name.isEmpty())
        return;
    TravellerIdentity identity(dbsrv.sqlConnection());
    if (member->id == CompanionStore::ME && identity.joined(m_trip.id)) {
        // Member 0 is the owner here, named by the owner's own device.
        showMessage(tr("Only %1 can change their own name in this trip.").arg(member->name));
        return;
    }
    // Past the check above, member 0 is this device's own traveller, whose name is the setting and
    // not a stored member name. Everyone else is renamed in the store by id, including the user's
    // own member on a joined trip.
    if (member->id == CompanionStore::ME) {
        Settings::setMyName(name);
        identity.publishOwnerOfSharedTrips(name);
    } else
        CompanionStore(dbsrv.sqlConnection()).renameMember(member->id, name);
    loadData();
}

void CompanionsView::removeMember()
{
    const std::optional<CompanionStore::Member> member = chosen();
    if (!member)
        return;
    // Two tests, because on a joined trip member 0 is the owner while the user is another member;
    // neither of them can be removed.
    if (member->id == CompanionStore::ME || member->mine) {
        showMessage(tr("You always belong to your own trip."));
        return;
    }
    CompanionStore store(dbsrv.sqlConnection());
    // Expenses and transfers would be left pointing at a missing member, so removal is refused
    // while there are any.
    const QStringList involved = store.involvement(m_trip.id, member->id);
    if (!involved.isEmpty()) {
        QStringList named;
        // An entry without a description stands for transfers: "Dinner" and an empty one are
        // listed as "Dinner", transfers.
        for (const QString &description : involved)
            named.append(description.isEmpty() ? tr("transfers") : tr("\"%1\"").arg(description));
        showMessage(tr("%1 cannot be removed: they paid or share in %2.").arg(member->name, named.join(tr(", "))));
        return;
    }
    store.removeMember(m_trip.id, member->id);
    // The field may still hold the removed member's name from the tap that chose them.
    txtMemberName->clear();
    loadData();
}

void CompanionsView::openBalances()
{
    // The view is created only once there is a navigator to take it; without one nothing opens.
    if (TabNavigator *stack = navigator())
        stack->pushView(new BalancesView(m_trip));
}

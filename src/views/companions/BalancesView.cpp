/*
 * Shows who owes whom on one trip, suggests transfers that settle the debts and records a
 * suggestion as a settlement when its icon is tapped. loadData() reads balances and settlements
 * into m_balances and m_settlements, then redraws the three sections from them. The combo box only
 * chooses which set of balances the suggestions come from, so changing it reads nothing from the
 * store. Members are referred to by their position in m_balances.members, so rows and balances
 * have to come from the same load. Recording a transfer writes to the store and then loads again.
 */
#include "views/companions/BalancesView.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "views/common/ChangeFollower.h"
#include "views/common/NumberFormat.h"
#include "views/common/RowDelegate.h"
#include "views/companions/TransferLines.h"
#include "views/companions/TripBalances.h"
#include "views/companions/TripPageHeader.h"
#include "views/components/Theme.h"
#include "views/expenses/FormParts.h"

#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

const char *const BALANCES_STYLE = R"(
QLabel#lblTransfers { font-size: 15px; }
QLabel#lblSuggestions { font-weight: bold; padding-top: 10px; }
QComboBox#cmbSettleIn { min-height: 40px; }
)";

QString moneyOf(qint64 minor, const QString &currency)
{
    // Amounts are whole minor units until they are shown: with two minor digits 1250 becomes 12.5,
    // with none it is divided by 1 and stays 1250.
    return NumberFormat::money(double(minor) / std::pow(10.0, NumberFormat::minorUnits(currency)), currency);
}

// A list as tall as its rows, scrolled with the page around it: it paints only the rows in
// sight, and with rows of one height is laid out from one row however many there are.
QListView *wholeList(const QString &name, bool uniform, QWidget *parent)
{
    auto *list = new QListView(parent);
    list->setObjectName(name);
    list->setUniformItemSizes(uniform);
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return list;
}

// Call this after each change of the rows: the list has no scroll bars, so rows beyond the fixed
// height would be cut off. A uniform list multiplies one measured row, so 40 rows of 30 pixels
// give 1200; otherwise the height of each row is added up.
void fitToRows(QListView *list)
{
    // Measured in the font the style gives it.
    list->ensurePolished();
    const int rows = list->model()->rowCount();
    int height = 0;
    if (list->uniformItemSizes())
        height = rows == 0 ? 0 : rows * list->sizeHintForRow(0);
    else
        for (int row = 0; row < rows; ++row)
            height += list->sizeHintForRow(row);
    list->setFixedHeight(height);
}

} // namespace

BalancesView::BalancesView(const Trips &trip, TripBalances *prepared, QWidget *parent)
    : TabView(tr("Balances"), {KEY_ALERT}, parent)
    , m_trip(trip)
    , m_prepared(prepared)
{
    Theme::style(this, BALANCES_STYLE);
    cmbSettleIn = new QComboBox(this);
    cmbSettleIn->setObjectName(QStringLiteral("cmbSettleIn"));
    // The order of the two entries matters: shownBalances() and settleInHome() take index 1 to
    // mean the home currency.
    cmbSettleIn->addItem(tr("Settle per currency paid"));
    cmbSettleIn->addItem(tr("Settle all in %1 at booked rates").arg(trip.homeCurrency));
    m_balanceRows = new RecordListModel<QStringList>([](const QStringList &lines) { return lines; }, this);
    lstBalances = wholeList(QStringLiteral("lstBalances"), false, this);
    lstBalances->setModel(m_balanceRows);
    new RowDelegate(lstBalances);
    lblSuggestions = new QLabel(this);
    lblSuggestions->setObjectName(QStringLiteral("lblSuggestions"));
    lblSuggestions->setWordWrap(true);
    lblTransfers = new QLabel(this);
    lblTransfers->setObjectName(QStringLiteral("lblTransfers"));
    lblTransfers->setWordWrap(true);
    // from and to are positions in m_balances.members, not ids. The names are looked up whenever
    // this runs, so the suggestions must be rebuilt once m_balances is replaced.
    m_suggestionRows = new RecordListModel<Suggestion>([this](const Suggestion &s) {
        return QStringList{tr("%1 pays %2 %3").arg(m_balances.members[s.transfer.from].name,
                                                 m_balances.members[s.transfer.to].name,
                                                 moneyOf(s.transfer.amount, s.currency))};
    }, this);
    lstSuggestions = wholeList(QStringLiteral("lstSuggestions"), true, this);
    lstSuggestions->setModel(m_suggestionRows);
    auto *record = new RowDelegate(lstSuggestions);
    record->setTrailingIcon(Theme::icon(QStringLiteral("unchecked")));

    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 10, 16, 10);
    column->addWidget(FormParts::caption(tr("Balances"), page));
    column->addWidget(lstBalances);
    column->addWidget(FormParts::caption(tr("Settle up"), page));
    column->addWidget(cmbSettleIn);
    column->addWidget(lblSuggestions);
    column->addWidget(lstSuggestions);
    column->addWidget(FormParts::caption(tr("Transfers recorded"), page));
    column->addWidget(lblTransfers);
    column->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TripPageHeader::make(this, QStringLiteral("lblBalancesTitle"), QStringLiteral("btnBackBalances"),
                                           tr("%1 - Balances").arg(trip.title)));
    layout->addWidget(FormParts::scrollingPage(page, this), 1);
    // Connected after the entries are added, because the first addItem() already changes the
    // current index, and showSuggestions() needs the labels and lists built since.
    connect(cmbSettleIn, &QComboBox::currentIndexChanged, this, [this] { showSuggestions(); });
    connect(record, &RowDelegate::iconClicked, this, [this](const QModelIndex &index) {
        guarded([this, row = index.row()] { recordTransfer(row); });
    });
    // Expenses, splits and settlements that arrive (another screen, another device) count at once.
    (new ChangeFollower(this, [this] { loadData(); }))->followTripData();
    // Comes last because loading fills the widgets made above.
    loadAtCreation();
}

void BalancesView::loadData()
{
    CompanionStore store(dbsrv.sqlConnection());
    const QString me = Settings::myName();
    // m_prepared may be null, and ready() may have nothing for this trip and name; in both cases
    // the balances are worked out from the store here.
    const std::optional<CompanionStore::Balances> ready = m_prepared ? m_prepared->ready(m_trip.id, me) : std::nullopt;
    m_balances = ready ? *ready : store.balances(m_trip.id, me);
    m_settlements = store.settlements(m_trip.id);
    showBalances();
    showSuggestions();
    showTransfers();
}

void BalancesView::settleInHome(bool home)
{
    // The suggestions follow through the combo box's signal, which is not sent when the index
    // stays the same.
    cmbSettleIn->setCurrentIndex(home ? 1 : 0);
}

const MemberBalances &BalancesView::shownBalances() const
{
    // The reference points into m_balances, so it must not be kept across a loadData().
    return cmbSettleIn->currentIndex() == 1 ? m_balances.home : m_balances.paid;
}

// Per currency paid, then, where some were converted, the same in the home currency.
void BalancesView::showBalances()
{
    QList<QStringList> rows;
    const auto section = [&](const MemberBalances &balances, const QString &heading) {
        for (const QString &currency : balances.currencies()) {
            QStringList lines{heading.arg(currency)};
            const QList<qint64> of = balances.of(currency);
            // Position i in the amounts is member i. The sign picks the sentence and the amount is
            // shown without it: 1500, -1500 and 0 read as "is owed", "owes" and "is even".
            for (int i = 0; i < of.size(); ++i) {
                const QString &name = m_balances.members[i].name;
                const QString money = moneyOf(std::abs(of[i]), currency);
                lines.append(of[i] > 0   ? tr("%1 is owed %2").arg(name, money)
                             : of[i] < 0 ? tr("%1 owes %2").arg(name, money)
                                         : tr("%1 is even").arg(name));
            }
            rows.append(lines);
        }
    };
    section(m_balances.paid, tr("Paid in %1"));
    // When both sets list the same currencies the second section is left out. Paid in EUR and USD
    // with a home set of EUR alone, both appear.
    if (m_balances.home.currencies() != m_balances.paid.currencies())
        section(m_balances.home, tr("In %1 at booked rates"));
    if (rows.isEmpty())
        rows.append(QStringList{tr("Nothing shared yet.")});
    m_balanceRows->setRecords(rows);
    fitToRows(lstBalances);
}

void BalancesView::showSuggestions()
{
    QList<Suggestion> suggestions;
    const MemberBalances &balances = shownBalances();
    // Each currency is settled by itself, so a debt in one is not offset against a credit in
    // another.
    for (const QString &currency : balances.currencies())
        for (const SettleUp::Transfer &transfer : SettleUp::suggest(balances.of(currency)))
            suggestions.append({currency, transfer});
    lblSuggestions->setText(suggestions.isEmpty() ? tr("Everyone is even.") : tr("Suggested transfers"));
    m_suggestionRows->setRecords(suggestions);
    fitToRows(lstSuggestions);
}

void BalancesView::recordTransfer(int index)
{
    if (index < 0 || index >= m_suggestionRows->rowCount())
        return;
    // A copy, since loadData() below replaces the model's records.
    const Suggestion s = m_suggestionRows->record(index);
    CompanionStore::Settlement settlement;
    settlement.tripId = m_trip.id;
    // The store takes member ids, so the positions are translated through the same m_balances the
    // suggestion was built from.
    settlement.from = m_balances.members[s.transfer.from].id;
    settlement.to = m_balances.members[s.transfer.to].id;
    settlement.currency = s.currency;
    settlement.amount = s.transfer.amount;
    settlement.settleDate = Clock::today().toString(Qt::ISODate);
    CompanionStore(dbsrv.sqlConnection()).addSettlement(settlement);
    // The prepared balances predate this settlement; unless they are dropped before loadData(), it
    // could show the old debts again. If addSettlement() throws, neither step runs and guarded()
    // shows the error.
    if (m_prepared)
        m_prepared->forget();
    loadData();
}

void BalancesView::showTransfers()
{
    // Settlements are listed whichever way the combo box is set, so only loadData() calls this.
    const QStringList lines = TransferLines::of(m_settlements, m_balances.members);
    lblTransfers->setText(lines.isEmpty() ? tr("No transfers yet.") : lines.join(QLatin1Char('\n')));
}

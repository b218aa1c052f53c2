#include "views/companions/BalancesView.h"

#include "platform/Clock.h"
#include "platform/Settings.h"
#include "views/common/ChangeFollower.h"
#include "views/common/NumberFormat.h"
#include "views/companions/TransferLines.h"
#include "views/companions/TripBalances.h"
#include "views/companions/TripPageHeader.h"
#include "views/components/Theme.h"
#include "views/expenses/FormParts.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <cmath>

namespace {

const char *const BALANCES_STYLE = R"(
QLabel#lblBalances, QLabel#lblTransfers, QLabel[transferLine="true"] { font-size: 15px; }
QLabel#lblSuggestions { font-weight: bold; padding-top: 10px; }
QComboBox#cmbSettleIn { min-height: 40px; }
)";

QString moneyOf(qint64 minor, const QString &currency)
{
    return NumberFormat::money(double(minor) / std::pow(10.0, NumberFormat::minorUnits(currency)), currency);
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
    cmbSettleIn->addItem(tr("Settle per currency paid"));
    cmbSettleIn->addItem(tr("Settle all in %1 at booked rates").arg(trip.homeCurrency));
    lblBalances = new QLabel(this);
    lblBalances->setObjectName(QStringLiteral("lblBalances"));
    lblBalances->setWordWrap(true);
    lblBalances->setTextFormat(Qt::RichText);
    lblSuggestions = new QLabel(this);
    lblSuggestions->setObjectName(QStringLiteral("lblSuggestions"));
    lblSuggestions->setWordWrap(true);
    lblTransfers = new QLabel(this);
    lblTransfers->setObjectName(QStringLiteral("lblTransfers"));
    lblTransfers->setWordWrap(true);
    m_suggestionRows = new QVBoxLayout;

    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(16, 10, 16, 10);
    column->addWidget(FormParts::caption(tr("Balances"), page));
    column->addWidget(lblBalances);
    column->addWidget(FormParts::caption(tr("Settle up"), page));
    column->addWidget(cmbSettleIn);
    column->addWidget(lblSuggestions);
    column->addLayout(m_suggestionRows);
    column->addWidget(FormParts::caption(tr("Transfers recorded"), page));
    column->addWidget(lblTransfers);
    column->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(TripPageHeader::make(this, QStringLiteral("lblBalancesTitle"), QStringLiteral("btnBackBalances"),
                                           tr("%1 - Balances").arg(trip.title)));
    layout->addWidget(FormParts::scrollingPage(page, this), 1);
    connect(cmbSettleIn, &QComboBox::currentIndexChanged, this, [this] { showSuggestions(); });
    // Expenses, splits and settlements that arrive (another screen, another device) count at once.
    (new ChangeFollower(this, [this] { loadData(); }))->followTripData();
    loadAtCreation();
}

void BalancesView::loadData()
{
    CompanionStore store(dbsrv.sqlConnection());
    const QString me = Settings::myName();
    const std::optional<CompanionStore::Balances> ready = m_prepared ? m_prepared->ready(m_trip.id, me) : std::nullopt;
    m_balances = ready ? *ready : store.balances(m_trip.id, me);
    m_settlements = store.settlements(m_trip.id);
    showBalances();
    showSuggestions();
    showTransfers();
}

void BalancesView::settleInHome(bool home)
{
    cmbSettleIn->setCurrentIndex(home ? 1 : 0);
}

const MemberBalances &BalancesView::shownBalances() const
{
    return cmbSettleIn->currentIndex() == 1 ? m_balances.home : m_balances.paid;
}

// Per currency paid, then, where some were converted, the same in the home currency.
void BalancesView::showBalances()
{
    QStringList lines;
    const auto section = [&](const MemberBalances &balances, const QString &heading) {
        for (const QString &currency : balances.currencies()) {
            lines.append(QStringLiteral("<b>%1</b>").arg(heading.arg(currency).toHtmlEscaped()));
            const QList<qint64> of = balances.of(currency);
            for (int i = 0; i < of.size(); ++i) {
                const QString name = m_balances.members[i].name.toHtmlEscaped();
                const QString money = moneyOf(std::abs(of[i]), currency);
                lines.append(of[i] > 0   ? tr("%1 is owed %2").arg(name, money)
                             : of[i] < 0 ? tr("%1 owes %2").arg(name, money)
                                         : tr("%1 is even").arg(name));
            }
        }
    };
    section(m_balances.paid, tr("Paid in %1"));
    if (m_balances.home.currencies() != m_balances.paid.currencies())
        section(m_balances.home, tr("In %1 at booked rates"));
    lblBalances->setText(lines.isEmpty() ? tr("Nothing shared yet.") : lines.join(QStringLiteral("<br>")));
}

void BalancesView::showSuggestions()
{
    m_suggestions.clear();
    const MemberBalances &balances = shownBalances();
    for (const QString &currency : balances.currencies())
        for (const SettleUp::Transfer &transfer : SettleUp::suggest(balances.of(currency)))
            m_suggestions.append({currency, transfer});
    qDeleteAll(btnRecordTransfer);
    btnRecordTransfer.clear();
    while (QLayoutItem *row = m_suggestionRows->takeAt(0)) {
        delete row->widget();
        delete row;
    }
    lblSuggestions->setText(m_suggestions.isEmpty() ? tr("Everyone is even.") : tr("Suggested transfers"));
    for (int i = 0; i < m_suggestions.size(); ++i) {
        const Suggestion &s = m_suggestions[i];
        auto *row = new QWidget(this);
        auto *line = new QLabel(tr("%1 pays %2 %3")
                                    .arg(m_balances.members[s.transfer.from].name, m_balances.members[s.transfer.to].name,
                                         moneyOf(s.transfer.amount, s.currency)),
                                row);
        line->setProperty("transferLine", true);
        line->setWordWrap(true);
        auto *record = FormParts::button(QStringLiteral("btnRecordTransfer%1").arg(i), tr("Record"),
                                         QStringLiteral("checked"), true, row);
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(line, 1);
        layout->addWidget(record);
        m_suggestionRows->addWidget(row);
        row->show();
        btnRecordTransfer.append(record);
        connect(record, &QPushButton::clicked, this, [this, i] { guarded([this, i] { recordTransfer(i); }); });
    }
}

void BalancesView::recordTransfer(int index)
{
    if (index < 0 || index >= m_suggestions.size())
        return;
    const Suggestion s = m_suggestions[index];
    CompanionStore::Settlement settlement;
    settlement.tripId = m_trip.id;
    settlement.from = m_balances.members[s.transfer.from].id;
    settlement.to = m_balances.members[s.transfer.to].id;
    settlement.currency = s.currency;
    settlement.amount = s.transfer.amount;
    settlement.settleDate = Clock::today().toString(Qt::ISODate);
    CompanionStore(dbsrv.sqlConnection()).addSettlement(settlement);
    if (m_prepared)
        m_prepared->forget();
    loadData();
}

void BalancesView::showTransfers()
{
    const QStringList lines = TransferLines::of(m_settlements, m_balances.members);
    lblTransfers->setText(lines.isEmpty() ? tr("No transfers yet.") : lines.join(QLatin1Char('\n')));
}

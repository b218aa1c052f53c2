/*
 * Shows what a trip has cost, with a bar for its budget and, for a shared trip, a choice of whose
 * spending counts. The owner passes in finished figures through showFigures; nothing is added up
 * here beyond the bar's length. offerMyShare decides whether the choice is on offer, and a change
 * of it is passed on as shareChosen, leaving the owner to supply new figures.
 */
#include "views/expenses/TripSpendingHeader.h"

#include "views/components/Theme.h"
#include "views/common/FigureLabel.h"
#include "views/common/SpendingText.h"
#include "views/companions/SpendingForChoice.h"
#include "trips/TripFigures.h"

#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// The screen's card and note looks give the surface and the grey notes; only what is
// the header's own is set here, in the look's colours.
const char *const HEADER_STYLE = R"(
QLabel#lblTripTotal { font-size: 20px; font-weight: bold; }
QLabel#lblBudget[over="true"] { color: @danger; font-weight: bold; }
QProgressBar { border: none; border-radius: 4px; background: rgba(128, 128, 128, 60); max-height: 8px; }
QProgressBar::chunk { border-radius: 4px; background: @accent; }
QProgressBar[over="true"]::chunk { background: @danger; }
QPushButton#btnSpending { min-height: 40px; padding: 0 12px; }
)";

// A bar's scale: parts of a thousand of the budget.
constexpr int BAR_SCALE = 1000;

// A style rule that depends on a property is not applied again when the property changes, so the
// widget is unpolished and polished to take up the new colour.
void setOver(QWidget *widget, bool over)
{
    widget->setProperty("over", over);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

TripSpendingHeader::TripSpendingHeader(QWidget *parent)
    : QWidget(parent)
    , lblTripTotal(new FigureLabel(this))
    , lblTripDetails(new FigureLabel(this))
    , barBudget(new QProgressBar(this))
    , lblBudget(new FigureLabel(this))
    , btnSpending(new QPushButton(Theme::icon(QStringLiteral("tab_reports")), tr("Spending"), this))
    , cmbTripSpendingFor(new SpendingForChoice(QStringLiteral("cmbTripSpendingFor"), this))
{
    // A plain QWidget subclass does not paint a style sheet's background without this.
    setAttribute(Qt::WA_StyledBackground);
    setProperty("formCard", true);
    Theme::style(this, HEADER_STYLE);
    lblTripDetails->setProperty("fieldNote", true);
    lblBudget->setProperty("fieldNote", true);
    lblTripTotal->setObjectName(QStringLiteral("lblTripTotal"));
    lblTripTotal->setWordWrap(true);
    lblTripDetails->setObjectName(QStringLiteral("lblTripDetails"));
    lblTripDetails->setWordWrap(true);
    barBudget->setObjectName(QStringLiteral("barBudget"));
    barBudget->setRange(0, BAR_SCALE);
    barBudget->setTextVisible(false);
    lblBudget->setObjectName(QStringLiteral("lblBudget"));
    lblBudget->setWordWrap(true);
    btnSpending->setObjectName(QStringLiteral("btnSpending"));
    btnSpending->setToolTip(tr("Where the money went"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(16, 10, 12, 10);
    layout->setHorizontalSpacing(8);
    layout->setVerticalSpacing(4);
    layout->addWidget(lblTripTotal, 0, 0);
    layout->addWidget(btnSpending, 0, 1, 2, 1, Qt::AlignTop);
    layout->addWidget(lblTripDetails, 1, 0);
    layout->addWidget(barBudget, 2, 0, 1, 2);
    layout->addWidget(lblBudget, 3, 0, 1, 2);
    layout->addWidget(cmbTripSpendingFor, 4, 0, 1, 2);
    layout->setColumnStretch(0, 1);
    // Hidden explicitly, so both share queries answer no until offerMyShare shows the choice.
    cmbTripSpendingFor->hide();
    connect(cmbTripSpendingFor, &SpendingForChoice::chosen, this, &TripSpendingHeader::shareChosen);
}

void TripSpendingHeader::offerMyShare(bool shared, bool sameTrip)
{
    // The choice survives a fresh reading of the same shared trip. Another trip, or one no longer
    // shared, starts from the default, so an old choice cannot carry over.
    if (!sameTrip || !shared)
        cmbTripSpendingFor->reset();
    cmbTripSpendingFor->setVisible(shared);
}

bool TripSpendingHeader::showsMyShare() const
{
    // isHidden tells whether the choice itself was hidden. isVisible would also be false while the
    // whole page is off screen and would lose the answer.
    return !cmbTripSpendingFor->isHidden() && cmbTripSpendingFor->mine();
}

void TripSpendingHeader::showFigures(const TripFigures &figures)
{
    const SpendingTotals &spent = figures.spent;
    const bool empty = spent.count == 0;
    if (empty) {
        lblTripTotal->setText(tr("Nothing spent yet"));
        lblTripDetails->setText(tr("Each expense you add counts here."));
    } else {
        lblTripTotal->setText(tr("Total: %1").arg(SpendingText::totals(spent)));
        lblTripDetails->setText(SpendingText::details(spent, figures.currency, figures.days));
    }
    // Without expenses there is nothing for the Spending page to show.
    btnSpending->setEnabled(!empty);
    showBudget(figures);
}

void TripSpendingHeader::showBudget(const TripFigures &figures)
{
    const BudgetCalculator::Status &status = figures.budget;
    barBudget->setVisible(status.hasBudget);
    lblBudget->setVisible(status.hasBudget);
    if (!status.hasBudget)
        return;
    // Worked back from what is left, which is negative once the budget is overspent: a budget of
    // 50000 with -10000 left gives 60000 spent.
    const qint64 spent = status.budgetCents - status.leftCents;
    // A budget of zero or less fills the bar and avoids dividing by zero. Otherwise 37500 spent of
    // 50000 gives 750, three quarters of the bar, while 60000 gives 1200, which is cut to 1000
    // below. Multiplying first keeps the fraction that whole-number division would drop.
    const qint64 scaled = status.budgetCents <= 0 ? BAR_SCALE : spent * BAR_SCALE / status.budgetCents;
    barBudget->setValue(int(std::clamp<qint64>(scaled, 0, BAR_SCALE)));
    lblBudget->setText(SpendingText::budget(status, figures.homeCurrency));
    setOver(barBudget, status.over);
    setOver(lblBudget, status.over);
}

bool TripSpendingHeader::offersMyShare() const
{
    return !cmbTripSpendingFor->isHidden();
}

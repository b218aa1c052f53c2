/*
 * Lets the user enter what the card was charged in the home currency for a converted expense and
 * words how far the resulting rate lies from the reference rate. Amount, currencies and reference
 * rate arrive through separate setters, and each of them redraws the note. The note is worked out
 * in a chain, from charge through chargedRate to showDifference, with not-a-number standing for no
 * rate. setExpense has to come before showStored, because the home currency decides how many
 * decimals a stored charge is shown with.
 */
#include "views/companions/BankCharge.h"

#include "trips/ChargedRate.h"
#include "trips/TypedAmount.h"
#include "views/common/NumberFormat.h"
#include "views/components/Theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace {

const char *const CHARGE_STYLE = R"(
QLineEdit#txtBankCharged { min-height: 40px; }
)";

// Differences below this read as none: the rate is shown to four places.
constexpr double SAME_RATE_PERCENT = 0.05;

} // namespace

BankCharge::BankCharge(QWidget *parent)
    : QWidget(parent)
    , chkBankCharged(new QCheckBox(tr("What the bank charged"), this))
    , txtBankCharged(new QLineEdit(this))
    , lblBankCharge(new QLabel(this))
    , m_reference(std::nan(""))
{
    setObjectName(QStringLiteral("grpBankCharge"));
    Theme::style(this, CHARGE_STYLE);
    chkBankCharged->setObjectName(QStringLiteral("chkBankCharged"));
    txtBankCharged->setObjectName(QStringLiteral("txtBankCharged"));
    txtBankCharged->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    lblBankCharge->setObjectName(QStringLiteral("lblBankCharge"));
    lblBankCharge->setProperty("fieldNote", true);
    lblBankCharge->setWordWrap(true);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(4);
    // As wide as its words: a tap beside them would not tick it.
    column->addWidget(chkBankCharged, 0, Qt::AlignLeft);
    column->addWidget(txtBankCharged);
    column->addWidget(lblBankCharge);
    txtBankCharged->hide();
    lblBankCharge->hide();
    // Unticking only hides the typed text. charge ignores it meanwhile, and ticking again brings
    // it back.
    connect(chkBankCharged, &QCheckBox::toggled, this, [this](bool on) {
        txtBankCharged->setVisible(on);
        if (on)
            txtBankCharged->setFocus();
        showDifference();
        emit changed();
    });
    connect(txtBankCharged, &QLineEdit::textChanged, this, [this] {
        showDifference();
        emit changed();
    });
    hide();
}

void BankCharge::setExpense(double amount, const QString &paidCurrency, const QString &homeCurrency)
{
    m_amount = amount;
    m_homeCurrency = homeCurrency;
    // Both currencies must be known and differ: EUR paid with EUR as home hides the whole field,
    // as does an empty code on either side.
    setVisible(!homeCurrency.isEmpty() && !paidCurrency.isEmpty() && paidCurrency != homeCurrency);
    txtBankCharged->setPlaceholderText(tr("Amount charged in %1").arg(homeCurrency));
    showDifference();
}

void BankCharge::setReferenceRate(double rate)
{
    m_reference = rate;
    showDifference();
}

void BankCharge::showStored(const std::optional<BankChargeStore::Charge> &charge)
{
    chkBankCharged->setChecked(charge.has_value());
    txtBankCharged->setText(charge ? TypedAmount::shown(charge->chargedHome, NumberFormat::minorUnits(m_homeCurrency)) : QString());
    // A stored charge brings back the reference rate kept with it; without one, the rate already
    // held stays.
    if (charge)
        m_reference = charge->referenceRate;
    showDifference();
}

void BankCharge::clear()
{
    showStored(std::nullopt);
    // showStored leaves the reference alone when there is no charge, so it is dropped here. The
    // note needs no second redraw, as the box is unticked by then.
    m_reference = std::nan("");
}

std::optional<BankChargeStore::Charge> BankCharge::charge() const
{
    if (!chkBankCharged->isChecked())
        return std::nullopt;
    const std::optional<double> charged = TypedAmount::read(txtBankCharged->text());
    // An amount that gives no finite rate counts as no charge, so chargedRate passes on a finite
    // rate or not-a-number.
    if (!charged || !std::isfinite(ChargedRate::of(*charged, m_amount)))
        return std::nullopt;
    return BankChargeStore::Charge{*charged, m_reference};
}

bool BankCharge::hasUnreadableCharge() const
{
    // Ticked but empty is not unreadable; it simply means no charge.
    return chkBankCharged->isChecked() && !txtBankCharged->text().trimmed().isEmpty()
           && !TypedAmount::read(txtBankCharged->text());
}

double BankCharge::chargedRate() const
{
    const std::optional<BankChargeStore::Charge> typed = charge();
    return typed ? ChargedRate::of(typed->chargedHome, m_amount) : std::nan("");
}

void BankCharge::showDifference()
{
    const double percent = ChargedRate::percentOver(chargedRate(), m_reference);
    QString text;
    if (!std::isnan(percent)) {
        const QString shown = QLocale().toString(std::abs(percent), 'f', 1);
        // One decimal would print anything under 0.05 as 0.0, so such a difference is worded as
        // the reference rate itself. For example, 2.43 reads as 2.4 % over and -0.3 as 0.3 %
        // under; the sign is carried by the words alone.
        text = std::abs(percent) < SAME_RATE_PERCENT ? tr("bank charged the reference rate")
               : percent > 0                          ? tr("bank charged %1 % over the reference rate").arg(shown)
                                                      : tr("bank charged %1 % under the reference rate").arg(shown);
    }
    lblBankCharge->setText(text);
    lblBankCharge->setVisible(!text.isEmpty());
}

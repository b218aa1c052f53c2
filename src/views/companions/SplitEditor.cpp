/*
 * Edits who paid an expense and how it is divided among the members of a trip. Every split is held
 * as one whole number per member: 1 or 0 for a tick, a count of shares, minor currency units, or
 * hundredths of a percent. The row lists run parallel to m_members, so an index means the same
 * member in all of them. setMembers has to come first, as it builds the rows; showSplit then fills
 * in a stored split, and setAmount gives the total that the remainder is measured against.
 */
#include "views/companions/SplitEditor.h"

#include "trips/TypedAmount.h"
#include "views/common/NumberFormat.h"
#include "views/components/Theme.h"
#include "views/expenses/FormParts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>
#include <cmath>

namespace {

const char *const SPLIT_STYLE = R"(
QComboBox#cmbPayer, QComboBox#cmbSplitMode { min-height: 40px; }
QLabel#lblSplitLeft { color: @danger; padding: 4px 0; }
)";

using Mode = ExpenseSplit::Mode;

// Percent are kept in hundredths: 10000 is 100 %.
constexpr int PERCENT_SCALE = 100;

// What one typed unit is multiplied by to become a whole number: 100 for exact amounts in a
// currency with two decimals, 1 in one without, 100 for percent, and 1 for shares and ticks.
qint64 scaleOf(Mode mode, const QString &currency)
{
    if (mode == Mode::Exact)
        return qint64(std::llround(std::pow(10.0, NumberFormat::minorUnits(currency))));
    return mode == Mode::Percent ? PERCENT_SCALE : 1;
}

qint64 minorUnits(double amount, const QString &currency)
{
    // Rounds rather than cuts off, since a product such as 19.99 times 100 can land a hair below
    // 1999.
    return std::llround(amount * double(scaleOf(Mode::Exact, currency)));
}

} // namespace

SplitEditor::SplitEditor(QWidget *parent)
    : QWidget(parent)
    , cmbPayer(new QComboBox(this))
    , cmbSplitMode(new QComboBox(this))
    , lblSplitLeft(new QLabel(this))
    , m_rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("grpSplit"));
    Theme::style(this, SPLIT_STYLE);
    cmbPayer->setObjectName(QStringLiteral("cmbPayer"));
    cmbSplitMode->setObjectName(QStringLiteral("cmbSplitMode"));
    lblSplitLeft->setObjectName(QStringLiteral("lblSplitLeft"));
    lblSplitLeft->setWordWrap(true);
    // The mode travels as item data, so mode and showSplit do not depend on the order of the
    // entries.
    cmbSplitMode->addItem(tr("Equally"), int(Mode::Equally));
    cmbSplitMode->addItem(tr("By shares"), int(Mode::Shares));
    cmbSplitMode->addItem(tr("By exact amounts"), int(Mode::Exact));
    cmbSplitMode->addItem(tr("By percent"), int(Mode::Percent));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(FormParts::caption(tr("Paid by"), this));
    column->addWidget(cmbPayer);
    column->addWidget(FormParts::caption(tr("Split"), this));
    column->addWidget(cmbSplitMode);
    column->addLayout(m_rows);
    column->addWidget(lblSplitLeft);
    connect(cmbSplitMode, &QComboBox::currentIndexChanged, this, [this] {
        showMode();
        showLeft();
    });
    hide();
}

Mode SplitEditor::mode() const
{
    return Mode(cmbSplitMode->currentData().toInt());
}

void SplitEditor::setMembers(const QList<CompanionStore::Member> &members)
{
    m_members = members;
    cmbPayer->clear();
    // The rows are rebuilt from nothing. The lists are emptied as well, because they would
    // otherwise keep pointers to deleted widgets.
    qDeleteAll(chkSplit);
    qDeleteAll(txtSplit);
    qDeleteAll(lblSplit);
    lblSplit.clear();
    chkSplit.clear();
    // takeAt hands the row layout over to the caller, so it has to be deleted here.
    while (QLayoutItem *row = m_rows->takeAt(0))
        delete row;
    txtSplit.clear();
    for (int i = 0; i < members.size(); ++i) {
        cmbPayer->addItem(members[i].name, members[i].id);
        auto *share = new QCheckBox(members[i].name, this);
        share->setObjectName(QStringLiteral("chkSplit%1").arg(i));
        share->setChecked(true);
        auto *name = new QLabel(members[i].name, this);
        auto *value = new QLineEdit(this);
        value->setObjectName(QStringLiteral("txtSplit%1").arg(i));
        value->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
        auto *row = new QHBoxLayout;
        row->addWidget(share, 1);
        row->addWidget(name, 1);
        row->addWidget(value, 1);
        m_rows->addLayout(row);
        chkSplit.append(share);
        lblSplit.append(name);
        txtSplit.append(value);
        // Connected only after the first tick is set and the row is in all three lists: showLeft
        // can walk every member, and must not run for a row that is only half built.
        connect(share, &QCheckBox::toggled, this, &SplitEditor::showLeft);
        connect(value, &QLineEdit::textChanged, this, &SplitEditor::showLeft);
    }
    // The payer is this device's traveller unless told otherwise.
    for (int i = 0; i < members.size(); ++i)
        if (members[i].mine)
            cmbPayer->setCurrentIndex(i);
    cmbSplitMode->setCurrentIndex(0);
    // Called directly, because setting index 0 emits nothing when the mode was already the first
    // one.
    showMode();
    lblSplitLeft->clear();
    setVisible(inUse());
}

void SplitEditor::showSplit(const CompanionStore::Split &split, const QString &currency)
{
    // Nothing stored leaves the defaults from setMembers: this device's traveller pays and
    // everyone shares equally.
    if (!split.stored)
        return;
    // findData gives -1 for a payer no longer among the members; the first member is shown then.
    cmbPayer->setCurrentIndex(qMax(0, cmbPayer->findData(split.payer)));
    {
        // Without this, the mode change would run showMode early and put 1 into empty share fields
        // before the stored values are in. showMode is called once the rows are filled.
        const QSignalBlocker quiet(cmbSplitMode);
        cmbSplitMode->setCurrentIndex(qMax(0, cmbSplitMode->findData(int(split.mode))));
    }
    for (int i = 0; i < m_members.size(); ++i) {
        // A member with no stored value counts as 0 and so appears unticked.
        qint64 value = 0;
        for (const auto &[member, stored] : split.values)
            if (member == m_members[i].id)
                value = stored;
        chkSplit[i]->setChecked(value != 0);
        // Fields stay empty for an equal split, so a later switch to shares starts every member at
        // 1.
        txtSplit[i]->setText(split.mode == Mode::Equally ? QString() : valueText(split.mode, value, currency));
    }
    showMode();
}

QString SplitEditor::valueText(Mode mode, qint64 value, const QString &currency) const
{
    if (mode == Mode::Shares)
        return QLocale().toString(value);
    const int decimals = mode == Mode::Exact ? NumberFormat::minorUnits(currency) : 2;
    // Turns the stored whole number back into what was typed: 3333 in percent is 33.33, and 1250
    // in a currency with two decimals is 12.5.
    return TypedAmount::shown(double(value) / double(scaleOf(mode, currency)), decimals);
}

// Equally: a box per member; the other modes: a number per member beside their name.
void SplitEditor::showMode()
{
    const bool equally = mode() == Mode::Equally;
    for (int i = 0; i < chkSplit.size(); ++i) {
        chkSplit[i]->setVisible(equally);
        lblSplit[i]->setVisible(!equally);
        txtSplit[i]->setVisible(!equally);
        // Only empty fields get the 1. Text typed in another mode stays and is read anew, so 25
        // entered as percent becomes 25 shares.
        if (!equally && txtSplit[i]->text().isEmpty() && mode() == Mode::Shares)
            txtSplit[i]->setText(QStringLiteral("1"));
    }
}

void SplitEditor::setAmount(double amount, const QString &currency)
{
    m_amount = amount;
    m_currency = currency;
    showLeft();
}

void SplitEditor::showLeft()
{
    // Without an amount or a currency there is nothing to measure against. An equal split shows no
    // line here even with nobody ticked; problem still reports that when it is asked directly.
    if (!inUse() || std::isnan(m_amount) || m_currency.isEmpty() || mode() == Mode::Equally) {
        lblSplitLeft->clear();
        return;
    }
    lblSplitLeft->setText(problem(m_amount, m_currency));
}

std::optional<QList<qint64>> SplitEditor::values(const QString &currency, QString *unreadable) const
{
    const Mode shown = mode();
    QList<qint64> all;
    for (int i = 0; i < m_members.size(); ++i) {
        if (shown == Mode::Equally) {
            all.append(chkSplit[i]->isChecked() ? 1 : 0);
            continue;
        }
        const QString text = txtSplit[i]->text().trimmed();
        // An empty field means the member takes no part and is read as 0, not as an error.
        const std::optional<double> read = text.isEmpty() ? std::optional<double>(0) : TypedAmount::read(text);
        // Negative parts are refused in every typed mode and fractions only for shares: 1.5 shares
        // fail, while 1.5 as an amount or percent passes.
        if (!read || *read < 0 || (shown == Mode::Shares && *read != std::floor(*read))) {
            if (unreadable)
                *unreadable = text;
            return std::nullopt;
        }
        // Rounded to the nearest whole unit, so 33.333 percent is kept as 3333.
        all.append(std::llround(*read * double(scaleOf(shown, currency))));
    }
    return all;
}

// Returns an empty text when the split can be used. An unreadable field is reported before
// anything is calculated, as there are no numbers to divide by then.
QString SplitEditor::problem(double amount, const QString &currency) const
{
    QString unreadable;
    const std::optional<QList<qint64>> typed = values(currency, &unreadable);
    if (!typed)
        return tr("\"%1\" is not a part that can be given.").arg(unreadable);
    const ExpenseSplit::Outcome outcome = ExpenseSplit::split(minorUnits(amount, currency), mode(), *typed);
    if (outcome.nobody)
        return tr("Choose at least one member to share the expense.");
    if (outcome.unassigned == 0)
        return QString();
    // The sign only picks the wording. In a currency with two decimals, 1000 unassigned reads as
    // 10 left to assign; in percent mode, -500 reads as 5 % too much assigned.
    const qint64 left = std::abs(outcome.unassigned);
    const QString shown = mode() == Mode::Percent
        ? tr("%1 %").arg(valueText(Mode::Percent, left, currency))
        : tr("%1 %2").arg(valueText(Mode::Exact, left, currency), currency);
    return outcome.unassigned > 0 ? tr("%1 left to assign").arg(shown) : tr("%1 too much assigned").arg(shown);
}

CompanionStore::Split SplitEditor::split(const QString &currency) const
{
    CompanionStore::Split split;
    split.payer = cmbPayer->currentData().toInt();
    split.mode = mode();
    // Unreadable fields give a zero for every member, which keeps the list as long as m_members
    // for the loop below. The result does not show that this happened; only problem does.
    const QList<qint64> typed = values(currency).value_or(QList<qint64>(m_members.size(), 0));
    for (int i = 0; i < m_members.size(); ++i)
        split.values.append({m_members[i].id, typed[i]});
    return split;
}

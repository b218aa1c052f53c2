/*
 * Fills the expense form for a new or stored expense, converts the typed amount into the trip's
 * home currency and saves the result. Leaving the amount, choosing a currency or date, or using
 * the calculator runs convert(), which hands the question to ConversionRequest; its signals come
 * back to showConversion(), showRememberedRate() or showNotConverted(). These set m_rate,
 * m_rateDay and m_rateRemembered, where a NaN rate means not converted, and record() reads the
 * rate and its day for save(). A rate charged by the bank takes the place of m_rate in what is
 * shown and saved, without overwriting it.
 */
#include "views/expenses/ExpenseForm.h"

#include "views/companions/BankCharge.h"
#include "views/companions/SplitEditor.h"

#include "model/CompanionStore.h"
#include "model/ReceiptStore.h"
#include "platform/Clock.h"
#include "platform/Settings.h"
#include "views/common/ChooseFrom.h"
#include "views/common/AskFirst.h"
#include "views/common/TabView.h"
#include "views/expenses/CalculatorOverlay.h"
#include "views/expenses/ConversionRequest.h"
#include "views/expenses/PendingConversions.h"
#include "views/helpers/ExpenseTypeName.h"
#include "views/helpers/ViewHelpers.h"

#include "views/common/ExchangeText.h"
#include "views/expenses/FormParts.h"
#include "views/expenses/ReceiptField.h"
#include "views/common/CurrencyName.h"
#include "views/common/IconButton.h"
#include "views/common/NumberFormat.h"
#include "views/expenses/DateField.h"
#include "views/expenses/TapField.h"
#include "trips/Cents.h"
#include "trips/RateDate.h"
#include "trips/TypedAmount.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// setHomeCurrency() writes this in front of the code and homeCurrencyCode() takes it off again, so
// both have to use the same text.
const QString BASE_PREFIX = QStringLiteral(" = ");

QLineEdit *hiddenField(const QString &objectName, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->hide();
    return field;
}

// A home amount rounded to the cent, as the lists round amount × rate.
// "@1.4712", marked "*" when it is a remembered one; empty for none.
QString rateText(double rate, bool remembered)
{
    return std::isnan(rate) ? QString()
                            : QStringLiteral("@") + NumberFormat::rate(rate) + (remembered ? QStringLiteral("*") : QString());
}

// At a rate of 1.4712 an amount of 9.99 makes 14.697288, which becomes 14.70.
double homeAmount(double amount, double rate)
{
    return Cents::of(amount * rate).amount();
}

QString rememberedNote()
{
    // A free function has no tr() of its own, so the form's translation context is used.
    return ExpenseForm::tr("* The conversion service could not be asked: the rate marked * is the "
                           "last one remembered for these two currencies.");
}

} // namespace

// The conversion gets a function instead of values because it compares what it asked with what the
// fields hold when the answer arrives. The calculator's parent is the screen, so it can lie over
// more than the form's own area; hideEvent() therefore has to put it away.
ExpenseForm::ExpenseForm(TabView *screen, const Lists &lists, QWidget *parent)
    : QWidget(parent)
    , pickedDate(Clock::now())
    , lblQuickAdd(FormParts::hiddenText(QStringLiteral("lblQuickAdd"), this))
    , lblTrip(FormParts::caption(tr("Trip"), this))
    , txtTrip(new TapField(tr("Choose the trip"), this))
    , lblTripID(FormParts::hiddenText(QStringLiteral("lblTripID"), this))
    , txtExpType(new TapField(tr("What was it for?"), this))
    , txtExpTypeID(hiddenField(QStringLiteral("txtExpTypeID"), this))
    , txtPaidCurr(new TapField(tr("Currency you paid in"), this))
    , txtPaidCurrID(hiddenField(QStringLiteral("txtPaidCurrID"), this))
    , txtExpDate(new DateField(tr("Choose the date"), this))
    , imgExpDateCal(makeIconButton(QStringLiteral("imgExpDateCal"), QStringLiteral("calendar"),
                                   tr("Choose the date"), this))
    , grpAmount(new QWidget(this))
    , txtAmount(FormParts::lineEdit(QStringLiteral("txtAmount"), tr("Amount paid"), this))
    , btnCalculator(makeIconButton(QStringLiteral("btnCalculator"), QStringLiteral("calculator"),
                                   tr("Calculator"), this))
    , lblBaseCurr(new QLabel(this))
    , lblConvAmt(new QLabel(this))
    , lblExcRate(new QLabel(this))
    , lblRateDate(new QLabel(this))
    , lblInfo(new QLabel(rememberedNote(), this))
    , txtExpDesc(new QPlainTextEdit(this))
    , receipt(new ReceiptField(this))
    , edtTripExpID(hiddenField(QStringLiteral("edtTripExpID"), this))
    , btnBack1(FormParts::button(QStringLiteral("btnBack1"), tr("Back"), QStringLiteral("back"), false, this))
    , btnSave1(FormParts::button(QStringLiteral("btnSave1"), tr("Save"), QString(), true, this))
    , m_screen(screen)
    , m_lists(lists)
    , m_conversion(new ConversionRequest(
          screen, [this] { return ConversionRequest::Asked{paidCurrencyCode(), homeCurrencyCode(), amount()}; },
          this))
    , m_pending(new PendingConversions(screen->dbsrv, this))
    , grpCalculator(new CalculatorOverlay(screen))
    , m_rate(std::nan(""))
{
    setObjectName(QStringLiteral("pnlQuickAdd"));
    lblTrip->setObjectName(QStringLiteral("lblTrip"));
    txtTrip->setObjectName(QStringLiteral("txtTrip"));
    txtExpType->setObjectName(QStringLiteral("txtExpType"));
    txtPaidCurr->setObjectName(QStringLiteral("txtPaidCurr"));
    txtExpDate->setObjectName(QStringLiteral("txtExpDate"));
    // The button's click is passed on as the field's own tap, so one connection in
    // connectChoosers() opens the date picker for both.
    connect(imgExpDateCal, &QToolButton::clicked, txtExpDate, &TapField::tapped);
    txtAmount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    txtExpDesc->setObjectName(QStringLiteral("txtExpDesc"));
    txtExpDesc->setPlaceholderText(tr("What did you buy?"));
    txtExpDesc->setTabChangesFocus(true);
    txtExpDesc->setFixedHeight(80);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->setWordWrap(true);
    lblInfo->setProperty("fieldNote", true);
    lblInfo->hide();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // buildFields() also creates bankCharge and split. Nothing before this point may call clear(),
    // setShownRate() or another method that reaches them.
    layout->addWidget(FormParts::scrollingPage(buildFields(), this), 1);
    layout->addWidget(FormParts::actionBar({btnBack1, btnSave1}, this));
    connectChoosers();
    connect(m_conversion, &ConversionRequest::converted, this, &ExpenseForm::showConversion);
    connect(m_conversion, &ConversionRequest::rememberedRateUsed, this, &ExpenseForm::showRememberedRate);
    connect(m_conversion, &ConversionRequest::notConverted, this, &ExpenseForm::showNotConverted);
    // At start, every expense saved without a rate is asked for again, once the screen is up.
    QTimer::singleShot(0, m_pending, [this] { m_pending->convertTrip(QString()); });
}

void ExpenseForm::connectChoosers()
{
    // The trips are read from the store at each tap, so an error there has to be caught by
    // guarded(); the types and currencies come from the lists already held in m_lists.
    connect(txtTrip, &TapField::tapped, this, [this] { m_screen->guarded([this] { chooseTrip(); }); });
    connect(txtExpType, &TapField::tapped, this, [this] {
        chooseFrom(m_screen, tr("Select an Expense Type"), *m_lists.types, QStringLiteral("expDesc"),
                   [this](const ListSelectorEvent &e) { setExpenseType(e.resultLabel, e.resultID); },
                   QStringLiteral("etype"));
    });
    connect(txtPaidCurr, &TapField::tapped, this, [this] {
        chooseFrom(m_screen, tr("Select the Currency you paid in"), *m_lists.currencies, QStringLiteral("curName"),
                   [this](const ListSelectorEvent &e) {
                       setPaidCurrency(e.resultLabel, e.resultID);
                       convert();
                   },
                   QStringLiteral("pcurr"));
    });
    connect(txtExpDate, &TapField::tapped, this, &ExpenseForm::chooseDate);
    txtAmount->installEventFilter(this);
    connect(btnCalculator, &QToolButton::clicked, this, &ExpenseForm::showCalculator);
    connect(grpCalculator, &CalculatorOverlay::displayChosen, this, &ExpenseForm::useCalculatorDisplay);
    connect(btnBack1, &QPushButton::clicked, this, &ExpenseForm::backAsked);
    connect(btnSave1, &QPushButton::clicked, this, [this] { m_screen->guarded([this] { save(); }); });
    connect(receipt, &ReceiptField::failed, m_screen, &TabView::showMessage);
}

void ExpenseForm::chooseTrip()
{
    chooseFrom(m_screen, tr("Select a Trip"), m_screen->dbsrv.getTrips(), QStringLiteral("title"),
               [this](const ListSelectorEvent &e) {
                   // The trip goes in first: presetPaidCurrency() asks tripId(), which during a
                   // quick add gives no trip while the trip field is empty.
                   setTrip(e.resultLabel, e.resultID);
                   presetSplit(e.resultID.toInt());
                   presetPaidCurrency();
               },
               QStringLiteral("trip"));
}

void ExpenseForm::chooseDate()
{
    pickDate(m_screen, ViewHelpers::pickerStart(txtExpDate->text()), [this](const QDateTime &date) {
        pickedDate = date;
        // The field must hold the new day before convert() runs, because requestDay() reads the
        // day from it.
        setDateText(ViewHelpers::formatDateText(pickedDate));
        // The rate is of the expense's day: a new day asks again for an amount already typed.
        if (!txtAmount->text().trimmed().isEmpty())
            convert();
    });
}

bool ExpenseForm::eventFilter(QObject *watched, QEvent *event)
{
    // Converting waits until the amount loses the focus, so typing does not send a request for
    // each digit. The event is still passed on below, and the line edit handles it as usual.
    if (watched == txtAmount && event->type() == QEvent::FocusOut)
        m_screen->guarded([this] { convert(); });
    return QWidget::eventFilter(watched, event);
}

void ExpenseForm::convert()
{
    // An empty field is no mistake, so it ends quietly; text that cannot be read gets a message
    // instead.
    if (txtAmount->text().trimmed().isEmpty())
        return;
    if (hasUnreadableAmount()) {
        m_screen->showMessage(TypedAmount::refusal(txtAmount->text()));
        return;
    }
    // The field is rewritten before amount() is taken for the request. Rewritten afterwards, it
    // could read as another number, and ConversionRequest would drop the answer as one to an older
    // question.
    showAmountAsRead();
    const std::optional<int> trip = tripId();
    const QString home = trip ? m_screen->dbsrv.getHomeCurrency(QString::number(*trip)).value_or(QString()) : QString();
    // Without a home currency or a currency paid in there is nothing to convert.
    if (home.isEmpty() || paidCurrencyCode().isEmpty())
        return;
    // formShowsAsked() reads the home currency back from this label, so the label must hold the
    // code before an answer comes in.
    setHomeCurrency(home);
    m_conversion->ask({paidCurrencyCode(), home, amount()}, requestDay());
}

// Checks come first and change nothing in the store; each one that fails shows its message and
// leaves the form as typed. The record is a copy, so its trip and rate can still be used after
// clear() has emptied the fields.
void ExpenseForm::save()
{
    // isComplete() would turn down an unreadable amount too, but only with the general message
    // about required fields. Asking here first lets the refusal deal with the text that was typed.
    if (hasUnreadableAmount()) {
        m_screen->showMessage(TypedAmount::refusal(txtAmount->text()));
        return;
    }
    if (bankCharge->hasUnreadableCharge()) {
        m_screen->showMessage(TypedAmount::refusal(bankCharge->txtBankCharged->text()));
        return;
    }
    if (!isComplete()) {
        m_screen->showMessage(tr("A Trip, Expense Type,\nCurrency Paid and Amount is required."));
        return;
    }
    Expense expense = record();
    if (!splitAddsUp(expense))
        return;
    VelmoraDAO &store = m_screen->dbsrv;
    // showStored() sets m_expenseId and clear() resets it, so a form filled by edit() updates its
    // row and one begun by startNew() creates a row.
    if (m_expenseId)
        store.updateExpense(expense);
    else
        store.createExpense(expense);
    // The receipt, the charge and the split are filed under the expense's id, so the expense
    // itself has to be stored before them.
    ReceiptStore(store.sqlConnection()).setReceipt(expense.id, receipt->path());
    BankChargeStore(store.sqlConnection()).setCharge(expense.id, bankCharge->charge());
    if (split->inUse())
        CompanionStore(store.sqlConnection()).saveSplit(expense.id, split->split(expense.paidCurrency));
    // Emptying the form also resets m_expenseId, so the next save does not write over this
    // expense.
    clear();
    emit expenseSaved(expense.trip_id);
    // Saved without a rate: it is asked for again in the background right away.
    if (std::isnan(expense.exchangeRate))
        m_pending->convertTrip(QString::number(expense.trip_id));
}

bool ExpenseForm::splitAddsUp(const Expense &expense)
{
    if (!split->inUse())
        return true;
    // problem() gives the reason as text, and empty text means that the shares fit the amount.
    const QString problem = split->problem(expense.amount, expense.paidCurrency);
    if (!problem.isEmpty())
        m_screen->showMessage(problem);
    return problem.isEmpty();
}

void ExpenseForm::edit(int id)
{
    VelmoraDAO &store = m_screen->dbsrv;
    const QList<Expense> expenses = store.getTripExpense(QString::number(id));
    // An id without an expense leaves the form as it was.
    if (expenses.isEmpty())
        return;
    const Expense &expense = expenses.first();
    showStored(expense, ExpenseTypeName::shown(ViewHelpers::getExpTypeDesc(*m_lists.types, expense.expType_id)),
               ExchangeText::currencyTextFor(store.getCurrenciesArray(), expense.paidCurrency));
    // The rest follows showStored() in this order: the charge may replace the rate just set, and
    // the split needs the trip's members before its saved shares can be shown.
    receipt->setPath(ReceiptStore(store.sqlConnection()).receipt(id));
    showStoredCharge(BankChargeStore(store.sqlConnection()).charge(id));
    presetSplit(expense.trip_id);
    split->showSplit(CompanionStore(store.sqlConnection()).split(id), expense.paidCurrency);
}

void ExpenseForm::startNew(std::optional<int> trip)
{
    clear();
    // clear() drops the trip through setTrip(), so the new one can be set only after it.
    m_tripId = trip;
    lblTripID->setText(trip ? QString::number(*trip) : QString());
}

// Both presets ask tripId(), so startNew() has to come first. In a quick add with an empty trip
// field they find no trip, and chooseTrip() presets the currency and split once one is picked.
void ExpenseForm::presetNew()
{
    setDateText(ViewHelpers::formatDateText(Clock::today()));
    presetPaidCurrency();
    presetSplit(tripId());
}

void ExpenseForm::presetPaidCurrency()
{
    const int trip = tripId().value_or(0);
    const auto found = std::find_if(m_lists.trips->cbegin(), m_lists.trips->cend(),
                                    [trip](const AllTripDetails &t) { return t.id == trip; });
    // A currency already in the field is kept, so changing the trip does not undo the user's
    // choice. When the trip is not in the list, or none of the currencies has its code, the field
    // stays empty.
    if (found == m_lists.trips->cend() || !txtPaidCurr->text().isEmpty())
        return;
    for (const Currency &currency : *m_lists.currencies) {
        if (currency.curCode == found->tripCurrency) {
            setPaidCurrency(currency.curName, QString::number(currency.id));
            return;
        }
    }
}

// Replaces the members by those of the trip, with 0 standing for no trip, and then hands over the
// amount and currency the fields hold now.
void ExpenseForm::presetSplit(std::optional<int> trip)
{
    split->setMembers(CompanionStore(m_screen->dbsrv.sqlConnection()).members(trip.value_or(0), Settings::myName()));
    split->setAmount(amount(), paidCurrencyCode());
}

void ExpenseForm::showCalculator()
{
    // The position is measured from the amount's group, so the calculator's top edge lies 92
    // pixels above it unless that would leave the screen.
    grpCalculator->openOver(grpAmount, m_screen->getScreenWidth());
}

void ExpenseForm::hideEvent(QHideEvent *event)
{
    // Only when the form itself is put away: a screen hidden with it shows both again.
    if (isHidden())
        grpCalculator->hide();
    QWidget::hideEvent(event);
}

void ExpenseForm::useCalculatorDisplay(const QString &displayText)
{
    // The calculator writes plain C-locale numbers, whatever the device's locale.
    const std::optional<double> typed = TypedAmount::read(displayText, QLocale::c());
    // The calculator stays open here, so the user can go on with the sum.
    if (!typed) {
        m_screen->showMessage(tr("The calculator shows no amount to use."));
        return;
    }
    grpCalculator->hide();
    // Setting the text moves no focus, so the event filter does not start a conversion and
    // convert() is called by hand. It also rewrites the amount with the decimals of the currency
    // paid in, which the 0 here leaves out.
    txtAmount->setText(TypedAmount::shown(*typed, 0));
    m_screen->guarded([this] { convert(); });
}

void ExpenseForm::answerConversion(const FormService::Answer &answer)
{
    m_conversion->answer(answer);
}

void ExpenseForm::convertPending(std::optional<int> trip)
{
    // No trip is passed on as empty text, the same call that the constructor makes for the
    // expenses of every trip.
    m_pending->convertTrip(trip ? QString::number(*trip) : QString());
}

QWidget *ExpenseForm::buildFields()
{
    auto *fields = new QWidget(this);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(6);
    // These fields carry ids and the mode as text and stay hidden, so they take no room in the
    // column. The casts give the list one element type, which the loop needs.
    for (QWidget *hidden : {static_cast<QWidget *>(lblQuickAdd), static_cast<QWidget *>(lblTripID),
                            static_cast<QWidget *>(txtExpTypeID), static_cast<QWidget *>(txtPaidCurrID),
                            static_cast<QWidget *>(edtTripExpID)})
        column->addWidget(hidden);
    column->addWidget(lblTrip);
    column->addWidget(txtTrip);
    column->addWidget(FormParts::caption(tr("Expense type"), fields));
    column->addWidget(txtExpType);
    column->addWidget(FormParts::caption(tr("Date"), fields));
    column->addWidget(FormParts::withButton(txtExpDate, imgExpDateCal, fields));
    column->addWidget(FormParts::caption(tr("Currency paid"), fields));
    column->addWidget(txtPaidCurr);
    column->addWidget(FormParts::caption(tr("Amount"), fields));
    column->addWidget(buildAmountGroup());
    bankCharge = new BankCharge(fields);
    column->addWidget(bankCharge);
    connect(bankCharge, &BankCharge::changed, this, [this] { showChargedAmount(); });
    split = new SplitEditor(fields);
    column->addWidget(split);
    // Each change of the amount or the currency reaches the split and the charge at once, without
    // asking the service. Both widgets are created above, since they are the context objects of
    // these connections.
    for (QLineEdit *field : {static_cast<QLineEdit *>(txtAmount), static_cast<QLineEdit *>(txtPaidCurr)}) {
        connect(field, &QLineEdit::textChanged, split, [this] { split->setAmount(amount(), paidCurrencyCode()); });
        connect(field, &QLineEdit::textChanged, bankCharge, [this] { showBankCharge(); });
    }
    column->addWidget(FormParts::caption(tr("Description"), fields));
    column->addWidget(txtExpDesc);
    column->addWidget(FormParts::caption(tr("Receipt"), fields));
    column->addWidget(receipt);
    column->addStretch(1);
    return fields;
}

// The amount with the calculator beside it, and under it what the amount is worth at home.
QWidget *ExpenseForm::buildAmountGroup()
{
    grpAmount->setObjectName(QStringLiteral("grpAmount"));
    auto *group = new QGridLayout(grpAmount);
    group->setContentsMargins(0, 0, 0, 0);
    group->setHorizontalSpacing(8);
    group->setVerticalSpacing(4);
    group->addWidget(txtAmount, 0, 0);
    group->addWidget(btnCalculator, 0, 1);
    auto *conversion = new QHBoxLayout;
    conversion->setSpacing(6);
    lblBaseCurr->setObjectName(QStringLiteral("lblBaseCurr"));
    lblConvAmt->setObjectName(QStringLiteral("lblConvAmt"));
    lblConvAmt->setProperty("convertedAmount", true);
    lblExcRate->setObjectName(QStringLiteral("lblExcRate"));
    lblExcRate->setProperty("fieldNote", true);
    conversion->addWidget(lblBaseCurr);
    conversion->addWidget(lblConvAmt);
    conversion->addWidget(lblExcRate);
    conversion->addStretch(1);
    lblRateDate->setObjectName(QStringLiteral("lblRateDate"));
    lblRateDate->setProperty("fieldNote", true);
    // A long stale note wraps; it must never widen the form past the screen.
    lblRateDate->setWordWrap(true);
    // The conversion and the two notes span both columns, so they may also use the width under the
    // calculator button.
    group->addLayout(conversion, 1, 0, 1, 2);
    group->addWidget(lblRateDate, 2, 0, 1, 2);
    group->addWidget(lblInfo, 3, 0, 1, 2);
    return grpAmount;
}

// Empties the form for the next expense but keeps the mode. With the amount gone, amount() is NaN,
// so an answer still on its way no longer matches and cannot fill in the new form.
void ExpenseForm::clear()
{
    lblBaseCurr->clear();
    txtExpDate->clear();
    txtAmount->clear();
    setShownRate(std::nan(""), QString(), false);
    txtExpDesc->clear();
    setConvertedText(QString());
    m_expenseId.reset();
    edtTripExpID->clear();
    receipt->clear();
    setTrip(QString(), QString());
    setExpenseType(QString(), QString());
    setPaidCurrency(QString(), QString());
    bankCharge->clear();
    // A label sends no signal when its text changes, and a line edit sends none when its text
    // stays the same, so the charge is given the emptied values here in any case.
    showBankCharge();
}

// The mode lives in the hidden label's text, and any text other than QUICK_ADD counts as the
// ordinary form.
bool ExpenseForm::isQuickAdd() const
{
    return lblQuickAdd->text() == QUICK_ADD;
}

void ExpenseForm::setMode(const QString &mode)
{
    lblQuickAdd->setText(mode);
}

void ExpenseForm::setTripFieldVisible(bool visible)
{
    lblTrip->setVisible(visible);
    txtTrip->setVisible(visible);
}

void ExpenseForm::setTrip(const QString &title, const QString &id)
{
    // An empty id has to become no trip here, because toInt() would turn it into 0 and tripId()
    // would then report a trip.
    m_tripId = id.isEmpty() ? std::nullopt : std::optional<int>(id.toInt());
    tripName = title;
    tripID = id;
    txtTrip->setText(title);
    lblTripID->setText(id);
}

void ExpenseForm::setExpenseType(const QString &description, const QString &id)
{
    expenseType = description;
    expenseTypeID = id;
    txtExpType->setText(description);
    // isComplete() looks at the text of the type and record() takes this id, so the two must
    // change together.
    m_typeId = id.isEmpty() ? std::nullopt : std::optional<int>(id.toInt());
    txtExpTypeID->setText(id);
}

// Keeps the whole currency text, not the bare code. paidCurrencyCode() later reads the code out of
// the field, so the shown form must still contain it. No conversion starts here; the currency
// chooser calls convert() itself.
void ExpenseForm::setPaidCurrency(const QString &currencyText, const QString &id)
{
    paidCurrCode = currencyText;
    paidCurrID = id;
    txtPaidCurr->setText(CurrencyName::shown(currencyText));
    txtPaidCurrID->setText(id);
}

void ExpenseForm::setDateText(const QString &text)
{
    txtExpDate->setText(text);
    // A rate may be stale for the new date, or no longer.
    showRateDay();
}

// In a quick add the visible trip field decides, so without a title there is no trip even if
// m_tripId holds one. Otherwise m_tripId counts alone, since startNew() and showStored() set it
// without filling the field.
std::optional<int> ExpenseForm::tripId() const
{
    if (isQuickAdd() && txtTrip->text().isEmpty())
        return std::nullopt;
    return m_tripId;
}

bool ExpenseForm::isComplete() const
{
    return tripId().has_value() && !txtExpType->text().isEmpty() && !txtPaidCurr->text().isEmpty()
           && !std::isnan(amount());
}

// NaN stands for an empty amount as well as an unreadable one; hasUnreadableAmount() tells the two
// apart. A NaN never equals itself, so test it with std::isnan().
double ExpenseForm::amount() const
{
    return TypedAmount::read(txtAmount->text()).value_or(std::nan(""));
}

bool ExpenseForm::hasUnreadableAmount() const
{
    return !txtAmount->text().trimmed().isEmpty() && std::isnan(amount());
}

// Shows the user how the typed text was understood. A changed text also fires textChanged, which
// brings the split and the charge up to date.
void ExpenseForm::showAmountAsRead()
{
    const double typed = amount();
    if (!std::isnan(typed))
        txtAmount->setText(TypedAmount::shown(typed, NumberFormat::minorUnits(paidCurrencyCode())));
}

QString ExpenseForm::paidCurrencyCode() const
{
    return ExchangeText::currencyCode(txtPaidCurr->text());
}

// " = EUR" loses its first three characters and gives "EUR"; a cleared label gives empty text.
QString ExpenseForm::homeCurrencyCode() const
{
    QString code = lblBaseCurr->text();
    const qsizetype prefix = code.indexOf(BASE_PREFIX);
    if (prefix >= 0)
        code.remove(prefix, BASE_PREFIX.size());
    return code;
}

QString ExpenseForm::requestDay() const
{
    return RateDate::requestDay(txtExpDate->text());
}

void ExpenseForm::setHomeCurrency(const QString &code)
{
    lblBaseCurr->setText(BASE_PREFIX + code);
    // The label sends no signal, so the charge has to be told of the new home currency here.
    showBankCharge();
}

void ExpenseForm::showBankCharge()
{
    bankCharge->setExpense(amount(), paidCurrencyCode(), homeCurrencyCode());
}

// An expense saved with a charge has the bank's rate as its own, and showStored() has just put
// that into m_rate. If it was saved at 1.5 with a reference rate of 1.4712, m_rate goes back to
// 1.4712; without a reference rate it stays at 1.5.
void ExpenseForm::showStoredCharge(const std::optional<BankChargeStore::Charge> &charge)
{
    // The form's own rate is the day's again, so unticking the charge gives the expense that one.
    if (charge && !std::isnan(charge->referenceRate))
        setShownRate(charge->referenceRate, m_rateDay, false);
    bankCharge->showStored(charge);
}

// What the expense is worth at home: what the bank charged where it was given.
void ExpenseForm::showChargedAmount()
{
    // The rate beside it is the one the amount is worked out by: the charged one, where given.
    const double charged = bankCharge->chargedRate();
    // A NaN charged rate means there is none. With a day's rate of 1.4712 and a charged one of
    // 1.5, the label shows 1.5, and the * is left out because the bank's rate is not a remembered
    // one.
    const double rate = std::isnan(charged) ? m_rate : charged;
    lblExcRate->setText(rateText(rate, m_rateRemembered && std::isnan(charged)));
    // The charged sum is shown as it was given, not worked out again from its rate. With neither a
    // charge nor both a rate and an amount, the text stays as it is.
    if (const std::optional<BankChargeStore::Charge> charge = bankCharge->charge())
        setConvertedText(NumberFormat::amount(charge->chargedHome, homeCurrencyCode()));
    else if (!std::isnan(m_rate) && !std::isnan(amount()))
        setConvertedText(NumberFormat::amount(homeAmount(amount(), m_rate), homeCurrencyCode()));
}

void ExpenseForm::showConversion(double convertedAmount, double rate, const QString &rateDay)
{
    // This is the amount that came with the answer, not one multiplied out here.
    setConvertedText(NumberFormat::amount(convertedAmount, homeCurrencyCode()));
    setShownRate(rate, rateDay, false);
    lblInfo->hide();
}

void ExpenseForm::showRememberedRate(const CurrencyPairRate &rate)
{
    setShownRate(rate.rate, rate.rateDate, true);
    // The store remembers a rate and no amount, so the worth at home is worked out here.
    setConvertedText(NumberFormat::amount(homeAmount(amount(), rate.rate), homeCurrencyCode()));
    lblInfo->setText(rememberedNote());
    lblInfo->show();
}

void ExpenseForm::showNotConverted()
{
    // The NaN goes into the saved expense and makes save() ask for its conversion again in the
    // background.
    setShownRate(std::nan(""), QString(), false);
    setConvertedText(tr("not converted"), false);
    lblInfo->setText(tr("The conversion service could not be asked and no rate from %1 to %2 is remembered. "
                        "The expense is saved not converted and converted as soon as the service answers.")
                         .arg(paidCurrencyCode(), homeCurrencyCode()));
    lblInfo->show();
}

void ExpenseForm::showStored(const Expense &expense, const QString &expenseTypeText, const QString &currencyText)
{
    m_expenseId = expense.id;
    m_tripId = expense.trip_id;
    edtTripExpID->setText(QString::number(expense.id));
    lblTripID->setText(QString::number(expense.trip_id));
    setHomeCurrency(expense.homeCurrency);
    // The date has to be in the field before setShownRate() below, which compares it with the
    // rate's day to tell whether the rate is stale.
    txtExpDate->setText(expense.expDate);
    txtExpType->setText(expenseTypeText);
    m_typeId = expense.expType_id;
    txtExpTypeID->setText(QString::number(expense.expType_id));
    txtPaidCurr->setText(CurrencyName::shown(currencyText));
    txtAmount->setText(TypedAmount::shown(expense.amount, NumberFormat::minorUnits(expense.paidCurrency)));
    txtExpDesc->setPlainText(expense.description);
    // A NaN fails this comparison just as 0 does, so an expense stored with either counts as not
    // converted and m_rate becomes NaN.
    const bool converted = expense.exchangeRate > 0 && !expense.homeCurrency.isEmpty();
    setShownRate(converted ? expense.exchangeRate : std::nan(""), expense.rateDate, false);
    setConvertedText(converted ? NumberFormat::amount(homeAmount(expense.amount, expense.exchangeRate),
                                                      expense.homeCurrency)
                               : tr("not converted"),
                     converted);
}

Expense ExpenseForm::record() const
{
    Expense expense;
    // A new expense keeps the id that the Expense type starts with.
    if (m_expenseId)
        expense.id = *m_expenseId;
    // save() has already made sure of a trip, so the 0 only keeps the method usable by itself.
    expense.trip_id = tripId().value_or(0);
    expense.expType_id = m_typeId.value_or(0);
    expense.paidCurrency = paidCurrencyCode();
    expense.homeCurrency = FormParts::storedText(homeCurrencyCode());
    expense.expDate = FormParts::storedText(txtExpDate->text());
    expense.amount = amount();
    // The rate the bank charged, where it was given, in place of the day's.
    expense.exchangeRate = std::isnan(bankCharge->chargedRate()) ? m_rate : bankCharge->chargedRate();
    // The day belongs to m_rate and is kept even when the bank's rate is the one saved. Without a
    // rate or a day a null string is stored.
    expense.rateDate = std::isnan(m_rate) || m_rateDay.isEmpty() ? QString() : m_rateDay;
    expense.description = FormParts::storedText(txtExpDesc->toPlainText());
    return expense;
}

void ExpenseForm::setConvertedText(const QString &text, bool converted)
{
    lblConvAmt->setText(text);
    for (QLabel *label : {lblBaseCurr, lblConvAmt}) {
        // A label that never had the property reads as false, that is as converted, so nothing is
        // styled anew until the state really changes.
        if (label->property("notConverted").toBool() == !converted)
            continue;
        label->setProperty("notConverted", !converted);
        // Qt evaluates style sheet rules on a property when a widget is polished, so without these
        // two calls the label would keep its old look.
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

// The rate, its day and its mark change together here. A NaN rate drops the other two, so no day
// or * is left over from an earlier rate.
void ExpenseForm::setShownRate(double rate, const QString &rateDay, bool remembered)
{
    // The note explains one shown rate: the callers that show one show their note again.
    lblInfo->hide();
    m_rate = rate;
    m_rateDay = std::isnan(rate) ? QString() : rateDay;
    m_rateRemembered = remembered && !std::isnan(rate);
    bankCharge->setReferenceRate(rate);
    lblExcRate->setText(rateText(rate, m_rateRemembered));
    showRateDay();
}

void ExpenseForm::showRateDay()
{
    QString text = m_rateRemembered ? RateDate::rememberedCaption(m_rateDay) : RateDate::caption(m_rateDay);
    // Staleness depends on the rate's day and on the expense's date, so both setShownRate() and
    // setDateText() end by calling this method.
    if (RateDate::isStale(m_rateDay, txtExpDate->text()))
        text = tr("%1 — stale: more than a week before the expense").arg(text);
    lblRateDate->setText(text);
    lblRateDate->setVisible(!text.isEmpty());
}

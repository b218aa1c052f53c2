#include "views/expenses/ExpenseForm.h"

#include "views/common/ExchangeText.h"
#include "views/expenses/FormParts.h"
#include "views/expenses/ReceiptField.h"
#include "views/common/IconButton.h"
#include "views/common/NumberFormat.h"
#include "views/expenses/TapField.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const QString BASE_PREFIX = QStringLiteral(" = ");

QLineEdit *hiddenField(const QString &objectName, QWidget *parent)
{
    auto *field = new QLineEdit(parent);
    field->setObjectName(objectName);
    field->hide();
    return field;
}

// The value a text shows when rounded to `decimals`, as the display rounds it.
double roundedTo(double value, int decimals)
{
    if (!std::isfinite(value))
        return value;
    return NumberFormat::plain(value, decimals).toDouble();
}

} // namespace

ExpenseForm::ExpenseForm(QWidget *parent)
    : QWidget(parent)
    , lblQuickAdd(FormParts::hiddenText(QStringLiteral("lblQuickAdd"), this))
    , lblTrip(FormParts::caption(tr("Trip"), this))
    , txtTrip(new TapField(tr("Choose the trip"), this))
    , lblTripID(FormParts::hiddenText(QStringLiteral("lblTripID"), this))
    , txtExpType(new TapField(tr("What was it for?"), this))
    , txtExpTypeID(hiddenField(QStringLiteral("txtExpTypeID"), this))
    , txtPaidCurr(new TapField(tr("Currency you paid in"), this))
    , txtPaidCurrID(hiddenField(QStringLiteral("txtPaidCurrID"), this))
    , txtExpDate(new TapField(tr("Choose the date"), this))
    , imgExpDateCal(makeIconButton(QStringLiteral("imgExpDateCal"), QStringLiteral("calendar"),
                                   tr("Choose the date"), this))
    , grpAmount(new QWidget(this))
    , txtAmount(FormParts::lineEdit(QStringLiteral("txtAmount"), tr("Amount paid"), this))
    , btnCalculator(makeIconButton(QStringLiteral("btnCalculator"), QStringLiteral("calculator"),
                                   tr("Calculator"), this))
    , lblBaseCurr(new QLabel(this))
    , lblConvAmt(new QLabel(this))
    , lblExcRate(new QLabel(this))
    , lblInfo(new QLabel(tr("* The conversion service could not be asked: the rate marked * is the "
                            "last one remembered for this currency."), this))
    , txtExpDesc(new QPlainTextEdit(this))
    , receipt(new ReceiptField(this))
    , edtTripExpID(hiddenField(QStringLiteral("edtTripExpID"), this))
    , btnBack1(FormParts::button(QStringLiteral("btnBack1"), tr("Back"), QStringLiteral("back"), false, this))
    , btnSave1(FormParts::button(QStringLiteral("btnSave1"), tr("Save"), QString(), true, this))
    , m_shownRate(std::nan(""))
{
    lblTrip->setObjectName(QStringLiteral("lblTrip"));
    txtTrip->setObjectName(QStringLiteral("txtTrip"));
    txtExpType->setObjectName(QStringLiteral("txtExpType"));
    txtPaidCurr->setObjectName(QStringLiteral("txtPaidCurr"));
    txtExpDate->setObjectName(QStringLiteral("txtExpDate"));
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
    layout->addWidget(FormParts::scrollingPage(buildFields(), this), 1);
    layout->addWidget(FormParts::actionBar({btnBack1, btnSave1}, this));
}

QWidget *ExpenseForm::buildFields()
{
    auto *fields = new QWidget(this);
    auto *column = new QVBoxLayout(fields);
    column->setContentsMargins(16, 12, 16, 16);
    column->setSpacing(6);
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
    group->addLayout(conversion, 1, 0, 1, 2);
    group->addWidget(lblInfo, 2, 0, 1, 2);
    return grpAmount;
}

void ExpenseForm::clear()
{
    lblBaseCurr->clear();
    txtExpDate->clear();
    txtAmount->clear();
    setShownRate(std::nan(""), QString());
    txtExpDesc->clear();
    lblConvAmt->clear();
    edtTripExpID->clear();
    receipt->clear();
    setTrip(QString(), QString());
    setExpenseType(QString(), QString());
    setPaidCurrency(QString(), QString());
}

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
    txtExpTypeID->setText(id);
}

void ExpenseForm::setPaidCurrency(const QString &currencyText, const QString &id)
{
    paidCurrCode = currencyText;
    paidCurrID = id;
    txtPaidCurr->setText(currencyText);
    txtPaidCurrID->setText(id);
}

void ExpenseForm::setDateText(const QString &text)
{
    txtExpDate->setText(text);
}

QString ExpenseForm::tripIdText() const
{
    if (isQuickAdd())
        return txtTrip->text().isEmpty() ? QString() : lblTripID->text();
    return lblTripID->text();
}

bool ExpenseForm::isComplete() const
{
    return !tripIdText().isEmpty() && !txtExpType->text().isEmpty() && !txtPaidCurr->text().isEmpty()
           && !std::isnan(amount());
}

double ExpenseForm::amount() const
{
    // "1e999" or "Infinity" is no amount: stored, it would spoil every total of the trip.
    const double amount = ExchangeText::readAmount(txtAmount->text());
    return std::isfinite(amount) ? amount : std::nan("");
}

QString ExpenseForm::paidCurrencyCode() const
{
    return ExchangeText::currencyCode(txtPaidCurr->text());
}

QString ExpenseForm::homeCurrencyCode() const
{
    QString code = lblBaseCurr->text();
    const qsizetype prefix = code.indexOf(BASE_PREFIX);
    if (prefix >= 0)
        code.remove(prefix, BASE_PREFIX.size());
    return code;
}

void ExpenseForm::setHomeCurrency(const QString &code)
{
    lblBaseCurr->setText(BASE_PREFIX + code);
}

void ExpenseForm::showConversion(double convertedAmount, double rate)
{
    lblConvAmt->setText(NumberFormat::amount(convertedAmount));
    setShownRate(roundedTo(rate, 4), QStringLiteral("@") + NumberFormat::rate(rate));
    lblInfo->hide();
}

void ExpenseForm::showRememberedRate(const QString &rateText)
{
    // To the decimals every other rate shows; what is shown is what is saved.
    const double rate = roundedTo(rateText.toDouble(), 4);
    setShownRate(rate, QStringLiteral("@") + NumberFormat::shortest(rate) + QStringLiteral("*"));
    // Rounded to the cent, as the trip's expense list shows it.
    lblConvAmt->setText(NumberFormat::shortest(roundedTo(amount() * rate, 2)));
    lblInfo->show();
}

void ExpenseForm::showStored(const Expense &expense, const QString &expenseTypeText, const QString &currencyText)
{
    edtTripExpID->setText(QString::number(expense.id));
    lblTripID->setText(QString::number(expense.trip_id));
    setHomeCurrency(expense.homeCurrency);
    txtExpDate->setText(expense.expDate);
    txtAmount->setText(NumberFormat::shortest(expense.amount));
    setShownRate(roundedTo(expense.exchangeRate, 4),
                 QStringLiteral("@") + NumberFormat::rate(expense.exchangeRate));
    txtExpDesc->setPlainText(expense.description);
    lblConvAmt->setText(NumberFormat::amount(expense.amount * expense.exchangeRate));
    txtExpType->setText(expenseTypeText);
    txtExpTypeID->setText(QString::number(expense.expType_id));
    txtPaidCurr->setText(currencyText);
}

Expense ExpenseForm::record() const
{
    Expense expense;
    if (!edtTripExpID->text().isEmpty())
        expense.id = edtTripExpID->text().toInt();
    expense.trip_id = tripIdText().toInt();
    expense.expType_id = txtExpTypeID->text().toInt();
    expense.paidCurrency = paidCurrencyCode();
    expense.homeCurrency = FormParts::storedText(homeCurrencyCode());
    expense.expDate = FormParts::storedText(txtExpDate->text());
    expense.amount = amount();
    expense.exchangeRate = m_shownRate;
    expense.description = FormParts::storedText(txtExpDesc->toPlainText());
    return expense;
}

void ExpenseForm::setShownRate(double rate, const QString &text)
{
    m_shownRate = rate;
    lblExcRate->setText(text);
}

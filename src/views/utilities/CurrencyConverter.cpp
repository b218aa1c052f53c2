/*
 * Asks a web service to convert a typed amount and shows the answer only while it still fits the
 * screen. convert checks the input, fills the left side of the equation, records the question in
 * m_asked and sends it; currsrv_result or currsrv_fault takes the reply, and showsAsked decides
 * whether it still applies. Changing a currency or editing the amount clears the shown result.
 */
#include "views/utilities/CurrencyConverter.h"

#include "platform/FormService.h"
#include "platform/Settings.h"
#include "views/common/ExchangeText.h"
#include "views/common/NumberFormat.h"
#include "trips/RateDate.h"
#include "trips/TypedAmount.h"
#include "views/common/SelectorButton.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace {

// The caption of a currency button while no currency is picked; convert() tests for it.
QString choose()
{
    return CurrencyConverter::tr("Choose");
}

QLabel *captionLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setProperty("caption", true);
    return label;
}

// Starts with the same caption as fromCurr and toCurr, so button and field agree before the first
// pick.
QPushButton *currencyButton(const QString &name)
{
    auto *button = new SelectorButton(choose());
    button->setObjectName(name);
    return button;
}

} // namespace

// Keeps a reference to ddCurrencies, not a copy, so the caller's list must outlive the panel; a
// temporary would leave it dangling.
CurrencyConverter::CurrencyConverter(TabView *outerDocument, const QList<Currency> &ddCurrencies)
    : UtilitiesPanel(QStringLiteral("pnlCurrExc"), outerDocument)
    , fromCurr(choose())
    , toCurr(choose())
    , currsrv(new FormService(Settings::conversionServiceUrl(), this))
    , m_ddCurrencies(ddCurrencies)
    , m_lblFromCurr(captionLabel(QStringLiteral("lblFromCurr"), tr("From")))
    , m_btnFromCurr(currencyButton(QStringLiteral("btnFromCurr")))
    , m_btnSwap(makeIconButton(QStringLiteral("btnSwapCurr"), QStringLiteral("swap"),
                               tr("Swap the two currencies")))
    , m_lblToCurr(captionLabel(QStringLiteral("lblToCurr"), tr("To")))
    , m_btnToCurr(currencyButton(QStringLiteral("btnToCurr")))
    , m_lblAmount(captionLabel(QStringLiteral("lblAmount"), tr("Amount")))
    , m_txtAmount(makeField(QStringLiteral("txtAmount"), tr("Amount to convert")))
    , m_btnConvert(new QPushButton(tr("Convert")))
    , m_lblConv(new QLabel)
    , m_lblConvAmt(new QLabel)
    , m_lblConvRateDate(new QLabel)
{
    m_txtAmount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    m_btnConvert->setObjectName(QStringLiteral("btnConvert"));
    m_btnConvert->setProperty("primary", true);
    m_lblConv->setObjectName(QStringLiteral("lblConv"));
    m_lblConvAmt->setObjectName(QStringLiteral("lblConvAmt"));
    for (QLabel *line : {m_lblConv, m_lblConvAmt}) {
        line->setAlignment(Qt::AlignCenter);
        line->setWordWrap(true);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    m_lblConvAmt->setProperty("result", true);
    m_lblConvRateDate->setObjectName(QStringLiteral("lblConvRateDate"));
    m_lblConvRateDate->setAlignment(Qt::AlignCenter);
    m_lblConvRateDate->setProperty("caption", true);

    auto *currencies = new QGridLayout;
    currencies->setHorizontalSpacing(8);
    currencies->addWidget(m_lblFromCurr, 0, 0);
    currencies->addWidget(m_btnFromCurr, 1, 0);
    // The button spans rows 1 and 2, beside the From button and the To caption, which puts it
    // between the two currency buttons in rows 1 and 3.
    currencies->addWidget(m_btnSwap, 1, 1, 2, 1, Qt::AlignVCenter);
    currencies->addWidget(m_lblToCurr, 2, 0);
    currencies->addWidget(m_btnToCurr, 3, 0);
    currencies->setColumnStretch(0, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(8);
    layout->addLayout(currencies);
    layout->addWidget(m_lblAmount);
    layout->addWidget(m_txtAmount);
    layout->addSpacing(8);
    layout->addWidget(m_btnConvert);
    layout->addSpacing(16);
    layout->addWidget(m_lblConv);
    layout->addWidget(m_lblConvAmt);
    layout->addWidget(m_lblConvRateDate);
    layout->addStretch(1);

    connect(m_btnFromCurr, &QPushButton::clicked, this,
            [this] { showCurrencySelector(QStringLiteral("fcurr")); });
    connect(m_btnToCurr, &QPushButton::clicked, this,
            [this] { showCurrencySelector(QStringLiteral("tcurr")); });
    connect(m_btnSwap, &QToolButton::clicked, this, &CurrencyConverter::swapCurrencies);
    connect(m_btnConvert, &QPushButton::clicked, this, &CurrencyConverter::convert);
    connect(m_txtAmount, &QLineEdit::returnPressed, this, &CurrencyConverter::convert);
    // A result answers one amount: beside an edited one it would read as its conversion.
    connect(m_txtAmount, &QLineEdit::textEdited, this, &CurrencyConverter::clearResult);
    connect(currsrv, &FormService::answered, this, &CurrencyConverter::currsrv_result);
    connect(currsrv, &FormService::failed, this, &CurrencyConverter::currsrv_fault);
}

// Serves both currency buttons: listType names the selector and also decides which side the pick
// goes to. The side is captured by value, so the callback does not depend on this call's locals.
void CurrencyConverter::showCurrencySelector(const QString &listType)
{
    const bool from = listType == QLatin1String("fcurr");
    showListSelector(listType, tr("Select a Currency"), m_ddCurrencies, QStringLiteral("curName"),
                     [this, from](const ListSelectorEvent &e) {
                         from ? setFromCurr(e.resultLabel) : setToCurr(e.resultLabel);
                     });
}

void CurrencyConverter::setFromCurr(const QString &curName)
{
    // Picking the same currency again keeps the result on screen.
    if (curName != fromCurr)
        clearResult();
    fromCurr = curName;
    m_btnFromCurr->setText(fromCurr);
}

void CurrencyConverter::setToCurr(const QString &curName)
{
    if (curName != toCurr)
        clearResult();
    toCurr = curName;
    m_btnToCurr->setText(toCurr);
}

// A result answers one amount in one pair of currencies; under another it would be read as theirs.
void CurrencyConverter::clearResult()
{
    // m_asked is left alone: if the currencies are swapped twice while a request is pending, the
    // pair matches again and its answer is still shown.
    m_lblConv->clear();
    m_lblConvAmt->clear();
    m_lblConvRateDate->clear();
}

// The old From is saved first because setFromCurr overwrites it. Going through the setters updates
// the captions and clears the result; with two equal currencies nothing changes.
void CurrencyConverter::swapCurrencies()
{
    const QString from = fromCurr;
    setFromCurr(toCurr);
    setToCurr(from);
}

// Refuses first a missing currency or amount, then an amount that TypedAmount cannot read; in both
// cases nothing is sent and the fields stay as they are.
void CurrencyConverter::convert()
{
    if (fromCurr == choose() || toCurr == choose() || m_txtAmount->text().trimmed().isEmpty()) {
        outerDocument()->showMessage(tr("An Amount, From/To Currency\nis required."));
        return;
    }
    const std::optional<double> amount = TypedAmount::read(m_txtAmount->text());
    if (!amount) {
        outerDocument()->showMessage(TypedAmount::refusal(m_txtAmount->text()));
        return;
    }
    const QString from = ExchangeText::currencyCode(fromCurr);
    const QString to = ExchangeText::currencyCode(toCurr);
    // setText does not emit textEdited, so rewriting the field in its display form does not
    // trigger clearResult.
    m_txtAmount->setText(TypedAmount::shown(*amount, NumberFormat::minorUnits(from)));
    m_lblConv->setText(NumberFormat::money(*amount, from) + QStringLiteral(" = "));
    // The converter asks for today's rates: it has no date of its own.
    m_asked = {0, fromCurr, toCurr, *amount};
    // The number comes from send, so m_asked holds 0 until it returns. Each new request overwrites
    // the previous one: if send gave 4 and then 5, an answer to 4 is dropped.
    m_asked.request = currsrv->send({{QStringLiteral("fr"), from},
                                     {QStringLiteral("to"), to},
                                     {QStringLiteral("amt"), TypedAmount::plainText(*amount)}});
}

// Compares the number, both currencies and the amount with the newest question. The field is read
// anew; text that no longer parses gives an empty optional, which never equals a number, so the
// reply is dropped.
bool CurrencyConverter::showsAsked(quint64 request) const
{
    return request == m_asked.request && fromCurr == m_asked.from && toCurr == m_asked.to
           && TypedAmount::read(m_txtAmount->text()) == m_asked.amount;
}

void CurrencyConverter::currsrv_result(const FormService::Answer &answer)
{
    if (!showsAsked(answer.request))
        return;
    const std::optional<double> converted = ExchangeText::readAnswer(answer.text);
    if (!converted) {
        // An unreadable answer is treated as a failed request and shows the same message.
        currsrv_fault(answer.request);
        return;
    }
    // showsAsked has confirmed that toCurr is still the currency asked for, so it gives the right
    // unit.
    const QString to = ExchangeText::currencyCode(toCurr);
    m_lblConvAmt->setText(NumberFormat::money(*converted, to));
    m_lblConvRateDate->setText(RateDate::caption(RateDate::answeredDay(answer.header("X-Rate-Date"))));
}

// The failure of an outdated request passes without a message, since the panel no longer shows its
// question.
void CurrencyConverter::currsrv_fault(quint64 request)
{
    if (!showsAsked(request))
        return;
    // The converter never shows a number it did not get; the last result stays.
    outerDocument()->showMessage(tr("The conversion could not be done.\nPlease try again later."));
}

#include "views/utilities/CurrencyConverter.h"

#include "platform/FormService.h"
#include "platform/Settings.h"
#include "views/common/ExchangeText.h"
#include "views/common/NumberFormat.h"
#include "views/utilities/SelectorButton.h"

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
const QString CHOOSE = QStringLiteral("Choose");

QLabel *captionLabel(const QString &name, const QString &text)
{
    auto *label = new QLabel(text);
    label->setObjectName(name);
    label->setProperty("caption", true);
    return label;
}

QPushButton *currencyButton(const QString &name)
{
    auto *button = new SelectorButton(CHOOSE);
    button->setObjectName(name);
    return button;
}

// A finite number written in full, or nothing.
std::optional<double> readNumber(const QString &text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace

CurrencyConverter::CurrencyConverter(TabView *outerDocument, const QList<Currency> &ddCurrencies)
    : UtilitiesPanel(QStringLiteral("pnlCurrExc"), outerDocument)
    , fromCurr(CHOOSE)
    , toCurr(CHOOSE)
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

    auto *currencies = new QGridLayout;
    currencies->setHorizontalSpacing(8);
    currencies->addWidget(m_lblFromCurr, 0, 0);
    currencies->addWidget(m_btnFromCurr, 1, 0);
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
    layout->addStretch(1);

    connect(m_btnFromCurr, &QPushButton::clicked, this,
            [this] { showCurrencySelector(QStringLiteral("fcurr")); });
    connect(m_btnToCurr, &QPushButton::clicked, this,
            [this] { showCurrencySelector(QStringLiteral("tcurr")); });
    connect(m_btnSwap, &QToolButton::clicked, this, &CurrencyConverter::swapCurrencies);
    connect(m_btnConvert, &QPushButton::clicked, this, &CurrencyConverter::convert);
    connect(m_txtAmount, &QLineEdit::returnPressed, this, &CurrencyConverter::convert);
    connect(currsrv, &FormService::result, this, &CurrencyConverter::currsrv_result);
    connect(currsrv, &FormService::fault, this, &CurrencyConverter::currsrv_fault);
}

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
    fromCurr = curName;
    m_btnFromCurr->setText(fromCurr);
}

void CurrencyConverter::setToCurr(const QString &curName)
{
    toCurr = curName;
    m_btnToCurr->setText(toCurr);
}

void CurrencyConverter::swapCurrencies()
{
    const QString from = fromCurr;
    setFromCurr(toCurr);
    setToCurr(from);
}

void CurrencyConverter::convert()
{
    if (fromCurr == CHOOSE || toCurr == CHOOSE || m_txtAmount->text().isEmpty()) {
        outerDocument()->showMessage(tr("An Amount, From/To Currency\nis required."));
        return;
    }
    const QString amount = m_txtAmount->text();
    m_lblConv->setText(ExchangeText::currencyCode(fromCurr) + QLatin1Char(' ') + dispAmount(amount)
                       + QStringLiteral(" = "));
    // The amount goes as typed; the service reads it (a decimal comma included).
    currsrv->send({{QStringLiteral("fr"), ExchangeText::currencyCode(fromCurr)},
                   {QStringLiteral("to"), ExchangeText::currencyCode(toCurr)},
                   {QStringLiteral("amt"), amount}});
}

void CurrencyConverter::currsrv_result(const QString &text)
{
    const std::optional<double> converted = ExchangeText::readAnswer(text);
    if (!converted) {
        currsrv_fault();
        return;
    }
    // The code shown now: the to-currency may have changed while the request was out.
    m_lblConvAmt->setText(ExchangeText::currencyCode(toCurr) + QLatin1Char(' ') + NumberFormat::amount(*converted));
}

void CurrencyConverter::currsrv_fault()
{
    // The converter never shows a number it did not get; the last result stays.
    outerDocument()->showMessage(tr("The conversion could not be done.\nPlease try again later."));
}

QString CurrencyConverter::dispAmount(const QString &typed)
{
    // A decimal comma reads as the decimal point, as the service reads it; a text that
    // is no number shows as typed.
    const std::optional<double> value = readNumber(QString(typed).replace(QLatin1Char(','), QLatin1Char('.')));
    return value ? NumberFormat::amount(*value) : typed;
}

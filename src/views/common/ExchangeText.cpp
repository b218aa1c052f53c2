#include "views/common/ExchangeText.h"

#include "trips/MoneyRounding.h"

#include <QLocale>

#include <cmath>

namespace ExchangeText {

QString currencyCode(const QString &currencyText)
{
    const qsizetype separator = currencyText.indexOf(QLatin1String(" - "));
    return separator < 0 ? currencyText : currencyText.left(separator);
}

QString currencyTextFor(const QStringList &currencyTexts, const QString &code)
{
    for (const QString &text : currencyTexts) {
        if (currencyCode(text) == code)
            return text;
    }
    return QString();
}

Conversion conversionOf(double answered, double amount, std::optional<double> usedRate)
{
    if (usedRate)
        return {MoneyRounding::round(amount * *usedRate, 2), *usedRate};
    const double rounded = MoneyRounding::round(answered, 2);
    // An answer under a cent still tells the rate: a tiny rate is not a rate of zero.
    return {rounded, (rounded != 0 ? rounded : answered) / amount};
}

std::optional<double> readRate(const QString &header)
{
    const std::optional<double> rate = readAnswer(header);
    if (!rate || !(*rate > 0))
        return std::nullopt;
    return rate;
}

std::optional<double> readAnswer(const QString &answer)
{
    QString text = answer;
    const qsizetype space = text.indexOf(QChar(0x00A0));
    if (space >= 0)
        text.remove(space, 1);
    // A comma is no part of the answer's form: "1,234.50" is refused, not misread.
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

} // namespace ExchangeText

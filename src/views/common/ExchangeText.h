#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The texts a currency conversion is made of: currency texts "code - name", amounts as the
// traveller types them, and the conversion service's answers.
namespace ExchangeText {

// The code of a currency text "EUR - Euro": everything before the first " - ".
QString currencyCode(const QString &currencyText);
// The first of currencyTexts whose code is `code`; empty when there is none.
QString currencyTextFor(const QStringList &currencyTexts, const QString &code);

// An answer turned into what is shown and stored: the converted amount rounded as the store
// rounds home amounts (2 decimals), and the full-precision rate that gives it back, so that
// amount × rate, rounded as the lists round it, is the converted amount shown. The rate the
// service says it used (`usedRate`, from its X-Rate header) is the rate; only without it is
// the rate worked out from the rounded answer, which is off by up to half a cent per amount.
struct Conversion {
    double converted;
    double rate;
};
Conversion conversionOf(double answered, double amount, std::optional<double> usedRate = std::nullopt);

// The rate a service's X-Rate header states: one finite decimal number above zero, else none.
std::optional<double> readRate(const QString &header);

// The converted amount a service answered: the text without its first no-break space
// (a digit-group separator) must be one finite decimal number; anything else is no answer.
std::optional<double> readAnswer(const QString &answer);

} // namespace ExchangeText

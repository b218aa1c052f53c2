#pragma once

#include <QString>
#include <optional>

// The texts a currency conversion is made of: currency texts "code - name", amounts as the
// traveller types them, and the conversion service's answers.
namespace ExchangeText {

// The code of a currency text "EUR - Euro": everything before the first " - ".
QString currencyCode(const QString &currencyText);

// The leading number of a typed amount; a decimal comma counts as the decimal point, so
// "12,50" is 12.5 on a European keypad. Not-a-number when the text starts with no number.
double readAmount(const QString &text);

// The converted amount a service answered: the text without its first no-break space
// (a digit-group separator) must be one finite decimal number; anything else is no answer.
std::optional<double> readAnswer(const QString &answer);

} // namespace ExchangeText

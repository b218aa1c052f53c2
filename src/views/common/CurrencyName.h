#pragma once

#include <QString>

// Currency names in the user's language, from ICU's locale data, which names every ISO 4217
// code in every locale. The stored names are English.
namespace CurrencyName {

// The currency's name in the language of the default locale; empty when ICU knows no name.
QString name(const QString &code);
// A stored "code - name" text with the name in the user's language; unchanged in English,
// and for a code ICU does not know.
QString shown(const QString &codeAndName);

} // namespace CurrencyName

/*
 * Looks currency names up in ICU for the default QLocale and puts them into stored "code - name"
 * texts. shown() cuts the code off, hands it to name(), and keeps the stored text whenever name()
 * comes back empty. Nothing is cached here, so a changed default locale counts from the next call.
 */
#include "views/common/CurrencyName.h"

#include <QLocale>

#include <unicode/ucurr.h>

namespace CurrencyName {

namespace {

const QString SEPARATOR = QStringLiteral(" - ");

bool english(const QLocale &locale)
{
    // The C locale counts as English too, so the stored names stand there without a lookup.
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

} // namespace

QString name(const QString &code)
{
    if (code.size() != 3)
        return QString();
    const std::u16string iso = code.toUpper().toStdU16String();
    const QByteArray locale = QLocale().name().toLatin1();
    UBool isChoiceFormat = false;
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    const UChar *text = ucurr_getName(reinterpret_cast<const UChar *>(iso.c_str()), locale.constData(),
                                      UCURR_LONG_NAME, &isChoiceFormat, &length, &status);
    // Without a name ICU answers with the code itself.
    if (U_FAILURE(status) || !text || status == U_USING_DEFAULT_WARNING)
        return QString();
    const QString found = QString::fromUtf16(reinterpret_cast<const char16_t *>(text), length);
    return found == code ? QString() : found;
}

QString shown(const QString &codeAndName)
{
    if (english(QLocale()))
        return codeAndName;
    // The first separator splits the text: "EUR - Euro" gives the code "EUR".
    const qsizetype cut = codeAndName.indexOf(SEPARATOR);
    if (cut < 0)
        return codeAndName;
    const QString code = codeAndName.left(cut);
    const QString local = name(code);
    return local.isEmpty() ? codeAndName : code + SEPARATOR + local;
}

} // namespace CurrencyName

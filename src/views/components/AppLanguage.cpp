/*
 * Keeps the app's language choice and puts it into effect. choose() saves a code, has apply()
 * switch the default locale, layout direction and both translators, then emits changed(). The two
 * installed translators live in function statics so that the next apply() can remove them first. A
 * saved code that is not in the LANGUAGES table counts as no choice and leads to the system's
 * locale.
 */
#include "views/components/AppLanguage.h"

#include "platform/Settings.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The translator is a child of the application and may be deleted with it; QPointer then turns
// null instead of dangling.
QPointer<QTranslator> &qtTexts()
{
    static QPointer<QTranslator> translator;
    return translator;
}

QPointer<QTranslator> &ownTexts()
{
    static QPointer<QTranslator> translator;
    return translator;
}

void drop(QPointer<QTranslator> &translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    // Deleting also clears the QPointer, so dropping again before a new translator is installed
    // does nothing.
    delete translator.data();
}

// A new translator for locale from dir, installed, or none when dir has no file for it.
QTranslator *installed(QApplication &app, const QLocale &locale, const QString &prefix, const QString &dir)
{
    auto *translator = new QTranslator(&app);
    // Given a locale, load() also tries less specific names, so a file for "de" can serve "de_AT".
    if (!translator->load(locale, prefix, QStringLiteral("_"), dir)) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

} // namespace

// Made on first use as a child of qApp, so the application object must exist before the first
// call.
AppLanguage *AppLanguage::instance()
{
    static AppLanguage *notifier = new AppLanguage(qApp);
    return notifier;
}

namespace {

struct Named {
    const char *code;
    const char *name;
};

// Each language under its own name, as a traveller looks for it.
const Named LANGUAGES[] = {
    {"en", "English"}, {"de", "Deutsch"}, {"fr", "Français"}, {"es", "Español"},
    {"it", "Italiano"}, {"pt_BR", "Português (Brasil)"}, {"nl", "Nederlands"}, {"pl", "Polski"},
    {"tr", "Türkçe"}, {"ja", "日本語"}, {"zh_CN", "简体中文"}, {"ar", "العربية"},
};

} // namespace

QStringList AppLanguage::codes()
{
    QStringList all;
    for (const Named &each : LANGUAGES)
        all.append(QString::fromLatin1(each.code));
    return all;
}

QString AppLanguage::name(const QString &code)
{
    for (const Named &each : LANGUAGES) {
        if (code == QLatin1String(each.code))
            return QString::fromUtf8(each.name);
    }
    // An unknown code is shown as it is rather than as a blank entry.
    return code;
}

QString AppLanguage::systemName()
{
    return QCoreApplication::translate("AppLanguage", "As the system");
}

QString AppLanguage::chosen()
{
    const QString code = Settings::language();
    return codes().contains(code) ? code : QString();
}

QLocale AppLanguage::locale()
{
    const QString code = chosen();
    return code.isEmpty() ? QLocale::system() : QLocale(code);
}

void AppLanguage::choose(const QString &code)
{
    Settings::setLanguage(code);
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        apply(*app, locale());
    // Emitted last, so that screens rebuilt by a listener already get the new texts, locale and
    // direction.
    emit instance()->changed();
}

bool AppLanguage::apply(QApplication &app, const QLocale &locale)
{
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(locale.textDirection());
    drop(qtTexts());
    drop(ownTexts());
    // Qt's own texts (the file dialog's buttons) where Debian ships them, and the app's.
    qtTexts() = installed(app, locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Qt asks the translator installed last first, so the app's own texts take precedence over
    // Qt's.
    ownTexts() = installed(app, locale, QStringLiteral("velmora"), QStringLiteral(":/i18n"));
    return ownTexts() != nullptr;
}

#pragma once

#include <QLocale>
#include <QObject>
#include <QStringList>

class QApplication;

// The language of the app's texts: the system's or one the traveller chose in Utilities.
// Applying one sets the default locale (numbers, dates), the layout direction (right to left
// for Arabic) and Qt's and the app's translators; choosing one also tells the app to build
// its screens afresh in it, the way a restore does.
class AppLanguage : public QObject {
    Q_OBJECT
public:
    static AppLanguage *instance();

    // Every language the app has texts in, English first ("en", "de", "pt_BR" ...).
    static QStringList codes();
    // The language's name in itself: "Deutsch", "Português (Brasil)", "العربية".
    static QString name(const QString &code);
    // The entry that follows the system, in the language shown.
    static QString systemName();
    // The chosen code, empty when the system's language is followed.
    static QString chosen();
    // The locale of the chosen language, or the system's.
    static QLocale locale();
    // Saves code (empty: the system's), applies it and announces changed().
    static void choose(const QString &code);
    // Applies locale, replacing the translators applied before. False when the app has no
    // texts of its own for it (English, the texts' own language).
    static bool apply(QApplication &app, const QLocale &locale);

signals:
    void changed();

private:
    using QObject::QObject;
};
